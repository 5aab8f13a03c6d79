// The coalition tours and special missions, the pirate campaign and the
// client missions: distinct tour factions and the envoy's pronouns, the
// negotiators' stops, the missive and the false trail's purses, the pirate
// battles, the clients' refuge by where the ship is landed, the stash runs'
// goods and paid units, and the floors of the xeno searches.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missions/story/KVPirateClientMissions.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "rules/GameFormat.h"
#include "tests/support/world/StoryMissionFixture.h"

namespace {

// Builds story missions from fixed seeds and checks the rows they leave in the save. Tests call
// buildStory with a mission type and a seed, and often a pay factor of 0 so that rolled pay drops
// out, then read steps, segments and items back through these helpers. Zone and planet lookups go
// through the map's database, so a step is judged by where its stored zone lies. Steps are
// addressed by their position in the mission, counted from 0.
class CoalitionClientMissionsTest : public StoryMissionFixture {
protected:
    // The index is a position among the mission's steps, not a row id. at() throws when the
    // mission has fewer steps, and a negative index becomes a huge size_t and throws too, so a
    // short mission ends the test instead of reading past the list.
    int stepAt(const std::string& column, int missionId, int index) {
        return numbers(column, "GameMissionStep", missionId).at(static_cast<size_t>(index));
    }
    KVEMapZoneModel* zone(int zoneId) { return map->getGameDb()->readMapZone(zoneId); }
    // Goes from the zone row to its planet by the planet id, so the id has to be that of a stored
    // zone: its row is dereferenced at once.
    KVEMapPlanetModel* planetOf(int zoneId) { return map->getGameDb()->readMapPlanetById(zone(zoneId)->getPlanetId()); }
    std::string lastStepTitle(int missionId) {
        // Descending _id puts the step stored last first, which is the mission's final step. at(0)
        // throws for a mission without steps.
        return texts("SELECT stepTitle FROM GameMissionStep WHERE missionId = " + std::to_string(missionId) +
                     " ORDER BY _id DESC LIMIT 1;")
            .at(0);
    }
    int itemNumber(const std::string& column, int missionId) {
        // The query has no order and no item filter, so the answer is only definite for a mission
        // with a single item row.
        return number("SELECT " + column + " FROM GameMissionItem WHERE missionId = " + std::to_string(missionId) +
                      ";");
    }
    void setCargoSpace(int units) {
        KVMapShipSprite* ship = map->getShipSprite();
        // The summary can still be null on the sprite, so one is created before the hold is set.
        // Later calls reuse it and only overwrite the cargo units.
        if (ship->getComponentSummary() == nullptr) ship->setComponentSummary(KVEShipComponentModel::create());
        ship->getComponentSummary()->setHoldsCargo(units);
    }
};

}  // namespace

TEST_F(CoalitionClientMissionsTest, EveryCoalitionPirateAndClientMissionReadsWholeOverFiveSeeds) {
    // Puts a known rumor on the current region for turns 0 to 99999, wide enough to cover the turn
    // of every build here. The stash run test stores the same row before 9008, whose sales it then
    // expects in this region.
    changeSave("INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, characterKnows) VALUES (" +
               std::to_string(map->getCurrentQuadrant()->getRegionId()) + ", 8, 0, 99999, 1);");
    for (int mission : {6020, 6021, 6025, 6026, 6105, 6602, 8009, 9004, 9008, 9010, 9013, 9031, 10021, 10022, 10023}) {
        expectWholeOverSeeds(mission);
    }
}

