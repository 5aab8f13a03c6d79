// The layout check (engine/layoutcheck/LayoutCheck.h) over the combat layer's
// screens at the desktop, phone and tablet design sizes: the encounter
// preamble on each of its tabs and the ship combat screen at its first turn
// with each of its order grids and the flight-plan dialog,
// each opened by the combat router on a launched captain's game. Their texts
// must stay apart, inside the window and inside their boxes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCMenu.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteBatchNode.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/combat/KVCombatShip.h"
#include "engine/CCLabelBMFont.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVGameTypes.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "engine/layoutcheck/TapReach.h"
#include "tests/support/CommandRowInView.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/StageScreenshot.h"

namespace {

class CombatLayoutTest : public CombatStage, public ::testing::WithParamInterface<layoutcheck::DesignSize> {
protected:
    void SetUp() override {
        const layoutcheck::DesignSize& size = GetParam();
        ASSERT_NO_FATAL_FAILURE(openCombatGame(size.width, size.height, size.name));
    }

public:
    engine::CCNode* preambleOnTab(int tab, int captainType = 1) {
        setRandomSeed(21);
        addPending(1, -1, addEnemyShip(2, true), captainType, -1);
        pushRouter();
        auto* preamble = dynamic_cast<KVCombatShipPreamble*>(topScreen());
        if (preamble != nullptr && tab != 1) {
            preamble->onTabTapped(preamble->getTabMenu()->getChildByTag(tab));
            frames(3);
        }
        return preamble;
    }
    // The fight with our ship's small craft in its bay, its grid in a mode;
    // with flightPlans, the first craft's flight-plan dialog open.
    engine::CCNode* shipCombatGrid(int mode, bool flightPlans) {
        const int ship = map->getShipSprite()->getShip()->getId();
        const int pilotRow = committed(rowFormat("SELECT MIN(_id) FROM GameCharacter WHERE gameShipId = %d;", ship));
        const int pilot = committed(rowFormat("SELECT gameCharacterId FROM GameCharacter WHERE _id = %d;", pilotRow));
        changeSave(
            rowFormat("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
                      "ext2, ext3) VALUES (%d, 471, 1, -100, 0, 0, 0), (%d, 37, 1, -100, 0, 0, 0);"
                      "INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, "
                      "craftDamage, actionPoints, gameShipId, gameCharacterId, combatRange, craftMaintenance, "
                      "craftZoneId, craftSlot, craftSide, combatTalentId) VALUES (0, 1, 0, 20, 0, %d, %d, 5, 0, "
                      "0, 0, 0, 0), (0, 11, 0, 0, 0, %d, 0, 5, 0, 0, 0, 0, 0);",
                      pilotRow, pilotRow, ship, pilot, ship));
        map->getShipSprite()->setWorkingSpecialCompartments(1);
        map->getShipSprite()->setSmallCraft(map->getGameDb()->readGameSmallCrafts(ship));
        auto* fight = dynamic_cast<KVCombatShip*>(shipCombat());
        if (fight != nullptr) {
            fight->refreshTalentList();
            fight->setOrderMode(mode);
            if (flightPlans) {
                fight->placeOrder(0);
            }
            frames(2);
        }
        changeSave("DELETE FROM GameSmallCraft; DELETE FROM GameTalent WHERE talentUsedTurn = -100;");
        map->getShipSprite()->setSmallCraft(map->getGameDb()->readGameSmallCrafts(ship));
        return fight;
    }
    engine::CCNode* shipCombat() {
        setRandomSeed(21);
        addPending(1, 0, addEnemyShip(2, true), 1, -1);
        pushRouter();
        advance(1.0f);
        return dynamic_cast<KVCombatShip*>(topScreen());
    }
    // The fight with its first weapon ordered to fire, the order's count on
    // the weapons button; with send, the orders sent as End Turn sends
    // them, the fight's note of it showing.
    engine::CCNode* shipCombatFireOrdered(bool send) {
        auto* fight = dynamic_cast<KVCombatShip*>(shipCombat());
        if (fight != nullptr) {
            fight->placeOrder(0);
            frames(2);
            if (send) {
                fight->onEndTurn(nullptr);
                advance(0.3f);
            }
        }
        return fight;
    }
    // The fight with a star streak at its brightest rushing past our
    // captain's health line in the header, where a streak's run may start.
    engine::CCNode* shipCombatStreakOverHeader() {
        auto* fight = dynamic_cast<KVCombatShip*>(shipCombat());
        engine::CCLabelBMFont* health = fight != nullptr ? findLabel(fight, "86 HP") : nullptr;
        if (health == nullptr || fight->getStarsBatch() == nullptr) {
            ADD_FAILURE() << "no fight, health line or star streaks";
            return fight;
        }
        auto* star = static_cast<engine::CCSprite*>(fight->getStarsBatch()->getChildren()->objectAtIndex(0));
        star->stopAllActions();
        star->setOpacity(255);
        star->setPosition(worldCentre(health));
        frames(1);
        return fight;
    }
    // The fight's toast at its brightest: the log's key with nothing logged.
    engine::CCNode* shipCombatToast() {
        auto* fight = dynamic_cast<KVCombatShip*>(shipCombat());
        if (fight != nullptr) {
            map->getShipCombatLog()->removeAllObjects();
            fight->keyReleased(76);
            advance(0.5f);
        }
        return fight;
    }
    // The fight with the officers' first lesson playing.
    engine::CCNode* shipCombatAdvice() {
        auto* fight = dynamic_cast<KVCombatShip*>(shipCombat());
        if (fight != nullptr) {
            fight->onConsult(nullptr);
            advance(1.0f);
        }
        return fight;
    }
    // The fight with its combat log open over a few turns' lines.
    engine::CCNode* shipCombatLog() {
        auto* fight = dynamic_cast<KVCombatShip*>(shipCombat());
        if (fight != nullptr) {
            for (int i = 0; i < 30; ++i) {
                fight->addLogLine(
                    rowFormat("* Grey Talon fired Autocannon Battery %d and hit Vesta Corvette (%d vs "
                              "%d), and the line runs on to wrap inside the log's width",
                              i, i % 7, i % 5));
            }
            fight->showCombatLog();
            frames(2);
        }
        return fight;
    }
};

struct CombatScreen {
    const char* name;
    std::function<engine::CCNode*(CombatLayoutTest&)> build;
};

std::string combatSizeName(const ::testing::TestParamInfo<layoutcheck::DesignSize>& info) {
    return info.param.name;
}

}  // namespace

