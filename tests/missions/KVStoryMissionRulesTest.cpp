// What the story missions fix beyond their shape: the goods, units and
// bonus of the deliveries and hoards, the plague doctor (made once, her
// search for a home bounded), re-dispatch, the defence end turn, fixed end
// turns, the arcs' story flags, the pit-fight festival, the explorer's item,
// the corsair's purse and the event the life bargain runs.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/story/KVStoryMissionTable.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "tests/support/world/StoryMissionFixture.h"

namespace {

// Each test builds a mission, then reads its stored rows back through the fixture's query helpers,
// so the checks cover what reached the save. The helpers added here pick one step of a mission by
// position or supply a second zone. State a mission depends on, such as contacts, flags and
// rumors, has to be in the save before the build call.
class StoryRulesTest : public StoryMissionFixture {
protected:
    std::string idText(int id) { return std::to_string(id); }
    // The index counts from 0 in the order numbers() returns the steps. A mission with too few
    // steps makes at() throw, which fails the test instead of reading past the end.
    int stepNumber(const std::string& column, int missionId, int index) {
        return numbers(column, "GameMissionStep", missionId).at(static_cast<size_t>(index));
    }
    // The mission must have at least one step, because back() on an empty vector is undefined.
    int lastStepNumber(const std::string& column, int missionId) {
        return numbers(column, "GameMissionStep", missionId).back();
    }
    // A zone of the quadrant on screen other than the broker's.
    int otherCivilZone() {
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        for (unsigned i = 0; i < zones->count(); ++i) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
            // Zone type 9 is wilderness, so it is passed over along with the broker's own zone;
            // the first zone that is neither wins.
            if (zone->getZoneType() != 9 && zone->getId() != homeZone) return zone->getId();
        }
        // With no other zone in the quadrant the broker's own zone is returned, so a caller that
        // needs two different places depends on the galaxy having them.
        return homeZone;
    }
};

// A good a delivery may ask for, with the units its column of the table
// gives (the half-plus-random-half term, the draw and the ten).
struct DeliveryGood {
    // Compared with the altId of the mission's first step, which holds the good asked for.
    int good;
    // Both bounds are inclusive: for good 40 of mission 630, 17 and 30 units pass while 16 and 31
    // fail.
    int minUnits;
    int maxUnits;
};

// One delivery mission with the complete set of goods it may draw; a drawn good that is not in the
// list fails the test.
struct DeliveryCase {
    int id;
    std::vector<DeliveryGood> goods;
    // A flat sum added after the price part has been cut to a whole number, so it does not scale
    // with the units.
    int bonus;
};

}  // namespace

// The factory is driven directly here because the target zone and the contact's payment factor
// have to be set between creating the factory and generating the mission. Ten seeds per mission
// vary the drawn good and its units.
TEST_F(StoryRulesTest, OrbitalDeliveriesAskForTheirGoodsAtTheOrbitalAndPayTheirBonus) {
    const DeliveryCase cases[] = {
        {630, {{40, 17, 30}, {18, 32, 60}, {24, 27, 50}, {44, 16, 24}, {46, 16, 24}}, 100000},
        {631, {{22, 27, 50}, {21, 27, 50}, {27, 27, 50}, {37, 17, 30}, {43, 17, 40}}, 80000},
    };
    const int orbital = otherCivilZone();
    for (const DeliveryCase& c : cases) {
        for (int seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(std::to_string(c.id) + " seed " + std::to_string(seed));
            setRandomSeed(seed);
            KVMissionFactory* maker = factory(broker, KVMissionRequestFixed, c.id);
            // A factor of zero takes the contact's share out of the payment, which leaves only the
            // price formula and the bonus checked below. It has to be set before generateMission
            // works out the payment.
            maker->getContact()->setMissionPaymentFactor(0.0f);
            maker->setTargetZoneId(orbital);
            const int id = maker->generateMission();
            ASSERT_GT(id, 0);
            const int good = stepNumber("altId", id, 0);
            const int units = numbers("counterMax", "GameMissionSegment", id).at(0);
            // Stays null when the drawn good is not in the case's list. The assertion after the
            // loop then leaves the test before the unit bounds are read through the pointer.
            const DeliveryGood* asked = nullptr;
            for (const DeliveryGood& g : c.goods) {
                if (g.good == good) asked = &g;
            }
            ASSERT_NE(asked, nullptr) << good;
            EXPECT_GE(units, asked->minUnits) << good;
            EXPECT_LE(units, asked->maxUnits) << good;
            // The product is computed in float and truncated once, and only then is the bonus
            // added. For mission 630 with a base price of 100 and 20 units, 2.5 * 100 * 20 gives
            // 5000, and with the bonus the payment is 105000.
            EXPECT_EQ(stepNumber("payment", id, 0),
                      static_cast<int>(2.5f * static_cast<float>(resourceBasePrice(good)) * static_cast<float>(units)) +
                          c.bonus);
            EXPECT_EQ(stepNumber("mapZoneId", id, 0), orbital);
            // joined() gives a comma-separated list, so equality with a single name also shows
            // that the mission has just one segment.
            EXPECT_EQ(joined("segmentDesc", "GameMissionSegment", id), resourceName(good));
        }
    }
    // The high-yield delivery works against the contact's own faction.
    const int id = buildStory(630, 3);
    EXPECT_EQ(stepNumber("againstFactionId", id, 0), own);
}

