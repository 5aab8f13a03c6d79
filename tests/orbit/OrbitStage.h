// A launched captain's game with the orbit screen of its start world on a
// headless stage: a fresh player home, the captain launched from the first
// built-in template, the crew-services controller opened as the scene opens
// it, the generated sheets loaded, and helpers to open the orbit screen, to
// read the save as another program would and to change it beside the game.
#pragma once

#include <string>
#include <vector>

#include "tests/support/map/CrewServicesRegionMap.h"
#include "tests/support/map/LaunchedGameStage.h"

class KVWorldOrbit;
class KVEMapPlanetModel;

// The running game of the orbit tests; it counts the rumor lifecycles and
// the routers asked for, which never open.
class OrbitRegionMap : public CrewServicesRegionMap {
public:
    int rumorLifecycles = 0;
    int combatRouters = 0;
    void runRumorLifecycle() override { ++rumorLifecycles; }
    bool openCombatRouter(engine::CCNode* caller, int combatId) override {
        ++combatRouters;
        return CrewServicesRegionMap::openCombatRouter(caller, combatId);
    }
};

class OrbitStage : public LaunchedGameStage<OrbitRegionMap> {
protected:
    // The screens the orbit opens (a zone's hub, an operation) as the app
    // installs them.
    void SetUp() override;
    void TearDown() override;
    // The captain's start world (its MapPlanet row).
    KVEMapPlanetModel* startWorld();
    // The orbit screen of the start world on the running scene, entered.
    KVWorldOrbit* openOrbit();

    // The texts ("headline | subheading | detail") of the ship's-log
    // entries the region map holds, oldest first.
    std::vector<std::string> logTexts();
};