// The preamble's list shows whole orders at its top and at its end, where a
// result stands: none is cut in half by the list's edge.
TEST_P(CombatLayoutTest, NoPreambleOrderIsCutInHalfAtTheListsEdges) {
    auto* preamble = dynamic_cast<KVCombatShipPreamble*>(preambleOnTab(1));
    ASSERT_NE(preamble, nullptr);
    EXPECT_TRUE(commandRowsShowWholeOrNot(preamble)) << "at the top, at " << GetParam().name;
    const bool below = commandRowsOutgrowTheView(preamble);
    engine::CCNode* sign = preamble->getMoreBelowSign();
    EXPECT_EQ(sign != nullptr && sign->isVisible(), below)
        << "a sign says more orders lie below, at " << GetParam().name;
    preamble->revealLastRow();
    EXPECT_TRUE(commandRowsShowWholeOrNot(preamble)) << "at the end, at " << GetParam().name;
    EXPECT_FALSE(sign != nullptr && sign->isVisible()) << "nothing lies below the end, at " << GetParam().name;
}

TEST_P(CombatLayoutTest, ScreensKeepTheirTextsApart) {
    const std::vector<CombatScreen> screens = {
        {"Encounter preamble, orders", [](CombatLayoutTest& test) { return test.preambleOnTab(1); }},
        {"Encounter preamble, ship report", [](CombatLayoutTest& test) { return test.preambleOnTab(2); }},
        {"Encounter preamble, rumors and conflicts", [](CombatLayoutTest& test) { return test.preambleOnTab(3); }},
        // A pirate of another faction than the quadrant's: the Fight row's
        // longest text, over its corner note.
        {"Encounter preamble, a pirate's orders",
         [](CombatLayoutTest& test) { return test.preambleOnTab(1, KVCaptainTypePirate); }},
        {"Ship combat, first turn", [](CombatLayoutTest& test) { return test.shipCombat(); }},
        {"Ship combat, talents", [](CombatLayoutTest& test) { return test.shipCombatGrid(2, false); }},
        {"Ship combat, small craft", [](CombatLayoutTest& test) { return test.shipCombatGrid(3, false); }},
        {"Ship combat, flight plans", [](CombatLayoutTest& test) { return test.shipCombatGrid(3, true); }},
        {"Ship combat, a weapon ordered", [](CombatLayoutTest& test) { return test.shipCombatFireOrdered(false); }},
        {"Ship combat, orders sent", [](CombatLayoutTest& test) { return test.shipCombatFireOrdered(true); }},
        {"Ship combat, a star streak past the header",
         [](CombatLayoutTest& test) { return test.shipCombatStreakOverHeader(); }},
        {"Ship combat, combat log", [](CombatLayoutTest& test) { return test.shipCombatLog(); }},
        {"Ship combat, a toast", [](CombatLayoutTest& test) { return test.shipCombatToast(); }},
        {"Ship combat, officers advice", [](CombatLayoutTest& test) { return test.shipCombatAdvice(); }},
    };
    for (const CombatScreen& screen : screens) {
        engine::CCNode* root = screen.build(*this);
        ASSERT_NE(root, nullptr) << screen.name;
        const std::vector<std::string> faults = layoutcheck::layoutAndTapFaults(root, windowSize());
        EXPECT_TRUE(faults.empty()) << screen.name << " at " << GetParam().name << ":\n  "
                                    << ::testing::PrintToString(faults);
        const layoutcheck::DesignSize& design = GetParam();
        std::string file = screen.name;
        std::replace_if(
            file.begin(), file.end(), [](char c) { return c == ' ' || c == ',' || c == '\''; }, '_');
        const std::string shot = std::string(KELVARI_SCREENSHOT_DIR) + "/combat_" + file + "_" + design.name + ".png";
        EXPECT_TRUE(writeStageScreenshot(shot, static_cast<int>(design.width), static_cast<int>(design.height), [this] {
            frames(1);
        })) << shot;
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// An order's corner note "(Check Ship Report for comparison)" stands inside
// its row's frame clear of the frame's edge lines: it stood 2 points under
// the frame's top and 6 in from its right side, its letters on the lines.
TEST_P(CombatLayoutTest, AnOrdersCornerNoteStandsClearOfItsRowsFrameLines) {
    // The frame's line and a point of air each side.
    constexpr float kClear = 4;
    auto* preamble = dynamic_cast<KVCombatShipPreamble*>(preambleOnTab(1));
    ASSERT_NE(preamble, nullptr);
    engine::extension::CCTableView* table = preamble->getTableView();
    int notes = 0;
    for (unsigned int i = 0; i < preamble->numberOfCellsInTableView(table); ++i) {
        engine::CCNode* cell = table->cellAtIndex(i);
        if (cell == nullptr) continue;
        auto* note = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kKVCommandRowCornerTag));
        engine::CCNode* frame = cell->getChildByTag(kKWGTagRowBackground);
        if (note == nullptr || frame == nullptr || std::string(note->getString()).empty()) continue;
        ++notes;
        const engine::CCRect box = layoutcheck::worldBox(note);
        const engine::CCRect inside = layoutcheck::worldBox(frame);
        EXPECT_LE(box.getMaxY(), inside.getMaxY() - kClear) << "\"" << note->getString() << "\" at the top, row " << i;
        EXPECT_LE(box.getMaxX(), inside.getMaxX() - kClear)
            << "\"" << note->getString() << "\" at the right, row " << i;
    }
    EXPECT_GT(notes, 0) << "the Fight order carries its corner note";
}

