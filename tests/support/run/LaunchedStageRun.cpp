/*
 * Builds the stage a captain is played on inside the test process and drives it by taps, scene
 * changes and reads of the committed save. SetUp launches the captain, opens the stage, loads the
 * sheets and starts the frame watch; a test then usually calls runRegionMap first, since the
 * landings need its map. The steps work in design points and scale them to window pixels just
 * before a tap. Time passes only through advance and the painted frames, so a step's effect is
 * looked for after its wait. TearDown undoes the process-wide installs, so the next test starts
 * without them.
 */
#include "tests/support/run/LaunchedStageRun.h"

#include <map>
#include <string>
#include <typeinfo>
#include <utility>

#include "app/KVGameScreens.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCTransitionFade.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEMapQuadrantModel.h"
#include "platform/Screenshot.h"
#include "tests/support/FigureMaker.h"
#include "tests/support/StartSheets.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/GameRun.h"
#include "tests/support/zone/TownZone.h"

LaunchedStageRun::LaunchedStageRun(std::string shotPrefix, std::vector<std::string> extraSheets)
    : shotPrefix_(std::move(shotPrefix)), extraSheets_(std::move(extraSheets)) {}

// The launch fields are read at once here, so a test changes them before SetUp. A fatal failure
// inside a helper ends only that helper; ASSERT_NO_FATAL_FAILURE is what stops SetUp as well.
void LaunchedStageRun::SetUp() {
    gameId = launchFirstTemplateCaptain("Wren Calder", launchMapId, launchTemplate, launchDifficulty);
    ASSERT_GT(gameId, 0);
    ASSERT_NO_FATAL_FAILURE(openStage(kShotWidth, kShotHeight, true));
    // The runs look at the node tree, the save and the kept pictures of the
    // moments reached, not at the frames between them.
    setAdvanceUnseen(true);
    // The stage was opened at the window's 1024 x 576; from here the game lays itself out in 1742
    // x 980. Both axes shrink by about 0.588, which is why the one factor kShotScale serves x and
    // y. The director takes its size from the view, so it is updated after this.
    view->setDesignResolutionSize(kRunWidth, kRunHeight, engine::kResolutionExactFit);
    director->updateWinSizeFromView();
    director->setProjection(engine::kCCDirectorProjection2D);
    std::vector<std::string> sheets = startSheets();
    const std::vector<std::string> loaded = mapLoadSheets();
    sheets.insert(sheets.end(), loaded.begin(), loaded.end());
    sheets.insert(sheets.end(), extraSheets_.begin(), extraSheets_.end());
    ASSERT_NO_FATAL_FAILURE(loadSheets(sheets));
    KVGameScreens::install();
    // Making a figure draws from the game's dice (an idle delay, an actor's
    // start), so a seeded run repeats the game's draws only with the figures
    // the game makes.
    figuremaker::install();
    // Started last, so the loading above is not held against the game.
    watchFrames(true);
}

// The watch goes first because its callback holds this object. The pool is popped last, to let go
// of autoreleased objects still waiting after the stage is closed.
void LaunchedStageRun::TearDown() {
    watchFrames(false);
    closeStage();
    figuremaker::uninstall();
    KVScreens::uninstallAll();
    engine::CCPoolManager::sharedPoolManager()->pop();
}

// Either way the watchdog is replaced by a fresh one, so a test that wants its report reads it
// before calling this.
void LaunchedStageRun::watchFrames(bool on) {
    watchdog_ = KVScriptWatchdog();
    watchdogReported_ = false;
    if (!on) {
        setFrameWatch(nullptr);
        return;
    }
    setFrameWatch([this](float seconds, const std::string& lastInput) {
        watchdog_.check(seconds, lastInput);
        if (watchdog_.hasTripped() && !watchdogReported_) {
            watchdogReported_ = true;
            ADD_FAILURE() << "the game locked: " << watchdog_.getReport();
        }
    });
}