TEST_F(CoalitionClientMissionsTest, SeatingToursVisitDistinctFactionsAndSeatTheEnvoyByTheCoin) {
    struct Tour {
        int mission;
        // Also the number of steps: the zone list must have this size and so must the set of their
        // factions, so no two steps may share a faction.
        size_t factions;
        int lastWin;
        int earlyAgainst;  // -1: the zone's own faction
        int firstAltId;
    };
    // Reading the 6021 row: three steps, the last won with block 6079, the earlier ones against
    // 12, and a first altId of -1. The 6020 row has four steps, and the first three are each
    // against the faction of their own zone.
    const Tour tours[] = {{6020, 4, 6078, -1, -1}, {6021, 3, 6079, 12, -1}, {10023, 3, 6079, 12, 21}};
    const std::string start = zone(homeZone)->getName();
    for (const Tour& tour : tours) {
        // Collected across all six seeds. The final comparison with {7, 8} therefore needs both
        // sides of the coin to come up at least once and no other value.
        std::set<int> legals;
        for (int seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(std::to_string(tour.mission) + " seed " + std::to_string(seed * 7907));
            const int id = buildStory(tour.mission, seed * 7907, 0.0f);
            ASSERT_GT(id, 0);
            const std::vector<int> zones = numbers("mapZoneId", "GameMissionStep", id);
            // An assertion that ends the test, because the loop below and the back() calls rely on
            // the steps being there.
            ASSERT_EQ(zones.size(), tour.factions);
            std::set<int> factions;
            for (size_t i = 0; i < zones.size(); ++i) {
                const int faction = zone(zones[i])->getFactionId();
                EXPECT_GE(faction, 1);
                EXPECT_LE(faction, 9);
                factions.insert(faction);
                const int against = stepAt("againstFactionId", id, static_cast<int>(i));
                // The last step is against 12 in every tour. Before it, a 6020 step in a zone of
                // faction 4 must be against 4, while the same step in 6021 or 10023 must be
                // against 12.
                if (i + 1 == zones.size()) {
                    EXPECT_EQ(against, 12);
                } else {
                    EXPECT_EQ(against, tour.earlyAgainst == -1 ? faction : tour.earlyAgainst);
                }
            }
            EXPECT_EQ(factions.size(), tour.factions);
            EXPECT_EQ(stepAt("altId", id, 0), tour.firstAltId);
            EXPECT_EQ(numbers("winBlockId", "GameMissionStep", id).back(), tour.lastWin);
            // The pay factor is 0, so the 100000 comes from the mission itself and not from a
            // roll.
            EXPECT_EQ(numbers("payment", "GameMissionStep", id).back(), 100000);
            EXPECT_NE(missionText("missionDesc", id).find(start), std::string::npos);
            // The envoy's item and the last step's pronouns come from one coin.
            const int legal = itemNumber("legal", id);
            legals.insert(legal);
            const std::string seat = lastStepTitle(id);
            // The spaces around each word keep "this" or "himself" from counting as a pronoun. The
            // masculine title needs both " his " and " him ", the feminine one " her " and no "
            // him ".
            const bool he = seat.find(" his ") != std::string::npos && seat.find(" him ") != std::string::npos;
            const bool she = seat.find(" her ") != std::string::npos && seat.find(" him ") == std::string::npos;
            // Legal 8 goes with the masculine title and 7 with the feminine one. Any other legal
            // value makes the expression false whatever the title says.
            EXPECT_TRUE(legal == 8 ? he : (legal == 7 && she)) << legal << ": " << seat;
            EXPECT_EQ(count("GameMissionItem WHERE missionId = " + std::to_string(id) +
                            " AND itemType = 2 AND againstFactionId = 0 AND factionId = " + std::to_string(own)),
                      1);
        }
        EXPECT_EQ(legals, (std::set<int>{7, 8})) << tour.mission;
    }
}

