#include "tests/support/run/LaunchedStageRun.h"

#include <utility>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCPoolManager.h"
#include "engine/CCEGLViewProtocol.h"
#include "platform/Screenshot.h"
#include "tests/support/StartSheets.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/GameRun.h"

LaunchedStageRun::LaunchedStageRun(std::string shotPrefix, std::vector<std::string> extraSheets)
    : shotPrefix_(std::move(shotPrefix)), extraSheets_(std::move(extraSheets)) {}

void LaunchedStageRun::SetUp() {
    KVXCoreDb core;
    KWGDataDb data;
    core.open();
    data.open(false);
    gameId = launchFirstTemplateCaptain(core, data, "Wren Calder");
    data.close();
    core.close();
    ASSERT_GT(gameId, 0);
    ASSERT_NO_FATAL_FAILURE(openStage(kShotWidth, kShotHeight, true));
    view->setDesignResolutionSize(kRunWidth, kRunHeight, engine::kResolutionExactFit);
    director->updateWinSizeFromView();
    director->setProjection(engine::kCCDirectorProjection2D);
    std::vector<std::string> sheets = startSheets();
    sheets.insert(sheets.end(), extraSheets_.begin(), extraSheets_.end());
    ASSERT_NO_FATAL_FAILURE(loadSheets(sheets));
}

void LaunchedStageRun::TearDown() {
    closeStage();
    engine::CCPoolManager::sharedPoolManager()->pop();
}

void LaunchedStageRun::keepScreenshot(const std::string& name) {
    frame();
    const std::string path = GameRun::buildFolder() + "/e2e-" + shotPrefix_ + name + ".png";
    EXPECT_TRUE(platform::Screenshot::captureFramebuffer(path, kShotWidth, kShotHeight)) << path;
}

void LaunchedStageRun::tapNode(engine::CCNode* node, float wait) {
    ASSERT_NE(node, nullptr);
    const engine::CCPoint at = worldCentre(node);
    tap(at.x * kShotScale, at.y * kShotScale);
    advance(wait);
}
