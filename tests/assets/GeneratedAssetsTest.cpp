// Loads the generated resource folder the way the game will, with plain
// libpng, tinyxml2 and zlib: sheets, fonts, maps, particles, sounds and the
// copied files must parse and agree with the manifest.
#include "PngImage.h"
#include "tools/assetgen/AssetManifest.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;
using assetgen::AssetManifest;

namespace {

// Binary mode keeps every byte, so the offsets and sizes the WAV and JPEG checks use match the
// file on disk. A file that cannot be opened gives an empty string, not an error; the callers
// notice through their own size, parse or search checks.
std::string readGeneratedFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The top-level dictionary of a property list: key -> value element.
std::map<std::string, const tinyxml2::XMLElement*> dictOf(const tinyxml2::XMLElement* dict) {
    // The values are pointers into the caller's XMLDocument, so the map may be used only while
    // that document lives.
    std::map<std::string, const tinyxml2::XMLElement*> out;
    // A null element gives an empty map, so lookups can be chained: a missing "metadata" key leads
    // to an empty dictionary here and then to an empty text in textOf, and the caller's check
    // fails instead of crashing.
    if (dict == nullptr) return out;
    // Keys and values are siblings in a property list, each key followed by its value. Stepping by
    // "key" jumps over the values, and the element right after a key is taken whatever its type. A
    // repeated key keeps its last value.
    for (const auto* k = dict->FirstChildElement("key"); k != nullptr; k = k->NextSiblingElement("key")) {
        const auto* v = k->NextSiblingElement();
        if (v != nullptr && k->GetText() != nullptr) out[k->GetText()] = v;
    }
    return out;
}

// Null stands for a missing key, and GetText is itself null for an element without leading text.
// Both become "", which atoi reads as 0 and sscanf fails to match.
std::string textOf(const tinyxml2::XMLElement* e) {
    return e != nullptr && e->GetText() != nullptr ? e->GetText() : "";
}

// A value of a ".fnt" line: the text after "key=" up to the next space.
int fntValue(const std::string& line, const std::string& key) {
    // The space before and the "=" after make the key match whole: "x" finds " x=" but not "
    // xoffset=".
    size_t at = line.find(" " + key + "=");
    // The 2 skips that space and the "=". In "char id=65" the match is at 4, so the number starts
    // at 4 + 2 + 2 = 8, and atoi stops at the next space. A missing key gives -1.
    return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size() + 2);
}

// Collects six bits per character and puts out a byte whenever eight are waiting. "TWE=" gives 19
// and 22, which make 12 bits: byte 77 goes out and 4 bits stay. The 4 of "E" makes 10 bits: byte
// 97 goes out and the last 2 bits are dropped.
std::vector<unsigned char> base64Decode(const std::string& text) {
    std::vector<unsigned char> out;
    unsigned value = 0;
    int bits = 0;
    for (char c : text) {
        int d = c >= 'A' && c <= 'Z'   ? c - 'A'
                : c >= 'a' && c <= 'z' ? c - 'a' + 26
                : c >= '0' && c <= '9' ? c - '0' + 52
                : c == '+'             ? 62
                : c == '/'             ? 63
                                       : -1;
        // Line breaks and indentation around the data, as well as "=" padding, are not digits and
        // are passed over.
        if (d < 0) continue;
        // Old bits are never cleared; they shift out of the unsigned value at the top, and the
        // mask below keeps only the eight wanted.
        value = (value << 6) | static_cast<unsigned>(d);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<unsigned char>((value >> bits) & 0xff));
        }
    }
    return out;
}

