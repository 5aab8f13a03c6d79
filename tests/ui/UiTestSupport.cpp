/*
 * Opens a fresh stage for each UI test and closes it afterwards, and puts the game data on top for
 * the tests that use it. Setup opens the stage, loads the sheets and then runs an empty scene, the
 * one that show and heldLabel add their nodes to. The game data opens after the stage and closes
 * before it.
 */
#include "UiTestSupport.h"

#include <filesystem>

#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCSpriteFrameCache.h"
#include "platform/base/PlatformPaths.h"

namespace uitest {

void UiTest::SetUp() {
    ASSERT_NO_FATAL_FAILURE(openStage(kDefaultWidth, kDefaultHeight, true));
    // The checks look at the moments reached, not the frames between.
    setAdvanceUnseen(true);
    ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
    runEmptyScene();
}

void UiTest::TearDown() {
    closeStage();
}

void GameDataUiTest::SetUp() {
    UiTest::SetUp();
    std::filesystem::create_directories(platform::PlatformPaths::documentsPath());
    try {
        // A failed open throws; the catch turns it into a fatal test failure that carries the
        // database's message.
        dataDb.open(false);
    } catch (const CppSQLite3Exception& e) {
        FAIL() << "opening the game data: " << e.errorMessage();
    }
}

void GameDataUiTest::TearDown() {
    dataDb.close();
    UiTest::TearDown();
}

void UiTest::show(engine::CCNode* node, int zOrder) {
    scene->addChild(node, zOrder, -1);
}

engine::CCLabelBMFont* UiTest::heldLabel(const char* line, float x, float y, int zOrder) {
    engine::CCNode* holder = engine::CCNode::create();
    show(holder, zOrder);
    auto* made = engine::CCLabelBMFont::create(line, "fonts/kvx_body_small_white.fnt");
    made->setPosition(engine::CCPoint(x, y));
    holder->addChildKeepZ(made);
    return made;
}

bool UiTest::hasFrame(const std::string& frameName) {
    return engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()) != nullptr;
}

bool UiTest::hasResource(const std::string& relativePath) {
    std::error_code error;
    // With the error code passed in, a failed lookup gives false instead of throwing.
    return std::filesystem::exists(resourceFolder() + relativePath, error);
}

}  // namespace uitest