// The doctor is put into the save first, in a zone picked to differ from the broker's, so an
// ending at her zone can be told from a return to the broker.
TEST_F(StoryRulesTest, TheDoctorsMissionsEndAtTheDoctor) {
    const int doctorZone = otherCivilZone();
    // The last argument is the story contact id by which the missions find her. She must exist
    // before the loop, since mission 650 makes her when she is absent.
    addContact(doctorZone, own, 20, 0, 1, 8007);
    for (int mission : {643, 644, 645, 650}) {
        SCOPED_TRACE(mission);
        const int id = buildStory(mission, 9);
        ASSERT_GT(id, 0);
        EXPECT_EQ(lastStepNumber("mapZoneId", id), doctorZone);
        EXPECT_EQ(lastStepNumber("winBlockId", id), 8034);
    }
    // Still one after four missions, 650 among them, so an existing doctor is reused and not made
    // again.
    EXPECT_EQ(count("GameContact WHERE storyContactId = 8007"), 1);
}

// Both rounds run on the same save. The first has to create the doctor, and the second has to find
// her and leave her fields, traits and blocks as they were, because the same checks run again
// after it.
TEST_F(StoryRulesTest, IronicImmunityMakesThePlagueDoctorOnce) {
    for (int seed : {3, 4}) {
        const int id = buildStory(650, seed);
        ASSERT_GT(id, 0);
        ASSERT_EQ(count("GameContact WHERE storyContactId = 8007"), 1);
        const int doctor = number("SELECT _id FROM GameContact WHERE storyContactId = 8007;");
        const int zone = contactField(doctor, "mapZoneId");
        // The doctor's zone is read from her contact row, as it is drawn during the build and
        // cannot be known beforehand.
        EXPECT_EQ(lastStepNumber("mapZoneId", id), zone);
        EXPECT_EQ(contactField(doctor, "faceId"), 8007);
        EXPECT_EQ(contactField(doctor, "missionGoalId"), 8014);
        EXPECT_EQ(contactField(doctor, "missionGoalType"), 4);
        EXPECT_EQ(contactField(doctor, "factionId"), own);
        const std::string d = std::to_string(doctor);
        // The last trait follows from the contact's faction: it is the next number, wrapping from
        // 9 to 1. A faction of 4 gives "35,33,50,5" and a faction of 9 gives "35,33,50,1".
        // Comparing the whole string checks the order the traits come back in as well as their
        // values.
        EXPECT_EQ(texts("SELECT group_concat(traitId) FROM GameContactTrait WHERE gameContactId = " + d + ";").at(0),
                  "35,33,50," + std::to_string(own < 9 ? own + 1 : 1));
        // An exact count of one in the second round as well shows that a repeated mission does not
        // add the block again.
        EXPECT_EQ(count("GameBlockContact WHERE gameContactId = " + d + " AND blockId = 8025 AND turn = -1"), 1);
        EXPECT_EQ(count("GameBlockZone WHERE mapZoneId = " + std::to_string(zone) + " AND blockId = 8054"), 1);
    }
}

