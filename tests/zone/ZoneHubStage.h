// The zone hub over a launched captain's game, headless: a fresh player
// home with a captain from the first built-in template, the crew-services
// controller opened as the scene opens it, the director on a stage of the
// test's size with every sheet, and a hub subclass that notes what the hub
// asks of the service screens it does not build itself.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "game/zone/KVZone.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/map/CrewServicesRegionMap.h"

// The hub with its openers noted: each service screen it asks for is an
// empty layer.
class NotingZone : public KVZone {
public:
    static NotingZone* create(int zoneId, KVRegionMap* regionMap);

    const std::string& notice() const { return lastNotice; }
    int starportScreens = 0;
    bool repairView = false;
    int exchangeScreens = 0;
    bool sellSide = false;
    int componentScenes = 0;
    int newShipScenes = 0;
    int dryDockScenes = 0;

protected:
    engine::CCNode* createRefuelRepairScreen(bool repair) override;
    engine::CCNode* createExchangeScreen(bool sell) override;
    void pushComponentsScene() override { ++componentScenes; }
    void pushNewShipScene() override { ++newShipScenes; }
    void pushDryDockScene() override { ++dryDockScenes; }
};

class ZoneHubStage : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the stage at this size (the phone's or tablet's device in force
    // for theirs) and the launched game.
    void openGame(float width, float height, const char* deviceName);
    // A town zone of the current quadrant with a working starport (see
    // townZoneOfQuadrant); -1 when it has none.
    int townZoneId();
    // The hub of the zone on the running scene, its entrance finished.
    NotingZone* openHub(int zoneId);
    // A value of the committed save (commit first to see the hub's writes).
    int committed(const std::string& sql);

    TemporaryHome home{"zone"};
    std::unique_ptr<CrewServicesRegionMap> map;
};
