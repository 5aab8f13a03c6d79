// Landing from orbit on a zone of the captain's start world, against a table
// of worlds: an orbital station, a ready landing talent, a quarantine (and a
// wilderness zone under one), rolls that pass and fail, an understaffed
// bridge, a blockade after turn 100 and the floor of turn 35. Each row says
// what the landing spends; the fuel and the turn must reach the save, not
// only the ship's row in memory. Then the orbit screen's own paths: landing
// where the ship is already down spends nothing, and a refused landing
// gives the controls back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OrbitStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "game/map/KVMapShipSprite.h"
#include "engine/CCScene.h"
#include "game/zone/KVZone.h"
#include "tests/support/NodeSearch.h"
#include "game/orbit/KVOrbitLanding.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

constexpr int kLandingZone = 777001;
constexpr int kStartFuel = 60;
constexpr int kFuelCost = 2;  // a map fuel cost of 2: 6 fuel before the world's additions

struct LandingCase {
    const char* name;
    int zoneType;
    int rumorType;  // 0: the world has no condition
    int required;   // L: the ship's required Pilot
    int crew;       // N: the crew's Pilot
    int danger;
    int atmosphere;
    int size;     // 0 or 1, so the coin's half of it is 0
    int talents;  // ready talents: 1 the landing talent, 2 the saving talent
    int turn;
    KVOrbitLanding::Outcome outcome;
    int fuelSpent;
    int turnAfter;
    const char* logLine;  // a part of a log text the landing must write; empty: none checked
};

using Outcome = KVOrbitLanding::Outcome;

// Rows. A world of danger, atmosphere and size 0 gives the opposition no
// dice, so the roll passes; danger 10 and atmosphere 8 leave a crew
// without Pilot no chance worth counting.
const LandingCase kLandingCases[] = {
    {"Station", 10, 0, 3, 5, 4, 4, 1, 0, 40, Outcome::Landed, 0, 41, ""},
    {"Talent", 1, 0, 3, 5, 4, 4, 1, 1, 40, Outcome::Landed, 1, 41, "Efficient and safe landing only costs 1 Fuel"},
    {"Quarantine", 1, 5, 3, 5, 0, 0, 0, 0, 40, Outcome::Quarantined, 0, 40, ""},
    {"QuarantineStation", 10, 5, 3, 5, 0, 0, 0, 0, 40, Outcome::Quarantined, 0, 40, ""},
    {"WildernessUnderQuarantine", 9, 5, 0, 0, 0, 0, 0, 0, 40, Outcome::Landed, 6, 41, "Pilot Success"},
    {"RollPasses", 1, 0, 0, 0, 0, 0, 0, 0, 40, Outcome::Landed, 6, 41, "Pilot Success"},
    {"RollFails", 1, 0, 0, 0, 10, 8, 1, 0, 40, Outcome::Landed, 6 + 8 + 1, 46, "Failed Pilot Test"},
    {"UnderstaffedFailCostsMore", 1, 0, 3, 0, 10, 8, 1, 0, 40, Outcome::Landed, 6 + 8 + 2, 46, "Failed Pilot Test"},
    // The interruption's fight takes the engine's combat fuel (1) as well.
    {"BlockadeAfterTurn100Interrupts", 1, 1, 0, 0, 2, 2, 0, 2, 200, Outcome::Interrupted, 6 + 2 + 1 + 1, 202,
     "Failed Pilot Test"},
    {"BlockadeBeforeTurn100Lands", 1, 1, 0, 0, 2, 2, 0, 0, 80, Outcome::Landed, 6 + 2 + 1, 82, "Failed Pilot Test"},
    {"SavingTalentLandsWithoutDamage", 1, 0, 0, 0, 10, 8, 1, 2, 40, Outcome::Landed, 6 + 8, 46, "Talent: "},
    {"TurnNeverBelow35", 10, 0, 3, 5, 0, 0, 0, 0, 20, Outcome::Landed, 0, 35, ""},
};

