#include "AdvanceUntil.h"

#include <cmath>

#include "HeadlessStage.h"
#include "engine/CCActionManager.h"
#include "engine/CCDirector.h"
#include "engine/CCTransitionScene.h"
#include "platform/base/FrameClock.h"

namespace test_support {

::testing::AssertionResult advanceUntil(HeadlessStage& stage, const std::function<bool()>& holds, float mostSeconds,
                                        const std::string& what) {
    const int mostFrames = static_cast<int>(std::ceil(mostSeconds * platform::FrameClock::kFixedFramesPerSecond));
    int frames = 0;
    while (!holds()) {
        if (frames == mostFrames) {
            return ::testing::AssertionFailure()
                   << "waited " << mostSeconds << " s of game time (" << frames << " frames) for " << what;
        }
        ++frames;
        stage.frameInBetween(frames);
    }
    if (frames > 0) {
        // What is on screen is not the last frame: the next one is painted whole.
        engine::CCDirector::sharedDirector()->redrawNextFrame();
    }
    return ::testing::AssertionSuccess();
}

bool sceneChangeOver() {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    return director->getNextScene() == nullptr &&
           dynamic_cast<engine::CCTransitionScene*>(director->getRunningScene()) == nullptr;
}

bool stageQuiet() {
    return sceneChangeOver() && engine::CCDirector::sharedDirector()->getActionManager()->countEndingActions() == 0;
}

::testing::AssertionResult advanceUntilQuiet(HeadlessStage& stage, float mostSeconds, const std::string& what) {
    return advanceUntil(stage, stageQuiet, mostSeconds, what);
}

}  // namespace test_support
