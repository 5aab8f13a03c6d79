/*
 * Puts settings, frame clock and sound into a known state around each test, and brings up the main
 * menu on a newly opened stage when a test asks for it.
 */
#include "MainMenuFixture.h"

#include "tests/support/StartSheets.h"
#include "app/KWGMainMenu.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScene.h"
#include "platform/base/CCUserDefault.h"
#include "platform/base/FrameClock.h"
#include "platform/GameAudio.h"

namespace mainmenutest {

void MainMenuFixture::SetUp() {
    // The settings are read anew from the fresh home; the music and effects
    // switches start on and nothing plays.
    engine::CCUserDefault::purgeSharedUserDefault();
    platform::FrameClock::setFixedStep(true);
    setMusicMuted(false);
    setEffectsMuted(false);
    stopMusic();
}

void MainMenuFixture::TearDown() {
    closeStage();
    engine::CCPoolManager::purgePoolManager();
    engine::CCUserDefault::purgeSharedUserDefault();
    platform::FrameClock::setFixedStep(false);
    setMusicMuted(false);
    setEffectsMuted(false);
    stopMusic();
}

KWGMainMenu* MainMenuFixture::startMenu(float width, float height) {
    openStage(width, height, true);
    loadSheets(startSheets());
    // A fatal failure in a helper ends only that helper, so it is asked for here. The caller then
    // gets null and should assert on it before using the menu.
    if (HasFatalFailure()) {
        return nullptr;
    }
    engine::CCScene* scene = KWGMainMenu::scene();
    runScene(scene);
    return dynamic_cast<KWGMainMenu*>(scene->getChildByTag(kMainMenuTag));
}

}  // namespace mainmenutest
