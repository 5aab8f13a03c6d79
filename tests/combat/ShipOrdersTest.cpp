// The orders of a ship fight on a launched captain's game: range and
// boarding orders with their costs and refunds, by button and by key; every
// order of the grid placed by a tap and by its key; the enemy's plan; the
// range and boarding resolution; the boarding party; and a seeded fight
// with small craft that ends in a boarding, played against a table.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "tests/support/combat/FightRows.h"
#include "SeededCraftFight.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"
#include "ui/lists/KVEGridView.h"
#include "game/combat/KVFightCraft.h"

namespace {

class ShipOrdersTest : public ShipFightStage {
protected:
    int ourShipId() { return map->getShipSprite()->getShip()->getId(); }
    // Our crew members' rows: (row id, crew member id), by row id.
    std::vector<std::pair<int, int>> crewIds(int shipId) {
        return shipCrewIds([this](const std::string& sql) { return committed(sql); }, shipId);
    }
    void giveTalent(int memberRowId, int talentType, int level) {
        giveFightTalent([this](const std::string& sql) { changeSave(sql); }, memberRowId, talentType, level);
    }
    // A craft of a kind in a ship's hangar (or out, at a slot) with a pilot.
    void addCraft(int shipId, int craftType, int pilot, bool launched, int slot, int side) {
        addFightCraft([this](const std::string& sql) { changeSave(sql); }, shipId, craftType, pilot, launched, slot,
                      side);
    }
    void readOurCraft() { ::readOurCraft(map.get()); }
    // The crew dictionary of a ship held at n members (extra keys name the
    // captain again; only the count matters to the rules).
    void holdCrewAt(KVMapShipSprite* ship, unsigned int n) {
        engine::CCDictionary* crew = ship->getCrew();
        auto* any = static_cast<KVEGameCharacterModel*>(crew->randomObject());
        for (int key = 900000; crew->count() < n; ++key) {
            crew->setObjectForIntKey(any, key);
        }
        std::vector<int> keys;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(crew, element) {
            keys.push_back(static_cast<int>(element->getIntKey()));
        }
        for (size_t i = n; i < keys.size(); ++i) {
            crew->removeObjectForIntKey(keys[i]);
        }
    }
    void doubleCrew(int shipId) {
        doubleShipCrew([this](const std::string& sql) { changeSave(sql); }, shipId);
    }
    KVCombatShip* startTurn(int range) {
        if (buildFight(-1) == nullptr || !runUntil(KVShipActionStartTurn)) {
            return nullptr;
        }
        delegate.getCombatPending()->setCombatRange(range);
        fight->refreshTalentList();
        fight->setOrderMode(1);
        fight->getOurShip()->setActionPoints(40);
        return fight;
    }
    int cost() { return fight->getOurShip()->getEngine()->getMoveCost(); }
    int points() { return fight->getOurShip()->getActionPoints(); }
    KVShipTurnOrders& ours() { return fight->ordersOf(fight->getOurShip()); }
    KVShipTurnOrders& theirs() { return fight->ordersOf(fight->getEnemyShip()); }
};

// ---- Range and boarding orders

struct RangeOrderCase {
    int range;
    const char* orders;  // A advance, R retreat, B board, M the cancel button
    unsigned int crew;   // 0 = as launched
    int move;
    int board;
    int costsSpent;
};

TEST_F(ShipOrdersTest, RangeOrdersRefundTheOrderTheyReplace) {
    const RangeOrderCase cases[] = {
        {3, "A", 0, -1, 0, 1}, {3, "AR", 0, 1, 0, 1}, {3, "AM", 0, 0, 0, 0}, {5, "R", 0, 1, 0, 1},
        {1, "RB", 7, 0, 0, 0}, {1, "RB", 8, 0, 1, 1}, {1, "BM", 8, 0, 0, 0},
    };
    ASSERT_NE(startTurn(3), nullptr);
    for (const RangeOrderCase& c : cases) {
        delegate.getCombatPending()->setCombatRange(c.range);
        ours() = KVShipTurnOrders();
        fight->getOurShip()->setActionPoints(40);
        if (c.crew > 0) {
            holdCrewAt(fight->getOurShip(), c.crew);
        }
        for (const char* order = c.orders; *order != '\0'; ++order) {
            switch (*order) {
            case 'A':
                fight->orderAdvance(nullptr);
                break;
            case 'R':
                fight->orderRetreat(nullptr);
                break;
            case 'B':
                fight->orderBoard(nullptr);
                break;
            default:
                fight->orderMaintainRange(nullptr);
                break;
            }
        }
        EXPECT_EQ(ours().rangeMove, c.move) << c.orders << " at range " << c.range;
        EXPECT_EQ(ours().boardingOrder, c.board) << c.orders << " at range " << c.range;
        EXPECT_EQ(points(), 40 - c.costsSpent * cost()) << c.orders << " at range " << c.range;
    }
}

TEST_F(ShipOrdersTest, AnOrderWithoutThePointsKeepsTheRefund) {
    ASSERT_NE(startTurn(3), nullptr);
    fight->getOurShip()->setActionPoints(cost());
    fight->orderAdvance(nullptr);
    EXPECT_EQ(points(), 0);
    fight->getOurShip()->setActionPoints(-cost());  // spent elsewhere meanwhile
    fight->orderRetreat(nullptr);
    EXPECT_EQ(ours().rangeMove, 0);
    EXPECT_EQ(points(), 0);
}

TEST_F(ShipOrdersTest, RetreatDropsAPursuitTalentAdvanceKeepsIt) {
    ASSERT_NE(startTurn(3), nullptr);
    KVETalentModel* pursuit = KVETalentModel::create();
    pursuit->setTalentType(44);
    fight->setChosenTalent(fight->getOurShip(), pursuit);
    fight->orderAdvance(nullptr);
    EXPECT_EQ(fight->getChosenTalent(fight->getOurShip()), pursuit);
    fight->orderRetreat(nullptr);
    EXPECT_EQ(fight->getChosenTalent(fight->getOurShip()), nullptr);
}

struct RangeKeyCase {
    int range;
    int key;
    int presses;
    int move;
    int board;
};

TEST_F(ShipOrdersTest, TheRangeKeysGiveAndCancelTheButtonsOrders) {
    const RangeKeyCase cases[] = {
        {3, 65, 1, -1, 0}, {3, 65, 2, 0, 0}, {1, 65, 1, 0, 1}, {1, 65, 2, 0, 0},
        {5, 75, 1, 1, 0},  {5, 75, 2, 0, 0}, {2, 75, 1, 1, 0},
    };
    ASSERT_NE(startTurn(3), nullptr);
    holdCrewAt(fight->getOurShip(), 9);
    for (const RangeKeyCase& c : cases) {
        delegate.getCombatPending()->setCombatRange(c.range);
        ours() = KVShipTurnOrders();
        fight->getOurShip()->setActionPoints(40);
        for (int i = 0; i < c.presses; ++i) {
            fight->keyReleased(c.key);
        }
        EXPECT_EQ(ours().rangeMove, c.move) << "key " << c.key << " x" << c.presses << " at " << c.range;
        EXPECT_EQ(ours().boardingOrder, c.board) << "key " << c.key << " x" << c.presses << " at " << c.range;
    }
}

// ---- The order grids

TEST_F(ShipOrdersTest, EveryWeaponOrderIsPlacedByATapAndByItsKey) {
    ASSERT_NE(startTurn(3), nullptr);
    engine::CCArray* weapons = fight->orderItems(1);
    ASSERT_NE(weapons, nullptr);
    ASSERT_GE(weapons->count(), 1u);
    for (unsigned int i = 0; i < weapons->count() && i < 10; ++i) {
        auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i));
        if (weapon->getComponentDamage() >= 60) {
            continue;
        }
        delegate.getCombatPending()->setCombatRange(weapon->getRange());
        const int before = points();
        fight->itemTouched(fight->getOrderGrid(), nullptr, static_cast<int>(i));
        EXPECT_TRUE(weapon->getFired()) << "tap on weapon " << i;
        EXPECT_EQ(points(), before - weapon->getAp());
        fight->itemTouched(fight->getOrderGrid(), nullptr, static_cast<int>(i));
        EXPECT_FALSE(weapon->getFired()) << "second tap cancels weapon " << i;
        EXPECT_EQ(points(), before);
        fight->keyReleased(i == 9 ? 48 : 49 + static_cast<int>(i));
        EXPECT_TRUE(weapon->getFired()) << "key on weapon " << i;
        EXPECT_EQ(fight->getPlayerFireOrders().back().weapon, weapon);
    }
    EXPECT_EQ(static_cast<int>(fight->getPlayerFireOrders().size()), fight->getOrdersGiven());
}

