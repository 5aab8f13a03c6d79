// The layout check (engine/layoutcheck/LayoutCheck.h) over the galactic map
// layer's screens at the desktop, phone and tablet design sizes: the
// galactic map with its HUD (and dragged so a quadrant's name lies under the
// HUD's lines at the top, or runs out of the window's corner under the
// ship's plate), the map with a quadrant panel open, and the gate jump
// before and after the jump. Each row builds its screen in a fixed state on
// a launched captain's game.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GalacticMapStage.h"
#include "engine/CCDirector.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCScene.h"
#include "game/galacticmap/KVGateJump.h"
#include "game/galacticmap/KVQuadrantMap.h"
#include "game/hud/KVRegionMapHudEverywhere.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "tests/support/NodeSearch.h"
#include "models/GameRandom.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "game/map/KVMapShipSprite.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/OffscreenPicture.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/StageScreenshot.h"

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
    // The map dragged so a quadrant's name lies under one of the HUD's lines
    // at the top (the captain's names, or the fuel texts under the hull
    // bar): the line reads whole over the map. The first name a player can
    // drag there (the view stops at the galaxy's edge) is taken.
    engine::CCNode* nameUnderHudLine(bool fuelTexts) {
        KVQuadrantMap* screen = openGalacticMap();
        if (screen == nullptr || screen->getHud() == nullptr) {
            return nullptr;
        }
        advance(0.5f);
        KVRegionMapHudEverywhere* bar = screen->getHud();
        engine::CCNode* line = fuelTexts ? bar->getRangeLabel() : bar->getTitleLabel();
        const engine::CCRect under = layoutcheck::worldBox(line);
        for (engine::CCLabelBMFont* label : childrenOf<engine::CCLabelBMFont>(screen->getTiledMap())) {
            const engine::CCRect name = layoutcheck::worldBox(label);
            const engine::CCPoint to =
                screen->getPosition() +
                engine::CCPoint((under.getMinX() + under.getMaxX() - name.getMinX() - name.getMaxX()) / 2,
                                (under.getMinY() + under.getMaxY() - name.getMinY() - name.getMaxY()) / 2);
            const engine::CCPoint kept = screen->keptOnGalaxy(to);
            if (std::fabs(kept.x - to.x) < 0.5f && std::fabs(kept.y - to.y) < 0.5f) {
                screen->setPosition(to);
                frames(1);
                return screen->getParent();
            }
        }
        ADD_FAILURE() << "no name can be dragged under the line";
        return nullptr;
    }
    // The map dragged so a quadrant's name runs out of the window's top
    // right corner under the ship's plate, 15 points above the plate's
    // foot: the plate hides it whole, none of it showing past the plate's
    // end at the window's side.
    engine::CCNode* nameUnderShipPlateEnd() {
        KVQuadrantMap* screen = openGalacticMap();
        if (screen == nullptr || screen->getHud() == nullptr) {
            return nullptr;
        }
        advance(0.5f);
        const engine::CCRect plate = layoutcheck::worldBox(screen->getHud()->getShipPlate());
        for (engine::CCLabelBMFont* label : childrenOf<engine::CCLabelBMFont>(screen->getTiledMap())) {
            const engine::CCRect name = layoutcheck::worldBox(label);
            const engine::CCPoint to =
                screen->getPosition() + engine::CCPoint(windowSize().width + name.size.width / 4 - name.getMaxX(),
                                                        plate.getMinY() + 15 - name.getMinY());
            const engine::CCPoint kept = screen->keptOnGalaxy(to);
            if (std::fabs(kept.x - to.x) < 0.5f && std::fabs(kept.y - to.y) < 0.5f) {
                screen->setPosition(to);
                frames(1);
                return screen->getParent();
            }
        }
        ADD_FAILURE() << "no name can be dragged under the plate's end";
        return nullptr;
    }
    engine::CCNode* jumpBriefing() {
        KVGateJump* jump = openGateJump();
        advance(0.5f);
        return jump;
    }
    // The briefing of a jump the ship lacks the fuel for: an emergency.
    engine::CCNode* emergencyBriefing() {
        KVEGameShipModel* ship = map->getShipSprite()->getShip();
        ship->setFuel(std::max(0, map->getShipSprite()->getComponentSummary()->getJumpCost() - 1));
        return jumpBriefing();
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
        {"Galactic map, a name under the captain's names",
         [](GalacticMapLayoutTest& test) { return test.nameUnderHudLine(false); }},
        {"Galactic map, a name under the fuel texts",
         [](GalacticMapLayoutTest& test) { return test.nameUnderHudLine(true); }},
        {"Galactic map, a name out of the corner under the ship's plate",
         [](GalacticMapLayoutTest& test) { return test.nameUnderShipPlateEnd(); }},
        {"Quadrant panel", [](GalacticMapLayoutTest& test) { return test.quadrantPanel(); }},
        {"Gate jump briefing", [](GalacticMapLayoutTest& test) { return test.jumpBriefing(); }},
        {"Gate jump emergency briefing", [](GalacticMapLayoutTest& test) { return test.emergencyBriefing(); }},
        {"Gate jump result", [](GalacticMapLayoutTest& test) { return test.jumpResult(); }},
    };
    for (const GalacticScreen& screen : screens) {
        engine::CCNode* root = screen.build(*this);
        ASSERT_NE(root, nullptr) << screen.name;
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(root, windowSize());
        EXPECT_TRUE(faults.empty()) << screen.name << " at " << GetParam().name << ":\n  "
                                    << ::testing::PrintToString(faults);
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        scene->removeAllChildren(true);
    }
}

