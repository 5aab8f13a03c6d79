// The skeletons the build writes into the resource folder read cleanly, name
// what the game asks of them, and their atlases match their page images.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkeletonJson.h"
#include "tests/skeleton/ShippedFiles.h"

using namespace spine;
using namespace skeletontest;

namespace {

// The stands the captain preview and crew screens loop, the slot poses the
// skeleton manager plays over them and the still pose crew combat starts on.
const std::vector<const char*> kHumanAnimations = {
    "Stand weapon_lmg",         "Stand weapon_pistol", "Stand weapon_sniper", "Stand weapon_snubber",
    "Stand weapon_blade_sabre", "Setup Acc Armband",   "Setup Acc Hat Large", "Setup Acc Helmet",
    "Setup Acc Hat NoTrim",     "Setup Acc Hat",       "Setup Acc No Hat",    "Setup Acc Eyewear",
    "Setup Acc No Eyewear",     "Empty Animation",
};

// What crew combat asks of creatures, by their kind (every kind is held on
// "Empty Animation" before its stand).
const std::vector<const char*> kCreatureAnimations = {
    "Stand", "Attack1", "Attack2", "Attack Spike", "Attack Kiss", "Attack Sword",  "Attack Sword2",   "Attack Pistol",
    "Roar",  "Buff",    "Miss",    "Hit",          "Hit Slug",    "Death Stance2", "Empty Animation",
};

// The padding under the lowest picture of a page and the rounding to four.
constexpr int kPageSlack = 2 + 3;
constexpr int kLargePageBytes = 1024 * 1024;

// The first pixel row under every picture of the page.
int lowestRow(const spAtlas& atlas, const spAtlasPage* page) {
    int lowest = 0;
    for (const auto& region : atlas.getRegions()) {
        if (region->page != page) continue;
        lowest = std::max(lowest, region->y + (region->rotate ? region->width : region->height));
    }
    return lowest;
}

struct Shipped {
    const char* skeleton;
    const char* atlas;
    std::vector<const char*> skins, animations;
};

}  // namespace

TEST(ShippedSkeletons, ReadAndHoldWhatTheGameAsksFor) {
    const std::string root = resourceFolder();
    ASSERT_FALSE(root.empty()) << "KELVARI_RESOURCES is not set";
    const Shipped shipped[] = {
        {"sprites/selectors.json", "sprites/selectors.txt", {"Waypoint", "Movement", "Current"}, {"Spin", "Loop"}},
        {"sprites/orbital_selectors.json",
         "sprites/orbital_selectors.txt",
         {"Orbital Station", "Orbital Wreck", "Orbital Zone"},
         {"Spin", "Spin Construction"}},
        {"sprites/ship_craft.json", "sprites/ship_craft.txt", {"Unity Skin"}, {}},
        {"sprites/ship_approach.json", "sprites/ship_approach.txt", {"Universal"}, {"Jump"}},
        {"sprites/ship_carrier.json", "sprites/ship_carrier.txt", {"Universal"}, {"Stand"}},
        {"charactersprites/kvx_char_male.json",
         "charactersprites/kvx_char_male_1.txt",
         {"Unity Skin"},
         kHumanAnimations},
        {"charactersprites/kvx_char_female.json",
         "charactersprites/kvx_char_female_1.txt",
         {"Unity Skin"},
         kHumanAnimations},
        {"charactersprites/kvx_scittering.json",
         "charactersprites/kvx_scittering.txt",
         {"Daruru Scittering"},
         kCreatureAnimations},
        {"charactersprites/kvx_xeno.json", "charactersprites/kvx_xeno.txt", {"Daruru Hunter"}, kCreatureAnimations},
        {"charactersprites/kvj_colossus.json", "charactersprites/kvx_xeno.txt", {"Colossus"}, kCreatureAnimations},
        {"charactersprites/kvx_drone.json", "charactersprites/kvx_xeno.txt", {"Gux Droid"}, kCreatureAnimations},
        {"charactersprites/kvx_xeno_ripper.json",
         "charactersprites/kvx_xeno_2_ripper.txt",
         {"Jy_Slug"},
         kCreatureAnimations},
        {"charactersprites/kvx_xeno_roviru.json",
         "charactersprites/kvx_xeno_2.txt",
         {"Jy_Shriver", "Jy_VoidSlug"},
         kCreatureAnimations},
        {"charactersprites/kvj_dadirer.json", "charactersprites/kvj_dadirer.txt", {"Dadirer"}, kCreatureAnimations},
    };
    for (const Shipped& s : shipped) {
        std::string error;
        auto atlas = spAtlas::createFromFile(root + s.atlas, &error);
        ASSERT_TRUE(atlas) << error;
        for (const auto& page : atlas->getPages()) {
            int width = 0, height = 0;
            ASSERT_TRUE(pngSize(page->imagePath, &width, &height)) << page->imagePath;
            EXPECT_EQ(width, page->width) << page->imagePath;
            EXPECT_EQ(height, page->height) << page->imagePath;
            // A page of a megabyte or more is as tall as its pictures need
            // (a row of four to spare): texture memory is the page's size.
            if (page->width * page->height * 4 >= kLargePageBytes) {
                EXPECT_LE(page->height, lowestRow(*atlas, page.get()) + kPageSlack) << page->imagePath;
            }
        }
        spSkeletonJson reader(*atlas);
        auto data = reader.readSkeletonDataFile(root + s.skeleton);
        ASSERT_TRUE(data) << reader.getError();
        for (const char* skin : s.skins) EXPECT_TRUE(data->findSkin(skin)) << s.skeleton << " skin " << skin;
        for (const char* animation : s.animations)
            EXPECT_TRUE(data->findAnimation(animation)) << s.skeleton << " animation " << animation;
    }
}
