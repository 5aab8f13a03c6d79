// A launched captain's game with the orbit screen of its start world on a
// headless stage: a fresh player home, the captain launched from the first
// built-in template, the crew-services controller opened as the scene opens
// it, the generated sheets loaded, and helpers to open the orbit screen, to
// read the save as another program would and to change it beside the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/map/CrewServicesRegionMap.h"

class KVWorldOrbit;
class KVEMapPlanetModel;

// The running game of the orbit tests; it counts the rumor lifecycles.
class OrbitRegionMap : public CrewServicesRegionMap {
public:
    int rumorLifecycles = 0;
    void runRumorLifecycle() override { ++rumorLifecycles; }
};

class OrbitStage : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the stage at a size (the phone or tablet in force for theirs),
    // loads the sheets and launches the captain.
    void openGame(float width, float height, const char* deviceName);

    // The captain's start world (its MapPlanet row).
    KVEMapPlanetModel* startWorld();
    // The orbit screen of the start world on the running scene, entered.
    KVWorldOrbit* openOrbit();

    // Column 0 of the first row of a query on the committed save (-99 when
    // no row); committed() commits the game first.
    int saved(const std::string& sql);
    int committed(const std::string& sql);
    // Runs a statement on the save beside the game, between two of its
    // transactions.
    void changeSave(const std::string& sql);

    // The texts ("headline | subheading | detail") of the ship's-log
    // entries the region map holds, oldest first.
    std::vector<std::string> logTexts();

    TemporaryHome home{"orbit"};
    KVXCoreDb core;
    KWGDataDb data;
    int gameId = -1;
    std::unique_ptr<OrbitRegionMap> map;
    bool deviceSet = false;
};