// Without the bound the search for the doctor's home drew factions forever
// in a galaxy that has no zone she could live in.
TEST_F(StoryRulesTest, TheDoctorsSearchForAHomeEndsInAGalaxyWithoutOne) {
    // Turning each zone into wilderness leaves the search without a candidate, so only its bound
    // can end it.
    changeGalaxy("UPDATE MapZone SET zoneType = 9;");
    // The returned id is not used: what matters is that the call comes back, and that no doctor
    // was stored on the way.
    buildStory(650, 5);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 8007"), 0);
}

TEST_F(StoryRulesTest, AMedicalDropWithNoStrickenWorldBecomesAPlagueCorpse) {
    // Rumors of type 15 and 16 mark a stricken world. Without them mission 651 has no destination
    // and must fall back.
    changeSave("DELETE FROM RumorZone WHERE rumorType IN (15, 16);");
    const int id = buildStory(651, 8);
    ASSERT_GT(id, 0);
    // The fallback replaces the stored type too, so a mission asked for as 651 is afterwards a 645
    // to whatever reads the save.
    EXPECT_EQ(missionNumber("missionType", id), 645);
    EXPECT_EQ(missionText("missionTitle", id), "Plague Corpse");
    // The route is read from the factory of the last build, whose first zone has to be the
    // broker's own.
    auto* first = static_cast<KVEMapZoneModel*>(lastMaker->getRouteZones()->objectAtIndex(0));
    EXPECT_EQ(first->getId(), homeZone);
}

TEST_F(StoryRulesTest, AMedicalDropGoesToAStrickenWorld) {
    const int stricken = otherCivilZone();
    // Removing the rumors already in the save leaves the one inserted next as the only stricken
    // world.
    changeSave("DELETE FROM RumorZone WHERE rumorType IN (15, 16);");
    // The rumor spans turns 0 to 99999, so it counts as running at the turn the missions are
    // built.
    changeSave(
        "INSERT INTO RumorZone (mapZoneId, rumorType, turnStarted, turnEnding, characterKnows, "
        "characterIgnored, altId, altCount, gameContactId) VALUES (" +
        std::to_string(stricken) + ", 15, 0, 99999, 0, 0, 0, 0, 0);");
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        const int id = buildStory(651, seed);
        ASSERT_GT(id, 0);
        EXPECT_EQ(missionNumber("missionType", id), 651);
        EXPECT_EQ(missionNumber("endTurn", id), now() + 1560);
        const int good = stepNumber("altId", id, 0);
        // The title depends on the drawn good: 27 gives the plain drop and anything else the
        // advanced one.
        EXPECT_EQ(missionText("missionTitle", id), good == 27 ? "Medical Drop Zone" : "Advanced Medical Drop");
        // The title check alone would accept any good other than 27 under the second title; this
        // narrows it to 43.
        EXPECT_TRUE(good == 27 || good == 43) << good;
        EXPECT_GE(numbers("counterMax", "GameMissionSegment", id).at(0), 21);
        EXPECT_EQ(numbers("mapZoneId", "GameMissionStep", id).size(), 1u);
    }
}

// The number of wards is drawn, so the segment titles are read in storage order and the leg count
// is worked out from them.
TEST_F(StoryRulesTest, HuntingStrainsVisitsOneToThreeWardsThenBringsTheDoctorHome) {
    std::set<int> legsSeen;
    for (int seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The factor spreads twelve small numbers over a wide range, from 7919 to 95028, so the
        // builds do not start from neighbouring seeds.
        const int id = buildStory(649, seed * 7919);
        ASSERT_GT(id, 0);
        const std::vector<std::string> titles =
            texts("SELECT segmentTitle FROM GameMissionSegment WHERE missionId = " + idText(id) + " ORDER BY _id;");
        // The last segment is the report to the doctor and not a ward, so four titles mean three
        // legs.
        const int legs = static_cast<int>(titles.size()) - 1;
        ASSERT_GE(legs, 1);
        ASSERT_LE(legs, 3);
        legsSeen.insert(legs);
        // The title changes at the third ward: three legs read "Plague Seeker", "Plague Seeker",
        // "Haunting the Wards".
        for (int i = 0; i < legs; ++i) EXPECT_EQ(titles[i], i < 2 ? "Plague Seeker" : "Haunting the Wards");
        EXPECT_EQ(titles.back(), "Dark News");
        EXPECT_EQ(count("GameMissionItem WHERE missionId = " + idText(id) + " AND itemType = 2 AND legal = 10"), 1);
    }
    // Without a three-ward mission among the seeds, the third title above would never have been
    // compared.
    EXPECT_EQ(legsSeen.count(3), 1u);
}

