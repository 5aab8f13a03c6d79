// Everything a row of the game data names for a screen to draw or play is in
// the built resource folder, in the form the code asks for it: the hulls'
// pictures, top views and skeleton files, the small craft's pictures and top
// views (a craft flies on the one craft skeleton whatever its row's skeleton
// columns say; the skeleton tests check every hull's and craft's skin and
// set-up in the skeletons), the weapons', talents', effects',
// components' and outfits' pictures, the professions' and contacts'
// portraits, the speakers' pictures of the cinematics, the story's and the
// library's pictures and the weapons' sounds; and so are the sound effects
// the code plays by number and the package files other build tools write.
// A name that resolves to nothing would draw an empty box or play silence:
// here it fails the suite, with the rows that name it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "PackagedGameData.h"
#include "tools/assetgen/AssetManifest.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The names some rows give, each as the code turns it into a file or a
// sheet's frame name.
struct NamedByRows {
    const char* what;
    const char* sql;
};

const NamedByRows kNamedByRows[] = {
    {"hull pictures (ShipType.skinName)", "SELECT 'ships/' || skinName || '.png' FROM ShipType"},
    {"hull top views (ShipType.skinName)", "SELECT 'ships/' || skinName || '_top.png' FROM ShipType"},
    {"hull skeletons (ShipType.skeletonDataFile)", "SELECT replace(skeletonDataFile, '%d', '1') FROM ShipType"},
    {"hull atlases (ShipType.atlasFile)", "SELECT replace(atlasFile, '%d', _id) FROM ShipType"},
    {"craft pictures (SmallCraft.pngPath)", "SELECT 'ships/' || pngPath || '.png' FROM SmallCraft"},
    {"craft top views (SmallCraft.pngPath)", "SELECT pngPath || '_top.png' FROM SmallCraft"},
    {"ship weapon pictures (ShipWeapon.pngPath)",
     "SELECT CASE WHEN pngPath LIKE '%.png' THEN pngPath ELSE pngPath || '.png' END FROM ShipWeapon "
     "WHERE COALESCE(pngPath, '') <> ''"},
    {"crew weapon pictures (Weapon.pngPath)",
     "SELECT 'equip_' || pngPath || '.png' FROM Weapon WHERE COALESCE(pngPath, '') <> ''"},
    {"armour pictures (Armor.pngPath)", "SELECT pngPath FROM Armor WHERE COALESCE(pngPath, '') <> ''"},
    {"gear pictures (Gear.pngPath)", "SELECT pngPath FROM Gear WHERE COALESCE(pngPath, '') <> ''"},
    {"talent buttons (Talent.pngPath)",
     "SELECT pngPath || '_normal.png' FROM Talent WHERE COALESCE(pngPath, '') <> ''"},
    {"crew effect icons (Effect.pngPath)", "SELECT pngPath FROM Effect WHERE COALESCE(pngPath, '') <> ''"},
    {"ship effect icons (ShipEffect.pngPath)", "SELECT pngPath FROM ShipEffect WHERE COALESCE(pngPath, '') <> ''"},
    {"component pictures (ShipComponent.componentPng)",
     "SELECT componentPng FROM ShipComponent WHERE COALESCE(componentPng, '') <> ''"},
    {"contact trait icons (ContactTrait.traitIcon)",
     "SELECT traitIcon FROM ContactTrait WHERE COALESCE(traitIcon, '') <> ''"},
    {"profession portraits (JobConfig.pngPath)", "SELECT pngPath FROM JobConfig WHERE COALESCE(pngPath, '') <> ''"},
    {"contact portraits (Contact.defaultFaceId)",
     "SELECT printf('dialogs/contact_%d.jpg', defaultFaceId) FROM Contact WHERE defaultFaceId > 0"},
    {"speakers' pictures (Dialog2.pngPath)", "SELECT pngPath FROM Dialog2 WHERE COALESCE(pngPath, '') <> ''"},
    {"story group pictures (BlockGroup.pngPath)", "SELECT pngPath FROM BlockGroup WHERE COALESCE(pngPath, '') <> ''"},
    {"mission pictures (MissionConfig.pngPath)", "SELECT pngPath FROM MissionConfig WHERE COALESCE(pngPath, '') <> ''"},
    {"library icons (LibraryPage.pngPath)", "SELECT pngPath FROM LibraryPage WHERE COALESCE(pngPath, '') <> ''"},
    {"weapon sounds (Weapon.sound, sound2)",
     "SELECT printf('sfx_ios/sfx_%d.caf', sound) FROM Weapon WHERE sound > 0 UNION "
     "SELECT printf('sfx_ios/sfx_%d.caf', sound2) FROM Weapon WHERE sound2 > 0"},
    {"ship weapon sounds (ShipWeapon.sound, sound2)",
     "SELECT printf('sfx_ios/sfx_%d.caf', sound) FROM ShipWeapon WHERE sound > 0 UNION "
     "SELECT printf('sfx_ios/sfx_%d.caf', sound2) FROM ShipWeapon WHERE sound2 > 0"},
};