// GoogleTest builds a new fixture for each test, so the manifest is loaded afresh every time. When
// the load in SetUp fails, the test body does not run, and the tests can count on a loaded
// manifest.
class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override {
        // CTest names the resource folder; run by hand, the build's own folder.
        const char* res = std::getenv("KELVARI_RESOURCES");
        resources_ = res != nullptr ? res : KELVARI_BUILD_RESOURCE_DIR;
        std::string error;
        ASSERT_TRUE(manifest_.load(std::string(KELVARI_SOURCE_DIR) + "/assets/manifest.json", error)) << error;
    }

    // RapidJSON's lookup by name expects the member to exist, so pass only names of sections the
    // manifest has.
    const rapidjson::Value& section(const char* name) { return manifest_.document()[name]; }

    // Frame names the manifest puts in one sheet, with their drawing style.
    std::map<std::string, std::string> manifestFrames(const rapidjson::Value& sheet) {
        // One manifest entry can stand for several frame names, which then share its drawing
        // style. An entry without "draw" gets an empty style, and a name listed twice counts once.
        std::map<std::string, std::string> out;
        for (const auto& item : manifest_.items(sheet["frames"], "name")) {
            for (const auto& n : item.names) out[n.name] = item.params.str("draw", "");
        }
        return out;
    }

    fs::path resources_;
    AssetManifest manifest_;
};

// The length is compared first because the subtraction would wrap round for a string shorter than
// the suffix.
bool hasSuffix(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

TEST_F(GeneratedAssets, EveryManifestFileExistsAndPicturesDecode) {
    // Frame names are gathered first because allNames also lists them, though they are pictures
    // inside a sheet and not files of their own. Without this set the loop below would look for
    // each on disk.
    std::set<std::string> frames;
    for (const auto& sheet : section("sheets").GetArray()) {
        for (const auto& f : manifestFrames(sheet)) frames.insert(f.first);
    }
    for (const auto& name : manifest_.allNames()) {
        if (frames.count(name) != 0) continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::is_regular_file(resources_ / name));
        if (hasSuffix(name, ".png")) {
            PngImage png;
            std::string error;
            EXPECT_TRUE(png.load((resources_ / name).string(), error)) << error;
        } else if (hasSuffix(name, ".jpg")) {
            // JPEG backdrops: start and end markers of a complete file.
            std::string jpg = readGeneratedFile(resources_ / name);
            // With more than four bytes the two-byte start and end markers cannot overlap, and
            // both substr calls stay in range.
            ASSERT_GT(jpg.size(), 4u);
            EXPECT_EQ(jpg.substr(0, 2), "\xFF\xD8");
            EXPECT_EQ(jpg.substr(jpg.size() - 2), "\xFF\xD9");
        }
    }
}

TEST_F(GeneratedAssets, SheetsParseAndEveryFrameLiesInsideItsTexture) {
    for (const auto& sheet : section("sheets").GetArray()) {
        std::string file = sheet["file"].GetString();
        SCOPED_TRACE(file);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((resources_ / file).c_str()), tinyxml2::XML_SUCCESS);
        auto top = dictOf(doc.FirstChildElement("plist")->FirstChildElement("dict"));
        auto meta = dictOf(top["metadata"]);
        int format = std::atoi(textOf(meta["format"]).c_str());
        EXPECT_TRUE(format == 2 || format == 3);
        // The texture name is relative to the folder of the sheet, not to the resource folder.
        fs::path texture = (resources_ / file).parent_path() / textOf(meta["textureFileName"]);
        PngImage png;
        std::string error;
        ASSERT_TRUE(png.load(texture.string(), error)) << error;
        EXPECT_LE(png.width(), 2048);
        EXPECT_LE(png.height(), 2048);

        auto expected = manifestFrames(sheet);
        auto frames = dictOf(top["frames"]);
        // Equal counts together with the lookup of each frame below prove that both sets of names
        // are the same: nothing is missing and nothing is extra.
        EXPECT_EQ(frames.size(), expected.size());
        for (const auto& [name, value] : frames) {
            SCOPED_TRACE(name);
            ASSERT_EQ(expected.count(name), 1u) << "frame not in the manifest";
            int x = 0, y = 0, w = 0, h = 0;
            // The rectangle is text such as "{{2,4},{30,20}}", read as x 2, y 4, width 30, height
            // 20. All four numbers must be read before they are used.
            ASSERT_EQ(std::sscanf(textOf(dictOf(value)["frame"]).c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h), 4);
            EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= png.width() && y + h <= png.height());
            // A drawn frame must hold some visible pixels where the list says it is.
            bool visible = false;
            // Both loops stop at the first pixel that is not fully transparent; one is enough.
            for (int py = y; py < y + h && !visible; ++py) {
                for (int px = x; px < x + w && !visible; ++px) visible = png.alphaAt(px, py) > 0;
            }
            // Frames drawn as "clear" may be empty, so they are excused from the check. The lookup
            // adds no entry, since the name was found in the map above.
            if (expected[name] != "clear") {
                EXPECT_TRUE(visible);
            }
        }
    }
}

