/*
 * Checks the records and the rumors kept in the save: how they are counted, picked, expired,
 * marked as known and deleted. Rumors exist at three levels, for a zone, a planet and a quadrant,
 * and SetUp picks one linked place of each level for the tests to use. The add helpers write rows
 * for such places, and the tests compare what is read back with the models of the places. As the
 * zone is picked at random, expected names and ids are taken from those models and not written
 * out.
 */
#include <gtest/gtest.h>

#include <set>

#include "KWGGameDbFixture.h"
#include "engine/CCArray.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"

namespace {

// Holds a zone, the planet it lies on and the quadrant of that planet's region. Each lookup needs
// the one before it, so the order in SetUp is fixed.
class KWGGameDbIntelTest : public KWGGameDbFixture {
protected:
    void SetUp() override {
        KWGGameDbFixture::SetUp();
        installReadyGalaxy();
        game.open(1, 1);
        game.beginTransaction();
        zone = game.readMapZoneRandom();
        // The fixture takes its own reference so that the pointer stays valid through the test;
        // TearDown gives it back.
        zone->retain();
        planet = game.readMapPlanetById(zone->getPlanetId());
        planet->retain();
        quadrant = game.readMapQuadrantByRegion(planet->getRegionId());
        quadrant->retain();
        // A fatal failure here makes the test body be skipped, but TearDown still runs. The checks
        // come after all three retains, so its releases stay balanced.
        ASSERT_GT(zone->getId(), 0);
        ASSERT_GT(planet->getId(), 0);
        ASSERT_GT(quadrant->getId(), 0);
    }
    void TearDown() override {
        zone->release();
        planet->release();
        quadrant->release();
        KWGGameDbFixture::TearDown();
    }

    // The record count is fixed at 3, which lets a later update to 1 be noticed.
    int64_t addRecord(int factionId, int turnCreated) {
        KVEGameRecordModel* record = KVEGameRecordModel::create();
        record->setFactionId(factionId);
        record->setRecordCount(3);
        record->setTurnCreated(turnCreated);
        return game.insertGameRecord(record);
    }
    // The values 7, 8 and 9 differ from each other, so fields mixed up on the way to the table or
    // back would show. A turnEnding of -1 means that no end is set.
    int64_t addZoneRumor(int mapZoneId, int type, int turnEnding, int knows) {
        KVERumorZoneModel* rumor = KVERumorZoneModel::create();
        rumor->setMapZoneId(mapZoneId);
        rumor->setRumorType(type);
        rumor->setTurnStarted(1);
        rumor->setTurnEnding(turnEnding);
        rumor->setCharacterKnows(knows);
        rumor->setAltId(7);
        rumor->setAltCount(8);
        rumor->setGameContactId(9);
        return game.insertRumorZone(rumor);
    }
    int64_t addPlanetRumor(int mapPlanetId, int type, int turnEnding, int knows) {
        KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
        rumor->setMapPlanetId(mapPlanetId);
        rumor->setRumorType(type);
        rumor->setTurnEnding(turnEnding);
        rumor->setCharacterKnows(knows);
        return game.insertRumorPlanet(rumor);
    }
    // Keyed by the region id, not by the quadrant's own id.
    int64_t addQuadrantRumor(int regionId, int type, int turnEnding, int knows) {
        KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
        rumor->setRegionId(regionId);
        rumor->setRumorType(type);
        rumor->setTurnEnding(turnEnding);
        rumor->setCharacterKnows(knows);
        return game.insertRumorQuadrant(rumor);
    }