TEST_F(CoalitionClientMissionsTest, NegotiatorsPressTheFactionWorkedAgainstAndComeHome) {
    struct Tour {
        int mission;
        const char* altIds;
    };
    for (const Tour& tour : {Tour{10021, "-1,21,21,-1"}, Tour{10022, "9,9,-1"}}) {
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::to_string(tour.mission) + " seed " + std::to_string(seed));
            const int id = buildStory(tour.mission, seed * 31);
            ASSERT_GT(id, 0);
            // Comparing the joined column checks the number of steps and their order at once:
            // "9,9,-1" only fits a mission of exactly three steps.
            EXPECT_EQ(joined("altId", "GameMissionStep", id), tour.altIds);
            const std::vector<int> zones = numbers("mapZoneId", "GameMissionStep", id);
            EXPECT_EQ(zones.back(), homeZone);
            // The faction is rolled, so it is taken from the item and the steps are held to it.
            // This ties the two tables together without fixing a faction in the test.
            const int against = itemNumber("againstFactionId", id);
            // Leaves out the last step, which is at home: steps 0 to 2 are compared for 10021 and
            // steps 0 and 1 for 10022.
            for (size_t i = 0; i + 1 < zones.size(); ++i) EXPECT_EQ(zone(zones[i])->getFactionId(), against);
            EXPECT_GE(itemNumber("legal", id), 4);
            EXPECT_LE(itemNumber("legal", id), 7);
            EXPECT_EQ(itemNumber("factionId", id), own);
        }
    }
}

TEST_F(CoalitionClientMissionsTest, TheArbitersErrandsWorkForTheCoalition) {
    const int missive = buildStory(6025, 5, 0.0f);
    ASSERT_GT(missive, 0);
    EXPECT_EQ(missionNumber("factionId", missive), 12);
    // A single value without a comma, so this also says that the missive has one step.
    EXPECT_EQ(joined("payment", "GameMissionStep", missive), "100000");
    EXPECT_EQ(joined("againstFactionId", "GameMissionStep", missive), "12");
    const std::string m = std::to_string(missive);
    EXPECT_EQ(count("GameMissionItem WHERE missionId = " + m +
                    " AND itemType = 1 AND legal = 8 AND againstFactionId = 12 AND itemName = 'Data Scroll'"),
              1);
    // The planet is looked up from the step's stored zone, so the expected description follows
    // whichever destination the seed picked.
    const std::string station = planetOf(stepAt("mapZoneId", missive, 0))->getName();
    EXPECT_EQ(texts("SELECT itemDesc FROM GameMissionItem WHERE missionId = " + m + ";").at(0),
              "Secured with gene-coded locks, bound for " + station + ".");

    const int trail = buildStory(6026, 5, 0.0f);
    ASSERT_GT(trail, 0);
    EXPECT_EQ(missionNumber("factionId", trail), 12);
    EXPECT_EQ(joined("payment", "GameMissionStep", trail), "50000,50000,50000,50000,50000");
    EXPECT_EQ(joined("againstFactionId", "GameMissionStep", trail), "12,12,12,12,12");

    const int augur = buildStory(6105, 5);
    ASSERT_GT(augur, 0);
    EXPECT_EQ(joined("forFactionId", "GameMissionStep", augur), "9,9");
    EXPECT_EQ(stepAt("mapZoneId", augur, 1), homeZone);
    // The deadline is counted from the current turn, so the turn must not move between the build
    // and this check.
    EXPECT_EQ(missionNumber("endTurn", augur), now() + 1560);
}