TEST_F(ShipOrdersTest, AWeaponOutOfItsBandIsRefusedWithItsBand) {
    ASSERT_NE(startTurn(3), nullptr);
    engine::CCArray* weapons = fight->orderItems(1);
    ASSERT_GE(weapons->count(), 1u);
    auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(0));
    delegate.getCombatPending()->setCombatRange(weapon->getRange() <= 2 ? 5 : 1);
    fight->itemTouched(fight->getOrderGrid(), nullptr, 0);
    EXPECT_FALSE(weapon->getFired());
    EXPECT_TRUE(fight->getPlayerFireOrders().empty());
}

TEST_F(ShipOrdersTest, EveryTalentOrderIsPlacedByATapAndByItsKey) {
    const std::vector<std::pair<int, int>> crew = crewIds(ourShipId());
    ASSERT_GE(crew.size(), 2u);
    giveTalent(crew[0].first, 37, 1);
    giveTalent(crew[1].first, 37, 1);  // a second holder of the same talent
    giveTalent(crew[0].first, 507, 1);
    ASSERT_NE(startTurn(3), nullptr);
    fight->setOrderMode(2);
    engine::CCArray* talents = fight->getTalentList();
    std::set<int> types;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        EXPECT_TRUE(types.insert(talent->getTalentType()).second) << "one entry per talent type";
        if (i > 0) {
            EXPECT_FALSE(
                KVCombatShip::compareTalents(talent, static_cast<KVETalentModel*>(talents->objectAtIndex(i - 1)), 3))
                << "sorted at " << i;
        }
        if (talent->getTalentType() == 37) {
            EXPECT_EQ(talent->getStackCount(),
                      committed(rowFormat("SELECT COUNT(*) FROM GameTalent t INNER JOIN GameCharacter c ON "
                                          "t.gameCharacterId = c._id WHERE c.gameShipId = %d AND t.talentType = 37;",
                                          ourShipId())));
        }
    }
    EXPECT_EQ(types.count(37), 1u);
    EXPECT_EQ(types.count(507), 1u);
    for (unsigned int i = 0; i < talents->count() && i < 10; ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getUseMinPos() > 3 || talent->getUseMaxPos() < 3 ||
            (talent->getTargetType() != "SELF_SHIP" && talent->getTargetType() != "ENEMY_SHIP")) {
            continue;  // refused here for reasons of its own
        }
        fight->itemTouched(fight->getOrderGrid(), nullptr, static_cast<int>(i));
        EXPECT_EQ(fight->getChosenTalent(fight->getOurShip()), talent) << "tap on talent " << i;
        fight->itemTouched(fight->getOrderGrid(), nullptr, static_cast<int>(i));
        EXPECT_EQ(fight->getChosenTalent(fight->getOurShip()), nullptr) << "second tap takes it back";
        fight->keyReleased(49 + static_cast<int>(i));
        EXPECT_EQ(fight->getChosenTalent(fight->getOurShip()), talent) << "key on talent " << i;
        fight->keyReleased(49 + static_cast<int>(i));
    }
}

