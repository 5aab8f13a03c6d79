// The diplomacy missions (types 500, 501, 503 to 508) built into a stored
// mission row of a launched captain's broker: stored types, segments, steps,
// where each step lies, the passenger aboard, the envoy's palace and the
// coalition's headquarters, and the type without a template of its own.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

// Where a step lies: a rival zone, the start zone, the envoy's palace, the
// coalition's headquarters.
enum TalkPlace { kTalkAtRival, kTalkAtHome, kTalkAtPalace, kTalkAtCoalition };

struct DiplomacyCase {
    int type;
    int storedType;
    const char* title;
    const char* segments;
    const char* actions;
    const char* knows;      // stored negated while offered
    const char* requires;   // requiresGuest, requiresPackage
    const char* passenger;  // the item's role word; "" no item
    std::vector<TalkPlace> places;
};

const DiplomacyCase kDiplomacyCases[] = {
    {500, 500, "Deal Broker", "1", "301", "-2", "0,0", "", {kTalkAtRival}},
    {501, 501, "Tangled Business", "1,1", "301,301", "-2,-1", "0,0", "", {kTalkAtRival, kTalkAtRival}},
    {503, 503, "Expert Negotiator", "11,7", "302,124", "-2,-1", "1,0", "Negotiator", {kTalkAtRival, kTalkAtHome}},
    {504,
     503,
     "Mediation Tour",
     "11,11,7",
     "302,302,124",
     "-2,-1,-1",
     "1,0",
     "Negotiator",
     {kTalkAtRival, kTalkAtRival, kTalkAtHome}},
    {505, 505, "Ransom Transport", "6,7", "301,124", "-2,-1", "1,0", "", {kTalkAtRival, kTalkAtHome}},
    {506, 506, "Settlement Collateral", "2,3", "301,104", "-2,-1", "0,1", "", {kTalkAtRival, kTalkAtHome}},
    {507, 507, "Prime Intercession", "11,7", "303,124", "-2,-1", "1,0", "Envoy", {kTalkAtPalace, kTalkAtHome}},
    {508, 507, "Coalition Pilgrimage", "11,7", "303,124", "-2,-1", "1,0", "Envoy", {kTalkAtCoalition, kTalkAtHome}},
};

class DiplomacyTemplatesTest : public TemplateMissionFixture {
protected:
    std::vector<std::string> column(const std::string& sql, int missionId) {
        return texts(sql + " WHERE missionId = " + std::to_string(missionId) + " ORDER BY _id;");
    }
    int storyZone(int storyId) { return map->getGameDb()->lookupMapZoneByStoryId(storyId); }
};

