// The surface explorations (types 400 to 414) built into a stored mission row
// of a launched captain's broker: segments, steps, knows, the opponents,
// where each step lies and whom it is against, the survey stops by tier, the
// lost expedition's fates, the counters and the scientist aboard.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Where a step lies: a wilderness zone of no faction, the start zone, a zone
// of the rival.
enum SurfacePlace { kSurfaceAtWild, kSurfaceAtHome, kSurfaceAtRival };

// One exploration with its expected stored form. The lists are comma-joined in storage order, one
// entry per step except for the segments, and the places run parallel to the steps.
struct SurfaceCase {
    int type;
    const char* title;  // '*' stands for a drawn word
    // Segment types, which can be fewer than the steps: type 413 aside, the rows here happen to
    // have one segment for each step.
    const char* segments;
    const char* actions;
    const char* knows;  // stored negated while offered
    // The opponent of a fight step, or -1 for a step without a set one. In "-1,3" of type 407 the
    // second step is a fight against opponent 3.
    const char* altCounts;
    const char* pays;  // per step: 0 passed on, + paid
    // Its size also serves as the expected number of steps, both in expectPlaces and in the last
    // test.
    std::vector<SurfacePlace> places;
};

// At tier 1, where the surveys make exactly two stops.
const SurfaceCase kSurfaceCases[] = {
    {400, "Recover *", "2,3", "17,104", "-2,-1", "-1,-1", "0+", {kSurfaceAtWild, kSurfaceAtHome}},
    {401, "Quiet Reclamation", "2,3", "17,105", "-2,-1", "-1,-1", "0+", {kSurfaceAtWild, kSurfaceAtHome}},
    {402, "* Search and Return", "6,7", "17,124", "-2,-1", "-1,-1", "0+", {kSurfaceAtWild, kSurfaceAtHome}},
    {403,
     "Run to Ground",
     "9,4,5",
     "17,8,200",
     "-2,-1,-1",
     "-1,-1,-1",
     "0++",
     {kSurfaceAtWild, kSurfaceAtWild, kSurfaceAtHome}},
    {404, "* Unearthed", "2,3", "17,107", "-2,-1", "-1,-1", "0+", {kSurfaceAtWild, kSurfaceAtRival}},
    {405, "Extensive Survey", "8", "17", "-2", "-1", "+", {kSurfaceAtWild}},
    {406, "Forgotten Secrets", "1,1", "17,17", "-2,-1", "-1,-1", "++", {kSurfaceAtWild, kSurfaceAtWild}},
    {407, "Stubborn Corsair", "9,1", "17,7", "-2,-1", "-1,3", "0+", {kSurfaceAtWild, kSurfaceAtWild}},
    {408, "Wilderness Hunt", "9,1", "17,8", "-2,-1", "-1,-1", "0+", {kSurfaceAtWild, kSurfaceAtWild}},
    {409, "Wake the Cell", "6,7", "17,127", "-2,-1", "-1,-1", "0+", {kSurfaceAtWild, kSurfaceAtRival}},
    {410, "Survey Tour", "1,1", "17,17", "-2,-1", "-1,-1", "++", {kSurfaceAtWild, kSurfaceAtWild}},
    {411, "* Flora Hunt", "2,3", "17,104", "-2,-1", "-1,-1", "0+", {kSurfaceAtWild, kSurfaceAtHome}},
    {412,
     "Clues to a Cure",
     "2,2,3",
     "17,17,100",
     "-2,-1,-1",
     "-1,-1,-1",
     "00+",
     {kSurfaceAtWild, kSurfaceAtWild, kSurfaceAtHome}},
    {414, "Research Protection", "8,7", "17,124", "-2,-1", "-1,-1", "0+", {kSurfaceAtWild, kSurfaceAtHome}},
};

