// The ship fight's displays on a launched captain's game: both status
// panels at the turn's start against a table (with speed at long range and
// the engine's health or its absence), the enemy crew's morale as the fight
// plays it from the first panel on, the enemy title, the reactor and
// order-count labels, the one toast shown at a time, and the speed key,
// whose choice is stored in the core database and changes the fight's pace.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "db/KVXCoreDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "game/advice/KVBarkBox.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVShipCombatAction.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEOptionModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipWeaponModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spTrackEntry.h"
#include "rules/GameValues.h"
#include "ui/widgets/KWGTextWriterWidget.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/base/KVLayer.h"
#include "models/RowText.h"

namespace {

constexpr int kStatusText = 7200;

class ShipCombatPanelsTest : public ShipFightStage {
protected:
    KVCombatShip* startFight(int range) {
        if (buildFight(-1) == nullptr) {
            return nullptr;
        }
        map->applyOptions();
        delegate.getCombatPending()->setCombatRange(range);
        return runUntil(KVShipActionStartTurn) ? fight : nullptr;
    }
    // The lines of a status panel in entry order.
    static std::vector<std::string> panelLines(engine::CCNode* panel) {
        std::vector<std::string> lines;
        engine::CCArray* entries = panel->getChildren();
        for (unsigned int i = 0; entries != nullptr && i < entries->count(); ++i) {
            auto* entry = static_cast<engine::CCNode*>(entries->objectAtIndex(i));
            engine::CCArray* parts = entry->getChildren();
            for (unsigned int j = 0; parts != nullptr && j < parts->count(); ++j) {
                if (auto* text = dynamic_cast<engine::CCLabelBMFont*>(parts->objectAtIndex(j))) {
                    lines.push_back(text->getString());
                }
            }
        }
        return lines;
    }
    static std::string labelText(engine::CCNode* parent, int tag) {
        auto* text = dynamic_cast<engine::CCLabelBMFont*>(parent != nullptr ? parent->getChildByTag(tag) : nullptr);
        return text != nullptr ? text->getString() : "<none>";
    }
    int storedSpeedOption() {
        engine::CCDictionary* options = engine::CCDictionary::create();
        map->getCoreDb()->readOptions(0, options);
        auto* row = dynamic_cast<KVEOptionModel*>(options->objectForIntKey(20));
        return row != nullptr ? row->getOptionValue() : -1;
    }
};

struct PanelCase {
    int range;
    int engineDamage;  // of the enemy's engine compartment; -1 takes it out
    std::vector<std::string> ours;
    std::vector<std::string> enemy;
};

TEST_F(ShipCombatPanelsTest, StatusPanelsShowTheTurnStartValues) {
    setArmorShieldCaps(30, 75, 25, 60);
    // The enemy's crew shares our members' rows, which the fight's first
    // showing makes whole: both crews start the turn at their most morale.
    const PanelCase cases[] = {
        {3,
         0,
         {"320/320 Hull", "106 Avg Morale", "19% Armor", "5% Shield", "Engine 100%", "7 Agility"},
         {"320/320 Hull", "106 Avg Morale", "19% Armor", "5% Shield", "Engine 100%", "7 Agility"}},
        {4,
         100,
         {"320/320 Hull", "106 Avg Morale", "19% Armor", "5% Shield", "Engine 100%", "6 Speed"},
         {"320/320 Hull", "106 Avg Morale", "19% Armor", "5% Shield", "Engine 0%", "6 Speed"}},
        {5,
         -1,
         {"320/320 Hull", "106 Avg Morale", "19% Armor", "5% Shield", "Engine 100%", "6 Speed"},
         {"320/320 Hull", "106 Avg Morale", "19% Armor", "5% Shield", "Dead Engine", "6 Speed"}},
    };
    ASSERT_NE(startFight(3), nullptr);
    KVMapShipSprite* enemy = fight->getEnemyShip();
    for (const PanelCase& c : cases) {
        delegate.getCombatPending()->setCombatRange(c.range);
        KVEShipDeckCompartmentModel* engine = KVCombatShip::engineCompartment(enemy);
        ASSERT_NE(engine, nullptr);
        if (c.engineDamage >= 0) {
            engine->setComponentDamage(c.engineDamage);
        } else {
            enemy->getCompartments()->removeObject(engine);
        }
        fight->refreshStatusPanels();
        EXPECT_EQ(panelLines(fight->getOurStatusPanel()), c.ours) << "range " << c.range;
        EXPECT_EQ(panelLines(fight->getEnemyStatusPanel()), c.enemy) << "range " << c.range;
    }
    // Every entry but a dead engine explains itself, and a rebuild drops
    // the old hovers with their panel.
    std::vector<engine::CCNode*> hulls;
    fight->getHoverLayer()->collectCaptioned("Ship Hull (Current/Max)", hulls);
    EXPECT_EQ(hulls.size(), 2u);
    std::vector<engine::CCNode*> engines;
    fight->getHoverLayer()->collectCaptioned("Engine Health", engines);
    EXPECT_EQ(engines.size(), 1u);
    setArmorShieldCaps(0, 0, 0, 0);
}

// The enemy crew's morale stored before the fight is not the one it fights
// with: the first showing makes every member whole, and each turn's start
// reads what the wounds left. The panel shows the figure the rules read.
class EnemyMoralePanelTest : public ShipCombatPanelsTest {
protected:
    void prepareEnemy(int shipId) override { setCrewSpirit(shipId, 250); }
    void setCrewSpirit(int shipId, int spirit) {
        changeSave(
            rowFormat("UPDATE Character SET spirit = %d WHERE _id IN "
                      "(SELECT gameCharacterId FROM GameCharacter WHERE gameShipId = %d);",
                      spirit, shipId));
    }
    std::string enemyMoraleLine() {
        const std::vector<std::string> lines = panelLines(fight->getEnemyStatusPanel());
        return lines.size() > 1 ? lines[1] : "<none>";
    }
};

TEST_F(EnemyMoralePanelTest, ThePanelShowsTheMoraleTheFightPlaysBy) {
    ASSERT_NE(startFight(3), nullptr);
    KWGGameDb* gameDb = map->getGameDb();
    const int healed = gameDb->averageCrewSpirit(enemyShipId);
    ASSERT_LT(healed, 250);
    EXPECT_EQ(enemyMoraleLine(), rowFormat("%d Avg Morale", healed)) << "the first panel";
    EXPECT_EQ(fight->getEnemyShip()->getAverageSpirit(), healed);
    // Wounds lowered the crew's morale in the save: the next turn plays and
    // shows what is left.
    setCrewSpirit(enemyShipId, 33);
    KVShipCombatAction start = KVShipCombatAction::make(KVShipActionStartTurn, kShipActionTurnStartPriority);
    start.value1 = 0;
    fight->dispatchAction(start);
    EXPECT_EQ(enemyMoraleLine(), "33 Avg Morale") << "the next turn's panel";
    EXPECT_EQ(fight->getEnemyShip()->getAverageSpirit(), 33);
}

TEST_F(ShipCombatPanelsTest, TheEnemyTitleNamesItsCaptain) {
    hostility = 3;
    ASSERT_NE(startFight(3), nullptr);
    KVEGameCharacterModel* captain = fight->getEnemyShip()->getCaptain();
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(labelText(fight->getBoardLayer(), 1101),
              rowFormat("%s (Level %d, 3 Hostility)", captain->getDisplayName().c_str(), captain->getLevel()));
}

TEST_F(ShipCombatPanelsTest, ReactorLabelsCountPointsAndFireOrders) {
    ASSERT_NE(startFight(3), nullptr);
    KVMapShipSprite* ours = fight->getOurShip();
    KVMapShipSprite* enemy = fight->getEnemyShip();
    ours->setActionPoints(4);
    enemy->setActionPoints(2);
    fight->refreshReactorLabels();
    const int ourMost = ours->getEngine()->getActionPoints();
    const int theirMost = enemy->getEngine()->getActionPoints();
    EXPECT_EQ(labelText(fight->getBoardLayer(), kCombatOurReactorTag),
              rowFormat("%s with 4/%d Reactor Pts", ours->getShip()->getDisplayName().c_str(), ourMost));
    EXPECT_EQ(labelText(fight->getBoardLayer(), kCombatEnemyReactorTag),
              rowFormat("%s with 2/%d Reactor Pts", enemy->getShip()->getDisplayName().c_str(), theirMost));
    EXPECT_EQ(fight->getOrderCountText(), "");
    // Every weapon at the range of its best band, ordered by its key.
    ours->setActionPoints(40);
    engine::CCArray* weapons = fight->orderItems(1);
    const int count = static_cast<int>(std::min(weapons->count(), 3u));
    ASSERT_GE(count, 1);
    for (int i = 0; i < count; ++i) {
        auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i));
        delegate.getCombatPending()->setCombatRange(weapon->getRange());
        fight->keyReleased(49 + i);
    }
    ASSERT_EQ(fight->getOrdersGiven(), count);
    EXPECT_EQ(fight->getOrderCountText(), rowFormat("(%d)", count));
}