TEST_F(DiplomacyTemplatesTest, EachMissionBuildsItsSegmentsStepsPlacesAndPassenger) {
    ASSERT_GE(own, 1);
    ASSERT_LE(own, 9);
    for (const DiplomacyCase& c : kDiplomacyCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 29);
        const std::string m = std::to_string(id);
        EXPECT_EQ(missionNumber("missionType", id), c.storedType);
        EXPECT_EQ(missionText("missionTitle", id), c.title);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);
        EXPECT_EQ(std::to_string(missionNumber("requiresGuest", id)) + "," +
                      std::to_string(missionNumber("requiresPackage", id)),
                  c.requires);
        // No step passes its pay on.
        EXPECT_EQ(payMarks(id), std::string(c.places.size(), '+'));

        const std::vector<int> zones = stepZones(id);
        ASSERT_EQ(zones.size(), c.places.size());
        for (size_t i = 0; i < zones.size(); ++i) {
            switch (c.places[i]) {
            case kTalkAtRival:
                EXPECT_EQ(zoneFaction(zones[i]), rival) << i;
                EXPECT_NE(map->getGameDb()->readMapZone(zones[i])->getZoneType(), 9) << i;
                break;
            case kTalkAtHome:
                EXPECT_EQ(zones[i], missionNumber("mapZoneStartId", id)) << i;
                break;
            case kTalkAtPalace:
                EXPECT_EQ(zones[i], storyZone(own)) << i;
                break;
            case kTalkAtCoalition:
                if (storyZone(6000) > 0) {
                    EXPECT_EQ(zones[i], storyZone(6000)) << i;
                } else {
                    EXPECT_EQ(zoneFaction(zones[i]), own) << i;
                }
                break;
            }
        }

        const std::string items = "GameMissionItem WHERE missionId = " + m;
        const std::string passenger = c.passenger;
        if (passenger.empty()) {
            EXPECT_EQ(count(items), 0);
            continue;
        }
        ASSERT_EQ(count(items), 1);
        EXPECT_EQ(number("SELECT itemType FROM " + items + ";"), KVMissionItemPassenger);
        const int legal = number("SELECT legal FROM " + items + ";");
        EXPECT_GE(legal, 4);
        EXPECT_LE(legal, 7);
        const std::string name = texts("SELECT itemName FROM " + items + ";").at(0);
        EXPECT_EQ(name.rfind(passenger + " ", 0), 0u) << name;
        EXPECT_EQ(column("SELECT segmentDesc FROM GameMissionSegment", id).at(0), name);
        EXPECT_EQ(number("SELECT factionId FROM " + items + ";"), own);
        // The envoys work within the contact's own faction.
        EXPECT_EQ(number("SELECT againstFactionId FROM " + items + ";"), c.storedType == 507 ? own : rival);
    }
}

// A contact who already sits at its faction's palace sends the envoy to the
// palace next to it, up or down on a coin.
TEST_F(DiplomacyTemplatesTest, AnEnvoyFromThePalaceGoesToTheNeighbouringPalace) {
    const int palace = storyZone(own);
    ASSERT_GT(palace, 0);
    broker = addContact(palace, own, 20, 0);
    const int up = storyZone(own > 8 ? 1 : own + 1);
    const int down = storyZone(own < 2 ? 9 : own - 1);
    bool wentUp = false;
    bool wentDown = false;
    for (int seed = 1; seed <= 8; ++seed) {
        const int id = buildTemplate(507, spreadSeed(seed));
        const int court = stepZones(id).at(0);
        EXPECT_TRUE(court == up || court == down) << court;
        wentUp = wentUp || court == up;
        wentDown = wentDown || court == down;
        EXPECT_EQ(stepZones(id).at(1), palace);
    }
    EXPECT_TRUE(wentUp);
    EXPECT_TRUE(wentDown);
}

// The contact of row 33 seeks a concord between two great factions.
TEST_F(DiplomacyTemplatesTest, TheContactOfRow33SeeksAConcord) {
    changeSave("DELETE FROM GameContact WHERE _id = 33;");
    changeSave("UPDATE GameContact SET _id = 33 WHERE _id = " + std::to_string(broker) + ";");
    broker = 33;
    const int id = buildTemplate(507, 4);
    EXPECT_EQ(missionText("missionTitle", id), "Prime Concord");
    EXPECT_EQ(missionNumber("missionType", id), 507);
}

// Type 502 has no template of its own: it is the secret message's.
TEST_F(DiplomacyTemplatesTest, Type502IsLeftToTheDefaultTemplate) {
    EXPECT_EQ(KVMissionTemplateTable::builderFor(502), nullptr);
    EXPECT_NE(KVMissionTemplateTable::builderFor(501), nullptr);
    EXPECT_NE(KVMissionTemplateTable::builderFor(503), nullptr);
}

TEST_F(DiplomacyTemplatesTest, EveryMissionOverSeveralSeedsHasStepsAndNoPlaceholderLeft) {
    for (const DiplomacyCase& c : kDiplomacyCases) {
        expectWholeOverSeeds(c.type, static_cast<int>(c.places.size()));
    }
}

}  // namespace
