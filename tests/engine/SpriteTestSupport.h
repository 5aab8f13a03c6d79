// Support for the tests of sprites, sheets, batches and labels: the headless
// director and render target of the rendering tests, plus fixtures written to
// a temporary folder (RGBA images made of coloured blocks, sprite-sheet
// property lists and bitmap-font descriptors), and the purge of the sprite,
// animation and font caches after each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderingTestSupport.h"
#include "engine/CCAnimationCache.h"
#include "engine/CCBMFontConfiguration.h"
#include "engine/CCSpriteFrameCache.h"

namespace enginetest {

// An image of width x height pixels, every pixel given by colourAt(x, y)
// with y counted from the top row, as image files store it.
template <typename ColourAt>
Bytes blockImage(int width, int height, ColourAt colourAt) {
    Bytes rgba;
    rgba.reserve(static_cast<size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba8 c = colourAt(x, y);
            rgba.insert(rgba.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                                     static_cast<unsigned char>(c.b), static_cast<unsigned char>(c.a)});
        }
    }
    return encodePng(width, height, rgba);
}

inline const Rgba8 kRed{255, 0, 0, 255};
inline const Rgba8 kGreen{0, 255, 0, 255};
inline const Rgba8 kBlue{0, 0, 255, 255};
inline const Rgba8 kWhite{255, 255, 255, 255};
inline const Rgba8 kClear{0, 0, 0, 0};

inline Bytes textBytes(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// One <key>/<string> pair of a property list.
inline std::string plistString(const std::string& key, const std::string& value) {
    return "<key>" + key + "</key><string>" + value + "</string>";
}

// A sprite sheet: the "frames" dictionary's entries (name -> inner XML) and
// optional metadata entries.
inline std::string sheetPlist(const std::vector<std::pair<std::string, std::string>>& frames,
                              const std::string& metadata) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (const auto& frame : frames) {
        xml += "<key>" + frame.first + "</key><dict>" + frame.second + "</dict>";
    }
    xml += "</dict>";
    if (!metadata.empty()) {
        xml += "<key>metadata</key><dict>" + metadata + "</dict>";
    }
    return xml + "</dict></plist>\n";
}

// A format-2 frame entry.
inline std::string format2Frame(const std::string& rect, bool rotated, const std::string& offset,
                                const std::string& sourceSize) {
    return plistString("frame", rect) + "<key>rotated</key>" + (rotated ? "<true/>" : "<false/>") +
           plistString("offset", offset) + plistString("sourceSize", sourceSize);
}

inline std::string formatMetadata(int format) {
    return "<key>format</key><integer>" + std::to_string(format) + "</integer>";
}

// The director and render target of the rendering tests with the sprite,
// animation and font caches dropped after each test.
class SpriteTest : public RenderingTest {
protected:
    void TearDown() override {
        engine::CCSpriteFrameCache::purgeSharedSpriteFrameCache();
        engine::CCAnimationCache::purgeSharedAnimationCache();
        engine::purgeFontConfigurations();
        RenderingTest::TearDown();
    }

    TempFolder folder;
};

}  // namespace enginetest
