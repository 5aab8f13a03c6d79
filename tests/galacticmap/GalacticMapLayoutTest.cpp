// The layout check (tests/support/LayoutCheck.h) over the galactic map layer's
// screens at the desktop, phone and tablet design sizes: the galactic map
// with its HUD, the map with a quadrant panel open, and the gate jump before
// and after the jump. Each row builds its screen in a fixed state on a
// launched captain's game.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GalacticMapStage.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/galacticmap/KVGateJump.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "models/GameRandom.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/LayoutCheck.h"

namespace {

class GalacticMapLayoutTest : public GalacticMapStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openGame(size.width, size.height, size.name));
        setRandomSeed(11);
    }

public:
    engine::CCNode* galacticMap() {
        KVQuadrantMap* screen = openGalacticMap();
        advance(0.5f);
        return screen != nullptr ? screen->getParent() : nullptr;
    }
    engine::CCNode* quadrantPanel() {
        KVQuadrantMap* screen = openGalacticMap();
        if (screen == nullptr) {
            return nullptr;
        }
        screen->selectQuadrant(map->getCurrentQuadrant()->getId());
        advance(0.5f);
        // The panel is a modal dialog over the map: its texts are what shows.
        return screen->getDialogNode();
    }
    engine::CCNode* jumpBriefing() {
        KVGateJump* jump = openGateJump();
        advance(0.5f);
        return jump;
    }
    engine::CCNode* jumpResult() {
        KVGateJump* jump = openGateJump();
        if (jump == nullptr) {
            return nullptr;
        }
        jump->performJump();
        advance(0.5f);
        return jump;
    }
};

struct GalacticScreen {
    const char* name;
    std::function<engine::CCNode*(GalacticMapLayoutTest&)> build;
};

std::string galacticSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

TEST_P(GalacticMapLayoutTest, ScreensKeepTheirTextsApart) {
    const std::vector<GalacticScreen> screens = {
        {"Galactic map", [](GalacticMapLayoutTest& test) { return test.galacticMap(); }},
        {"Quadrant panel", [](GalacticMapLayoutTest& test) { return test.quadrantPanel(); }},
        {"Gate jump briefing", [](GalacticMapLayoutTest& test) { return test.jumpBriefing(); }},
        {"Gate jump result", [](GalacticMapLayoutTest& test) { return test.jumpResult(); }},
    };
    for (const GalacticScreen& screen : screens) {
        engine::CCNode* root = screen.build(*this);
        ASSERT_NE(root, nullptr) << screen.name;
        const std::vector<std::string> faults = layoutcheck::layoutFaults(root, windowSize());
        EXPECT_TRUE(faults.empty()) << screen.name << " at " << GetParam().name << ":\n  "
                                    << ::testing::PrintToString(faults);
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        scene->removeAllChildren(true);
    }
}

INSTANTIATE_TEST_SUITE_P(DesignSizes, GalacticMapLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         galacticSizeName);
