// A launched captain's game on a headless stage with a crew fight set up:
// the pending crew row, our fighters and an enemy party in the save, the
// crew combat screen's maker installed as the app installs it, the combat
// router pushed as the map pushes it, and a look at the screen on top.
// Closing the stage fails the case when a node of it is still alive.
#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/map/CrewServicesRegionMap.h"
#include "tests/support/map/LaunchedGameStage.h"

namespace engine {
class CCActionManager;
class CCNode;
}  // namespace engine

class KVCombatCrew;
class KVCombatRouter;

// The running game of the crew fights; a test may set configuration values.
class CrewFightRegionMap : public CrewServicesRegionMap {
public:
    std::map<int, int> configValues;  // id -> value in place of the game data's
    bool blocksMayPlay = false;       // the story's own conditions on a block
    bool blockRequirementsMet(KVEBlock2Model*) override { return blocksMayPlay; }
    int getConfigValue(int configId) override {
        const auto found = configValues.find(configId);
        return found != configValues.end() ? found->second : CrewServicesRegionMap::getConfigValue(configId);
    }
};

class CrewFightStage : public LaunchedGameStage<CrewFightRegionMap> {
protected:
    void TearDown() override;
    // Opens the game at a size and gives the map its combat logs.
    void openCrewGame(float width, float height, const char* deviceName);
    // A pending crew fight of our first `ours` members against `enemies`
    // raiders; answers the row's id.
    int addCrewFight(int ours, int enemies, int aiType);
    // Pushes the combat router and lets it open the crew fight; null when
    // the top screen is not the crew combat screen.
    KVCombatCrew* openCrewFight();
    // Runs the stage until the fight has ended and the screen is gone, at
    // most `seconds`; a failure names the wait when it did not.
    ::testing::AssertionResult playToEnd(KVCombatCrew* screen, float seconds);
    // The first child of the running scene.
    engine::CCNode* topScreen();
    int pendingId = -1;
    KVCombatRouter* router = nullptr;  // the last router pushed; its scene keeps it

private:
    engine::CCActionManager* actionManager = nullptr;  // the stage director's, held to see it let go
};