TEST_F(GeneratedAssets, ButtonStatesLookDifferent) {
    for (const auto& sheet : section("sheets").GetArray()) {
        std::string file = sheet["file"].GetString();
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((resources_ / file).c_str()), tinyxml2::XML_SUCCESS);
        auto top = dictOf(doc.FirstChildElement("plist")->FirstChildElement("dict"));
        auto frames = dictOf(top["frames"]);
        PngImage png;
        std::string error;
        ASSERT_TRUE(png.load(
            ((resources_ / file).parent_path() / textOf(dictOf(top["metadata"])["textureFileName"])).string(), error));
        // Gives false for a frame that is absent or whose rectangle does not parse. The count
        // comes first because frames[name] would insert a null entry for an absent state into the
        // map the loop below is walking.
        auto rectOf = [&](const std::string& name, int r[4]) {
            return frames.count(name) != 0 && std::sscanf(textOf(dictOf(frames[name])["frame"]).c_str(),
                                                          "{{%d,%d},{%d,%d}}", &r[0], &r[1], &r[2], &r[3]) == 4;
        };
        for (const auto& [name, value] : frames) {
            const std::string suffix = "_normal.png";
            // The "<=" also passes over a frame called just "_normal.png", which would leave an
            // empty prefix.
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            std::string prefix = name.substr(0, name.size() - suffix.size());
            int a[4];
            ASSERT_TRUE(rectOf(name, a));
            for (const char* state : {"_pressed.png", "_disabled.png"}) {
                int b[4];
                // A button need not have both other states; one that is absent is skipped.
                if (!rectOf(prefix + state, b)) continue;
                SCOPED_TRACE(prefix + state);
                // The sizes must agree before the comparison, which walks both rectangles with the
                // width and height of the normal state.
                ASSERT_EQ(a[2], b[2]);
                ASSERT_EQ(a[3], b[3]);
                // Among the pixels either state shows, a fifth at least must change.
                int differing = 0, shown = 0;
                for (int y = 0; y < a[3]; ++y) {
                    for (int x = 0; x < a[2]; ++x) {
                        uint32_t p = png.pixelAt(a[0] + x, a[1] + y), q = png.pixelAt(b[0] + x, b[1] + y);
                        // The low byte of a pixel is its alpha, so a pixel counts as shown when it
                        // is not fully transparent in at least one of the two states.
                        shown += (p & 0xff) != 0 || (q & 0xff) != 0;
                        differing += p != q;
                    }
                }
                // The division is in whole numbers and the bound is strict: with 100 shown pixels,
                // 21 must differ. Two fully transparent, identical states give 0 > 0 and fail as
                // well.
                EXPECT_GT(differing, shown / 5) << "states that look alike";
            }
        }
    }
}