// Adds to the fixture a reader for one column of a mission's rows, a title match that allows for a
// drawn word, and a check of where the steps lie. The tests set the tier, build a type with a seed
// and compare the rows that were stored.
class SurfaceExplorationTemplatesTest : public TemplateMissionFixture {
protected:
    void SetUp() override {
        TemplateMissionFixture::SetUp();
        // Set after the base class has done its own setup, so that it is the value in force when a
        // test starts. The table of cases holds only for this tier.
        tier = 1;
    }
    // The statement passed in must stop after the table name, because the WHERE clause and the
    // order are appended here. The values come back as text, so numeric columns need converting
    // before they are compared with ids.
    std::vector<std::string> column(const std::string& sql, int missionId) {
        return texts(sql + " WHERE missionId = " + std::to_string(missionId) + " ORDER BY _id;");
    }
    static bool titleFits(const std::string& pattern, const std::string& title) {
        const size_t star = pattern.find('*');
        // Without a star nothing is drawn, and the title must match exactly.
        if (star == std::string::npos) return title == pattern;
        const std::string before = pattern.substr(0, star);
        const std::string after = pattern.substr(star + 1);
        // The title has to be longer than the two fixed parts together, so the drawn word cannot
        // be empty and the parts cannot overlap. For "* Flora Hunt" the fixed parts are "" and "
        // Flora Hunt": "Rare Flora Hunt" fits, while " Flora Hunt" alone does not.
        return title.size() > before.size() + after.size() && title.rfind(before, 0) == 0 &&
               title.compare(title.size() - after.size(), after.size(), after) == 0;
    }
    // Wilderness steps that leave the choice to the zone are against the
    // rival; steps at the start zone against its faction.
    void expectPlaces(int missionId, const std::vector<SurfacePlace>& places) {
        const std::vector<int> zones = stepZones(missionId);
        const std::vector<std::string> against = column("SELECT againstFactionId FROM GameMissionStep", missionId);
        // This leaves only the helper, and the calling test goes on. It is needed before the loop,
        // which indexes the places by the number of stored steps.
        ASSERT_EQ(zones.size(), places.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            KVEMapZoneModel* zone = map->getGameDb()->readMapZone(zones[i]);
            switch (places[i]) {
            case kSurfaceAtWild:
                EXPECT_EQ(zone->getZoneType(), 9) << i;
                EXPECT_EQ(zone->getFactionId(), 0) << i;
                EXPECT_EQ(std::stoi(against[i]), rival) << i;
                break;
            case kSurfaceAtHome:
                // The start zone is read from the mission row, so the check follows whatever zone
                // the mission recorded as its start.
                EXPECT_EQ(zones[i], missionNumber("mapZoneStartId", missionId)) << i;
                EXPECT_EQ(std::stoi(against[i]), zone->getFactionId()) << i;
                break;
            case kSurfaceAtRival:
                EXPECT_EQ(zone->getFactionId(), rival) << i;
                // A wilderness zone would not do even if it were the rival's, because these steps
                // end at a settled place.
                EXPECT_NE(zone->getZoneType(), 9) << i;
                EXPECT_EQ(std::stoi(against[i]), rival) << i;
                break;
            }
        }
    }
};

TEST_F(SurfaceExplorationTemplatesTest, EachExplorationBuildsItsSegmentsStepsAndPlaces) {
    for (const SurfaceCase& c : kSurfaceCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 17);
        EXPECT_EQ(missionNumber("missionType", id), c.type);
        EXPECT_TRUE(titleFits(c.title, missionText("missionTitle", id))) << missionText("missionTitle", id);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);
        EXPECT_EQ(joined("altCount", "GameMissionStep", id), c.altCounts);
        EXPECT_EQ(payMarks(id), c.pays);
        expectPlaces(id, c.places);
        // These three types bring a person along and end in a segment of type 7.
        const bool escortsAGuest = c.type == 402 || c.type == 409 || c.type == 414;
        EXPECT_EQ(missionNumber("requiresGuest", id), escortsAGuest ? 1 : 0);
        // Only the scientist of type 414 is stored as an item row. The guests of types 402 and 409
        // appear in the requirement alone.
        EXPECT_EQ(count("GameMissionItem WHERE missionId = " + std::to_string(id)), c.type == 414 ? 1 : 0);
    }
}