// A built mission is matched to a fate by its segments and its opponent together, because two of
// the fates share the same segments, actions and report and differ only in whom the fight is
// against.
TEST_F(StoryRulesTest, AnAstrayExpeditionMeetsOneOfThreeFates) {
    struct Fate {
        const char* segments;
        const char* actions;
        int opponent;  // altCount of the fight, -1 without one
        const char* report;
    };
    const Fate fates[] = {{"1,1,1", "17,17,1", -1, "Unforgiving News"},
                          {"1,9,1,1", "17,17,8,1", 6, "Bloodstained Return"},
                          {"1,9,1,1", "17,17,8,1", 4, "Bloodstained Return"}};
    std::set<int> seen;
    for (int seed = 1; seed <= 12; ++seed) {
        const int id = buildStory(648, seed * 104729);
        ASSERT_GT(id, 0);
        const std::string segments = joined("segmentTypeId", "GameMissionSegment", id);
        const std::vector<int> alts = numbers("altCount", "GameMissionStep", id);
        // Only the fates with a fight have four steps, and the fight is the third of them. Steps
        // with altCount 1, 1, 6, 1 would give 6, while a mission of three steps gives -1.
        const int opponent = alts.size() == 4 ? alts[2] : -1;
        bool matched = false;
        for (int f = 0; f < 3; ++f) {
            if (segments != fates[f].segments || opponent != fates[f].opponent) continue;
            matched = true;
            seen.insert(f);
            EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), fates[f].actions);
            EXPECT_EQ(texts("SELECT segmentTitle FROM GameMissionSegment WHERE missionId = " + idText(id) +
                            " ORDER BY _id DESC LIMIT 1;")
                          .at(0),
                      fates[f].report);
        }
        // A combination outside the table, such as the fight's segments with opponent 5, matches
        // no fate and fails here with both values printed.
        EXPECT_TRUE(matched) << segments << " " << opponent;
    }
    // The twelve seeds must reach each fate, otherwise one row of the table would go unchecked.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(StoryRulesTest, DefenceMissionsEndAtTheStoredDefenceTurn) {
    // Story flag 2321 holds the turn the defence ends. It has to be stored before the missions are
    // built, as they take their end turn from it and not from the current turn.
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (2321, 4000);");
    for (int mission : {661, 665, 666}) {
        const int id = buildStory(mission, 2);
        ASSERT_GT(id, 0) << mission;
        EXPECT_EQ(missionNumber("endTurn", id), 4000) << mission;
    }
    const int id = buildStory(661, 2);
    EXPECT_EQ(numbers("counterMax", "GameMissionSegment", id).at(0), 2);
}

TEST_F(StoryRulesTest, AnIndependentContactDefendsAFactionOfTheRumoredRegion) {
    // The broker is replaced by a contact of faction 0, who has no side of his own to defend, so
    // the mission has to take a faction from the region.
    broker = addContact(homeZone, 0, 20, 0);
    engine::CCArray* rulers = map->getGameDb()->readMapZoneFactionsByRegion(map->getCurrentQuadrant()->getRegionId());
    // A set, because one faction can rule several zones and only membership matters here.
    std::set<int> factions;
    for (unsigned i = 0; i < rulers->count(); ++i) {
        factions.insert(static_cast<engine::CCInteger*>(rulers->objectAtIndex(i))->getValue());
    }
    const int id = buildStory(661, 6);
    ASSERT_GT(id, 0);
    EXPECT_EQ(factions.count(stepNumber("forFactionId", id, 0)), 1u) << stepNumber("forFactionId", id, 0);
}

