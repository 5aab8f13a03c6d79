// The story screens on the real director, headless, over a fresh save: the
// stage at 1600 x 900 with every sprite sheet, an empty running scene, the
// save of StorySaveFixture, and the ways the tests put a screen on it.
#pragma once

#include "StorySaveFixture.h"
#include "tests/support/HeadlessStage.h"

class KVBlockZoneHost;

namespace engine {
class CCNode;
}  // namespace engine

class StoryStage : public StorySaveFixture, protected HeadlessStage {
protected:
    void SetUp() override;
    void TearDown() override;

    // Pushes the layer in a scene of its own, as its opener does, and lets
    // a frame pass.
    void pushLayer(engine::CCNode* layer);
    // Stops the actions of a screen that was built but never shown, which
    // would otherwise hold it for good.
    static void discard(engine::CCNode* layer);
    // The first child of the running scene; null when it has none.
    engine::CCNode* runningLayer();
    // Plays the block to the player's end, from the zone when one is given,
    // and checks that the player closed back to the stage's scene.
    void playBlock(int blockId, KVBlockZoneHost* zone = nullptr);
    // The sum of the save's score counter of that type.
    int counter(int scoreType);
};
