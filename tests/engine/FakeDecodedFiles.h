// Decoded files a test hands the engine's caches: a picture, a sheet, a font
// or a kept texture for the full paths it names and null for the rest, each
// file asked for noted in order. Installed behind the texture cache when made (after a
// stage opened, which installs the tests' own store), taken away when gone.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/CCTextureCache.h"

namespace enginetest {

class FakeDecodedFiles : public engine::CCTextureCache::DecodedFiles {
public:
    FakeDecodedFiles() { engine::CCTextureCache::setDecodedFiles(this); }
    ~FakeDecodedFiles() override { engine::CCTextureCache::setDecodedFiles(nullptr); }
    FakeDecodedFiles(const FakeDecodedFiles&) = delete;
    FakeDecodedFiles& operator=(const FakeDecodedFiles&) = delete;

    engine::CCImage* pictureOfFile(const std::string& fullPath, engine::CCImage::EImageFormat format) override {
        asked.push_back(fullPath);
        formats.push_back(format);
        return answer(pictures, fullPath);
    }
    engine::CCDictionary* sheetOfFile(const std::string& fullPath) override {
        asked.push_back(fullPath);
        return answer(sheets, fullPath);
    }
    engine::CCBMFontConfiguration* fontOfFile(const char* fntFile, const std::string& fullPath) override {
        asked.push_back(fullPath);
        fontNames.push_back(fntFile);
        return answer(fonts, fullPath);
    }
    engine::CCTexture2D* textureOfFile(const std::string& fullPath, engine::CCImage::EImageFormat) override {
        texturesAsked.push_back(fullPath);
        return answer(textures, fullPath);
    }

    // By full path; not owned.
    std::map<std::string, engine::CCImage*> pictures;
    std::map<std::string, engine::CCDictionary*> sheets;
    std::map<std::string, engine::CCBMFontConfiguration*> fonts;
    std::map<std::string, engine::CCTexture2D*> textures;
    std::vector<std::string> asked;                      // full paths, in order
    std::vector<engine::CCImage::EImageFormat> formats;  // of the pictures asked for
    std::vector<std::string> fontNames;                  // the fonts' names as the game gave them
    std::vector<std::string> texturesAsked;              // full paths of the kept textures asked for

private:
    template <class T>
    static T* answer(const std::map<std::string, T*>& known, const std::string& fullPath) {
        auto found = known.find(fullPath);
        return found != known.end() ? found->second : nullptr;
    }
};

}  // namespace enginetest