TEST_F(CoalitionClientMissionsTest, ThePirateCampaignFightsTwoShipsThenTwoBasesForNothingButTheirBlocks) {
    const int id = buildStory(6602, 3, 0.0f);
    ASSERT_GT(id, 0);
    // Eight steps in pairs: the battles are the odd positions, 1 and 3 with a count of 3, then 5
    // and 7 with a count of 5. The later checks on single steps use the same positions.
    EXPECT_EQ(joined("altCount", "GameMissionStep", id), "-1,3,-1,3,-1,5,-1,5");
    EXPECT_EQ(stepAt("againstFactionId", id, 1), 11);
    EXPECT_EQ(stepAt("againstFactionId", id, 5), 11);
    EXPECT_EQ(stepAt("againstFactionId", id, 7), 3);
    EXPECT_EQ(joined("preBlockId", "GameMissionStep", id), "0,0,0,6620,0,6621,6631,6624");
    EXPECT_EQ(joined("lossBlockId", "GameMissionStep", id), "0,0,0,0,0,6623,0,6626");
    EXPECT_EQ(missionNumber("endTurn", id), now() + 1560);
    const std::vector<int> zones = numbers("mapZoneId", "GameMissionStep", id);
    for (size_t i = 0; i < zones.size(); ++i) {
        if (i < 4) {
            EXPECT_EQ(zone(zones[i])->getFactionId(), 7) << i;
        }
        // Compares two truth values, so it works both ways: steps 4 to 7 must be in zones of type
        // 9 and steps 0 to 3 must not.
        EXPECT_EQ(zone(zones[i])->getZoneType() == 9, i >= 4) << i;
    }
    // Paid well or not, the ground battles pay nothing themselves.
    const int paid = buildStory(6602, 3, 4.0f);
    ASSERT_GT(paid, 0);
    EXPECT_EQ(stepAt("payment", paid, 5), 0);
    EXPECT_EQ(stepAt("payment", paid, 7), 0);
    EXPECT_GT(stepAt("payment", paid, 1), 0);
}

TEST_F(CoalitionClientMissionsTest, AFleeingClientGoesToTheFactionOfWhereTheShipIsLanded) {
    // The landed zone has to be set before the build, because it decides the refuge. Here it is
    // the home zone, so step, item and client all end up with the ship's home faction.
    map->setLandedZoneId(homeZone);
    const int landed = buildStory(8009, 4);
    ASSERT_GT(landed, 0);
    EXPECT_EQ(zone(stepAt("mapZoneId", landed, 0))->getFactionId(), own);
    EXPECT_EQ(stepAt("forFactionId", landed, 0), own);
    EXPECT_EQ(itemNumber("factionId", landed), own);
    EXPECT_EQ(itemNumber("againstFactionId", landed), own);
    EXPECT_EQ(joined("payment", "GameMissionStep", landed), "120000");
    EXPECT_EQ(missionNumber("endTurn", landed), now() + 1560);

    // With no landed zone the faction is rolled from 1 to 9. It is read from the item first, and
    // the step's faction and zone must then agree with it.
    map->setLandedZoneId(0);
    std::set<int> refuges;
    for (int seed = 1; seed <= 6; ++seed) {
        const int flown = buildStory(8009, seed * 613);
        ASSERT_GT(flown, 0);
        const int faction = itemNumber("againstFactionId", flown);
        EXPECT_GE(faction, 1);
        EXPECT_LE(faction, 9);
        EXPECT_EQ(itemNumber("factionId", flown), faction);
        EXPECT_EQ(stepAt("forFactionId", flown, 0), faction);
        EXPECT_EQ(zone(stepAt("mapZoneId", flown, 0))->getFactionId(), faction);
        refuges.insert(faction);
    }
    // Two different factions over six seeds are enough to show that the refuge is rolled and not a
    // fixed fallback.
    EXPECT_GT(refuges.size(), 1u);

    const int exit = buildStory(9004, 4);
    ASSERT_GT(exit, 0);
    EXPECT_EQ(joined("payment", "GameMissionStep", exit), "160000");
    EXPECT_EQ(stepAt("forFactionId", exit, 0), 9);
    EXPECT_EQ(count("GameMissionItem WHERE missionId = " + std::to_string(exit) +
                    " AND itemType = 2 AND factionId = 0 AND againstFactionId = 0 AND legal BETWEEN 4 AND 7"),
              1);
}