// The main menu's announcement panel carries its words: across the middle
// of the frame the pixels of a row differ (a bare panel is a vertical
// gradient, every row one colour between its borders).
TEST_F(GeneratedAssets, TheAnnouncementPanelIsNotABareFrame) {
    const std::string frameName = "ui_overlay_announcement.png";
    bool found = false;
    for (const auto& sheet : section("sheets").GetArray()) {
        const std::string file = sheet["file"].GetString();
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((resources_ / file).c_str()), tinyxml2::XML_SUCCESS);
        auto top = dictOf(doc.FirstChildElement("plist")->FirstChildElement("dict"));
        auto frames = dictOf(top["frames"]);
        // Only the sheet that holds the frame is examined; the check after the loop fails if none
        // does, as otherwise the test would pass without looking at anything.
        if (frames.count(frameName) == 0) continue;
        found = true;
        int r[4];
        ASSERT_EQ(std::sscanf(textOf(dictOf(frames[frameName])["frame"]).c_str(), "{{%d,%d},{%d,%d}}", &r[0], &r[1],
                              &r[2], &r[3]),
                  4);
        PngImage png;
        std::string error;
        ASSERT_TRUE(png.load(
            ((resources_ / file).parent_path() / textOf(dictOf(top["metadata"])["textureFileName"])).string(), error))
            << error;
        int varied = 0;
        // Only the middle is read, to keep clear of the borders. In a frame 200 wide and 100 high
        // these are rows 30 to 69 and columns 40 to 159.
        for (int y = r[3] * 3 / 10; y < r[3] * 7 / 10; ++y) {
            // Each row is compared with its own leftmost sampled pixel, so a colour that changes
            // only from row to row does not count.
            const uint32_t first = png.pixelAt(r[0] + r[2] / 5, r[1] + y);
            for (int x = r[2] / 5; x < r[2] * 4 / 5; ++x) {
                if (png.pixelAt(r[0] + x, r[1] + y) != first) {
                    ++varied;
                    // One differing pixel settles the row, so varied counts rows, not pixels.
                    break;
                }
            }
        }
        // For a frame 100 high, more than 10 of the 40 sampled rows must vary.
        EXPECT_GT(varied, r[3] / 10) << "rows of the middle all one colour: an empty frame";
    }
    EXPECT_TRUE(found);
}

TEST_F(GeneratedAssets, FontsCoverPrintableLatin1AndTheirPageExists) {
    for (const auto& item : manifest_.items(section("fonts"), "file")) {
        std::string file = item.names.front().name;
        SCOPED_TRACE(file);
        std::istringstream fnt(readGeneratedFile(resources_ / file));
        ASSERT_FALSE(fnt.str().empty());
        std::set<int> ids;
        std::string line, page;
        int lineHeight = 0, kerningsDeclared = -1, kernings = 0;
        std::vector<std::array<int, 5>> glyphs;
        while (std::getline(fnt, line)) {
            // rfind with position 0 tests how the line starts. The space in each word matters:
            // "char " leaves out the "chars" line, and "kerning " leaves out "kernings".
            if (line.rfind("common ", 0) == 0) lineHeight = fntValue(line, "lineHeight");
            // Takes the file name between the first and the last quote of the line.
            if (line.rfind("page ", 0) == 0)
                page = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
            if (line.rfind("char ", 0) == 0) {
                ids.insert(fntValue(line, "id"));
                glyphs.push_back({fntValue(line, "id"), fntValue(line, "x"), fntValue(line, "y"),
                                  fntValue(line, "width"), fntValue(line, "height")});
            }
            if (line.rfind("kernings ", 0) == 0) kerningsDeclared = fntValue(line, "count");
            if (line.rfind("kerning ", 0) == 0) ++kernings;
        }
        EXPECT_GT(lineHeight, 0);
        // Codes 127 to 159 are control characters and need no glyph; that leaves 95 + 96 = 191
        // codes that must be there.
        for (int id = 32; id <= 255; ++id) {
            if (id <= 126 || id >= 160) {
                EXPECT_EQ(ids.count(id), 1u) << "no glyph " << id;
            }
        }
        EXPECT_GT(kernings, 0);
        // The declared count starts at -1, so a font without a "kernings" line cannot match.
        EXPECT_EQ(kerningsDeclared, kernings);
        PngImage png;
        std::string error;
        ASSERT_TRUE(png.load(((resources_ / file).parent_path() / page).string(), error)) << error;
        for (const auto& g : glyphs) {
            // Unlike sheet frames, a glyph may have no width or height, as a space has nothing to
            // draw.
            EXPECT_TRUE(g[1] >= 0 && g[2] >= 0 && g[1] + g[3] <= png.width() && g[2] + g[4] <= png.height())
                << "glyph " << g[0];
        }
    }
}

