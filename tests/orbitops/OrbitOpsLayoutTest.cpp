// The layout check (engine/layoutcheck/LayoutCheck.h) over the operations
// screen at the desktop, phone and tablet design sizes, one row per
// operation on a launched captain's game: the screen's texts must stay
// apart, inside the window and inside their boxes. And the back key leaves
// the screen for the one below. Each operation leaves a picture in the
// build's screenshots folder.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "OrbitOpsStage.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/StageScreenshot.h"
#include "engine/layoutcheck/TapReach.h"

namespace {

class OrbitOpsLayoutTest : public OrbitOpsStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openGame(size.width, size.height, size.name));
    }
};

std::string orbitOpsSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

TEST_P(OrbitOpsLayoutTest, ScreensKeepTheirTextsApart) {
    struct OpsScreen {
        const char* name;
        int opType;
    };
    const OpsScreen screens[] = {
        {"Defensive Patrol", 1}, {"Covert Operations", 2}, {"Piracy", 3}, {"Orbital Salvage", 6}};
    for (const OpsScreen& screen : screens) {
        setRandomSeed(11);
        KVWorldOrbitOps* ops = openOps(screen.opType);
        ASSERT_NE(ops, nullptr) << screen.name;
        // The five faces have flipped open (the last starts after 0.48 s).
        advance(1.5f);
        const layoutcheck::DesignSize& size = GetParam();
        const std::string shot =
            std::string(KELVARI_SCREENSHOT_DIR "/orbitops_") + std::to_string(screen.opType) + "_" + size.name + ".png";
        EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(size.width), static_cast<int>(size.height), [this] {
            frame();
        })) << shot;
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(ops, windowSize());
        EXPECT_TRUE(faults.empty()) << screen.name << " at " << GetParam().name << ":\n  "
                                    << ::testing::PrintToString(faults);
        closeOps(ops);
    }
}

// A drawn card's result panel, once its lines have all faded in: the intel
// and bribe cards write some of the longest lines. The fast card speed
// shows the whole panel within three seconds.
TEST_P(OrbitOpsLayoutTest, TheResultPanelKeepsItsTextsApart) {
    map->setCardSpeedDouble(true);
    const std::pair<int, int> draws[] = {{2, 26}, {3, 8}};
    for (const auto& [opType, code] : draws) {
        closeOps(openOps(opType));
        const std::string slot = std::to_string(code);
        changeSave("UPDATE GameOrbitalPending SET slot1Id = " + slot + ", slot2Id = " + slot + ", slot3Id = " + slot +
                   ", slot4Id = " + slot + ", slot5Id = " + slot + " WHERE pendingType = " + std::to_string(opType) +
                   ";");
        KVWorldOrbitOps* ops = openOps(opType);
        ASSERT_NE(ops, nullptr);
        setRandomSeed(23);
        ops->drawCard(nullptr);
        ASSERT_FALSE(ops->getResultLines().empty());
        advance(3.0f);
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(ops, windowSize());
        EXPECT_TRUE(faults.empty()) << "result panel of card " << code << " at " << GetParam().name << ":\n  "
                                    << ::testing::PrintToString(faults);
        closeOps(ops);
    }
}

TEST_P(OrbitOpsLayoutTest, BackLeavesTheScreenForTheOneBelow) {
    engine::CCScene* below = engine::CCDirector::sharedDirector()->getRunningScene();
    KVWorldOrbitOps* ops = KVWorldOrbitOps::create(world.get(), map.get(), 1, -1);
    ASSERT_NE(ops, nullptr);
    engine::CCScene* opsScene = engine::CCScene::create();
    opsScene->addChildKeepZ(ops);
    engine::CCDirector::sharedDirector()->pushScene(opsScene);
    advance(0.5f);
    ASSERT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), opsScene);
    ops->keyBackClicked();
    advance(0.6f);
    EXPECT_EQ(engine::CCDirector::sharedDirector()->getRunningScene(), below);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OrbitOpsLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), orbitOpsSizeName);

}  // namespace
