/*
 * Raises and clears the wizard's stage around each test and turns nodes and points into pointer
 * input.
 */
#include "WizardScreenFixture.h"

#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "game/newgame/KVNewGameScreens.h"

namespace wizardtest {

engine::CCNode* runningScene() {
    return engine::CCDirector::sharedDirector()->getRunningScene();
}

void WizardScreenTest::SetUp() {
    // A fatal failure inside a called function does not end its caller; the macro makes SetUp stop
    // here.
    ASSERT_NO_FATAL_FAILURE(openStage(1024, 768, true));
    // The checks look at the moments reached, not the frames between.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
    // The wizard's screens as the app installs them.
    KVNewGameScreens::install();
}

void WizardScreenTest::TearDown() {
    // Undone in reverse: the screens are uninstalled while the stage is still open.
    KVNewGameScreens::uninstall();
    closeStage();
}

void WizardScreenTest::tapNode(engine::CCNode* node) {
    ASSERT_NE(node, nullptr);
    tap(worldCentre(node));
}

void WizardScreenTest::hoverNode(engine::CCNode* node) {
    ASSERT_NE(node, nullptr);
    hover(worldCentre(node));
}

void WizardScreenTest::drag(const engine::CCPoint& from, const engine::CCPoint& to) {
    touchBegin(from.x, from.y);
    // From (0, 0) to (100, 40) this step is at (50, 20).
    touchMove((from.x + to.x) / 2, (from.y + to.y) / 2);
    touchMove(to.x, to.y);
    touchEnd(to.x, to.y);
}

}  // namespace wizardtest
