// A launched captain's game with the Zore atlas on a headless stage: the
// captain launched from the first built-in template, the crew-services
// controller opened as the region map opens it (with the atlas shortcut
// bound to its default key), the generated sheets loaded, and the atlas
// opened over the running scene reporting to a recording overlay host.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "tests/support/HeadlessStage.h"
#include "tests/support/map/CrewServicesRegionMap.h"
#include "tests/support/map/LaunchedGameFixture.h"
#include "ui/lists/KVMapOverlayDelegate.h"

class KVWorldList;

// The running game of the atlas tests: the atlas key (A) is bound, and
// voyages are counted rather than flown.
class AtlasRegionMap : public CrewServicesRegionMap {
public:
    AtlasRegionMap() { hotkeyCommands[65] = 6006; }
    void navigateToWaypoint(bool) override { ++navigations; }
    int navigations = 0;
};

// The screen below the atlas: counts closings and keeps the flashed tiles.
class AtlasOverlayHost : public KVMapOverlayDelegate {
public:
    void overlayClosed() override { ++closings; }
    void overlayChanged() override {}
    void highlightTile(const engine::CCPoint& tile, bool) override { tiles.push_back(tile); }
    void overlayHook(int id) override { hooks.push_back(id); }
    int closings = 0;
    std::vector<engine::CCPoint> tiles;
    std::vector<int> hooks;
};

class AtlasStage : public LaunchedGameFixture<AtlasRegionMap>, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;
    // Opens the stage at a design size; SetUp opens the desktop size.
    void openAtlasStage(float width, float height, const char* deviceName);

    // The atlas of the current quadrant on the running scene, entered.
    KVWorldList* openAtlas(int mode);
    // A GameState row's status on the open save (-1 when there is none).
    int gameState(int type);

    AtlasOverlayHost host;
    bool stageOpen = false;
    bool deviceSet = false;
};
