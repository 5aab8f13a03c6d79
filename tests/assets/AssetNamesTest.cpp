// The asset check: every file and frame name that game code asks for as a
// literal must be provided by assets/manifest.json.
#include "AssetLiteralScanner.h"
#include "AssetNameCheck.h"
#include "tools/assetgen/AssetManifest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as stored. A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The manifest loads from a path, so the text goes through a temporary file whose name holds the
// process id. The file is closed before loading and removed afterwards.
assetgen::AssetManifest manifestFromText(const std::string& json) {
    fs::path path = fs::temp_directory_path() / ("asset_manifest_" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << json;
    assetgen::AssetManifest m;
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(m.load(path.string(), error)) << error;
    fs::remove(path);
    return m;
}

TEST(AssetNameCheck, AcceptsProvidedNamesAndRejectsOthers) {
    auto m = manifestFromText(R"({
    "sheets": [ { "file": "sheets/ui.plist", "frames": [
      { "draw": "button", "states": ["normal", "pressed"], "items": [ "btn_go", { "name": "btn_tab%d", "range": [1, 3] } ] },
      { "draw": "icon", "name": "icon_%s.png", "values": ["fuel", "hull"] } ] } ],
    "sounds": [ { "file": "sfx_ios/sfx_%d.caf", "range": [1, 2] } ],
    "runtimeFiles": ["%ssave_%d.json"], "builtByOtherTools": ["sprites/rig.json"] })");
    AssetNameCheck check(m);
    // A sheet provides both its .plist and its .png. A pattern is accepted as the manifest spells
    // it, so icon_%s.png passes and icon_%d.png does not. The start of a provided name passes too,
    // such as "sprites/". Numbers outside the range fail: btn_tab4 lies beyond [1, 3].
    struct Case {
        const char* literal;
        bool accepted;
    } cases[] = {
        {"sheets/ui.plist", true},    {"sheets/ui.png", true},        {"btn_go_normal.png", true},
        {"btn_go_pressed.png", true}, {"btn_tab3_pressed.png", true}, {"icon_hull.png", true},
        {"icon_%s.png", true},        {"sfx_ios/sfx_%d.caf", true},   {"sfx_ios/sfx_2.caf", true},
        {"sfx_ios/sfx_", true},       {"%ssave_%d.json", true},       {"sprites/rig.json", true},
        {"sprites/", true},           {"btn_go_disabled.png", false}, {"btn_tab4_normal.png", false},
        {"icon_%d.png", false},       {"sfx_ios/sfx_3.caf", false},   {"sheets/other.plist", false},
        {"fonts/missing", false},
    };
    for (const auto& c : cases) EXPECT_EQ(check.accepts(c.literal), c.accepted) << c.literal;
}

TEST(AssetNames, EveryAssetLiteralInGameCodeIsInTheManifest) {
    const fs::path root = KELVARI_SOURCE_DIR;
    assetgen::AssetManifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load((root / "assets" / "manifest.json").string(), error)) << error;
    AssetNameCheck check(manifest);

    // Collects each missing name as path:line: "text" and asserts once at the end, so a single run
    // lists them all.
    std::string missing;
    for (const char* folder : {"engine", "platform", "db", "models", "rules", "ui", "app", "game"}) {
        // Iterating a folder that does not exist would throw, so it is skipped.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".c")) continue;
            for (const auto& lit : AssetLiteralScanner::literals(readFile(entry.path()))) {
                // The shape test comes first, since ordinary text such as messages is not in the
                // manifest and would be reported as missing.
                if (AssetLiteralScanner::looksLikeAsset(lit.text) && !check.accepts(lit.text)) {
                    missing += fs::relative(entry.path(), root).string() + ":" + std::to_string(lit.line) + ": \"" +
                               lit.text + "\"\n";
                }
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "names asked for by code but missing from assets/manifest.json:\n" << missing;
}

// The frames, bursts and sounds a fight draws from names it builds at run
// time (a prefix and a frame number, a sound's number), which the literal
// scan above cannot see.
TEST(AssetNames, TheFightEffectsAreInTheManifest) {
    const fs::path root = KELVARI_SOURCE_DIR;
    assetgen::AssetManifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load((root / "assets" / "manifest.json").string(), error)) << error;
    AssetNameCheck check(manifest);
    // A run of numbered frames; first and last are both included.
    struct Frames {
        const char* prefix;
        int first;
        int last;
    };
    const Frames frames[] = {
        {"sprite_miss0", 1, 7},           {"jy_sh_elo_", 1, 7},
        {"sprite_grenade_frag0", 1, 7},   {"sprite_grenade_eshock0", 1, 7},
        {"sprite_grenade_smoke0", 1, 12}, {"sprite_grenade_plasma0", 1, 14},
    };
    for (const Frames& f : frames) {
        for (int n = f.first; n <= f.last; ++n) {
            char name[64];
            // The number takes at least two digits after the prefix, and a zero ending the prefix
            // adds a third: "sprite_miss0" with 1 gives sprite_miss001.png, "jy_sh_elo_" with 1
            // gives jy_sh_elo_01.png. The longest name here has 28 characters, well within the
            // buffer.
            std::snprintf(name, sizeof name, "%s%02d.png", f.prefix, n);
            EXPECT_TRUE(check.accepts(name)) << name;
        }
    }
    for (const char* file : {"animation_welcome1.png", "animation_warning1.png", "peffs/peffect_quad_welcome.plist",
                             "peffs/peffect_combat_welcome.plist", "peffs/peffect_buff_up.plist"}) {
        EXPECT_TRUE(check.accepts(file)) << file;
    }
    // Sounds are listed singly because the numbers have gaps; 42 becomes sfx_ios/sfx_42.caf. Add a
    // number here when a fight starts to play another sound.
    for (int sound : {42, 49, 52, 54, 55, 64, 66, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93}) {
        const std::string file = "sfx_ios/sfx_" + std::to_string(sound) + ".caf";
        EXPECT_TRUE(check.accepts(file)) << file;
    }
}

}  // namespace
