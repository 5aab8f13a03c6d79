// The factory's pickers, steps and payments on a launched captain's save:
// searches that find nothing end with "none", a rumored planet without
// zones is never indexed, a held payment goes to every step of the segment
// after its own and is never lost, and
// the leg count follows the route.
#include <string>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVERumorPlanetModel.h"
#include "game/missions/KVMissionFactory.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/world/MissionSaveFixture.h"

namespace {

class MissionRouteTest : public MissionSaveFixture {
protected:
    void SetUp() override {
        MissionSaveFixture::SetUp();
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionSegment; DELETE FROM GameMissionStep;");
        broker = addBroker(civilZone()->getFactionId());
        setRandomSeed(2024);
    }
    // A factory whose mission row is stored, ready for a builder's calls.
    KVMissionFactory* building() {
        KVMissionFactory* maker = factory(broker, KVMissionRequestTrait, 0);
        maker->calculateTier();
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->setContactId(broker);
        mission->setId(static_cast<int>(map->getGameDb()->insertGameMission(mission)));
        maker->setMission(mission);
        return maker;
    }
    int payment(int stepId) {
        return number("SELECT payment FROM GameMissionStep WHERE _id = " + std::to_string(stepId) + ";");
    }

    int broker = 0;
};

}  // namespace

// A faction that holds no zone anywhere: the search widens to the end of
// the map and answers "none" instead of searching for ever.
TEST_F(MissionRouteTest, AFactionWithoutZonesGivesNoZone) {
    KVMissionFactory* maker = building();
    for (int range : {0, 1, 5}) {
        SCOPED_TRACE(range);
        maker->setRange(range);
        EXPECT_EQ(maker->pickZoneNearFaction(51, -9)->getId(), -1);
        EXPECT_EQ(maker->pickZoneNearFaction(51, 3)->getId(), -1);
    }
    EXPECT_EQ(maker->addZoneNearFaction(51, 3), 1);
    EXPECT_EQ(maker->getRouteZones()->count(), 0u);
    EXPECT_EQ(maker->getMissingZones(), 1);
}

TEST_F(MissionRouteTest, WildernessOfAFactionFallsBackToNoFaction) {
    KVMissionFactory* maker = building();
    const int wild =
        map->getGameDb()->readMapZoneRandomByFactionDistance(maker->startZone()->getQuadId(), 0, 99, 9)->getId();
    ASSERT_NE(wild, -1) << "the galaxy has unclaimed wilderness";
    for (int range : {0, 2}) {
        SCOPED_TRACE(range);
        maker->setRange(range);
        KVEMapZoneModel* zone = maker->pickZoneNearFaction(51, 9);
        ASSERT_NE(zone->getId(), -1);
        EXPECT_EQ(zone->getZoneType(), 9);
        EXPECT_EQ(zone->getFactionId(), 0);
        EXPECT_FALSE(zone->getPlanetName().empty());
    }
}

// No good passes a zone whose trade law is above every good's: the pick is
// "none" rather than a random element of an empty list.
TEST_F(MissionRouteTest, ACargoPickWithNothingToPickGivesNone) {
    KVMissionFactory* maker = building();
    KVEMapZoneModel* zone = civilZone();
    zone->setLawType(99);
    maker->appendRouteZone(zone);
    EXPECT_EQ(maker->pickResource(10)->getId(), -1);
    zone->setLawType(0);
    zone->setZoneType(9);
    KVEResourcesByResourceModel* resource = maker->pickResource(10);
    EXPECT_NE(resource->getId(), -1);
    EXPECT_NE(resource->getId(), 1);
    EXPECT_NE(resource->getId(), 2);
}

// A rumor of an orbital disaster on a planet that has lost its zones: the
// mission is built without reading past the planet's empty zone list.
TEST_F(MissionRouteTest, APlanetRumorWithoutZonesIsNeverIndexed) {
    const int home = civilZone()->getPlanetId();
    int planet = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getRegionPlanets(), element) {
        auto* candidate = static_cast<KVEMapPlanetModel*>(element->getObject());
        if (candidate->getId() != home) planet = candidate->getId();
    }
    ASSERT_NE(planet, 0);
    changeGalaxy("DELETE FROM MapZone WHERE planetId = " + std::to_string(planet) + ";");
    changeSave(
        "INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
        "characterIgnored, gameContactId) VALUES (" +
        std::to_string(planet) + ", 11, 0, 99999, 1, 0, 0);");
    KVMissionFactory* maker = factory(broker, KVMissionRequestPlanetRumor, planet);
    ASSERT_EQ(maker->getRumorPlanet()->getRumorType(), 11);
    maker->generateMission();
    EXPECT_FALSE(maker->addPlanetZone(maker->getRumorPlanet()));
}