TEST_F(CoalitionClientMissionsTest, BuyersPayForWhatARoomyHoldCarries) {
    struct Hold {
        int units;
        int cargoSpace;
        int paid;
    };
    // A hold no larger than the order still pays the units asked for, as with 30 units and holds
    // of 30 or 10. A large hold pays 1.75 times the units, cut to whole ones: 52.5 gives 52, and
    // 21 units give 36.75, so 36. Between the two the bonus grows with the room: a hold of 35 pays
    // 31 for 30 units, while 42 adds less than one unit to 40.
    const Hold holds[] = {{30, 100, 52}, {30, 35, 31}, {30, 30, 30}, {30, 10, 30}, {21, 1000, 36}, {40, 42, 40}};
    for (const Hold& h : holds) {
        EXPECT_EQ(KVPirateClientMissions::paidUnits(h.units, h.cargoSpace), h.paid)
            << h.units << " units, hold " << h.cargoSpace;
    }
}

TEST_F(CoalitionClientMissionsTest, TheStashRunsCarryWeaponryToTheRumoredRegion) {
    const int region = map->getCurrentQuadrant()->getRegionId();
    changeSave("INSERT INTO RumorQuadrant (regionId, rumorType, turnStarted, turnEnding, characterKnows) VALUES (" +
               std::to_string(region) + ", 8, 0, 99999, 1);");
    // The two holds are the ends of the paid units' range: 0 pays exactly the units carried and
    // 1000 the full 1.75 times. The hold is set before the build, as the payment is already in the
    // stored step.
    for (int cargoSpace : {0, 1000}) {
        SCOPED_TRACE(cargoSpace);
        setCargoSpace(cargoSpace);
        const int id = buildStory(9008, 21, 0.0f);
        ASSERT_GT(id, 0);
        const std::vector<int> goods = numbers("altId", "GameMissionStep", id);
        // The unit counts are on the segments and the other lists on the steps. Using one index
        // for both holds because each step of this mission has a segment of its own.
        const std::vector<int> units = numbers("counterMax", "GameMissionSegment", id);
        const std::vector<int> payments = numbers("payment", "GameMissionStep", id);
        const std::vector<int> zones = numbers("mapZoneId", "GameMissionStep", id);
        ASSERT_EQ(goods.size(), 8u);
        for (size_t pass = 0; pass < 4; ++pass) {
            // Steps alternate between pickup and sale, so pass 2 looks at steps 4 and 5.
            const size_t pickup = 2 * pass;
            const size_t sale = pickup + 1;
            EXPECT_TRUE(goods[pickup] == 38 || goods[pickup] == 42 || goods[pickup] == 45) << goods[pickup];
            EXPECT_EQ(goods[sale], goods[pickup]);
            EXPECT_GE(units[pickup], 21);
            EXPECT_LE(units[pickup], 40);
            EXPECT_EQ(units[sale], units[pickup]);
            EXPECT_EQ(payments[pickup], 0);
            // Units are cut to whole ones before the price is applied, and the price is cut again
            // at the end. For 30 units and the large hold that is 52 paid units; at a base price
            // of 100 they would bring 5200 * 1.25 * 0.5 = 3250.
            const int paid = cargoSpace == 0 ? units[pickup] : static_cast<int>(1.75f * units[pickup]);
            EXPECT_EQ(payments[sale],
                      static_cast<int>(static_cast<float>(paid * resourceBasePrice(goods[sale])) * 1.25f * 0.5f));
            EXPECT_EQ(zone(zones[pickup])->getZoneType(), 9);
            EXPECT_NE(zone(zones[sale])->getZoneType(), 6);
            EXPECT_EQ(planetOf(zones[sale])->getRegionId(), region);
        }
    }
}