// The numbered sound effects the code plays ("sfx_ios/sfx_<n>.caf").
constexpr int kSoundEffects = 94;

// Every "<key>…</key>" of a sheet's property list that names a picture: the
// frames of the sheet.
void addFrames(const std::string& plist, std::set<std::string>& frames) {
    const std::string open = "<key>", close = "</key>";
    for (size_t at = plist.find(open); at != std::string::npos; at = plist.find(open, at + 1)) {
        const size_t from = at + open.size(), to = plist.find(close, from);
        if (to == std::string::npos) break;
        const std::string key = plist.substr(from, to - from);
        if (key.size() > 4 && key.compare(key.size() - 4, 4, ".png") == 0) frames.insert(key);
    }
}

class BuiltResourcesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_data = std::make_unique<PackagedGameData>("built_resources");
        s_frames.clear();
        for (const auto& entry : fs::recursive_directory_iterator(PackagedGameData::resourceFolder())) {
            if (entry.path().extension() == ".plist") addFrames(readWholeFile(entry.path().string()), s_frames);
        }
    }
    static void TearDownTestSuite() { s_data.reset(); }
    void SetUp() override { ASSERT_TRUE(s_data->isOpen()) << s_data->error(); }

    static bool isFile(const std::string& name) {
        return fs::is_regular_file(fs::path(PackagedGameData::resourceFolder()) / name);
    }
    // A name the code hands to a sprite: a file or a frame of a loaded sheet.
    static bool isDrawn(const std::string& name) { return isFile(name) || s_frames.count(name) != 0; }

    static std::unique_ptr<PackagedGameData> s_data;
    static std::set<std::string> s_frames;  // every frame of every built sheet
};

std::unique_ptr<PackagedGameData> BuiltResourcesTest::s_data;
std::set<std::string> BuiltResourcesTest::s_frames;

TEST_F(BuiltResourcesTest, EveryPictureAndSoundARowNamesIsBuilt) {
    ASSERT_GT(s_frames.size(), 100u) << "no sheets in " << PackagedGameData::resourceFolder();
    for (const NamedByRows& rows : kNamedByRows) {
        std::string missing;
        for (const std::string& name :
             s_data->texts(std::string("SELECT DISTINCT * FROM (") + rows.sql + ") ORDER BY 1;")) {
            if (!isDrawn(name)) missing += " \"" + name + "\"";
        }
        EXPECT_EQ(missing, "") << rows.what << ": not in the built resources";
    }
}

TEST_F(BuiltResourcesTest, EverySoundEffectTheCodePlaysIsBuilt) {
    std::string missing;
    for (int effect = 1; effect <= kSoundEffects; ++effect) {
        const std::string name = "sfx_ios/sfx_" + std::to_string(effect) + ".caf";
        if (!isFile(name)) missing += " " + name;
    }
    EXPECT_EQ(missing, "");
}

// The manifest lists the package files other build tools write (the
// skeletons and their pages); the game loads them by those names.
TEST_F(BuiltResourcesTest, EveryFileOfTheOtherBuildToolsIsBuilt) {
    assetgen::AssetManifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load(std::string(KELVARI_SOURCE_DIR) + "/assets/manifest.json", error)) << error;
    std::string missing;
    for (const std::string& name : manifest.nameList("builtByOtherTools")) {
        if (!isFile(name)) missing += " " + name;
    }
    EXPECT_EQ(missing, "");
}

}  // namespace
