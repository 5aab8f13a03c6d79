// A launched captain's game on the real region map scene, headless: a fresh
// player home with one captain from the first built-in template, the
// director on a desktop-sized stage with the start sheets, and helpers to
// read the save as another program would (committed rows only), to tap a
// tile and to let the map's time pass.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCGeometry.h"
#include "game/scene/KVRegionMapScene.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/db/DeferredSyncs.h"

// What the HUD covers of the window: its bar with the button strip at the
// top, the tray and the travel tab at the bottom.
constexpr float kHudTop = 112;
constexpr float kHudBottom = 96;

class RegionMapStage : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the map's scene and lets its entry and first banner pass; the
    // map must open.
    void openMap();

    // A value of the captain's save read through a connection of its own.
    int committed(const std::string& sql);
    // Runs a statement on the galaxy's map database of the captain.
    void changeGalaxy(const std::string& sql);
    // Runs a statement on the player's working copy of the game data; before
    // openMap, since the open map holds that database.
    void changeGameData(const std::string& sql);

    // The map's state.
    KVMapShipSprite* ship() { return map->getShipSprite(); }
    engine::CCPoint shipTile();
    // A tile of the map without a world or gate within two tiles of it, at
    // least minDistance tiles from the ship.
    engine::CCPoint openTileAway(float minDistance);
    // A world's tile other than the ship's.
    engine::CCPoint worldTileAway();
    // Taps the middle of a tile on screen.
    void tapTile(const engine::CCPoint& tile);
    // Lets time pass until the ship stops (at most seconds).
    void flyUntilStopped(float seconds = 30);
    // Lets time pass until the map's queue has run what it holds (the checks
    // a leg queued run on after it ends; a tap meanwhile sets no course).
    void letQueueRunOut(float seconds = 10);

    DeferredSyncs syncs;  // as the launched game defers them
    TemporaryHome home{"scene"};
    int gameId = -1;
    KVRegionMapScene* map = nullptr;  // owned by the running scene
};