TEST_F(CoalitionClientMissionsTest, XenoSearchesRaiseALowPayToTheirFloor) {
    struct Search {
        int mission;
        int floor;
        int spread;
        const char* blocks;  // pre, loss, win of the fight
    };
    for (const Search& s :
         {Search{9010, 300000, 30000, "9018,9019,9020"}, Search{9013, 150000, 10000, "9023,9024,9025"}}) {
        for (int seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::to_string(s.mission) + " seed " + std::to_string(seed));
            const int id = buildStory(s.mission, seed, 0.0f);
            ASSERT_GT(id, 0);
            const int fight = stepAt("payment", id, 1);
            // The floor itself is excluded and the top included: with no rolled pay left, 9010
            // pays 300001 to 330000 and 9013 pays 150001 to 160000.
            EXPECT_GT(fight, s.floor);
            EXPECT_LE(fight, s.floor + s.spread);
            EXPECT_EQ(std::to_string(stepAt("preBlockId", id, 1)) + "," + std::to_string(stepAt("lossBlockId", id, 1)) +
                          "," + std::to_string(stepAt("winBlockId", id, 1)),
                      s.blocks);
            EXPECT_EQ(stepAt("altCount", id, 1), 10);
            EXPECT_EQ(stepAt("againstFactionId", id, 1), 51);
            EXPECT_EQ(zone(stepAt("mapZoneId", id, 0))->getZoneType(), 9);
            // Only 9013 has its third step checked: a report at home with a payment of its own in
            // the same range as its fight.
            if (s.mission == 9013) {
                const int report = stepAt("payment", id, 2);
                EXPECT_GT(report, 150000);
                EXPECT_LE(report, 160000);
                EXPECT_EQ(stepAt("mapZoneId", id, 2), homeZone);
            }
        }
    }
}

TEST_F(CoalitionClientMissionsTest, TheLostWarshipsTalesPayOnlyForTheCaptainsHeroism) {
    const int id = buildStory(9031, 6, 0.0f);
    ASSERT_GT(id, 0);
    // Eight steps with a pay factor of 0, so the last amount is fixed by the mission and the seven
    // zeros show that nothing is added to the others.
    EXPECT_EQ(joined("payment", "GameMissionStep", id), "0,0,0,0,0,0,0,1240800");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stepAt("againstFactionId", id, i), 51) << i;
    EXPECT_EQ(stepAt("altCount", id, 2), 10);
    const std::vector<int> zones = numbers("mapZoneId", "GameMissionStep", id);
    for (size_t i = 5; i < 8; ++i) EXPECT_EQ(zones[i], homeZone);
    // Steps 2 to 4 stay at the zone of step 1, and the three steps after them are at home.
    for (size_t i = 2; i < 5; ++i) EXPECT_EQ(zones[i], zones[1]);
    const int lastSeen = map->getGameDb()->lookupMapZoneByStoryId(13015);
    // Not every world needs to have the story zone. Without one, the first step's place is left
    // open.
    if (lastSeen > 0) {
        EXPECT_EQ(zones[0], lastSeen);
    }
}

TEST_F(CoalitionClientMissionsTest, ACoalitionContactsGoalOffersItsToursWhole) {
    struct Goal {
        int goal;
        std::set<int> missions;
    };
    const Goal goals[] = {{6022, {6020, 6021}}, {10020, {10021, 10022, 10023}}};
    for (const Goal& g : goals) {
        // The goal is written to the contact's row before each group of offers. The mission type
        // is not named in the test; it is read back from the stored mission and must belong to the
        // goal.
        changeSave("UPDATE GameContact SET missionGoalId = " + std::to_string(g.goal) +
                   " WHERE _id = " + std::to_string(broker) + ";");
        std::set<int> seen;
        for (int seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::to_string(g.goal) + " seed " + std::to_string(seed));
            // Each offer counts toward the arc's end; these stay below it.
            changeSave("DELETE FROM GameState WHERE stateType IN (6083, 10053);");
            setRandomSeed(seed * 101);
            const int id = generate(broker, KVMissionRequestFixed, -1);
            ASSERT_GT(id, 0);
            const int type = missionNumber("missionType", id);
            EXPECT_EQ(g.missions.count(type), 1u) << type;
            seen.insert(type);
            EXPECT_EQ(count("GameMissionItem WHERE missionId = " + std::to_string(id) + " AND itemType = 2"), 1);
        }
        // Equality and not mere membership: within twelve seeds each of the goal's missions has to
        // be offered at least once.
        EXPECT_EQ(seen, g.missions);
    }
}
