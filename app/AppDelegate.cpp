#include "app/AppDelegate.h"

#include <string>
#include <vector>

#include "app/DesignResolution.h"
#include "app/KVGameExit.h"
#include "app/KVGameScreens.h"
#include "app/KVMissionMakers.h"
#include "app/KVOpponentMakers.h"
#include "app/KWGMainMenu.h"
#include "db/KVEBaseDb.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCFileUtils.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/story/KVSpineManager.h"
#include "platform/AudioEngine.h"
#include "platform/CCEGLView.h"
#include "platform/base/CCLog.h"
#include "platform/base/CCUserDefault.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVActivityLogReports.h"

namespace {

// The sheets every screen draws from: the main menu's at launch, the
// others the first time a screen asks for one of their frames.
const char* const kStartSheets[] = {
    "sheets/buttons.plist",
    "sheets/initial.plist",
};
const char* const kFirstUseSheets[] = {
    "sheets/mapbatch.plist",
    "sheets/gear_0.plist",
    "sheets/gear_1.plist",
};

constexpr int kScaleNeverChosen = -1;

engine::CCNode* makeMainMenu() {
    return KWGMainMenu::create();
}
// The screens of higher layers that the menus open, set once at launch.
void installScreenHooks() {
    KVLayer::setMainMenuFactory(makeMainMenu);
    KVMapGameActivity::setCreatureSkeletonHook(KVSpineManager::figureFromManager);
    KVMapGameActivity::setReports(&KVActivityLogReports::shared());
    KVCinemaCatalog::install();
    KVGameScreens::install();
    KVMissionMakers::install();
    KVOpponentMakers::install();
}

// Durable points of a process that is leaving the screen: what the
// databases committed reaches the disk, and a disk that refuses is noted.
void syncDeferredWrites(const char* when) {
    try {
        KVEBaseDb::syncDeferredWrites();
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("the game's files could not be synced %s: %s", when, error.errorMessage());
    }
}

}  // namespace

AppDelegate::AppDelegate() = default;

AppDelegate::~AppDelegate() {
    platform::AudioEngine::end();
}

bool AppDelegate::applicationDidFinishLaunching() {
    // The game's commits (a voyage's save points, every turn of a fight) go
    // to the system without waiting for the disk; the durable points below
    // and the save screens sync them.
    KVEBaseDb::deferSyncs(true);
    engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
    if (view == nullptr) {
        return false;
    }
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->setOpenGLView(view);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);
    director->setProjection(engine::kCCDirectorProjection2D);
    director->setDepthTest(false);
    director->setSkipsUnchangedFrames(true);

    applyDesignResolution();
    director->setContentScaleFactor(1);
    engine::CCFileUtils::sharedFileUtils()->setSearchResolutionsOrder(std::vector<std::string>());
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    for (const char* sheet : kStartSheets) {
        frames->addSpriteFramesWithFile(sheet);
    }
    for (const char* sheet : kFirstUseSheets) {
        frames->addSpriteFramesWithFileOnFirstUse(sheet);
    }

    installScreenHooks();
    director->runWithScene(KWGMainMenu::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::CCDirector::sharedDirector()->stopAnimation();
    platform::AudioEngine::sharedEngine()->pauseBackgroundMusic();
    syncDeferredWrites("going to the background");
}

void AppDelegate::applicationWillEnterForeground() {
    engine::CCDirector::sharedDirector()->startAnimation();
    platform::AudioEngine::sharedEngine()->resumeBackgroundMusic();
}

// Closing the window, a quit key or a signal (SDL turns it into a quit) ends
// the frame loop: a running game is saved as the save routine saves it, and
// what was committed reaches the disk.
void AppDelegate::applicationWillTerminate() {
    KVRegionMapScene::saveLiveGame();
    syncDeferredWrites("as the program ended");
}

// A storage error no screen caught (a full or read-only disk, a file damaged
// under the running game): the game leaves for the main menu, which says so.
// The scenes left behind close their databases, and what they had not
// committed is rolled back, so the last saved state is what stays. Errors of
// any other kind, and a menu that cannot even be shown, end the program.
bool AppDelegate::applicationFrameFailed(std::exception_ptr error) {
    std::string sentence;
    std::string title;
    try {
        std::rethrow_exception(error);
    } catch (const CppSQLite3Exception& storage) {
        engine::CCLog("a game file could not be read or written: %s", storage.errorMessage());
        sentence = KVGameExit::storageFailureSentence(storage.errorCode(), storage.systemErrno());
        title = StorageFailureText::title(KVGameExit::causeInPlay(storage.errorCode(), storage.systemErrno()));
    } catch (...) {
        return false;
    }
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCScene* running = director->getRunningScene();
    if (running != nullptr && running->getChildByTag(kMainMenuTag) != nullptr) {
        return false;
    }
    KWGMainMenu::noteForNextMenu(sentence, title);
    director->getTouchDispatcher()->setDispatchEvents(true);
    // The screen that failed stops here, so it cannot fail again before the
    // menu takes its place.
    if (running != nullptr) {
        running->cleanup();
    }
    KVGameExit::toMainMenu(0);
    return true;
}

void AppDelegate::applyDesignResolution() {
    engine::CCEGLViewProtocol* view = engine::CCDirector::sharedDirector()->getOpenGLView();
    const engine::CCSize& frame = view->getFrameSize();
    const int storedScale =
        engine::CCUserDefault::sharedUserDefault()->getIntegerForKey(kUiScaleKey, kScaleNeverChosen);
    const DesignResolution design = DesignResolution::choose(getTargetPlatform(), frame.width, frame.height,
                                                             storedScale, DesignResolution::kAssumedDotsPerInch);
    storeScales(design);
    view->setDesignResolutionSize(static_cast<float>(design.width), static_cast<float>(design.height),
                                  engine::kResolutionFixedHeight);
}

void AppDelegate::storeScales(const DesignResolution& design) {
    engine::CCUserDefault* settings = engine::CCUserDefault::sharedUserDefault();
    if (design.stored.uiScale != kScaleNeverChosen) {
        settings->setIntegerForKey(kUiScaleKey, design.stored.uiScale);
    }
    if (design.stored.uiScaleAtLaunch != kScaleNeverChosen) {
        settings->setIntegerForKey(kUiScaleAtLaunchKey, design.stored.uiScaleAtLaunch);
    }
}
