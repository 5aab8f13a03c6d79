// The bounties (types 580 to 585) built into a stored mission row of a
// launched captain's broker: the capture and kill variants' segments, steps
// and places, the edict, and the placeholder types that are never offered.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/KVEMapZoneModel.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// One of the two forms a bounty type can take. The builder picks the form, so the tests recognise
// it by its title.
struct BountyVariant {
    int type;
    const char* title;
    const char* segments;
    const char* actions;
    const char* knows;  // stored negated while offered
    // True for the captures, whose last step returns to the start zone. It also decides whether
    // the mission must require a prisoner.
    bool endsAtHome;
};

// Titles must stay unique: they select the row and are the keys under which the variants are
// counted.
const BountyVariant kBountyVariants[] = {
    {580, "Urban Catch", "1,4,5", "700,8,200", "-2,0,-1", true},
    {580, "Urban Tombstone", "1,1", "700,8", "-2,0", false},
    {581, "Wilds Bolthole", "1,1,1,4,5", "702,700,17,8,200", "-2,0,0,0,-1", true},
    {581, "Wilderness Tombstone", "1,1,1,1", "702,700,17,8", "-2,0,0,0", false},
};

class BountyTemplatesTest : public TemplateMissionFixture {};

TEST_F(BountyTemplatesTest, BothVariantsOfEachBountyBuildTheirSegmentsStepsAndPlaces) {
    std::map<std::string, int> seen;
    for (int type : {580, 581}) {
        for (int seed = 1; seed <= 16; ++seed) {
            const int id = buildTemplate(type, spreadSeed(seed));
            const std::string title = missionText("missionTitle", id);
            SCOPED_TRACE(title);
            // Points into the constant table, so it stays valid. It remains null for a title the
            // table does not know, and the assertion below then stops the test.
            const BountyVariant* variant = nullptr;
            for (const BountyVariant& v : kBountyVariants) {
                if (v.type == type && title == v.title) variant = &v;
            }
            ASSERT_NE(variant, nullptr);
            ++seen[title];
            EXPECT_EQ(missionNumber("missionType", id), type);
            EXPECT_EQ(missionNumber("requiresEdict", id), 1);
            EXPECT_EQ(missionNumber("requiresPrisoner", id), variant->endsAtHome ? 1 : 0);
            EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), variant->segments);
            EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), variant->actions);
            EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), variant->knows);
            const std::vector<int> zones = stepZones(id);
            EXPECT_EQ(zoneFaction(zones[0]), rival);
            // In the wilds the first two steps lie with the rival, and the third moves to a zone
            // of type 9 where the fourth, the assault, must stay. Both variants have at least four
            // steps. In the city the assault shares the first step's zone.
            if (type == 581) {
                EXPECT_EQ(zoneFaction(zones[1]), rival);
                EXPECT_EQ(map->getGameDb()->readMapZone(zones[2])->getZoneType(), 9);
                EXPECT_EQ(zones[3], zones[2]);
            } else {
                EXPECT_EQ(zones[1], zones[0]);
            }
            const int home = missionNumber("mapZoneStartId", id);
            // Checks both directions: a capture must end in the start zone, and a kill must end
            // somewhere else.
            EXPECT_EQ(zones.back() == home, variant->endsAtHome);
        }
    }
    // Looking up a title that was never counted yields 0, so a variant that no seed produced fails
    // here.
    for (const BountyVariant& v : kBountyVariants) EXPECT_GT(seen[v.title], 0) << v.title;
}

TEST_F(BountyTemplatesTest, TheUrbanCapturesAssaultKeepsItsTrailingBlank) {
    for (int seed = 1; seed <= 16; ++seed) {
        const int id = buildTemplate(580, spreadSeed(seed));
        // The variant is drawn, so seeds are tried until one gives the capture. The first one
        // found settles the test, and running out of seeds is a failure.
        if (missionText("missionTitle", id) != "Urban Catch") continue;
        const std::string assault = texts(
                                        "SELECT stepTitle FROM GameMissionStep WHERE missionActionId = 8 AND "
                                        "missionId = " +
                                        std::to_string(id) + ";")
                                        .at(0);
        // The blank is part of the expected text, so trimming step titles would break this test.
        EXPECT_EQ(assault.back(), ' ');
        return;
    }
    FAIL() << "no capture among the seeds";
}

TEST_F(BountyTemplatesTest, ThePlaceholderBountiesAreMarkedButNeverOffered) {
    for (int type : {582, 583, 584, 585}) {
        // The row still gets its type and its edict flag, but no segments or steps.
        const int id = buildTemplate(type, 2);
        EXPECT_EQ(missionNumber("missionType", id), type);
        EXPECT_EQ(missionNumber("requiresEdict", id), 1);
        EXPECT_EQ(count("GameMissionSegment WHERE missionId = " + std::to_string(id)), 0);
        EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(id)), 0);
    }
}

TEST_F(BountyTemplatesTest, EveryBountyOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (int type : {580, 581}) {
        // The number of steps depends on the variant drawn, two or three for 580 and four or five
        // for 581, so no fixed count is checked here.
        for (int seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(std::to_string(type) + " seed " + std::to_string(seed));
            const int id = buildTemplate(type, seed);
            // A zone id of zero or less counts as a step that was given no place.
            EXPECT_EQ(count("GameMissionStep WHERE missionId = " + std::to_string(id) + " AND mapZoneId <= 0"), 0);
            for (const std::string& text : playerTexts(id)) {
                EXPECT_FALSE(text.empty());
                // Any percent sign is taken for a placeholder left unfilled, so these texts cannot
                // contain one of their own.
                EXPECT_EQ(text.find('%'), std::string::npos) << text;
            }
        }
    }
}

}  // namespace
