// The rules both orbit screens share: the world's zones merged into one,
// the operations a world offers, and the crew an operation needs.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include <string>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/orbitops/KVOrbitOpsRules.h"
#include "models/KVEMapZoneModel.h"

namespace {

class OrbitOpsRulesTest : public ::testing::Test {
protected:
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};

KVEMapZoneModel* rulesZone(int type, int econ, int gov, int faction) {
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setZoneType(type);
    zone->setEconRating(econ);
    zone->setGovRating(gov);
    zone->setFactionId(faction);
    return zone;
}

engine::CCArray* rulesZones(std::initializer_list<KVEMapZoneModel*> zones) {
    engine::CCArray* array = engine::CCArray::create();
    for (KVEMapZoneModel* zone : zones) {
        array->addObject(zone);
    }
    return array;
}

TEST_F(OrbitOpsRulesTest, AWorldOffersWhatItsZonesAndConditionAllow) {
    struct OfferCase {
        const char* name;
        engine::CCArray* zones;
        int planetFaction;
        int rumorType;
        bool compact;
        bool patrol, piracy, covert, salvage;
    };
    const OfferCase cases[] = {
        {"a station alone: no patrol, piracy from its economy", rulesZones({rulesZone(9, 3, 0, 1)}), 1, 0, false, false,
         true, false, false},
        {"one surface zone is enough to patrol", rulesZones({rulesZone(9, 0, 0, 1), rulesZone(2, 0, 0, 1)}), 1, 0,
         false, true, false, false, false},
        {"two governments of 2 offer covert operations", rulesZones({rulesZone(2, 0, 2, 1), rulesZone(3, 0, 2, 1)}), 1,
         0, false, true, false, true, false},
        {"a faction-7 world offers piracy on a large screen", rulesZones({rulesZone(2, 2, 0, 7)}), 7, 0, false, true,
         true, false, false},
        {"but not on a compact one", rulesZones({rulesZone(2, 2, 0, 7)}), 7, 0, true, true, false, false, false},
        {"an abandoned orbital offers salvage", rulesZones({}), 0, 10, false, false, false, false, true},
        {"a pirate rumor does not", rulesZones({}), 0, 3, false, false, false, false, false},
        {"an orbital construction does", rulesZones({}), 0, 12, false, false, false, false, true},
    };
    for (const OfferCase& c : cases) {
        KVEMapZoneModel* world = KVOrbitOpsRules::mergeZones(c.zones, c.planetFaction, true);
        const KVOrbitOffers offers = KVOrbitOpsRules::offers(world, c.rumorType, c.compact);
        EXPECT_EQ(offers.patrol, c.patrol) << c.name;
        EXPECT_EQ(offers.piracy, c.piracy) << c.name;
        EXPECT_EQ(offers.covertOps, c.covert) << c.name;
        EXPECT_EQ(offers.salvage, c.salvage) << c.name;
    }
}

TEST_F(OrbitOpsRulesTest, TheOrbitZoneTakesTheFirstZoneFactionElseTheWorlds) {
    engine::CCArray* zones = rulesZones({rulesZone(9, 1, 1, 0), rulesZone(2, 2, 3, 4), rulesZone(2, 1, 1, 6)});
    KVEMapZoneModel* orbit = KVOrbitOpsRules::mergeZones(zones, 8, false);
    EXPECT_EQ(orbit->getFactionId(), 4);
    EXPECT_EQ(orbit->getEconRating(), 4);
    EXPECT_EQ(orbit->getGovRating(), 5);
    EXPECT_EQ(orbit->getZoneType(), 1);
    EXPECT_EQ(KVOrbitOpsRules::mergeZones(zones, 8, true)->getFactionId(), 8);
    KVEMapZoneModel* bare = KVOrbitOpsRules::mergeZones(rulesZones({}), 8, false);
    EXPECT_EQ(bare->getFactionId(), 8);
    EXPECT_EQ(bare->getZoneType(), 0);
}

// Starting from orbit lets up to 70% of the crew be in low spirit;
// continuing with another hand only up to 30%.
TEST_F(OrbitOpsRulesTest, TheCrewMustBeLargeAndLoyalEnough) {
    struct CrewCase {
        bool continuing;
        int crew;
        int lowSpirit;
        bool goes;
    };
    const CrewCase cases[] = {
        {false, 4, 0, false}, {false, 5, 3, true},  {false, 5, 4, false}, {false, 10, 7, true}, {false, 10, 8, false},
        {false, 7, 4, true},  {false, 7, 5, false}, {true, 4, 0, false},  {true, 5, 1, true},   {true, 5, 2, false},
        {true, 10, 3, true},  {true, 10, 4, false}, {true, 7, 2, true},   {true, 7, 3, false},
    };
    for (const CrewCase& c : cases) {
        EXPECT_EQ(KVOrbitOpsRules::crewRefusal(c.crew, c.lowSpirit, c.continuing).empty(), c.goes)
            << (c.continuing ? "continuing, " : "starting, ") << c.crew << " crew, " << c.lowSpirit << " low";
    }
    EXPECT_EQ(KVOrbitOpsRules::crewRefusal(4, 0, true), "We lack the crew required for an orbital operation (min 5).");
    EXPECT_EQ(KVOrbitOpsRules::crewRefusal(10, 8, false),
              "The crew is near mutinous and we cannot continue this orbital op.");
}

// Switching operations takes more than five crew: exactly five is refused.
TEST_F(OrbitOpsRulesTest, SwitchingOperationsTakesMoreThanFiveCrew) {
    const std::pair<int, bool> cases[] = {{0, false}, {5, false}, {6, true}, {40, true}};
    for (const auto& [crew, switches] : cases) {
        EXPECT_EQ(KVOrbitOpsRules::crewCanSwitchOperation(crew), switches) << crew << " crew";
    }
}

// A mission step at this world names its operation by either of its two
// actions: the card game's or the mission run's.
TEST_F(OrbitOpsRulesTest, MissionActionsNameTheirOperation) {
    const int actions[][2] = {{10, 1}, {19, 1}, {12, 3}, {20, 3}, {11, 2}, {21, 2}, {22, 6}, {23, 6}, {9, 0}, {24, 0}};
    for (const auto& a : actions) {
        EXPECT_EQ(KVOrbitOpsRules::operationOfMissionAction(a[0]), a[1]) << a[0];
        EXPECT_EQ(KVOrbitOpsRules::isOrbitalMissionAction(a[0]), a[1] != 0) << a[0];
    }
}

// The operations' pending row keeps positions past the fourth, and any
// position out of range, in its fifth slot, so no code is stored nowhere.
// Every operation type's action word and traits' action, as the operations
// screen gave them before they were rows of the operations.
TEST_F(OrbitOpsRulesTest, EachOperationNamesItsActionAndItsTraitsAction) {
    const std::map<int, std::pair<std::string, int>> held = {
        {1, {"patrolling", 56}}, {2, {"spying", 54}}, {3, {"blockading", 58}}, {6, {"salvaging", 102}}};
    for (int opType = -1; opType <= 10; ++opType) {
        const auto row = held.find(opType);
        EXPECT_EQ(KVOrbitOpsRules::actionWord(opType), row != held.end() ? row->second.first : "UNKNOWN")
            << "operation " << opType;
        EXPECT_EQ(KVOrbitOpsRules::traitAction(opType), row != held.end() ? row->second.second : 56)
            << "operation " << opType;
    }
}

TEST_F(OrbitOpsRulesTest, AHandPositionIsKeptInOneOfFiveSlots) {
    const int positions[][2] = {{1, 1}, {2, 2}, {4, 4}, {5, 5}, {6, 5}, {0, 5}, {-1, 5}};
    for (const auto& p : positions) {
        EXPECT_EQ(KVOrbitOpsRules::handSlot(p[0]), p[1]) << "position " << p[0];
    }
}

}  // namespace