// Two stops at tier 1, at most one more than the tier above it; each stop at
// a wilderness zone, the first to be done now and named first.
TEST_F(SurfaceExplorationTemplatesTest, TheSurveysMakeTheirStopsByTier) {
    for (int type : {406, 410}) {
        for (int t = 1; t <= 4; ++t) {
            // Collects the numbers of stops seen at one tier, and starts afresh for the next so
            // that the tiers cannot cover for each other.
            std::set<int> stopCounts;
            for (int seed = 1; seed <= 6; ++seed) {
                SCOPED_TRACE(std::to_string(type) + " tier " + std::to_string(t) + " seed " + std::to_string(seed));
                // The tier is read when the mission is built, so it has to be set before the call
                // below.
                tier = t;
                const int id = buildTemplate(type, spreadSeed(seed));
                const std::vector<int> zones = stepZones(id);
                stopCounts.insert(static_cast<int>(zones.size()));
                ASSERT_GE(zones.size(), 2u);
                // Together with the lower bound this fixes tier 1 at exactly two stops, while tier
                // 3 allows two to four.
                ASSERT_LE(static_cast<int>(zones.size()), t + 1);
                const std::vector<std::string> titles = column("SELECT segmentTitle FROM GameMissionSegment", id);
                EXPECT_EQ(titles.at(0), "First Stop");
                // The last title must agree with the number of stops: a survey of three ends with
                // "Third Stop". Five is the most that tier 4 allows, so the final branch needs no
                // further case.
                EXPECT_EQ(titles.back(), (zones.size() == 2   ? "Second Stop"
                                          : zones.size() == 3 ? "Third Stop"
                                          : zones.size() == 4 ? "Fourth Stop"
                                                              : "Fifth Stop"));
                std::vector<SurfacePlace> wild(zones.size(), kSurfaceAtWild);
                expectPlaces(id, wild);
                // Builds the list for the number of stops at hand. Three of them give "-2,-1,-1".
                std::string knows = "-2";
                for (size_t i = 1; i < zones.size(); ++i) knows += ",-1";
                EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), knows);
                if (type == 410) {
                    // The description of this type states the number of stops, so the text must
                    // agree with the steps stored, as in "3 of them".
                    EXPECT_NE(missionText("missionDesc", id).find(std::to_string(zones.size()) + " of them"),
                              std::string::npos);
                }
            }
            // Tier 1 has a single possible count and is left out. From tier 2 on, six seeds must
            // show at least two different ones, or the number would not really be drawn.
            if (t >= 2) {
                EXPECT_GT(stopCounts.size(), 1u) << type << " tier " << t;
            }
        }
    }
}

// After the base camp every step is hidden, the report at the start zone too;
// the pirates and the xeno add a fight with their opponent.
TEST_F(SurfaceExplorationTemplatesTest, TheLostExpeditionMeetsOneOfThreeFates) {
    struct Fate {
        const char* segments;
        const char* actions;
        const char* knows;
        const char* altCounts;
        const char* pays;
        const char* report;
    };
    // The second and third fates differ only in the opponent, 2 or 4, which is why the altCounts
    // and not the segments tell them apart below.
    const Fate fates[] = {
        {"1,1,1", "17,17,1", "-2,0,0", "-1,-1,-1", "00+", "Unfortunate News"},
        {"1,9,1,1", "17,17,8,1", "-2,0,0,0", "-1,-1,2,-1", "00++", "Bloodstained Return"},
        {"1,9,1,1", "17,17,8,1", "-2,0,0,0", "-1,-1,4,-1", "00++", "Bloodstained Return"},
    };
    std::set<int> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        const int id = buildTemplate(413, spreadSeed(seed));
        const std::string alts = joined("altCount", "GameMissionStep", id);
        // A list that matches neither fight is taken as the first fate. An unknown opponent is not
        // hidden by this, since the comparison of the altCounts below then fails.
        const int which = alts == fates[1].altCounts ? 1 : alts == fates[2].altCounts ? 2 : 0;
        seen.insert(which);
        const Fate& fate = fates[which];
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), fate.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), fate.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), fate.knows);
        EXPECT_EQ(joined("altCount", "GameMissionStep", id), fate.altCounts);
        EXPECT_EQ(payMarks(id), fate.pays);
        EXPECT_EQ(column("SELECT segmentTitle FROM GameMissionSegment", id).back(), fate.report);
        const std::vector<int> zones = stepZones(id);
        EXPECT_EQ(zones.back(), missionNumber("mapZoneStartId", id));
        // Each step but the last lies in the zone of the base camp. Writing the bound as i + 1
        // keeps the unsigned size from wrapping if there were no steps.
        for (size_t i = 0; i + 1 < zones.size(); ++i) EXPECT_EQ(zones[i], zones[0]);
        if (which != 0) {
            // The search for the killers is against no faction.
            EXPECT_EQ(column("SELECT againstFactionId FROM GameMissionStep", id).at(1), "0");
        }
        for (const std::string& text : playerTexts(id)) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('%'), std::string::npos) << text;
        }
    }
    // All the fates have to turn up among the twelve seeds, otherwise a row of the table would go
    // unchecked.
    EXPECT_EQ(seen.size(), 3u);
}

