// Reading a captain's appearance text back: the fields the writer joins
// with "-", the defaults for a text too short to be one, and negative values
// (a minus sign right after a separator) kept.
#include <gtest/gtest.h>

#include <string>

#include "rules/PortraitParts.h"

namespace {

TEST(AppearanceText, ReadsWhatTheWriterJoinsAndFallsBackWhenShort) {
    const struct {
        std::string text;
        int skin, face, weapon1, weaponType, weapon2, accessory;
        const char* image1;
        const char* image2;
    } cases[] = {
        {appearanceString(104, 7, 12, 2, 0, 3, "weapon_lmg", ""), 104, 7, 12, 2, 0, 3, "weapon_lmg", ""},
        {appearanceString(3, 9, 5, 4, 6, 0, "weapon_sniper", "weapon_pistol"), 3, 9, 5, 4, 6, 0, "weapon_sniper",
         "weapon_pistol"},
        {"103-2--1-1-0--1-weapon_blade_sabre-", 103, 2, -1, 1, 0, -1, "weapon_blade_sabre", ""},
        {"5-6-7", 103, 102, 1, 1, 0, 0, "weapon_blade_sabre", ""},  // three fields: the defaults
        {"", 103, 102, 1, 1, 0, 0, "weapon_blade_sabre", ""},
        {"x-6-7-8-9-10-weapon_lmg", 0, 6, 7, 8, 9, 10, "weapon_lmg", ""},  // a field that is no number reads 0
    };
    for (const auto& c : cases) {
        const PortraitAppearance looks = parseAppearance(c.text);
        EXPECT_EQ(looks.skin, c.skin) << c.text;
        EXPECT_EQ(looks.face, c.face) << c.text;
        EXPECT_EQ(looks.weapon1, c.weapon1) << c.text;
        EXPECT_EQ(looks.weaponType, c.weaponType) << c.text;
        EXPECT_EQ(looks.weapon2, c.weapon2) << c.text;
        EXPECT_EQ(looks.accessory, c.accessory) << c.text;
        EXPECT_EQ(looks.image1, c.image1) << c.text;
        EXPECT_EQ(looks.image2, c.image2) << c.text;
    }
}

}  // namespace