// These ids have a table entry but build no content: the type is stored, the title stays empty and
// no step is added.
TEST_F(StoryRulesTest, ReservedDefenderIdsStoreOnlyTheirType) {
    for (int mission : {660, 662, 663, 664, 667, 668, 669, 670, 671}) {
        SCOPED_TRACE(mission);
        ASSERT_NE(KVStoryMissionTable::definitionFor(mission), nullptr);
        KVMissionFactory* maker = factory(broker, KVMissionRequestFixed, mission);
        KVEGameMissionModel* row = KVEGameMissionModel::create();
        row->setContactId(broker);
        // The row is inserted before the factory gets it, because its id comes from the insert.
        // buildStoryMission is then called directly, and the checks read the model in memory and
        // not the save.
        row->setId(static_cast<int>(map->getGameDb()->insertGameMission(row)));
        maker->setMission(row);
        maker->buildStoryMission();
        EXPECT_EQ(row->getMissionType(), mission);
        EXPECT_EQ(row->getMissionTitle(), "");
        EXPECT_EQ(maker->getStepCount(), 0);
    }
}

// The end turn is compared exactly with the current turn plus a fixed length, so mission 2001 ends
// 260 turns after it is made whatever the distance it covers.
TEST_F(StoryRulesTest, FixedLengthMissionsEndTheirTurnsAfterBeingMade) {
    const std::pair<int, int> lengths[] = {
        {900, 1560},  {901, 1560},  {902, 1560},  {1100, 1040}, {1101, 1040}, {1200, 1040}, {1201, 1040},
        {1300, 1040}, {1301, 1040}, {1304, 1040}, {1305, 1040}, {1306, 1040}, {1307, 1040}, {2001, 260},
        {2023, 1040}, {2024, 1040}, {2082, 2500}, {4036, 1560}, {4041, 1560}, {4045, 1560}, {4200, 740}};
    for (const auto& length : lengths) {
        const int id = buildStory(length.first, 12);
        ASSERT_GT(id, 0) << length.first;
        EXPECT_EQ(missionNumber("endTurn", id), now() + length.second) << length.first;
    }
}

TEST_F(StoryRulesTest, HoardsAskForTheirGoodAndPayOnItsPrice) {
    struct Hoard {
        int mission;
        int good;
        int extra;
    };
    for (const Hoard& hoard : {Hoard{902, 17, 20000}, Hoard{2082, 21, 50000}}) {
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::to_string(hoard.mission) + " seed " + std::to_string(seed));
            // The zero passed last keeps the contact's payment factor out, so the payment depends
            // only on the good's price, the units and the fixed extra.
            const int id = buildStory(hoard.mission, seed * 31, 0.0f);
            ASSERT_GT(id, 0);
            const int units = numbers("counterMax", "GameMissionSegment", id).at(0);
            EXPECT_GE(units, 91);
            EXPECT_LE(units, 120);
            EXPECT_EQ(stepNumber("altId", id, 0), hoard.good);
            const float price = static_cast<float>(resourceBasePrice(hoard.good));
            // The factor is 2.25 here, against 2.5 for the orbital deliveries. With a base price
            // of 100 and 100 units, mission 902 pays 22500 plus 20000, which is 42500.
            EXPECT_EQ(stepNumber("payment", id, 0),
                      static_cast<int>(price * static_cast<float>(units) * 2.25f) + hoard.extra);
            EXPECT_EQ(map->getGameDb()->readMapZone(stepNumber("mapZoneId", id, 0))->getZoneType(), 9);
        }
    }
}