TEST_F(ShipCombatPanelsTest, ASecondToastReplacesTheFirst) {
    ASSERT_NE(startFight(3), nullptr);
    fight->showCombatToast("FIRST TITLE", "first text");
    fight->showCombatToast("SECOND TITLE", "second text");
    int titles = 0;
    engine::CCArray* children = fight->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i) {
        titles += static_cast<engine::CCNode*>(children->objectAtIndex(i))->getTag() == 21000 ? 1 : 0;
    }
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(labelText(fight, 21000), "SECOND TITLE");
    EXPECT_EQ(labelText(fight, 21001), "second text");
}

// The speed key flips the stored option both ways and the map's pace with it.
TEST_F(ShipCombatPanelsTest, TheSpeedKeyStoresFastCombat) {
    ASSERT_NE(startFight(3), nullptr);
    const bool startsFast = map->isShipCombatFast();
    const struct {
        int stored;
        bool fast;
        const char* title;
    } presses[] = {{startsFast ? 0 : 1, !startsFast, startsFast ? "Normal Speed Combat" : "Fast Speed Combat"},
                   {startsFast ? 1 : 0, startsFast, startsFast ? "Fast Speed Combat" : "Normal Speed Combat"}};
    for (const auto& press : presses) {
        fight->keyReleased(70);
        EXPECT_EQ(storedSpeedOption(), press.stored);
        EXPECT_EQ(map->isShipCombatFast(), press.fast);
        EXPECT_EQ(labelText(fight, 21000), press.title);
    }
    // While an action holds the screen the key is lost.
    fight->setBusy(true);
    fight->keyReleased(70);
    EXPECT_EQ(map->isShipCombatFast(), startsFast);
}