TEST_F(GeneratedAssets, MapsHoldTheirLayersAndQuadrants) {
    for (const auto& item : manifest_.items(section("maps"), "file")) {
        std::string file = item.names.front().name;
        SCOPED_TRACE(file);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((resources_ / file).c_str()), tinyxml2::XML_SUCCESS);
        const auto* map = doc.FirstChildElement("map");
        ASSERT_NE(map, nullptr);
        EXPECT_STREQ(map->Attribute("orientation"), "orthogonal");
        int cols = map->IntAttribute("width"), rows = map->IntAttribute("height"),
            tile = map->IntAttribute("tilewidth");
        // The default of -1 makes a manifest entry without "columns" fail, since no map is that
        // wide.
        EXPECT_EQ(cols, item.params.integer("columns", -1));

        const auto* image = map->FirstChildElement("tileset")->FirstChildElement("image");
        PngImage png;
        std::string error;
        ASSERT_TRUE(png.load(((resources_ / file).parent_path() / image->Attribute("source")).string(), error))
            << error;
        EXPECT_EQ(png.width() % tile, 0);

        std::set<std::string> layers;
        for (const auto* layer = map->FirstChildElement("layer"); layer != nullptr;
             layer = layer->NextSiblingElement("layer")) {
            layers.insert(layer->Attribute("name"));
            const auto* data = layer->FirstChildElement("data");
            ASSERT_STREQ(data->Attribute("encoding"), "base64");
            ASSERT_STREQ(data->Attribute("compression"), "zlib");
            auto packed = base64Decode(textOf(data));
            // Each cell takes four bytes. The 16 spare bytes let slightly overlong data unpack and
            // then fail the size check: a 10 by 8 map expects 320 bytes in a buffer of 336. Data
            // beyond that makes uncompress itself fail.
            std::vector<unsigned char> tiles(static_cast<size_t>(cols) * rows * 4 + 16);
            // zlib reads this as the room in the buffer and overwrites it with the number of bytes
            // unpacked.
            uLongf size = tiles.size();
            ASSERT_EQ(uncompress(tiles.data(), &size, packed.data(), packed.size()), Z_OK);
            EXPECT_EQ(size, static_cast<uLongf>(cols) * rows * 4);
        }
        EXPECT_EQ(layers.count("GateTiles"), 1u);
        EXPECT_EQ(layers.count("QuadrantTiles"), 1u);

        const auto* group = map->FirstChildElement("objectgroup");
        ASSERT_NE(group, nullptr);
        EXPECT_STREQ(group->Attribute("name"), "Quadrants");
        std::set<int> ids;
        for (const auto* o = group->FirstChildElement("object"); o != nullptr; o = o->NextSiblingElement("object")) {
            // Object names are the quadrant numbers. The set holds each once, so several objects
            // may share a quadrant.
            ids.insert(std::atoi(o->Attribute("name")));
            EXPECT_TRUE(o->IntAttribute("x") >= 0 && o->IntAttribute("x") < cols * tile);
            EXPECT_TRUE(o->IntAttribute("y") >= 0 && o->IntAttribute("y") < rows * tile);
        }
        int quadrants = item.params.integer("quadrants", 0);
        // The three checks together prove the numbers run from 1 without a gap: four distinct
        // whole numbers with lowest 1 and highest 4 can only be 1, 2, 3 and 4.
        EXPECT_EQ(static_cast<int>(ids.size()), quadrants);
        EXPECT_EQ(*ids.begin(), 1);
        EXPECT_EQ(*ids.rbegin(), quadrants);
    }
}

TEST_F(GeneratedAssets, ParticleFilesNameTheirEmitterAndTexture) {
    for (const auto& item : manifest_.items(section("particles"), "file")) {
        std::string file = item.names.front().name;
        SCOPED_TRACE(file);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile((resources_ / file).c_str()), tinyxml2::XML_SUCCESS);
        auto d = dictOf(doc.FirstChildElement("plist")->FirstChildElement("dict"));
        int emitter = std::atoi(textOf(d["emitterType"]).c_str());
        EXPECT_TRUE(emitter == 0 || emitter == 1);
        EXPECT_GT(std::atoi(textOf(d["maxParticles"]).c_str()), 0);
        // Read as a fraction, because atoi would turn a lifespan of 0.5 into 0.
        EXPECT_GT(std::atof(textOf(d["particleLifespan"]).c_str()), 0);
        PngImage png;
        std::string error;
        EXPECT_TRUE(png.load(((resources_ / file).parent_path() / textOf(d["textureFileName"])).string(), error))
            << error;
    }
}