TEST_F(ShipOrdersTest, ATalentOutOfRangeIsHighlightedNotChosen) {
    const std::vector<std::pair<int, int>> crew = crewIds(ourShipId());
    giveTalent(crew[0].first, 37, 1);  // ranges 0 to 3
    ASSERT_NE(startTurn(5), nullptr);
    fight->setOrderMode(2);
    engine::CCArray* talents = fight->getTalentList();
    int index = -1;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        index = static_cast<KVETalentModel*>(talents->objectAtIndex(i))->getTalentType() == 37 ? static_cast<int>(i)
                                                                                               : index;
    }
    ASSERT_GE(index, 0);
    fight->itemTouched(fight->getOrderGrid(), nullptr, index);
    EXPECT_EQ(fight->getSelectedTalent(), index);
    EXPECT_EQ(fight->getChosenTalent(fight->getOurShip()), nullptr);
}

TEST_F(ShipOrdersTest, ACraftLaunchIsPlacedByATapAndItsFlightPlan) {
    const std::vector<std::pair<int, int>> crew = crewIds(ourShipId());
    giveTalent(crew[0].first, 471, 1);  // the Dogfight plan, for an interdictor
    addCraft(ourShipId(), kInterdictor, crew[0].second, false, 0, 0);
    readOurCraft();
    ASSERT_NE(startTurn(3), nullptr);
    fight->setOrderMode(3);
    auto* craft = static_cast<KVEGameSmallCraftModel*>(fight->orderItems(3)->objectAtIndex(0));
    fight->keyReleased(49);
    EXPECT_EQ(fight->getSelectedCraftSlot(), -1) << "the number keys give no launch order";
    fight->itemTouched(fight->getOrderGrid(), nullptr, 0);
    ASSERT_EQ(fight->getSelectedCraftSlot(), 0);
    engine::CCArray* plans = map->getGameDb()->readSingleGameCharacterTalentsByAction(0, crew[0].first, 113);
    ASSERT_EQ(plans->count(), 1u);
    auto* plan = static_cast<KVETalentModel*>(plans->objectAtIndex(0));
    engine::CCMenuItemSprite* button = engine::CCMenuItemSprite::createWithTwoImages(
        engine::CCSprite::create(), engine::CCSprite::create(), nullptr, nullptr);
    button->setUserObject(plan);
    fight->confirmLaunch(button);
    EXPECT_TRUE(craft->getLaunching());
    EXPECT_EQ(craft->getCombatTalentId(), plan->getGameTalentId());
    EXPECT_EQ(points(), 38);
    fight->itemTouched(fight->getOrderGrid(), nullptr, 0);
    EXPECT_FALSE(craft->getLaunching()) << "a second tap cancels the launch";
    EXPECT_EQ(points(), 40);
}

