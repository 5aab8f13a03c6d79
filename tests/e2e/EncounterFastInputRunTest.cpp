// Input that arrives while an encounter's screens open, on the real region
// map scene in this process: a ship met as the map meets her, and within a
// few frames a drag, a key, a tap and a tap on the map's cargo tray. Whatever
// screen those inputs reach, the back key leads off it again: no screen is
// left on top with its input off.
#include <gtest/gtest.h>

#include <string>

#include "engine/CCMenu.h"
#include "engine/CCNode.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/hud/KVRegionMapHud.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "game/map/KVScreens.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/road/FightRoadRun.h"
#include "ui/base/KVELayer.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

// The first node under node (node included) with the tag; null when none.
engine::CCNode* taggedUnder(engine::CCNode* node, int tag) {
    if (node == nullptr || node->getTag() == tag) {
        return node;
    }
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (engine::CCNode* found = taggedUnder(child, tag)) {
            return found;
        }
    }
    return nullptr;
}

struct FastInputCase {
    const char* name;
    int framesBetween;  // frames between the inputs
};

const FastInputCase kFastInputCases[] = {{"SameFrame", 0}, {"OneFrame", 1}, {"TwoFrames", 2}, {"FourFrames", 4}};

std::string fastInputName(const ::testing::TestParamInfo<FastInputCase>& info) {
    return info.param.name;
}

class EncounterFastInputRun : public FightRoadRun, public ::testing::WithParamInterface<FastInputCase> {
protected:
    EncounterFastInputRun() : FightRoadRun(std::string("fast-input-") + GetParam().name + "-") {}

    void between() { frames(GetParam().framesBetween); }

    // The cargo tray's button on the map's HUD bar.
    engine::CCNode* mapCargoTray(KVRegionMapScene* map) {
        engine::CCNode* menu = taggedUnder(map->getHud()->getHudBar(), kKWGTagCreditTrayMenu);
        return menu != nullptr && !childrenOf<engine::CCNode>(menu).empty() ? childrenOf<engine::CCNode>(menu)[0]
                                                                            : nullptr;
    }

    TemporaryHome home{"fast-input"};
};

TEST_P(EncounterFastInputRun, TheBackKeyLeadsOffWhateverTheInputsOpened) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    map->getGameData()->setDefeatMode(0);
    stageEncounterShip(map);
    map->commitGame();
    engine::CCNode* tray = mapCargoTray(map);
    ASSERT_NE(tray, nullptr);
    const engine::CCPoint trayAt = worldCentre(tray);

    ASSERT_TRUE(map->openCombatRouter(nullptr, kNewestPendingCombat));
    touchBegin(400 * kShotScale, 500 * kShotScale);
    touchMove(700 * kShotScale, 300 * kShotScale);
    touchEnd(700 * kShotScale, 300 * kShotScale);
    between();
    pressKey('O');
    between();
    tap(kRunWidth / 2 * kShotScale, kRunHeight / 2 * kShotScale);
    between();
    tap(trayAt.x * kShotScale, trayAt.y * kShotScale);
    advance(2.0f);
    keepScreenshot("01-after-inputs");
    const std::string reached = topName();
    for (int back = 0; back < 3 && runningScreen<KVCombatShipPreamble>() == nullptr; ++back) {
        backKey();
        advance(1.0f);
    }
    keepScreenshot("02-after-back");
    EXPECT_NE(runningScreen<KVCombatShipPreamble>(), nullptr)
        << "the inputs reached " << reached << "; the back key left " << topName();
    EXPECT_TRUE(touchesDispatched()) << topName();
    auto* top = dynamic_cast<KVELayer*>(topScreen());
    ASSERT_NE(top, nullptr) << topName();
    EXPECT_TRUE(top->isKeypadEnabled()) << topName();
}

INSTANTIATE_TEST_SUITE_P(Timings, EncounterFastInputRun, ::testing::ValuesIn(kFastInputCases), fastInputName);

}  // namespace
