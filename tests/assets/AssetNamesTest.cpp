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

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

assetgen::AssetManifest manifestFromText(const std::string& json) {
    fs::path path = fs::temp_directory_path() / ("asset_manifest_" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << json;
    assetgen::AssetManifest m;
    std::string error;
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

    std::string missing;
    for (const char* folder : {"engine", "platform", "db", "models", "rules", "ui", "app", "game"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".c")) continue;
            for (const auto& lit : AssetLiteralScanner::literals(readFile(entry.path()))) {
                if (AssetLiteralScanner::looksLikeAsset(lit.text) && !check.accepts(lit.text)) {
                    missing += fs::relative(entry.path(), root).string() + ":" + std::to_string(lit.line) + ": \"" +
                               lit.text + "\"\n";
                }
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "names asked for by code but missing from assets/manifest.json:\n" << missing;
}

}  // namespace