// The back key waits, as every key does, until the turn's actions are done.
TEST_F(ShipCombatPanelsTest, TheBackKeyWaitsForTheTurnsActions) {
    ASSERT_NE(startFight(3), nullptr);
    fight->keyReleased(13);  // End Turn with nothing ordered asks first
    ASSERT_NE(fight->getDialogNode(), nullptr);
    fight->setBusy(true);
    fight->keyBackClicked();
    EXPECT_NE(fight->getDialogNode(), nullptr);
    fight->setBusy(false);
    fight->keyBackClicked();
    EXPECT_EQ(fight->getDialogNode(), nullptr);
}

// The turn writer types the turn and the range display stands on the range.
TEST_F(ShipCombatPanelsTest, TheTurnLabelShowsTheTurnAndTheRange) {
    ASSERT_NE(startFight(4), nullptr);
    auto* range = dynamic_cast<spine::SkeletonAnimation*>(fight->getChildByTag(20000));
    ASSERT_NE(range, nullptr);
    for (int shown : {4, 2, 5}) {
        delegate.getCombatPending()->setCombatRange(shown);
        delegate.getCombatPending()->setCombatTurn(shown);
        fight->updateTurnLabel();
        ASSERT_NE(range->getCurrent(0), nullptr);
        EXPECT_EQ(range->getCurrent(0)->animation->getName(), rowFormat("R%d", shown));
        EXPECT_EQ(fight->getTurnWriter()->getText(), rowFormat("Turn %d", shown + 1));
    }
}