// Four craft out is the most a carrier flies, however many got out.
TEST_F(ShipOrdersTest, NoLaunchWhileFourOrMoreCraftFly) {
    const std::vector<std::pair<int, int>> crew = crewIds(ourShipId());
    giveTalent(crew[0].first, 471, 1);
    for (int slot = 1; slot <= 5; ++slot) {
        addCraft(ourShipId(), kInterdictor, crew[0].second, true, slot, -1);
    }
    addCraft(ourShipId(), kInterdictor, crew[0].second, false, 0, 0);
    readOurCraft();
    ASSERT_NE(startTurn(3), nullptr);
    fight->setOrderMode(3);
    engine::CCArray* crafts = fight->orderItems(3);
    int hangar = -1;
    for (unsigned int i = 0; i < crafts->count(); ++i) {
        if (static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i))->getCraftLaunched() == 0) {
            hangar = static_cast<int>(i);
        }
    }
    ASSERT_GE(hangar, 0);
    fight->itemTouched(fight->getOrderGrid(), nullptr, hangar);
    EXPECT_EQ(fight->getSelectedCraftSlot(), -1);
    EXPECT_FALSE(static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(hangar))->getLaunching());
}

// ---- The enemy's plan

struct PlanCase {
    int aiType;
    int hostility;
    int range;
    int move;
    bool fires;
};