class OrbitLandingTest : public OrbitStage, public ::testing::WithParamInterface<LandingCase> {
protected:
    void SetUp() override {
        OrbitStage::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr));
        // No talent of the crew is ready unless a case adds one.
        changeSave("UPDATE GameTalent SET talentUsedTurn = 100000;");
        orbit = openOrbit();
        ASSERT_NE(orbit, nullptr);
    }

    // The world, ship and crew of the case, with the ship's fuel in the save.
    void prepare(const LandingCase& c) {
        KVEMapPlanetModel* planet = orbit->getPlanet();
        planet->setDanger(c.danger);
        planet->setAtmosphere(c.atmosphere);
        planet->setSize(c.size);
        KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
        rumor->setId(c.rumorType == 0 ? -1 : 5);
        rumor->setRumorType(c.rumorType);
        orbit->setPlanetRumor(rumor);
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->setId(kLandingZone);
        zone->setZoneType(c.zoneType);
        engine::CCArray* zones = engine::CCArray::create();
        zones->addObject(zone);
        orbit->setOrbitalZones(zones);
        KVMapShipSprite* ship = map->getShipSprite();
        ship->getComponentSummary()->setSkPilot(c.required);
        ship->getShipJobSkills()->setSkPilot(c.crew);
        ship->getEngine()->setMapFuelCost(kFuelCost);
        ship->getShip()->setFuel(kStartFuel);
        map->getGameDb()->updateGameShipCombat(ship->getShip());
        map->getGameData()->setTurn(c.turn);
        map->setLastEncounterTurn(0);
        map->getGameDb()->updateGameDataPosition(map->getGameData());
        map->commitGame();
        const int member = ship->getCaptain()->getGameCharacterId();
        for (const int talent : {c.talents & 1 ? 548 : 0, c.talents & 2 ? 521 : 0}) {
            if (talent != 0) {
                changeSave(
                    rowFormat("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, "
                              "talentUsedTurn) VALUES (%d, %d, 1, -1000);",
                              member, talent));
            }
        }
    }

    int shipFuelInSave() {
        return committed(
            rowFormat("SELECT fuel FROM GameShip WHERE _id = %d;", map->getShipSprite()->getShip()->getId()));
    }

    bool logged(const std::string& part) {
        for (const std::string& text : logTexts()) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    KVWorldOrbit* orbit = nullptr;
};

std::string landingCaseName(const ::testing::TestParamInfo<LandingCase>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(OrbitLandingTest, SpendsWhatTheWorldAsksAndWritesItToTheSave) {
    const LandingCase& c = GetParam();
    prepare(c);
    setRandomSeed(4242);
    KVOrbitLanding landing(*orbit);
    EXPECT_EQ(landing.land(kLandingZone), c.outcome);
    EXPECT_EQ(map->getShipSprite()->getShip()->getFuel(), kStartFuel - c.fuelSpent);
    EXPECT_EQ(shipFuelInSave(), kStartFuel - c.fuelSpent) << "the fuel spent reaches the save";
    EXPECT_EQ(saved("SELECT turn FROM GameData;"), c.turnAfter);
    if (*c.logLine != '\0') {
        EXPECT_TRUE(logged(c.logLine)) << ::testing::PrintToString(logTexts());
    }
    if (c.outcome == Outcome::Quarantined) {
        EXPECT_EQ(map->rumorLifecycles, 0) << "a refused landing advances nothing";
    } else {
        EXPECT_EQ(map->rumorLifecycles, 1);
    }
    if (c.outcome == Outcome::Interrupted) {
        EXPECT_EQ(map->getLastEncounterTurn(), c.turn);
        // The hostile ship waits with its captain behind a pending ship combat.
        EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending p JOIN GameCharacter g ON g.gameShipId = "
                        "p.combatShipId AND g.crewTypeId = 1 WHERE p.combatType = 1;"),
                  1);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, OrbitLandingTest, ::testing::ValuesIn(kLandingCases), landingCaseName);

// The worlds whose landing costs fuel.
class OrbitLandingFuelTest : public OrbitLandingTest {};

std::vector<LandingCase> landingCasesWithFuel() {
    std::vector<LandingCase> cases;
    for (const LandingCase& c : kLandingCases) {
        if (c.fuelSpent != 0) {
            cases.push_back(c);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Worlds, OrbitLandingFuelTest, ::testing::ValuesIn(landingCasesWithFuel()), landingCaseName);

TEST_P(OrbitLandingFuelTest, FuelNeverGoesBelowEmpty) {
    prepare(GetParam());
    map->getShipSprite()->getShip()->setFuel(GetParam().fuelSpent - 1);
    setRandomSeed(4242);
    KVOrbitLanding(*orbit).land(kLandingZone);
    EXPECT_EQ(map->getShipSprite()->getShip()->getFuel(), 0);
    EXPECT_EQ(shipFuelInSave(), 0);
}

namespace {

class OrbitLandingPathsTest : public OrbitStage {
protected:
    void SetUp() override {
        OrbitStage::SetUp();
        ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr));
        orbit = openOrbit();
        ASSERT_NE(orbit, nullptr);
        map->getShipSprite()->getShip()->setFuel(kStartFuel);
        map->getGameDb()->updateGameShipCombat(map->getShipSprite()->getShip());
        map->commitGame();
    }
    // A landing at turn 300 on a dangerous world, by a pilot of no skill,
    // that seed 7 interrupts with a fight; the zone it was made on.
    KVEMapZoneModel* landInterrupted() {
        KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
        rumor->setId(9);
        rumor->setRumorType(1);
        orbit->setPlanetRumor(rumor);
        map->getGameData()->setTurn(300);
        map->getShipSprite()->getShipJobSkills()->setSkPilot(0);
        map->getShipSprite()->getComponentSummary()->setSkPilot(0);
        orbit->getPlanet()->setDanger(10);
        changeSave("UPDATE GameTalent SET talentUsedTurn = 100000;");
        auto* zone = static_cast<KVEMapZoneModel*>(orbit->getOrbitalZones()->objectAtIndex(0));
        zone->setZoneType(1);
        setRandomSeed(7);
        orbit->landOnZone(zone->getId());
        return zone;
    }
    KVWorldOrbit* orbit = nullptr;
};

bool touchesOn() {
    return engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents();
}

}  // namespace