TEST_F(StoryRulesTest, TheArcsSetTheirRequirementsAndClosingFights) {
    const int warden = buildStory(1300, 4);
    EXPECT_EQ(missionNumber("requiresEdict", warden), 1);
    const int secrets = buildStory(1307, 4);
    EXPECT_EQ(missionNumber("requiresGuest", secrets), 0);
    const int hunt = buildStory(1200, 4);
    EXPECT_EQ(lastStepNumber("altCount", hunt), 3);
    EXPECT_EQ(lastStepNumber("preBlockId", hunt), 240);
    EXPECT_EQ(lastStepNumber("lossBlockId", hunt), 234);
    EXPECT_EQ(numbers("counterMax", "GameMissionSegment", hunt).at(0), 2);
    const int crusher = buildStory(2001, 4);
    EXPECT_EQ(lastStepNumber("payment", crusher), 26000);
    const int spore = buildStory(701, 4, 1.0f);
    EXPECT_EQ(lastStepNumber("altCount", spore), 10);
    // A payment of zero would also divide by three, so the next check rules it out.
    EXPECT_EQ(lastStepNumber("payment", spore) % 3, 0);
    EXPECT_GT(lastStepNumber("payment", spore), 0);
}

TEST_F(StoryRulesTest, ThePrisonersArcRemembersHisCellAndTheBunker) {
    const int plea = buildStory(2022, 6);
    ASSERT_GT(plea, 0);
    // The prison cell is where the second step lies. Its zone is kept in flag 2032, from which the
    // two later missions take it up again.
    const int cell = stepNumber("mapZoneId", plea, 1);
    EXPECT_EQ(flag(2032), cell);
    EXPECT_EQ(number("SELECT gameTurn FROM QuestState WHERE stateType = 2022;"), now() + 2560);
    for (int mission : {2023, 2024}) {
        SCOPED_TRACE(mission);
        const int id = buildStory(mission, 6);
        ASSERT_GT(id, 0);
        EXPECT_EQ(stepNumber("mapZoneId", id, 0), cell);
        const int bunker = stepNumber("mapZoneId", id, 1);
        EXPECT_EQ(flag(2117), bunker);
        // The flag is held in one row even after the second mission has been built, so the two
        // missions do not pile up bunkers in the save.
        EXPECT_EQ(count("GameState WHERE stateType = 2117"), 1);
        EXPECT_EQ(map->getGameDb()->readMapZone(bunker)->getZoneType(), 9);
    }
    const int bad = buildStory(2023, 7);
    EXPECT_EQ(lastStepNumber("againstFactionId", bad), 4);
    EXPECT_EQ(lastStepNumber("forFactionId", bad), 12);
    EXPECT_EQ(numbers("counterMax", "GameMissionSegment", bad).at(1), 3);
}

TEST_F(StoryRulesTest, APitFightHoldsAFestivalAtTheArenaUntilTheMissionEnds) {
    struct Bout {
        int mission;
        int purse;
        int preBlock;
    };
    for (const Bout& bout :
         {Bout{2210, 65000, 2223}, Bout{2211, 80000, 0}, Bout{2212, 110000, 0}, Bout{2213, 160000, 0}}) {
        SCOPED_TRACE(bout.mission);
        // The bouts share one save, and clearing the blocks lets the count below see only the row
        // of the bout just built.
        changeSave("DELETE FROM GameBlockZone;");
        const int id = buildStory(bout.mission, 13);
        ASSERT_GT(id, 0);
        const int arena = stepNumber("mapZoneId", id, 0);
        const std::string a = std::to_string(arena);
        // A single rumor at the arena also makes the two queries on it below unambiguous.
        ASSERT_EQ(count("RumorZone WHERE mapZoneId = " + a), 1);
        const int festivalEnd = number("SELECT turnEnding FROM RumorZone WHERE mapZoneId = " + a + ";");
        EXPECT_EQ(number("SELECT rumorType FROM RumorZone WHERE mapZoneId = " + a + ";"), 18);
        // The festival ends 2081 to 2880 turns from now, a span of 800 possible values, so its end
        // is read from the save and compared with the other rows.
        EXPECT_GE(festivalEnd, now() + 2081);
        EXPECT_LE(festivalEnd, now() + 2880);
        // The block is stored against zone -1 and not the arena, and it carries the turn the
        // festival ends.
        EXPECT_EQ(
            count("GameBlockZone WHERE mapZoneId = -1 AND blockId = 2204 AND turn = " + std::to_string(festivalEnd)),
            1);
        // Only the second bout may run past the festival; the other three have to end on the same
        // turn as it does.
        if (bout.mission == 2211) {
            EXPECT_GE(missionNumber("endTurn", id), festivalEnd);
        } else {
            EXPECT_EQ(missionNumber("endTurn", id), festivalEnd);
        }
        // The arena step pays nothing; the whole purse comes with the second step, back at the
        // broker's zone.
        EXPECT_EQ(joined("payment", "GameMissionStep", id), "0," + std::to_string(bout.purse));
        EXPECT_EQ(stepNumber("preBlockId", id, 0), bout.preBlock);
        EXPECT_EQ(stepNumber("mapZoneId", id, 1), homeZone);
    }
}

