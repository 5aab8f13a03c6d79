// The crew screens over a launched captain's game, headless: the director on
// a stage of the test's size with every sprite sheet, the crew figures made
// as the app makes them, the captain's game open in a crew-services
// controller, and helpers to put a screen on the running
// scene and to read the save.
#pragma once

#include <vector>

#include "tests/support/HeadlessStage.h"
#include "tests/support/map/LaunchedGameFixture.h"

class KVEGameCharacterModel;

class CrewStage : public LaunchedGameFixture<CrewServicesRegionMap>, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the stage at this size and the game; call from SetUp or a test
    // that needs another size.
    void openAt(float width, float height);
    // Puts a screen on the running scene and lets its first frames run.
    void show(engine::CCNode* screen);
    // The ship's crew in dictionary order.
    std::vector<KVEGameCharacterModel*> crew();
    // Makes a member a wing pilot (in memory, as the map keeps it): its
    // primary job becomes the given wing job.
    void makeWingPilot(KVEGameCharacterModel* member, int job);
    // Adds a small craft of the data type to the ship; its row id.
    int addCraft(int smallCraftTypeId);

    bool opened = false;
};