// The log opens by its key over the fight's lines, scrolls 25 points a
// scroll key between its ends, and the back key closes it.
TEST_F(ShipCombatPanelsTest, TheCombatLogOpensScrollsAndClosesByKeys) {
    ASSERT_NE(startFight(3), nullptr);
    map->getShipCombatLog()->removeAllObjects();
    fight->keyReleased(76);
    EXPECT_FALSE(fight->isCombatLogOpen()) << "an empty log opens nothing";
    for (int i = 0; i < 60; ++i) {
        fight->addLogLine(rowFormat("* line %d of the fight", i));
    }
    fight->keyReleased(76);
    ASSERT_TRUE(fight->isCombatLogOpen());
    CCScrollViewHover* view = fight->getScrollView();
    ASSERT_NE(view, nullptr);
    const float top = view->minContainerOffset().y;
    ASSERT_LT(top, -50) << "sixty lines overflow the view";
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top) << "the log opens on its first lines";
    const struct {
        int key;
        float offset;
    } presses[] = {{287, top}, {288, top + 25}, {288, top + 50}, {287, top + 25}};
    for (const auto& press : presses) {
        fight->keyReleased(press.key);
        EXPECT_FLOAT_EQ(view->getContentOffset().y, press.offset) << "key " << press.key;
    }
    for (int i = 0; i < 200; ++i) {
        fight->keyReleased(288);
    }
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0) << "the last lines are the bottom end";
    const int page = fight->getOrderPage();
    fight->keyBackClicked();
    EXPECT_FALSE(fight->isCombatLogOpen());
    EXPECT_EQ(fight->getScrollView(), nullptr);
    EXPECT_EQ(fight->getBoardLayer()->getChildByTag(5011), nullptr);
    EXPECT_EQ(fight->getOrderPage(), page) << "the log's scrolling left the grid alone";
}

// While End Turn's "Take No Action?" question is open, the fight's keys
// wait for its answer: the log's key opens no log under the question.
TEST_F(ShipCombatPanelsTest, TheFightsKeysWaitForAnOpenQuestion) {
    ASSERT_NE(startFight(3), nullptr);
    fight->addLogLine("* a line of the fight");
    fight->onEndTurn(nullptr);
    ASSERT_NE(fight->getDialogId(), 0) << "nothing ordered: End Turn asks first";
    fight->keyReleased(76);
    EXPECT_FALSE(fight->isCombatLogOpen());
    fight->keyBackClicked();
    ASSERT_EQ(fight->getDialogId(), 0) << "Escape answers the question";
    fight->keyReleased(76);
    EXPECT_TRUE(fight->isCombatLogOpen());
}

// The open log lies over the orders: End Turn's key asks nothing over it
// (its question stood drawn over the log), the log's key closes it, and the
// orders' keys answer again.
TEST_F(ShipCombatPanelsTest, TheOpenLogHoldsTheOrdersKeysAndItsKeyClosesIt) {
    ASSERT_NE(startFight(3), nullptr);
    fight->addLogLine("* a line of the fight");
    fight->keyReleased(76);
    ASSERT_TRUE(fight->isCombatLogOpen());
    fight->keyReleased(13);
    EXPECT_EQ(fight->getDialogId(), 0) << "End Turn's key asked its question over the log";
    EXPECT_TRUE(fight->isCombatLogOpen());
    fight->keyReleased(76);
    EXPECT_FALSE(fight->isCombatLogOpen()) << "the log's key closes the open log";
    fight->keyReleased(13);
    EXPECT_NE(fight->getDialogId(), 0) << "with the log closed End Turn asks first";
}

// Each consult plays the officers' next lesson in the advice box and opens
// the order tab it speaks of; Escape closes the box and nothing else. Once
// all six are taught a consult shows nothing.
TEST_F(ShipCombatPanelsTest, ConsultOfficersTeachesTheNextLessonOnItsTab) {
    ASSERT_NE(startFight(3), nullptr);
    KVBarkBox* box = fight->getConsultBox();
    ASSERT_NE(box, nullptr);
    fight->showTalentsPanel(nullptr);
    // Turns, victory and range keep the tab; weapons, talents and craft
    // open their own.
    const int modes[] = {2, 2, 2, 1, 2, 3};
    for (int lesson = 0; lesson < 6; ++lesson) {
        fight->onConsult(nullptr);
        EXPECT_TRUE(box->isOpen()) << "lesson " << lesson + 1;
        EXPECT_EQ(box->getTopic(), kKVAdviceTopicShipCombat);
        EXPECT_EQ(fight->getOrderMode(), modes[lesson]) << "lesson " << lesson + 1;
        fight->keyBackClicked();
        EXPECT_FALSE(box->isOpen()) << "lesson " << lesson + 1;
        EXPECT_EQ(fight->getChildByTag(kKVToastTag), nullptr) << "Escape only closed the advice";
    }
    fight->onConsult(nullptr);
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(fight->getChildByTag(kKVToastTag), nullptr);
}

}  // namespace