TEST_F(ShipOrdersTest, TheEnemyPlansByItsHostilityAndItsKind) {
    const PlanCase cases[] = {
        {1, -1, 3, 1, false},  // not hostile: withdraws, never fires
        {1, 0, 1, 1, false},
        {5, -4, 5, 1, true},  // a fleeing kind retreats every round
        {5, -4, 2, 1, true},
    };
    ASSERT_NE(startTurn(3), nullptr);
    for (const PlanCase& c : cases) {
        KVEGameCombatPendingModel* row = delegate.getCombatPending();
        row->setAiType(c.aiType);
        row->setHostilityIndex(c.hostility);
        row->setCombatRange(c.range);
        theirs() = KVShipTurnOrders();
        fight->getQueues().clear();
        fight->getEnemyShip()->setActionPoints(40);
        fight->planEnemyTurn();
        EXPECT_EQ(theirs().rangeMove, c.move) << "ai " << c.aiType << " hostility " << c.hostility;
        if (!c.fires) {
            EXPECT_TRUE(fight->getEnemyFireOrders().empty()) << "ai " << c.aiType << " hostility " << c.hostility;
        }
        KVShipCombatAction next;
        ASSERT_TRUE(fight->getQueues().popAction(next));
        EXPECT_EQ(next.type, KVShipActionBeginOrders);
    }
}

// ---- Range resolution

TEST_F(ShipOrdersTest, AnOpposedRollChangesTheRangeOnlyOnSuccess) {
    ASSERT_NE(startTurn(3), nullptr);
    for (int seed = 1; seed <= 6; ++seed) {
        delegate.getCombatPending()->setCombatRange(3);
        delegate.getCombatPending()->setHostilityIndex(-1);
        ours() = KVShipTurnOrders();
        theirs() = KVShipTurnOrders();
        ours().rangeMove = -1;
        setRandomSeed(seed);
        fight->resolveRangeOrders();
        const bool won = fight->getLastRollOurs() >= fight->getLastRollTheirs();
        EXPECT_EQ(delegate.getCombatPending()->getCombatRange(), won ? 2 : 3) << "seed " << seed;
        EXPECT_EQ(delegate.getCombatPending()->getHostilityIndex(), won ? -4 : -3) << "seed " << seed;
    }
}

// ---- Boarding

TEST_F(ShipOrdersTest, ABoardingPartyTakesFourSlotsAndNeverAPilotInFlight) {
    ASSERT_NE(startTurn(1), nullptr);
    KVMapShipSprite* enemy = fight->getEnemyShip();
    const std::vector<std::pair<int, int>> crew = crewIds(enemyShipId);
    ASSERT_GE(crew.size(), 5u);
    // The enemy's crew is kept by crew member id, which differs from its row id.
    ASSERT_NE(crew[0].first, crew[0].second);
    const int pilot = crew[0].second;
    addCraft(enemyShipId, kInterdictor, pilot, true, 1, 1);
    // No one is picked for the party first: every fighter comes from the
    // random fill.
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(enemy->getCrew(), element) {
        static_cast<KVEGameCharacterModel*>(element->getObject())->setStatus(1);
    }
    for (int seed = 1; seed <= 8; ++seed) {
        std::srand(static_cast<unsigned int>(seed));
        const int party = 7000 + seed;
        fight->fillBoardingParty(party, enemyShipId);
        const int seated =
            committed(rowFormat("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = %d;", party));
        const int slots = committed(
            rowFormat("SELECT COUNT(DISTINCT slot) FROM GameCombatCharacter WHERE gameCombatPendingId = %d;", party));
        EXPECT_EQ(seated, std::min<int>(4, static_cast<int>(enemy->getCrew()->count()) - 1)) << "seed " << seed;
        EXPECT_EQ(slots, seated) << "no two fighters share a slot";
        EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = %d AND "
                                      "gameCharacterId = %d;",
                                      party, pilot)),
                  0)
            << "seed " << seed << ": the pilot of a craft in flight stays aboard his craft";
    }
}