// The words on the gate jump's button (a picture over its face) stay on
// the face, clear of its rounded ends: Hyperwarp Jump, Emergency Jump and
// Continue, pressed or not.
TEST_P(GalacticMapLayoutTest, JumpButtonWordsStayOnTheButton) {
    const std::vector<GalacticScreen> screens = {
        {"HyperwarpJump", [](GalacticMapLayoutTest& test) { return test.jumpBriefing(); }},
        {"EmergencyJump", [](GalacticMapLayoutTest& test) { return test.emergencyBriefing(); }},
        {"Continue", [](GalacticMapLayoutTest& test) { return test.jumpResult(); }},
    };
    for (const GalacticScreen& screen : screens) {
        SCOPED_TRACE(screen.name);
        engine::CCNode* jump = screen.build(*this);
        ASSERT_NE(jump, nullptr);
        engine::CCNode* menu = jump->getChildByTag(kGateJumpMenuTag);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->getChildrenCount(), 1u);
        auto* button = static_cast<engine::CCMenuItemSprite*>(menu->getChildren()->objectAtIndex(0));
        for (engine::CCNode* face : {button->getNormalImage(), button->getSelectedImage()}) {
            ASSERT_NE(face, nullptr);
            ASSERT_EQ(face->getChildrenCount(), 1u) << "the words over the face";
            auto* words = static_cast<engine::CCNode*>(face->getChildren()->objectAtIndex(0));
            const engine::CCRect box = words->boundingBox();
            const engine::CCSize size = face->getContentSize();
            const float ends = size.height / 4;
            EXPECT_GE(box.getMinX(), ends);
            EXPECT_LE(box.getMaxX(), size.width - ends);
            EXPECT_GE(box.getMinY(), 0);
            EXPECT_LE(box.getMaxY(), size.height);
        }
        // The picture, for a look by eye.
        const layoutcheck::DesignSize& design = GetParam();
        const std::string shot =
            std::string(KELVARI_SCREENSHOT_DIR) + "/galacticmap_" + screen.name + "_" + design.name + ".png";
        EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(design.width), static_cast<int>(design.height), [this] {
            frames(1);
        })) << shot;
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        scene->removeAllChildren(true);
    }
}

namespace {

// The summed brightness of the window's left margin (clear of the dialog's
// frame at every design size), between the HUD's top and bottom bars, in a
// picture of the next frame.
long leftMarginBrightness(const layoutcheck::DesignSize& size, const std::function<void()>& drawFrame) {
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    std::vector<unsigned char> pixels;
    if (!drawOffscreenPicture(width, height, drawFrame, pixels)) return -1;
    long sum = 0;
    for (int y = 110; y < height - 120; ++y) {
        for (int x = 0; x < 120; ++x) {
            const size_t at = (static_cast<size_t>(y) * width + x) * 4;
            sum += pixels[at] + pixels[at + 1] + pixels[at + 2];
        }
    }
    return sum;
}

}  // namespace