    KVEMapZoneModel* zone = nullptr;
    KVEMapPlanetModel* planet = nullptr;
    KVEMapQuadrantModel* quadrant = nullptr;
};

TEST_F(KWGGameDbIntelTest, RecordsAreSplitByScienceAndServedNewestFirst) {
    addRecord(3, 10);
    addRecord(50, 12);
    addRecord(49, 30);
    const int64_t xeno = addRecord(51, 40);
    // Factions 50 and 51 count as scientific, 3 and 49 as ordinary; 49 and 50 test the two sides
    // of the border.
    EXPECT_EQ(game.countGameRecord(), 2);
    EXPECT_EQ(game.countGameRecordScientific(), 2);

    engine::CCArray* all = game.readGameRecords();
    ASSERT_EQ(all->count(), 4u);
    // The turns come back as 40, 30, 12, 10, unlike the order of insertion, so the first and last
    // entries show the sorting.
    EXPECT_EQ(static_cast<KVEGameRecordModel*>(all->objectAtIndex(0))->getTurnCreated(), 40);
    EXPECT_EQ(static_cast<KVEGameRecordModel*>(all->objectAtIndex(3))->getTurnCreated(), 10);

    engine::CCArray* science = game.readGameRecordsByType(true);
    ASSERT_EQ(science->count(), 2u);
    EXPECT_EQ(static_cast<KVEGameRecordModel*>(science->objectAtIndex(0))->getFactionId(), 51);
    EXPECT_EQ(static_cast<KVEGameRecordModel*>(science->objectAtIndex(1))->getFactionId(), 50);
    engine::CCArray* ordinary = game.readGameRecordsByType(false);
    ASSERT_EQ(ordinary->count(), 2u);
    EXPECT_EQ(static_cast<KVEGameRecordModel*>(ordinary->objectAtIndex(0))->getFactionId(), 49);

    KVEGameRecordModel* sold = static_cast<KVEGameRecordModel*>(all->objectAtIndex(0));
    ASSERT_EQ(sold->getId(), xeno);
    sold->setRecordCount(1);
    // Changed only to show that the update leaves it out: the list read afterwards still has 40.
    sold->setTurnCreated(99);
    EXPECT_EQ(game.updateGameRecord(sold), 1);
    // Read anew, because the model in the earlier array holds the values just set, whether or not
    // they were stored.
    KVEGameRecordModel* stored = static_cast<KVEGameRecordModel*>(game.readGameRecords()->objectAtIndex(0));
    EXPECT_EQ(stored->getRecordCount(), 1);
    EXPECT_EQ(stored->getTurnCreated(), 40);  // only the units are written
    EXPECT_EQ(game.deleteGameRecord(static_cast<int>(xeno)), 1);
    // Faction 50's record is the scientific one that remains.
    EXPECT_EQ(game.countGameRecordScientific(), 1);
    EXPECT_EQ(game.callCount("insertGameRecord"), 4);
}

TEST_F(KWGGameDbIntelTest, EmptyRumorTablesGiveNoRumor) {
    // A single read that finds nothing returns a model with id -1 and not null, so the tests can
    // call getId on it directly. List reads return an empty array.
    KVERumorZoneModel* none = game.readRumorZoneRandom();
    EXPECT_EQ(none->getId(), -1);
    EXPECT_EQ(none->getName(), "");
    EXPECT_EQ(game.countRumorZoneUnknown(), 0);
    EXPECT_EQ(game.countRumorZones(), 0);
    EXPECT_EQ(game.readRumorPlanet(planet->getId())->getId(), -1);
    EXPECT_EQ(game.readRumorQuadrantExpiredRandom(100)->getId(), -1);
    EXPECT_EQ(game.readRumorZonesKnown()->count(), 0u);
}

TEST_F(KWGGameDbIntelTest, ZoneRumorCarriesItsPlace) {
    const int64_t id = addZoneRumor(zone->getId(), 5, 80, 0);
    // Looked up by the zone's id; the rumor's own id is what the update of the end turn and the
    // delete further down take.
    KVERumorZoneModel* rumor = game.readRumorZone(zone->getId());
    EXPECT_EQ(rumor->getId(), id);
    EXPECT_EQ(rumor->getRumorType(), 5);
    EXPECT_EQ(rumor->getTurnEnding(), 80);
    EXPECT_EQ(rumor->getAltId(), 7);
    EXPECT_EQ(rumor->getAltCount(), 8);
    EXPECT_EQ(rumor->getGameContactId(), 9);
    // The helper sets neither name nor region, so both come from the galaxy's tables.
    EXPECT_EQ(rumor->getName(), zone->getName());
    EXPECT_EQ(rumor->getRegionId(), planet->getRegionId());
    EXPECT_EQ(rumor->getFactionId(), 0);  // only the expiry pick carries the faction

    // A rumor expires when its end is below the given turn: 80 is below 81, but not below 80.
    KVERumorZoneModel* expired = game.readRumorZoneExpiredRandom(81);
    EXPECT_EQ(expired->getId(), id);
    EXPECT_EQ(expired->getFactionId(), zone->getFactionId());
    EXPECT_EQ(game.readRumorZoneExpiredRandom(80)->getId(), -1);  // ends at 80: not yet expired

    EXPECT_EQ(game.updateRumorZoneToKnown(zone->getId()), 1);
    // Only rumors still unknown are changed, so the second call finds no row.
    EXPECT_EQ(game.updateRumorZoneToKnown(zone->getId()), 0);
    engine::CCArray* known = game.readRumorZonesKnown();
    ASSERT_EQ(known->count(), 1u);
    EXPECT_EQ(static_cast<KVERumorZoneModel*>(known->objectAtIndex(0))->getWorldId(), planet->getWorldId());
    // The plain random pick passes over known rumors, and the only one stored has just been
    // learned.
    EXPECT_EQ(game.readRumorZoneRandom()->getId(), -1);
    EXPECT_EQ(game.readRumorZoneRandomByType(5)->getId(), id);  // learned or not

    EXPECT_EQ(game.updateRumorZoneTurnEnding(static_cast<int>(id), 120), 1);
    EXPECT_EQ(game.readRumorZone(zone->getId())->getTurnEnding(), 120);
    EXPECT_EQ(game.deleteRumorZone(static_cast<int>(id)), 1);
    EXPECT_EQ(game.countRumorZoneByZone(zone->getId()), 0);
}

TEST_F(KWGGameDbIntelTest, ZoneRumorPicksKeepToTheirTypeSets) {
    struct Case {
        int type;
        bool economic;
        bool recruit;
    };
    // Types 1 and 6 are economic, 8 and 21 are for recruits. Types 5, 7 and 20 lie right beside
    // members of these sets and belong to neither, so a test by range instead of by set would
    // fail.
    const Case cases[] = {{1, true, false}, {6, true, false},  {5, false, false}, {7, false, false},
                          {8, false, true}, {21, false, true}, {20, false, false}};
    for (const Case& c : cases) {
        // Adds the type to any failure message, which would otherwise not tell which case failed.
        SCOPED_TRACE(c.type);
        const int64_t id = addZoneRumor(zone->getId(), c.type, -1, 0);
        EXPECT_EQ(game.countRumorZoneUnknownEconomic(), c.economic ? 1 : 0);
        EXPECT_EQ(game.countRumorZoneUnknownRecruit(), c.recruit ? 1 : 0);
        EXPECT_EQ(game.readRumorZoneRandomEconomic()->getId(), c.economic ? id : -1);
        EXPECT_EQ(game.readRumorZoneRandomRecruit()->getId(), c.recruit ? id : -1);
        // A rumor without an end still expires for zones: -1 is below any turn.
        EXPECT_EQ(game.readRumorZoneExpiredRandom(0)->getId(), id);
        // Empties the table for the next case; a leftover row would raise the counts above 1 and
        // make the random picks uncertain.
        game.deleteRumorZone(static_cast<int>(id));
    }
    // A zone missing from the galaxy drops out of the joins but is counted.
    addZoneRumor(999999, 1, 10, 0);
    EXPECT_EQ(game.readRumorZoneRandom()->getId(), -1);
    EXPECT_EQ(game.countRumorZoneUnknown(), 1);
}

TEST_F(KWGGameDbIntelTest, SystemRumorsJoinTheirPlanetAndSortOrbitalOnes) {
    const int64_t storm = addPlanetRumor(planet->getId(), 3, 50, 0);
    // Type 9 counts as orbital and type 3 does not, so each orbital count below is 1 and the
    // orbital random pick can give only this row.
    const int64_t orbital = addPlanetRumor(planet->getId(), 9, 60, 0);
    EXPECT_EQ(game.countRumorPlanets(), 2);
    EXPECT_EQ(game.countRumorPlanet(planet->getId()), 2);
    EXPECT_EQ(game.countRumorPlanetsOrbital(), 1);
    EXPECT_EQ(game.countRumorPlanetUnknownOrbital(), 1);

    KVERumorPlanetModel* first = game.readRumorPlanet(planet->getId());
    // Two rumors share the planet, and the single read gives the one stored first.
    EXPECT_EQ(first->getId(), storm);
    EXPECT_EQ(first->getName(), planet->getName());
    EXPECT_EQ(first->getRegionId(), planet->getRegionId());
    EXPECT_EQ(game.readRumorPlanetOrbitalRandom()->getId(), orbital);

    // The read by rumor id does not join the galaxy, so the name stays empty and the region and
    // world ids stay 0.
    KVERumorPlanetModel* bare = game.readRumorPlanetById(static_cast<int>(orbital));
    EXPECT_EQ(bare->getRumorType(), 9);
    EXPECT_EQ(bare->getName(), "");
    EXPECT_EQ(bare->getRegionId(), 0);
    EXPECT_EQ(bare->getWorldId(), 0);

    // At turn 51 only the rumor ending at 50 has expired, not the one ending at 60, so the random
    // pick has a single candidate. Moving its end to 70 leaves none.
    EXPECT_EQ(game.readRumorPlanetExpiredRandom(51)->getId(), storm);
    EXPECT_EQ(game.updateRumorPlanetTurnEnding(static_cast<int>(storm), 70), 1);
    EXPECT_EQ(game.readRumorPlanetExpiredRandom(51)->getId(), -1);

    // Takes the planet's id, so both rumors there become known in one call.
    EXPECT_EQ(game.updateRumorPlanetToKnown(planet->getId()), 2);
    EXPECT_EQ(game.countRumorPlanetUnknown(), 0);
    EXPECT_EQ(game.readRumorPlanetRandom()->getId(), -1);
    engine::CCArray* known = game.readRumorPlanetsKnown();
    ASSERT_EQ(known->count(), 2u);
    EXPECT_EQ(static_cast<KVERumorPlanetModel*>(known->objectAtIndex(1))->getWorldId(), planet->getWorldId());
    EXPECT_EQ(game.deleteRumorPlanet(static_cast<int>(storm)), 1);
    EXPECT_EQ(game.countRumorPlanets(), 1);
}

TEST_F(KWGGameDbIntelTest, QuadrantRumorsWithoutEndNeverExpire) {
    const int region = planet->getRegionId();
    const int64_t endless = addQuadrantRumor(region, 4, -1, 0);
    // An end of -1 is left out here, although it is below 1000; zone rumors with -1 do expire.
    EXPECT_EQ(game.readRumorQuadrantExpiredRandom(1000)->getId(), -1);
    const int64_t ending = addQuadrantRumor(region, 6, 100, 0);
    EXPECT_EQ(game.readRumorQuadrantExpiredRandom(100)->getId(), -1);
    // With the endless rumor left out, the one ending at 100 is the sole candidate, and it
    // qualifies from turn 101 on.
    EXPECT_EQ(game.readRumorQuadrantExpiredRandom(101)->getId(), ending);

    KVERumorQuadrantModel* byRegion = game.readRumorQuadrantByRegion(region);
    // Both rumors are in this region; the single read gives the one stored first.
    EXPECT_EQ(byRegion->getId(), endless);
    EXPECT_EQ(byRegion->getName(), quadrant->getName());
    EXPECT_EQ(game.readRumorQuadrantByType(6)->getId(), ending);
    EXPECT_EQ(game.readRumorQuadrant(static_cast<int>(ending))->getTurnEnding(), 100);
    EXPECT_EQ(game.countRumorQuadrant(region), 2);
    EXPECT_EQ(game.countRumorQuadrantUnknown(), 2);

    // Draws until both rumors have come up, at most 40 times. With even odds, the chance of
    // missing one of them in 40 draws is 2 in 2 to the power of 40, so a chance failure is
    // negligible.
    std::set<int64_t> seen;
    for (int i = 0; i < 40 && seen.size() < 2; ++i) {
        seen.insert(game.readRumorQuadrantRandom()->getId());
    }
    // Comparing the whole set also fails if a draw gave -1 or some other id.
    EXPECT_EQ(seen, (std::set<int64_t>{endless, ending}));

    // Marks both rumors of the region, which leaves the random pick, limited to unknown ones, with
    // nothing to return.
    EXPECT_EQ(game.updateRumorQuadrantToKnown(region), 2);
    EXPECT_EQ(game.readRumorQuadrantRandom()->getId(), -1);
    EXPECT_EQ(game.readRumorQuadrantsKnown()->count(), 2u);
    EXPECT_EQ(game.deleteRumorQuadrant(static_cast<int>(endless)), 1);
    EXPECT_EQ(game.countRumorQuadrants(), 1);
}

}  // namespace