TEST_F(StoryRulesTest, TheExplorerRidesAlongOnTheLaterSearches) {
    EXPECT_EQ(count("GameMissionItem WHERE missionId = " + idText(buildStory(3201, 2))), 0);
    for (int mission : {3202, 3203}) {
        const int id = buildStory(mission, 2);
        ASSERT_GT(id, 0);
        EXPECT_EQ(count("GameMissionItem WHERE missionId = " + idText(id) +
                        " AND itemType = 2 AND factionId = 2 AND againstFactionId = 4 AND legal = 8 AND permit = 0"),
                  1)
            << mission;
    }
    const int sweep = buildStory(3202, 3);
    EXPECT_EQ(numbers("counterMax", "GameMissionSegment", sweep).at(0), 3);
    // The loop above has already built mission 3203 and left its planet blocks behind. Without
    // clearing them the counts below could include those.
    changeSave("DELETE FROM GameBlockPlanet;");
    const int interrupted = buildStory(3203, 3);
    // Each pair is a step index and the block expected there: the first step's planet gets 3258
    // and the third step's gets 3247.
    for (const std::pair<int, int>& site : {std::make_pair(0, 3258), std::make_pair(2, 3247)}) {
        const int planet =
            map->getGameDb()->readMapZone(stepNumber("mapZoneId", interrupted, site.first))->getPlanetId();
        EXPECT_EQ(count("GameBlockPlanet WHERE mapPlanetId = " + std::to_string(planet) +
                        " AND blockId = " + std::to_string(site.second) + " AND turn = -1"),
                  1);
    }
}

TEST_F(StoryRulesTest, TheCorsairsPurseIsRememberedAndRaisedByTheMerchantsSecret) {
    int id = buildStory(4041, 3);
    ASSERT_GT(id, 0);
    EXPECT_EQ(lastStepNumber("payment", id), 224000);
    EXPECT_EQ(flag(4050), 224000);
    // With this flag set, the purse rises by a quarter: 224000 plus 56000 makes 280000.
    changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (4045, 1);");
    id = buildStory(4041, 3);
    ASSERT_GT(id, 0);
    EXPECT_EQ(lastStepNumber("payment", id), 280000);
    // The second build adds a row and leaves the first in place, so the raised purse is looked up
    // by its value here and not through flag().
    EXPECT_EQ(count("GameState WHERE stateType = 4050"), 2);
    EXPECT_EQ(count("GameState WHERE stateType = 4050 AND stateStatus = 280000"), 1);
}

TEST_F(StoryRulesTest, TheLifeBargainRunsTheSlumpsEventOnceAsItIsBuilt) {
    // Codes recorded earlier are dropped, so the list compared below holds only what this build
    // ran. A second run of the event would add another pair and fail the comparison.
    map->eraCodes.clear();
    ASSERT_GT(buildStory(1101, 5), 0);
    EXPECT_EQ(map->eraCodes, (std::vector<std::pair<int, int>>{{100, 0}}));
}

TEST_F(StoryRulesTest, TheMerchantsFactionIsBothSidesOfTheBait) {
    // The merchant is found by story contact id 4042. His faction, 5, is the number expected on
    // both sides of the last step.
    addContact(otherCivilZone(), 5, 20, 0, 1, 4042);
    const int id = buildStory(4045, 5);
    ASSERT_GT(id, 0);
    EXPECT_EQ(lastStepNumber("againstFactionId", id), 5);
    EXPECT_EQ(lastStepNumber("forFactionId", id), 5);
    EXPECT_EQ(lastStepNumber("payment", id), 40000);
}