// The quadrant panel is a modal: its dim lies over the map, its HUD and its
// controls, so what lies round the panel shows darkened.
TEST_P(GalacticMapLayoutTest, TheQuadrantPanelDarkensTheMapRoundIt) {
    KVQuadrantMap* screen = openGalacticMap();
    ASSERT_NE(screen, nullptr);
    screen->selectQuadrant(map->getCurrentQuadrant()->getId());
    advance(0.5f);
    engine::CCNode* dialog = screen->getDialogNode();
    ASSERT_NE(dialog, nullptr);
    const auto draw = [this] { frame(); };
    // The picture, for a look by eye.
    const layoutcheck::DesignSize& design = GetParam();
    const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/galacticmap_QuadrantPanel_" + design.name + ".png";
    EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(design.width), static_cast<int>(design.height), draw))
        << shot;
    const long dimmed = leftMarginBrightness(GetParam(), draw);
    dialog->setVisible(false);
    const long plain = leftMarginBrightness(GetParam(), draw);
    dialog->setVisible(true);
    ASSERT_GT(plain, 0) << "the map shows nothing in the margin to darken";
    EXPECT_LT(dimmed * 4, plain * 3) << "dimmed " << dimmed << " against " << plain;
}

// However the player pans or zooms, and wherever the map centres, the
// galaxy (the tile map's ground of space) covers the window each way it is
// larger than it and stands in its middle each way it is smaller: a pan up
// once left a black band between the HUD and the galaxy's top.
TEST_P(GalacticMapLayoutTest, TheViewStopsAtTheGalaxysEdge) {
    KVQuadrantMap* screen = openGalacticMap();
    ASSERT_NE(screen, nullptr);
    const engine::CCSize rows = screen->getTiledMap()->getMapSize();
    // Key presses come faster than their moves end.
    const auto press = [this](int key, int times) {
        for (int i = 0; i < times; ++i) {
            pressKey(key);
            advance(0.05f);
        }
    };
    const struct {
        const char* name;
        std::function<void()> go;
    } roads[] = {
        {"opened", [] {}},
        {"panned up", [&] { press(104, 30); }},
        {"panned down", [&] { press(98, 60); }},
        {"panned left", [&] { press(100, 60); }},
        {"panned right", [&] { press(102, 90); }},
        {"panned up and left", [&] { press(103, 90); }},
        {"zoomed out all the way", [&] { press(34, 30); }},
        {"zoomed in all the way", [&] { press(33, 30); }},
        {"centred on the first tile", [&] { screen->highlightTile(engine::CCPoint(0, 0), false); }},
        {"centred on the last tile",
         [&] { screen->highlightTile(engine::CCPoint(rows.width - 1, rows.height - 1), false); }},
    };
    const engine::CCSize window = windowSize();
    for (const auto& road : roads) {
        road.go();
        advance(0.3f);
        const engine::CCRect box = layoutcheck::worldBox(screen->getTiledMap());
        const struct {
            const char* way;
            float low, high, size;
        } axes[] = {{"across", box.getMinX(), box.getMaxX(), window.width},
                    {"up", box.getMinY(), box.getMaxY(), window.height}};
        for (const auto& axis : axes) {
            if (axis.high - axis.low >= axis.size) {
                EXPECT_TRUE(axis.low <= 0.5f && axis.high >= axis.size - 0.5f)
                    << GetParam().name << ", " << road.name << ": the galaxy " << axis.way << " from " << axis.low
                    << " to " << axis.high << " leaves the window's 0 to " << axis.size << " bare";
            } else {
                EXPECT_NEAR((axis.low + axis.high) / 2, axis.size / 2, 1.0f)
                    << GetParam().name << ", " << road.name << ": the galaxy " << axis.way << " off the middle";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesignSizes, GalacticMapLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()),
                         galacticSizeName);