// A craft's launch finds every slot of its position taken: it stays in its
// bay rather than fly at slot -1.
TEST_F(ShipOrdersTest, ALaunchWithNoFreeSlotStaysInTheBay) {
    ASSERT_NE(startTurn(3), nullptr);
    engine::CCArray* ourCraft = fight->getOurCraft();
    for (int slot = 1; slot <= 8; ++slot) {
        KVEGameSmallCraftModel* row = KVEGameSmallCraftModel::create();
        row->setId(800 + slot);
        row->setCraftLaunched(1);
        row->setCraftSide(-1);
        row->setCraftSlot(slot);
        row->setOwnerPlayerId(slot % 2 == 0 ? -1 : 1);
        (slot % 2 == 0 ? ourCraft : fight->getEnemyCraft())->addObject(KVFightCraft::create(row));
    }
    KVEGameSmallCraftModel* row = KVEGameSmallCraftModel::create();
    row->setId(899);
    row->setLaunching(true);
    KVFightCraft* craft = KVFightCraft::create(row);
    craft->retain();  // the launch entry's reference
    KVShipCombatAction launch = KVShipCombatAction::make(KVShipActionCraftLaunch, 1001);
    launch.actorShip = fight->fightShip(fight->getOurShip());
    launch.targetCraft = craft;
    const unsigned int before = ourCraft->count();
    fight->dispatchAction(launch);
    EXPECT_NE(row->getCraftSlot(), -1);
    EXPECT_EQ(row->getCraftLaunched(), 0);
    EXPECT_FALSE(row->getLaunching());
    EXPECT_EQ(ourCraft->count(), before);
}

}  // namespace

// ---- A seeded fight with small craft and a boarding

class SeededCraftFightTest : public ShipOrdersTest {
protected:
    // The enemy flies an interdictor on a dogfight plan and has a crew big
    // enough to fight off a boarding.
    void prepareEnemy(int shipId) override {
        prepareCraftFightEnemy([this](const std::string& sql) { changeSave(sql); },
                               [this](const std::string& sql) { return committed(sql); }, shipId);
    }
    // Ours: a bomber on a bombing run and a boarding shuttle.
    void prepareOurs() {
        prepareCraftFightOurs(
            map.get(), [this](const std::string& sql) { changeSave(sql); },
            [this](const std::string& sql) { return committed(sql); });
    }
    void launchEveryCraft() {
        fight->setOrderMode(3);
        engine::CCArray* crafts = fight->orderItems(3);
        for (unsigned int i = 0; i < crafts->count(); ++i) {
            auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
            if (craft->getCraftLaunched() == 1) {
                continue;
            }
            KVEGameCharacterModel* pilot = fight->getOurShip()->findCrewMember(craft->getGameCharacterId());
            engine::CCArray* plans = map->getGameDb()->readSingleGameCharacterTalentsByAction(0, pilot->getId(), 113);
            fight->itemTouched(fight->getOrderGrid(), nullptr, static_cast<int>(i));
            ASSERT_EQ(fight->getSelectedCraftSlot(), static_cast<int>(i));
            engine::CCMenuItemSprite* button = engine::CCMenuItemSprite::createWithTwoImages(
                engine::CCSprite::create(), engine::CCSprite::create(), nullptr, nullptr);
            button->setUserObject(plans->objectAtIndex(0));
            fight->confirmLaunch(button);
        }
    }
    void fireInBand() {
        fight->setOrderMode(1);
        engine::CCArray* weapons = fight->orderItems(1);
        for (unsigned int i = 0; i < weapons->count(); ++i) {
            auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i));
            if (!weapon->getFired() &&
                std::abs(weapon->getRange() - delegate.getCombatPending()->getCombatRange()) < 2) {
                fight->placeOrder(static_cast<int>(i));
            }
        }
    }
};

