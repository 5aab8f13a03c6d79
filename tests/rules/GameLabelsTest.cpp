/*
 * Pins the words and image names that the rules return for numeric ids, one test for each group of
 * lookups. The checks sit on the edges of the id ranges and in their gaps, since each lookup
 * answers an unlisted id in its own way: "Unknown", "ERROR", "Error", a default image or a text
 * holding the id. Strings are compared by content and case, so a change to one fallback's spelling
 * fails here. No test depends on another.
 */
#include "rules/GameDescriptions.h"
#include "rules/GameLabels.h"

#include "FramePool.h"

#include <string>

namespace {

class GameLabels : public FrameTest {};

TEST_F(GameLabels, Factions) {
    EXPECT_STREQ(factionName(0), "Independent");
    EXPECT_STREQ(factionName(51), "Roviru Xeno");
    // Id 13 is "Unknown" as a name but "ERROR" as a motto, so callers can't test for one shared
    // fallback text.
    EXPECT_STREQ(factionName(13), "Unknown");
    EXPECT_STREQ(factionShortName(50), "Xeno");
    EXPECT_STREQ(factionMotto(50), "");
    EXPECT_STREQ(factionMotto(13), "ERROR");
    EXPECT_STREQ(factionDescription(10), "ERROR");
    EXPECT_STREQ(factionDescription(12), "ERROR");
    EXPECT_STREQ(factionDescription(5),
                 "Known as an industrious House, Clan Javat focuses on efficient mining operations, trade and "
                 "deep space operations.");
    EXPECT_STREQ(factionBannerImage(12), "banner_12.png");
    // An unlisted faction gets the banner of id 0 instead of an error text, so the result is still
    // an image name.
    EXPECT_STREQ(factionBannerImage(13), "banner_0.png");
    EXPECT_STREQ(factionSmallBannerImage(50), "small_banner_50.png");
    EXPECT_STREQ(kinWord(3), "cohort");
    EXPECT_STREQ(kinWord(10), "sect");
    EXPECT_STREQ(kinWord(4), "family");
}

TEST_F(GameLabels, CrewWords) {
    EXPECT_STREQ(skillName(17), "Explore");
    EXPECT_STREQ(skillName(18), "UNKNOWN (ERROR)");
    EXPECT_STREQ(skillKeyName("SKILLS_RANGED"), "Pistols/Rifles");
    EXPECT_STREQ(skillKeyName("SKILLS_NONE"), "UNKNOWN");
    // Null gets the same answer as an unlisted key, so it must be caught before any string
    // comparison.
    EXPECT_STREQ(skillKeyName(nullptr), "UNKNOWN");
    EXPECT_STREQ(attributeName(6), "Resilience");
    EXPECT_STREQ(roleName(4), "ERROR");
    EXPECT_STREQ(characterTypeName(17), "Blade Master");
    // The ids have gaps: 15 fails although 17 and 50 are named.
    EXPECT_STREQ(characterTypeName(15), "ERROR");
    EXPECT_STREQ(characterTypeName(50), "Xeno");
}

TEST_F(GameLabels, ShipWords) {
    EXPECT_STREQ(smallCraftTypeName(4), "Small Craft");
    EXPECT_STREQ(shipWeaponTypeName(10), "Shrike Rocket");
    EXPECT_STREQ(componentSlotTypeName(5, false), "Living Space");
    // The flag picks a second wording for the same slot: 5 is "Living Space" without it and
    // "Quarters" with it, while -10 reads the same both ways.
    EXPECT_STREQ(componentSlotTypeName(5, true), "Quarters");
    EXPECT_STREQ(componentSlotTypeName(16, true), "Exploring");
    EXPECT_STREQ(componentSlotTypeName(23, false), "Orbital Crew Module");
    EXPECT_STREQ(componentSlotTypeName(28, true), "ERROR");
    EXPECT_STREQ(componentSlotTypeName(-10, false), "Ship Health");
    EXPECT_STREQ(componentSlotTypeName(-10, true), "Ship Health");
    EXPECT_STREQ(componentCategoryName(6), "Torpedoes");
    // 7 is a hole between two named categories, so a range check can't replace the lookup.
    EXPECT_STREQ(componentCategoryName(7), "ERROR");
    EXPECT_STREQ(componentCategoryName(8), "Autocannons");
    EXPECT_STREQ(componentCategoryName(60), "Phase Inflectors");
    EXPECT_STREQ(componentCategoryDescription(7), "ERROR");
    EXPECT_STREQ(componentCategoryDescription(38), "ERROR");
    EXPECT_STREQ(componentCategoryDescription(58),
                 "Provides docking space for small craft (Interdictors, Bombers, Shuttles)");
    // Only the presence of a description is checked here; the streamed id tells which category
    // failed.
    for (int category : {5, 6, 8, 20, 37, 40, 60}) {
        EXPECT_STRNE(componentCategoryDescription(category), "ERROR") << category;
    }
}

TEST_F(GameLabels, Goods) {
    EXPECT_STREQ(resourceName(1), "Biomass");
    EXPECT_STREQ(resourceName(61), "Roviru Xeno Artifacts");
    EXPECT_STREQ(resourceName(0), "ERROR (0)");
    EXPECT_STREQ(resourceName(62), "ERROR (62)");
    // Id 0 still yields a numbered icon, though its name is an error, and -1 has an icon of its
    // own.
    EXPECT_STREQ(resourceIcon(0), "icon_resource_0.png");
    EXPECT_STREQ(resourceIcon(-1), "icon_resource_stash.png");
    EXPECT_STREQ(resourceDescription(2), "Scrap is a general term for all sorts of low-quality salvaged material.");
    EXPECT_STRNE(resourceDescription(61), "ERROR");
    EXPECT_STREQ(resourceDescription(62), "ERROR");
}

TEST_F(GameLabels, MapAndOptionWords) {
    EXPECT_STREQ(zoneTypeName(10), "Orbital Station");
    EXPECT_STREQ(zoneTypeName(11), "Error");
    EXPECT_STREQ(zoneTypeIcon(6), "mapmark_zone_hightech.png");
    EXPECT_STREQ(zoneRumorName(23), "Razed");
    EXPECT_STREQ(zoneRumorName(24), "ERROR");
    EXPECT_STREQ(regionKindName(6), "Wasteland");
    EXPECT_STREQ(regionKindIcon(8), "");
    EXPECT_STREQ(galaxyDensityName(14), "Minimum");
    EXPECT_STREQ(galaxyDensityName(1), "");
    EXPECT_STREQ(zoreMarkImage(0), "zore_disabled");
    // Ids don't follow size: 12 is smaller than 11.
    EXPECT_STREQ(windowSizeName(11), "2560x1080");
    EXPECT_STREQ(windowSizeName(12), "1600x900");
}

TEST_F(GameLabels, TalentTriggerContexts) {
    // Negative ids can be valid here, so a guard against values below zero would lose this label.
    EXPECT_STREQ(talentActionTypeLabel(-2), "SHIP COMBAT");
    EXPECT_STREQ(talentActionTypeLabel(5), "SKILL SAVE");
    EXPECT_STREQ(talentActionTypeLabel(14), "");
    EXPECT_STREQ(talentActionTypeLabel(72), "ENCOUNTER");
    EXPECT_STREQ(talentActionTypeLabel(125), "PARDON");
    EXPECT_STREQ(talentActionTypeLabel(126), "");
    EXPECT_STREQ(talentActionTypeLabel(-3), "");
}

}  // namespace