// A share step's payment waits for the next segment, and each of that
// segment's steps carries the whole of it; the segment after that drops it.
TEST_F(MissionRouteTest, EveryStepOfTheNextSegmentCarriesTheHeldPayment) {
    KVMissionFactory* maker = building();
    maker->addRouteZone();
    maker->addSegment(1, "Hold", "", 0);
    maker->addStep(705, "", "", 2, true, -1);
    const int shared = maker->getStep()->getId();
    const int held = maker->getHeldPayment();
    EXPECT_GT(held, 0);
    EXPECT_EQ(payment(shared), 0);
    maker->addSegment(1, "Collect", "", 0);
    maker->addStep(1, "", "", 1, false, -1);
    const int first = maker->getStep()->getId();
    maker->addStep(1, "", "", 1, false, -1);
    const int second = maker->getStep()->getId();
    // 705 pays at least 26000 before its factors, a plain step 2400.
    EXPECT_GT(payment(first), held);
    EXPECT_GT(payment(second), held);
    maker->addSegment(1, "After", "", 0);
    EXPECT_EQ(maker->getHeldPayment(), 0);
    maker->addStep(1, "", "", 1, false, -1);
    EXPECT_LT(payment(maker->getStep()->getId()), held);
}

// A mission that ends on a share step keeps that step's payment.
TEST_F(MissionRouteTest, AHeldPaymentLeftAtTheEndGoesToTheLastStep) {
    KVMissionFactory* maker = building();
    maker->addRouteZone();
    maker->addSegment(9, "Sweep", "", 0);
    maker->addStep(17, "", "", 2, true, 50);
    maker->addSegment(1, "Strike", "", 0);
    maker->addStep(8, "", "", 1, true, 50);
    const int held = maker->getHeldPayment();
    ASSERT_GT(held, 0);
    KVEGameMissionStepModel* last = maker->getStep();
    last->setPayment(35000);
    map->getGameDb()->updateGameMissionStep(last);
    maker->settleHeldPayment();
    EXPECT_EQ(payment(last->getId()), 35000 + held);
    EXPECT_EQ(maker->getHeldPayment(), 0);
}

TEST_F(MissionRouteTest, LegsGrowWithSegmentsAndShrinkInOneQuadrant) {
    KVMissionFactory* maker = building();
    maker->addRouteZone();
    EXPECT_EQ(maker->getLegCount(), 0) << "the first zone counts no jumps";
    maker->addRouteZone();
    EXPECT_EQ(maker->getLegCount(), -1) << "a zone in the same quadrant lowers the count";
    maker->addSegment(8, "Repeat", "", 2);
    maker->addStep(10, "", "", 2, false, -1);
    EXPECT_EQ(maker->getLegCount(), -1 + 1 + 4 + 1);
    maker->addStep(10, "", "", 1, false, -1);
    EXPECT_EQ(maker->getLegCount(), 5) << "a segment counts once";
    EXPECT_GT(maker->rollEndTurn(), now() + 150);
}

// A story zone or story contact the galaxy does not hold still gives the
// route a zone: one near the faction named for it, never wilderness.
TEST_F(MissionRouteTest, MissingStoryPlacesFallBackToAZoneNearTheFaction) {
    KVMissionFactory* maker = building();
    const int faction = civilZone()->getFactionId();
    maker->addStoryZone(99999, faction);
    maker->addContactZone(99998, faction);
    const int storyContact = addContact(civilZone()->getId(), faction, 20, 0, 1, 99997);
    maker->addContactZone(99997, faction);
    ASSERT_EQ(maker->getRouteZones()->count(), 3u);
    for (unsigned i = 0; i < 2; ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(maker->getRouteZones()->objectAtIndex(i));
        EXPECT_EQ(zone->getFactionId(), faction);
        EXPECT_NE(zone->getZoneType(), 9);
        EXPECT_FALSE(zone->getPlanetName().empty());
    }
    auto* contactZone = static_cast<KVEMapZoneModel*>(maker->getRouteZones()->objectAtIndex(2));
    EXPECT_EQ(contactZone->getId(), civilZone()->getId()) << "the story contact's own zone, " << storyContact;
}
