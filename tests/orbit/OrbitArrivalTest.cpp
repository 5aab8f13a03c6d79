// Arriving in orbit of the captain's start world: the first visit is
// counted, scored and logged, a second only moves the visit's turn; a
// system condition (ion storm, meteor storm) hurts the ship on arrival, but
// not when the ship was already at this world; the orbit is remembered in
// the save (state 60).
#include <string>

#include <gtest/gtest.h>

#include "OrbitStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

// Opens a game whose captain has never visited the start world, on an undamaged ship, so that
// whatever a test finds after openOrbit was caused by that arrival.
class OrbitArrivalTest : public OrbitStage {
protected:
    void SetUp() override {
        OrbitStage::SetUp();
        // A fatal failure inside openGame returns only from that function; the wrapper ends SetUp
        // too, before startWorld is used.
        ASSERT_NO_FATAL_FAILURE(openGame(1742, 980, nullptr));
        planetId = startWorld()->getId();
        // Forgetting the planet makes the next arrival a first visit, and dropping its rumors
        // leaves only the condition a test sets. Talents marked as used at turn 100000 are not
        // ready to soften a storm, and zeroed compartments make the damage sum that of the storm
        // alone.
        changeSave(
            rowFormat("DELETE FROM GameKnownPlanet WHERE planetId = %d; DELETE FROM RumorPlanet WHERE "
                      "mapPlanetId = %d; UPDATE GameTalent SET talentUsedTurn = 100000; UPDATE "
                      "ShipDeckCompartment SET componentDamage = 0;",
                      planetId, planetId));
        // Both must be 0 for a condition to act: a landed ship, or one already at this world, is
        // spared.
        map->setLandedZoneId(0);
        map->setCurrentWorldId(0);
    }

    void setCondition(int rumorType) {
        // The span from turn 1 to 99999 keeps the condition running at whatever turn the game
        // opens.
        changeSave(
            rowFormat("INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, "
                      "characterKnows, characterIgnored, gameContactId) VALUES (%d, %d, 1, 99999, 0, 0, 0);",
                      planetId, rumorType));
    }

    int hullDamage() {
        // Sums the committed rows of this ship's compartments, so damage that stayed in memory
        // would not show up here.
        return committed(rowFormat("SELECT SUM(componentDamage) FROM ShipDeckCompartment WHERE gameShipId = %d;",
                                   map->getShipSprite()->getShip()->getId()));
    }

    bool logged(const std::string& part) {
        for (const std::string& text : logTexts()) {
            if (text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    int planetId = -1;
};

}  // namespace

TEST_F(OrbitArrivalTest, TheFirstVisitIsScoredAndLoggedTheSecondOnlyMovesItsTurn) {
    // The opened save may already hold scores and log entries, so the test compares against these
    // starting values. IFNULL turns the NULL that SUM gives over no rows into 0.
    const int score = committed("SELECT IFNULL(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 1;");
    const int logs = committed("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 4;");
    ASSERT_NE(openOrbit(), nullptr);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameKnownPlanet WHERE planetId = %d;", planetId)), 1);
    EXPECT_EQ(committed("SELECT IFNULL(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 1;"), score + 1);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 4;"), logs + 1);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry = 'Made world-fall at %s for "
                                  "the first time.';",
                                  startWorld()->getName().c_str())),
              1);
    EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 60;"), planetId);
    EXPECT_EQ(map->getCurrentWorldId(), planetId);

    // Moving the turn by 9 makes the second visit's turnCreated differ from the first one's; on
    // the same turn an unchanged row would pass as well.
    map->getGameData()->setTurn(map->getGameData()->getTurn() + 9);
    ASSERT_NE(openOrbit(), nullptr);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameKnownPlanet WHERE planetId = %d;", planetId)), 1);
    EXPECT_EQ(committed(rowFormat("SELECT turnCreated FROM GameKnownPlanet WHERE planetId = %d;", planetId)),
              map->getGameData()->getTurn());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM CaptainsLog WHERE entryTypeId = 4;"), logs + 1);
    EXPECT_EQ(committed("SELECT IFNULL(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 1;"), score + 1);
}

TEST_F(OrbitArrivalTest, AnIonStormWithoutShieldsDamagesTheHullBy49AtNoRadiationResistance) {
    setCondition(6);
    // The expected 49 holds for a resistance of 0, so it is set before openOrbit brings the storm
    // down on the ship.
    map->getShipSprite()->getEffectTotals()->setRadRes(0);
    const int commits = map->commits;
    setRandomSeed(99);
    ASSERT_NE(openOrbit(), nullptr);
    EXPECT_EQ(hullDamage(), 49);
    EXPECT_TRUE(logged("Destructive forces of the ion storm damaged our ship and reduced crew morale."));
    EXPECT_GT(map->commits, commits) << "the storm's damage is committed";
}

TEST_F(OrbitArrivalTest, AMeteorStormWithoutTalentsHitsTheHullOnceOrTwice) {
    setCondition(2);
    setRandomSeed(5);
    ASSERT_NE(openOrbit(), nullptr);
    const int damage = hullDamage();
    // One hit costs 25 and two cost 50, and either may come from the seed.
    EXPECT_TRUE(damage == 25 || damage == 50) << damage;
    EXPECT_TRUE(logged("A shower of meteorites damaged our ship and reduced morale."));
}

// The storm's coin decides a second hit: over a few seeds the hull takes
// both 25 and 50, never anything else.
TEST_F(OrbitArrivalTest, AMeteorStormsCoinSometimesHitsASecondTime) {
    setCondition(2);
    bool once = false;
    bool twice = false;
    // Stops as soon as both outcomes have been seen, and gives up after 12 seeds.
    for (int seed = 1; seed <= 12 && !(once && twice); ++seed) {
        SCOPED_TRACE(seed);
        // Damage lives both in the save and in the ship's loaded compartment models, so both are
        // cleared. Otherwise 25 left from one pass plus a single hit of 25 in the next would read
        // as 50, a false second hit.
        changeSave("UPDATE ShipDeckCompartment SET componentDamage = 0;");
        engine::CCArray* compartments = map->getShipSprite()->getCompartments();
        for (unsigned int i = 0; i < compartments->count(); ++i) {
            static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i))->setComponentDamage(0);
        }
        // The previous openOrbit made this the current world, and a ship already here is spared
        // the storm.
        map->setCurrentWorldId(0);
        setRandomSeed(seed);
        ASSERT_NE(openOrbit(), nullptr);
        const int damage = hullDamage();
        ASSERT_TRUE(damage == 25 || damage == 50) << damage;
        (damage == 25 ? once : twice) = true;
    }
    EXPECT_TRUE(once);
    EXPECT_TRUE(twice) << "no seed gave the second hit";
}

TEST_F(OrbitArrivalTest, NoConditionActsWhenTheShipWasAlreadyAtThisWorld) {
    setCondition(6);
    // Only the current world differs from an ordinary arrival, so it alone accounts for the
    // undamaged hull.
    map->setCurrentWorldId(planetId);
    ASSERT_NE(openOrbit(), nullptr);
    EXPECT_EQ(hullDamage(), 0);
    EXPECT_FALSE(logged("ion storm"));
}

TEST_F(OrbitArrivalTest, NoConditionActsWhileTheShipIsLanded) {
    setCondition(2);
    // SetUp left the current world at 0, so the landed zone alone keeps the storm away.
    map->setLandedZoneId(12345);
    ASSERT_NE(openOrbit(), nullptr);
    EXPECT_EQ(hullDamage(), 0);
}