// The survey and the research escort count two or three passes from 0; the
// escort's scientist is the passenger aboard, of the contact's faction.
TEST_F(SurfaceExplorationTemplatesTest, TheSurveyAndTheEscortCountTheirPasses) {
    for (int type : {405, 414}) {
        // Kept per type, so that each of the two has to show both counts by itself.
        std::set<std::string> counts;
        for (int seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(std::to_string(type) + " seed " + std::to_string(seed));
            const int id = buildTemplate(type, spreadSeed(seed));
            const std::vector<std::string> maxima = column("SELECT counterMax FROM GameMissionSegment", id);
            // The passes are counted on the first segment; the escort's second segment, the
            // return, is not looked at.
            counts.insert(maxima.at(0));
            EXPECT_TRUE(maxima[0] == "2" || maxima[0] == "3") << maxima[0];
            EXPECT_EQ(column("SELECT counter FROM GameMissionSegment", id).at(0), "0");
            // The step's title tells the player the same number that the counter stores, for
            // example "3 successful".
            EXPECT_NE(column("SELECT stepTitle FROM GameMissionStep", id).at(0).find(maxima[0] + " successful"),
                      std::string::npos);
            // The survey carries nobody, so the checks on the passenger below are for the escort
            // alone.
            if (type != 414) continue;
            const std::string items = "GameMissionItem WHERE missionId = " + std::to_string(id);
            // With exactly one item row, each of the single-value queries below can only mean that
            // row.
            ASSERT_EQ(count(items), 1);
            EXPECT_EQ(number("SELECT itemType FROM " + items + ";"), KVMissionItemPassenger);
            const int legal = number("SELECT legal FROM " + items + ";");
            EXPECT_GE(legal, 7);
            EXPECT_LE(legal, 9);
            EXPECT_EQ(number("SELECT factionId FROM " + items + ";"), own);
            EXPECT_EQ(number("SELECT againstFactionId FROM " + items + ";"), rival);
            // The name is drawn, so it is compared with the first segment's description: the text
            // and the passenger have to name the same person.
            EXPECT_EQ(texts("SELECT itemName FROM " + items + ";").at(0),
                      column("SELECT segmentDesc FROM GameMissionSegment", id).at(0));
        }
        // Since each count is 2 or 3, a size of two means that both were drawn within the eight
        // seeds.
        EXPECT_EQ(counts.size(), 2u) << type;
    }
}

// Type 413 is not in the table, because its number of steps depends on the fate drawn; its texts
// are checked in its own test.
TEST_F(SurfaceExplorationTemplatesTest, EveryExplorationOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (const SurfaceCase& c : kSurfaceCases) {
        // The expected number of steps comes from the places and holds at tier 1, where the
        // surveys make two stops.
        expectWholeOverSeeds(c.type, static_cast<int>(c.places.size()));
    }
}

}  // namespace