// The captains' titles under the header's stat bars: the foot of a stat
// bar's frame runs through neither (the enemy captain's "name (Level,
// Hostility)" line stood across it).
TEST_P(CombatLayoutTest, TheStatBarsFootRunsThroughNoCaptainsTitle) {
    engine::CCNode* fight = shipCombat();
    ASSERT_NE(fight, nullptr);
    engine::CCLabelBMFont* title = nullptr;
    for (engine::CCLabelBMFont* label : shownDescendantsOf<engine::CCLabelBMFont>(fight)) {
        if (label->getTag() == 1101) title = label;  // the enemy captain's title
    }
    ASSERT_NE(title, nullptr);
    ASSERT_STRNE(title->getString(), "") << "the enemy's captain is named";
    const std::vector<std::string> faults = layoutcheck::frameEdgesThroughLabels(fight, fight, windowSize());
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// The ship selectors over both ships and the order grid's pager: every
// button whole inside the window, the selectors apart from each other.
TEST_P(CombatLayoutTest, TheShipSelectorsAndPagerLieInsideTheWindow) {
    auto* fight = dynamic_cast<KVCombatShip*>(shipCombat());
    ASSERT_NE(fight, nullptr);
    const engine::CCSize window = windowSize();
    auto worldBox = [](engine::CCNode* node) {
        const engine::CCRect box = node->boundingBox();
        const engine::CCPoint a = node->getParent()->convertToWorldSpace(box.origin);
        const engine::CCPoint b = node->getParent()->convertToWorldSpace(engine::CCPoint(box.getMaxX(), box.getMaxY()));
        return engine::CCRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    std::vector<engine::CCNode*> controls;
    engine::CCArray* children = fight->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        if (auto* menu = dynamic_cast<engine::CCMenu*>(children->objectAtIndex(i))) {
            for (int tag : {-1, 1}) {
                if (engine::CCNode* item = menu->getChildByTag(tag)) {
                    controls.push_back(item);
                }
            }
        }
    }
    ASSERT_EQ(controls.size(), 2u) << "two ship selectors";
    EXPECT_FALSE(worldBox(controls[0]).intersectsRect(worldBox(controls[1])));
    engine::CCNode* pager = fight->getBoardLayer()->getChildByTag(kCombatPagerTag);
    ASSERT_NE(pager, nullptr);
    ASSERT_EQ(pager->getChildrenCount(), 2u) << "Page Up and Page Down";
    for (unsigned int i = 0; i < 2; ++i) {
        controls.push_back(static_cast<engine::CCNode*>(pager->getChildren()->objectAtIndex(i)));
    }
    for (engine::CCNode* control : controls) {
        const engine::CCRect box = worldBox(control);
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMinY() >= 0 && box.getMaxX() <= window.width &&
                    box.getMaxY() <= window.height)
            << "control tag " << control->getTag() << " at (" << box.getMinX() << ", " << box.getMinY() << ", "
            << box.getMaxX() << ", " << box.getMaxY() << ")";
    }
}