// Under an ion storm a xeno ship waits for a 7 of ten faces (after turn
// 2635); the draw comes right after the landing's coin.
TEST_F(OrbitLandingPathsTest, AnIonStormsXenoShipComesOnASevenOfTen) {
    changeSave("UPDATE GameTalent SET talentUsedTurn = 100000;");
    map->setQuadrantRumor(nullptr);
    KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
    rumor->setId(9);
    rumor->setRumorType(6);
    orbit->setPlanetRumor(rumor);
    KVEMapZoneModel* zone = KVEMapZoneModel::create();
    zone->setId(kLandingZone);
    zone->setZoneType(1);
    engine::CCArray* zones = engine::CCArray::create();
    zones->addObject(zone);
    orbit->setOrbitalZones(zones);
    for (const int face : {7, 9}) {
        map->getGameData()->setTurn(3000);
        int seed = 1;
        for (;; ++seed) {
            setRandomSeed(seed);
            randomCoin();
            if (randomBelow(10) == face) break;
        }
        setRandomSeed(seed);
        KVOrbitLanding landing(*orbit);
        landing.land(kLandingZone);
        EXPECT_EQ(landing.getOpponent().kind, face == 7 ? 50 : 3) << "a " << face;
    }
}

TEST_F(OrbitLandingPathsTest, LandingWhereTheShipIsDownSpendsNothing) {
    const int turn = map->getGameData()->getTurn();
    map->setLandedZoneId(kLandingZone);
    orbit->landOnZone(kLandingZone);
    EXPECT_EQ(map->getShipSprite()->getShip()->getFuel(), kStartFuel);
    EXPECT_EQ(map->getGameData()->getTurn(), turn);
    EXPECT_EQ(map->rumorLifecycles, 0);
    // The zone hub opens over the orbit.
    frames(20);
    EXPECT_NE(findDescendant<KVZone>(engine::CCDirector::sharedDirector()->getRunningScene()), nullptr);
}

TEST_F(OrbitLandingPathsTest, AQuarantineRefusesAndGivesTheControlsBack) {
    KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
    rumor->setId(9);
    rumor->setRumorType(5);
    orbit->setPlanetRumor(rumor);
    engine::CCArray* zones = orbit->getOrbitalZones();
    ASSERT_NE(zones, nullptr);
    ASSERT_GT(zones->count(), 0u);
    auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0));
    if (zone->getZoneType() == 9) {
        zone->setZoneType(1);
    }
    const int turn = map->getGameData()->getTurn();
    orbit->landOnZone(zone->getId());
    EXPECT_EQ(map->getShipSprite()->getShip()->getFuel(), kStartFuel);
    EXPECT_EQ(map->getGameData()->getTurn(), turn);
    EXPECT_TRUE(touchesOn());
}

TEST_F(OrbitLandingPathsTest, AnInterruptedLandingShowsItsBannerAndComesBackToOrbit) {
    KVEMapZoneModel* zone = landInterrupted();
    EXPECT_EQ(map->getLastEncounterTurn(), 300);
    EXPECT_FALSE(orbit->getContentLayer()->isVisible()) << "the banner stands alone";
    advance(3.5f);
    EXPECT_TRUE(orbit->getContentLayer()->isVisible());
    EXPECT_TRUE(touchesOn());
    // The landing made after the fight has had its fuel paid already.
    const int fuel = map->getShipSprite()->getShip()->getFuel();
    ASSERT_LT(fuel, kStartFuel) << "the interrupted attempt paid its fuel";
    const int turn = map->getGameData()->getTurn();
    orbit->landOnZone(zone->getId());
    EXPECT_EQ(map->getShipSprite()->getShip()->getFuel(), fuel);
    EXPECT_GT(map->getGameData()->getTurn(), turn) << "the landing still takes its time";
}

// The banner's end hands the router the fight the landing wrote, by its
// row, though a newer fight waits by then.
TEST_F(OrbitLandingPathsTest, AnInterruptedLandingHandsTheRouterItsOwnFight) {
    landInterrupted();
    const int fight = map->getGameDb()->readGameCombatPendingMaxId();
    ASSERT_GT(fight, 0) << "the landing was interrupted";
    KVEGameCombatPendingModel* newer = KVEGameCombatPendingModel::create();
    newer->setCombatType(1);
    ASSERT_GT(map->getGameDb()->insertGameCombatPending(newer), fight);
    advance(3.5f);
    EXPECT_EQ(map->routedFights, std::vector<int>{fight});
}

TEST_F(OrbitLandingPathsTest, TheReturnItemWhileNotLandedSpendsNothing) {
    map->setLandedZoneId(0);
    const int turn = map->getGameData()->getTurn();
    orbit->onLandButton(nullptr);
    frames(2);
    EXPECT_EQ(map->getShipSprite()->getShip()->getFuel(), kStartFuel);
    EXPECT_EQ(map->getGameData()->getTurn(), turn);
}