TEST_F(SeededCraftFightTest, CraftFlyFightAndBoardAsTheTableSays) {
    prepareOurs();
    hostility = -3;
    ASSERT_NE(buildFight(-1), nullptr);
    ASSERT_TRUE(runUntil(KVShipActionStartTurn));
    setRandomSeed(808);
    std::srand(808);
    KVEGameCombatPendingModel* row = delegate.getCombatPending();
    std::vector<CraftFightStep> steps;
    bool boarded = false;
    for (int turn = 1; turn <= 12 && !boarded && !fight->hasEnded(); ++turn) {
        if (turn == 1) {
            launchEveryCraft();
        }
        fireInBand();
        fight->sendOrders();
        KVShipCombatAction action;
        for (int i = 0; i < 500 && fight->getQueues().popAction(action); ++i) {
            fight->dispatchAction(action);
            if (kCraftActions.count(action.type) > 0) {
                const bool outcome = action.type == 9 || action.type == 11 || action.type == 13 || action.type == 17;
                steps.push_back({turn, action.type, craftTypeOf(action), outcome ? action.value1 : 0,
                                 row->getCombatRange(), fight->getOurShip()->getShip()->getHull(),
                                 fight->getEnemyShip()->getShip()->getHull()});
            }
            boarded = boarded || action.type == KVShipActionBoarding;
            if (action.type == KVShipActionStartTurn || boarded) {
                break;
            }
        }
    }
    EXPECT_EQ(steps, kCraftFight);
    ASSERT_TRUE(boarded);
    // The crew fight's row lies over the ship fight's, with the enemy's party.
    const int crewRow = committed("SELECT MAX(_id) FROM GameCombatPending WHERE combatType = 2;");
    EXPECT_GT(crewRow, pendingId);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = %d AND "
                                  "characterPlayerId = 1;",
                                  crewRow)),
              4);
    EXPECT_EQ(pendingColumn(pendingId, "combatState"), 0);
}

// A boarding on the stage: the fight leaves and the router serves the crew
// fight's row, which lies over the ship fight's.
TEST_F(ShipOrdersTest, ABoardingLeavesTheFightForTheCrewFightsRow) {
    const int ship = addEnemyShip(2, true);
    doubleCrew(ship);
    const int shipRow = addPending(1, 0, ship, 1, -3);
    pushRouter();
    auto* onStage = dynamic_cast<KVCombatShip*>(topScreen());
    ASSERT_NE(onStage, nullptr);
    KVShipCombatAction boarding = KVShipCombatAction::make(KVShipActionBoarding, 0);
    boarding.actorShip = onStage->fightShip(onStage->getOurShip());
    boarding.targetShip = onStage->fightShip(onStage->getEnemyShip());
    onStage->dispatchAction(boarding);
    advance(1.0f);
    EXPECT_EQ(dynamic_cast<KVCombatShip*>(topScreen()), nullptr);
    const int crewRow = committed("SELECT MAX(_id) FROM GameCombatPending;");
    EXPECT_GT(crewRow, shipRow);
    EXPECT_EQ(pendingColumn(crewRow, "combatType"), 2);
    EXPECT_EQ(pendingColumn(crewRow, "combatShipId"), ship);
    EXPECT_EQ(pendingColumn(shipRow, "combatTurn"), 1);
    EXPECT_EQ(pendingColumn(shipRow, "combatState"), 0);
}