// The ships' frames stand in the middle of the starfield between the
// footer and the status panels, so that no wide band of empty stars lies
// over them; where that room is short, they stand as high as the far row
// of craft over them lets them.
TEST_P(CombatLayoutTest, TheShipsStandInTheMiddleOfTheirRoom) {
    auto* fight = dynamic_cast<KVCombatShip*>(shipCombat());
    ASSERT_NE(fight, nullptr);
    std::vector<engine::CCRect> frames;
    for (engine::CCSprite* sprite : childrenOf<engine::CCSprite>(fight)) {
        if (spriteShowsFrame(sprite, "ui_combat_grid2.png") || spriteShowsFrame(sprite, "ui_combat_grid2_e.png")) {
            frames.push_back(layoutcheck::worldBox(sprite));
        }
    }
    ASSERT_EQ(frames.size(), 2u) << "a frame on each side";
    float panelsFoot = windowSize().height;
    for (const layoutcheck::PlacedLabel& label : layoutcheck::placedLabels(fight->getOurStatusPanel(), windowSize())) {
        panelsFoot = std::min(panelsFoot, label.box.getMinY());
    }
    const float footerTop = 175;
    const float above = panelsFoot - frames[0].getMaxY();
    const float below = frames[0].getMinY() - footerTop;
    const float craftRow = fight->craftSlotPosition(5, -1).y;
    EXPECT_TRUE(std::abs(above - below) <= 60 || panelsFoot - craftRow <= 60)
        << "empty stars " << above << " high over the frames, " << below << " under them; the far craft row at "
        << craftRow << ", the status panels' foot at " << panelsFoot;
}

INSTANTIATE_TEST_SUITE_P(Sizes, CombatLayoutTest, ::testing::ValuesIn(layoutcheck::designSizes()), combatSizeName);