// The map belongs to its scene and is not retained here: the pointer is good only while that scene
// lives.
KVRegionMapScene* LaunchedStageRun::runRegionMap(float settle) {
    engine::CCScene* mapScene = KVRegionMapScene::scene();
    if (mapScene == nullptr) {
        ADD_FAILURE() << "the region map scene was not built";
        return nullptr;
    }
    // The cast is unchecked and relies on the map being the scene's first child.
    auto* map = static_cast<KVRegionMapScene*>(mapScene->getChildren()->objectAtIndex(0));
    runScene(mapScene);
    advance(settle);
    return map;
}

// The hub is pushed over the map's scene, which stays on the director's stack. The second that
// passes outlasts the 0.18 s fade, so the hub's scene and not the transition is running on return.
KVZone* LaunchedStageRun::landAt(KVRegionMapScene* map, int zoneId) {
    KVZone* hub = KVZone::create(zoneId, map);
    if (hub == nullptr) return nullptr;
    engine::CCScene* hubScene = engine::CCScene::create();
    hubScene->addChildKeepZ(hub);
    director->pushScene(engine::CCTransitionFade::create(0.18f, hubScene));
    advance(1.0f);
    return hub;
}

// The checks are EXPECT because ASSERT cannot be used in a function that returns a value; the
// caller has to test for null.
KVZone* LaunchedStageRun::landAtTown(KVRegionMapScene* map) {
    const int zoneId = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    EXPECT_GT(zoneId, 0) << "the captain's quadrant has a town";
    KVZone* hub = zoneId > 0 ? landAt(map, zoneId) : nullptr;
    EXPECT_NE(hub, nullptr) << "the town's hub is built";
    return hub;
}

void LaunchedStageRun::keepScreenshot(const std::string& name) {
    paintedFrame();  // the picture is read from the window
    const std::string path = GameRun::buildFolder() + "/e2e-" + shotPrefix_ + name + ".png";
    // A picture two tests keep under one name is the one of whichever ran
    // last; each test's pictures must be its own.
    static std::map<std::string, std::string> keptBy;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string keeper = std::string(test->test_suite_name()) + "." + test->name();
    // emplace leaves an existing entry alone, so the first keeper stays on record. The same test
    // may write its picture again; a second test under that path fails the check below.
    const auto kept = keptBy.emplace(path, keeper).first;
    EXPECT_EQ(kept->second, keeper) << path << " is kept by another test of this process already";
    EXPECT_TRUE(platform::Screenshot::captureFramebuffer(path, kShotWidth, kShotHeight)) << path;
}

// A null node fails inside tapNode, but that returns only from tapNode: done() is still asked, and
// action still run if needed.
void LaunchedStageRun::tapAs(engine::CCNode* node, const std::string& what, const std::function<bool()>& done,
                             const std::function<void()>& action, float wait) {
    tapNode(node, wait);
    if (!done()) {
        ADD_FAILURE() << "the tap on " << what << " did not reach it (" << topName() << ")";
        action();
        advance(wait);
    }
}

// The last child is taken as the top one. typeid on the dereferenced pointer gives the object's
// real class, in the compiler's own spelling.
std::string LaunchedStageRun::topName() const {
    engine::CCScene* running = director->getRunningScene();
    engine::CCArray* children = running != nullptr ? running->getChildren() : nullptr;
    if (children == nullptr || children->count() == 0) return "(no screen)";
    engine::CCNode* top = static_cast<engine::CCNode*>(children->lastObject());
    return typeid(*top).name();
}

// The centre is in design points and tap wants window pixels: (871, 490) becomes about (512, 288).
void LaunchedStageRun::tapNode(engine::CCNode* node, float wait) {
    ASSERT_NE(node, nullptr);
    const engine::CCPoint at = worldCentre(node);
    tap(at.x * kShotScale, at.y * kShotScale);
    advance(wait);
}

// Changes the game has not committed are not seen, so a test calls commitGame before it compares.
int LaunchedStageRun::saved(const std::string& sql) const {
    CppSQLite3DB db;
    openLaunchedSave(db, gameId);
    return db.queryInt(sql.c_str(), -99);
}