TEST_F(GeneratedAssets, SoundsAreShortMonoWavData) {
    for (const auto& item : manifest_.items(section("sounds"), "file")) {
        for (const auto& n : item.names) {
            SCOPED_TRACE(n.name);
            std::string wav = readGeneratedFile(resources_ / n.name);
            // The fixed offsets below assume the plain 44-byte WAV header; a file must be longer
            // than that to hold a sample.
            ASSERT_GT(wav.size(), 44u);
            // WAV numbers are stored low byte first. The casts to unsigned char matter where char
            // is signed: a byte of 0x80 or more would otherwise spread its sign over the higher
            // bits.
            auto u16 = [&wav](size_t at) {
                return static_cast<unsigned>(static_cast<unsigned char>(wav[at]) |
                                             static_cast<unsigned char>(wav[at + 1]) << 8);
            };
            auto u32 = [&](size_t at) { return u16(at) | u16(at + 2) << 16; };
            EXPECT_EQ(wav.substr(0, 4), "RIFF");
            // This spans the form type and the name of the first chunk, so the format chunk must
            // come first for the offsets below to hold.
            EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
            EXPECT_EQ(u16(20), 1u);      // PCM
            EXPECT_EQ(u16(22), 1u);      // mono
            EXPECT_EQ(u32(24), 22050u);  // rate
            EXPECT_EQ(u16(34), 16u);     // bits
            EXPECT_EQ(wav.substr(36, 4), "data");
            // The data must reach exactly to the end of the file: no chunk may follow it and none
            // of it may be cut off.
            ASSERT_EQ(u32(40), wav.size() - 44);
            // Two bytes per sample at 22050 samples a second, so 44100 bytes of data last one
            // second.
            double seconds = (wav.size() - 44) / 2.0 / 22050.0;
            // Names with ".caf" are the short effects, though their content is checked as WAV like
            // the rest. Other sounds must last from 2 to 12 seconds.
            bool effect = n.name.find(".caf") != std::string::npos;
            EXPECT_TRUE(effect ? seconds < 1.0 : seconds >= 2.0 && seconds <= 12.0) << seconds;
            int loud = 0;
            // The cast to int16_t brings back the sign, so negative swings count by their size
            // too. The test on i + 1 keeps the two-byte read inside the data.
            for (size_t i = 44; i + 1 < wav.size(); i += 2) loud += std::abs(static_cast<int16_t>(u16(i))) > 1000;
            EXPECT_GT(loud, 0) << "silent";
        }
    }
}

TEST_F(GeneratedAssets, CopiedFilesHoldWhatTheGameReads) {
    rapidjson::Document config;
    std::string json = readGeneratedFile(resources_ / "graphicsConfig.json");
    config.Parse(json.c_str());
    ASSERT_FALSE(config.HasParseError());
    for (const char* key :
         {"MaleOutfits", "FemaleOutfits", "MaleHeads", "FemaleHeads", "Hats", "Glasses", "Armbands", "Gloves"}) {
        // The type is asserted first because RapidJSON's GetInt may only be called on an integer.
        ASSERT_TRUE(config.HasMember(key) && config[key].IsInt()) << key;
        EXPECT_GT(config[key].GetInt(), 0) << key;
    }
    std::string shader = readGeneratedFile(resources_ / "shaders" / "shader_frag_grayscale.vsh");
    for (const char* word : {"v_fragmentColor", "v_texCoord", "CC_Texture0", "gl_FragColor", "texture2D"}) {
        // Looks only for the names in the text; the shader is not compiled here.
        EXPECT_NE(shader.find(word), std::string::npos) << word;
    }
    tinyxml2::XMLDocument devices;
    // The file has no extension but is a property list, so dictOf can read it.
    ASSERT_EQ(devices.LoadFile((resources_ / "iOSDeviceModelMapping").c_str()), tinyxml2::XML_SUCCESS);
    auto models = dictOf(devices.FirstChildElement("plist")->FirstChildElement("dict"));
    EXPECT_FALSE(models.empty());
    for (const auto& [machine, name] : models) EXPECT_STREQ(name->Name(), "string") << machine;
}

}  // namespace
