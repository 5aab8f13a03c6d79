// The ship fight's quick orders on a launched captain's game: Repeat Firing
// Orders after a turn in which our weapons fired (all again, some refused,
// none left to order, nothing to repeat in the first turn), fire ordered by
// a tap on the enemy ship's selector, the comparison hover on each
// selector, and the order grid's pager moving page by page and stopping at
// both ends.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/CombatStage.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/hud/KVHoverLateBindShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/path/KVEArray.h"
#include "tests/support/NodeSearch.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGridView.h"

namespace {

// Tags of two labels that are direct children of the fight; toast() looks them up to read the
// title and the text of the last message.
constexpr int kToastTitle = 21000;
constexpr int kToastText = 21001;

// The helpers build on openFirstTurn(), which has to succeed first: it builds the fight, and the
// others read the fight's grid, menus and labels. They report failure by returning false, null or
// a marker text, and the test itself asserts on that, since a fatal assertion inside a helper
// would only leave the helper.
class ShipFireShortcutsTest : public ShipFightStage {
protected:
    // A hostile enemy stays in the fight rather than withdraw.
    void SetUp() override {
        hostility = -3;
        ShipFightStage::SetUp();
    }
    // The first turn's orders open, at the range of our first working
    // weapon, with reactor points to spare.
    bool openFirstTurn() {
        // The order of the two checks matters: with no fight built, the queues are not run at all.
        if (buildFight(-1) == nullptr || !runUntil(KVShipActionStartTurn)) {
            return false;
        }
        fight->setOrderMode(1);
        std::vector<KVEShipWeaponModel*> usable = usableWeapons();
        if (usable.empty()) {
            return false;
        }
        // Kept in the fixture because fireAndPlayTurn() sets the same range again after the round
        // has been played.
        range = usable.front()->getRange();
        delegate.getCombatPending()->setCombatRange(range);
        fight->getOurShip()->setActionPoints(40);
        return true;
    }
    // Copies the weapon list in the grid's order, so a position in it serves as the cell index for
    // a tap. It asks for mode 1 whatever the grid shows, and a null list gives an empty vector.
    // Being a copy, it can be walked while the ship's own array is changed.
    std::vector<KVEShipWeaponModel*> weapons() {
        std::vector<KVEShipWeaponModel*> list;
        engine::CCArray* items = fight->orderItems(1);
        for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
            list.push_back(static_cast<KVEShipWeaponModel*>(items->objectAtIndex(i)));
        }
        return list;
    }
    // Our weapons that are whole and whose band takes in the first one's range.
    std::vector<KVEShipWeaponModel*> usableWeapons() {
        std::vector<KVEShipWeaponModel*> list;
        for (KVEShipWeaponModel* weapon : weapons()) {
            // The first whole weapon gets in at any range and becomes the measure for the rest.
            // With whole weapons at ranges 3, 2, 5 and 4, those at 3, 2 and 4 are kept, and 5 is
            // two bands off. A weapon with damage 60 is skipped even when it comes first, so the
            // next whole one sets the measure.
            const bool inBand = list.empty() || std::abs(weapon->getRange() - list.front()->getRange()) <= 1;
            if (weapon->getComponentDamage() < 60 && inBand) {
                list.push_back(weapon);
            }
        }
        return list;
    }
    // Looks the list up afresh on each call, so the index stays right after a test has taken
    // weapons off the ship. The match is by pointer; a weapon not in the list gives the list's
    // size, one past the last cell.
    int indexOf(KVEShipWeaponModel* weapon) {
        const std::vector<KVEShipWeaponModel*> list = weapons();
        return static_cast<int>(std::find(list.begin(), list.end(), weapon) - list.begin());
    }
    // Orders the weapons by tapping their cells, then plays the turn through
    // to the next turn's orders.
    bool fireAndPlayTurn(const std::vector<KVEShipWeaponModel*>& fired) {
        for (KVEShipWeaponModel* weapon : fired) {
            fight->itemTouched(fight->getOrderGrid(), nullptr, indexOf(weapon));
            // A tap can be refused, and a tap on a weapon already ordered takes the order back.
            // Checking the flag stops the helper before it plays a turn with fewer shots than the
            // test counts on.
            if (!weapon->getFired()) {
                return false;
            }
        }
        fight->commenceTurn();
        // Both stops are needed: reaching the upkeep shows that the combat round was played out,
        // and the turn start after it opens the orders in which a repeat is possible.
        if (!runUntil(KVShipActionRoundUpkeep) || !runUntil(KVShipActionStartTurn)) {
            return false;
        }
        // Puts back what openFirstTurn() set, so that the new turn starts with the same range and
        // points whatever the round did to them.
        delegate.getCombatPending()->setCombatRange(range);
        fight->getOurShip()->setActionPoints(40);
        return true;
    }
    std::string toast(int tag) {
        auto* text = dynamic_cast<engine::CCLabelBMFont*>(fight->getChildByTag(tag));
        return text != nullptr ? text->getString() : "<none>";
    }
    // The item of the selector menu with the tag (ours -1, the enemy's 1).
    engine::CCMenuItem* selector(int tag) {
        for (engine::CCMenu* menu : childrenOf<engine::CCMenu>(fight)) {
            for (engine::CCMenuItem* item : childrenOf<engine::CCMenuItem>(menu)) {
                if (item->getTag() == tag) {
                    return item;
                }
            }
        }
        return nullptr;
    }
    // The pager's buttons are told apart by their order under the pager node: 0 goes a page up, 1
    // a page down. Too few buttons give null, which the test asserts on.
    engine::CCMenuItem* pagerButton(int index) {
        engine::CCNode* pager = fight->getBoardLayer()->getChildByTag(kCombatPagerTag);
        std::vector<engine::CCMenuItem*> items = childrenOf<engine::CCMenuItem>(pager);
        return index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : nullptr;
    }

    int range = 3;
};

// How the next turn stands when Repeat Firing Orders is pressed.
enum class RepeatSpoil { None, CrippleSecond, MoveSecondOutOfBand, NoReactor, OrderedByHand };

// The ordered field counts the whole turn, including orders given by hand before the repeat. The
// grid goes to talents only when the repeat itself placed an order; otherwise it stays on weapons.
struct RepeatCase {
    const char* name;
    RepeatSpoil spoil;
    const char* title;
    const char* text;
    int ordered;  // orders of the turn afterwards
    int mode;     // the grid afterwards: 2 talents, 1 weapons
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const RepeatCase& repeat, std::ostream* out) {
    *out << repeat.name;
}

class RepeatOrdersTest : public ShipFireShortcutsTest, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(RepeatOrdersTest, RepeatsLastTurnsWeaponsAndSaysHowItWent) {
    const RepeatCase& repeat = GetParam();
    ASSERT_TRUE(openFirstTurn());
    // Our ship armed with two whole weapons of different kinds, brought to
    // the range of the fight (repeating goes by the weapon's kind).
    std::vector<KVEShipWeaponModel*> usable;
    engine::CCArray* armed = fight->getOurShip()->getWeapons();
    for (KVEShipWeaponModel* weapon : weapons()) {
        // Comparing with the first kept weapon is enough, as at most two are kept. From whole
        // weapons with ids 4, 4, 7 and 9, the first 4 and the 7 stay; the second 4 goes as a
        // repeated kind and the 9 because two are already chosen.
        const bool kindTaken = !usable.empty() && usable.front()->getId() == weapon->getId();
        if (weapon->getComponentDamage() < 60 && usable.size() < 2 && !kindTaken) {
            weapon->setRange(range);
            usable.push_back(weapon);
        } else {
            armed->removeObject(weapon);
        }
    }
    ASSERT_EQ(usable.size(), 2u) << "the fixture ship needs two whole weapons";
    ASSERT_TRUE(fireAndPlayTurn(usable));
    ASSERT_FALSE(fight->hasEnded());
    std::vector<int> ids = {usable[0]->getId(), usable[1]->getId()};
    // The ids are remembered in the order in which the weapons were tapped.
    EXPECT_EQ(fight->getLastFiredWeaponIds(), ids);
    // The flag has to be down again in the new turn, because a weapon already ordered is left out
    // of the repeat, as the OrderedByHand case shows.
    ASSERT_FALSE(usable[0]->getFired());
    switch (repeat.spoil) {
    case RepeatSpoil::CrippleSecond:
        // Done only after the turn was played, so the weapon counts among those fired last turn
        // but is no longer whole. At 59 it would still pass the test used when the weapons were
        // chosen.
        usable[1]->setComponentDamage(60);
        break;
    case RepeatSpoil::MoveSecondOutOfBand:
        // Moves the weapon exactly two bands, one more than usableWeapons() allows, and picks the
        // direction that keeps the range positive: 3 becomes 1, while 2 becomes 4.
        usable[1]->setRange(range >= 3 ? range - 2 : range + 2);
        break;
    case RepeatSpoil::NoReactor:
        fight->getOurShip()->setActionPoints(0);
        break;
    case RepeatSpoil::OrderedByHand:
        for (KVEShipWeaponModel* weapon : usable) {
            fight->itemTouched(fight->getOrderGrid(), nullptr, indexOf(weapon));
        }
        break;
    case RepeatSpoil::None:
        break;
    }
    // Read after the spoiling step, so points already paid for orders given by hand are not
    // counted against the repeat.
    const int pointsBefore = fight->getOurShip()->getActionPoints();
    const int ordersBefore = fight->getOrdersGiven();
    fight->repeatFiringOrders(nullptr);
    EXPECT_EQ(toast(kToastTitle), repeat.title);
    EXPECT_EQ(toast(kToastText), repeat.text);
    EXPECT_EQ(fight->getOrdersGiven(), repeat.ordered);
    EXPECT_EQ(static_cast<int>(fight->getPlayerFireOrders().size()), repeat.ordered);
    EXPECT_EQ(fight->getOrderMode(), repeat.mode);
    int spent = 0;
    // Starts behind the orders that stood before the repeat, so only new ones are summed. For
    // AllFireAgain it runs over 0 and 1; for OrderedByHand it starts at 2 with two orders in the
    // list, so nothing is summed and the points must be unchanged.
    for (size_t i = static_cast<size_t>(ordersBefore); i < fight->getPlayerFireOrders().size(); ++i) {
        const KVShipCombatAction& order = fight->getPlayerFireOrders()[i];
        EXPECT_EQ(fight->figureOf(order.targetShip), fight->getEnemyShip());
        EXPECT_TRUE(order.weapon->getFired());
        spent += order.weapon->getAp();
    }
    EXPECT_EQ(fight->getOurShip()->getActionPoints(), pointsBefore - spent);
    EXPECT_EQ(fight->getOrderCountText(), repeat.ordered >= 1 ? rowFormat("(%d)", repeat.ordered) : "");
}

// The messages are compared word for word, including the plural in "1 weapons". The names become
// part of the test names, so they must be unique and free of spaces.
const RepeatCase kRepeatCases[] = {
    {"AllFireAgain", RepeatSpoil::None, "Firing Orders!", "Successfully fired 2 weapons again!", 2, 2},
    {"ACrippledWeaponFails", RepeatSpoil::CrippleSecond, "Firing Orders!", "Fired 1 weapons but failed to fire 1.", 1,
     2},
    {"AWeaponTwoBandsOffFails", RepeatSpoil::MoveSecondOutOfBand, "Firing Orders!",
     "Fired 1 weapons but failed to fire 1.", 1, 2},
    {"NoReactorPointsFiresNone", RepeatSpoil::NoReactor, "Firing Orders!", "Fired 0 weapons but failed to fire 2.", 0,
     1},
    {"AlreadyOrderedLeavesNothing", RepeatSpoil::OrderedByHand, "No Orders!", "No additional weapons fired.", 2, 1},
};

INSTANTIATE_TEST_SUITE_P(Turns, RepeatOrdersTest, ::testing::ValuesIn(kRepeatCases),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) { return info.param.name; });

TEST_F(ShipFireShortcutsTest, TheFirstTurnHasNoOrdersToRepeat) {
    ASSERT_TRUE(openFirstTurn());
    fight->repeatFiringOrders(nullptr);
    // A first turn has its own title, different from the "No Orders!" shown when last turn's
    // weapons are all ordered already.
    EXPECT_EQ(toast(kToastTitle), "No Firing Orders!");
    EXPECT_EQ(toast(kToastText), "No firing orders given last turn to repeat.");
    EXPECT_EQ(fight->getOrdersGiven(), 0);
    EXPECT_TRUE(fight->getPlayerFireOrders().empty());
}

// ---- The ship selectors

struct SelectorCase {
    const char* name;
    int tag;          // the selector tapped
    int mode;         // the grid's mode at the tap
    bool touchFirst;  // a weapon cell was touched (ordered, then taken back)
    bool fires;
};

void PrintTo(const SelectorCase& tap, std::ostream* out) {
    *out << tap.name;
}

class ShipSelectorTest : public ShipFireShortcutsTest, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(ShipSelectorTest, TheEnemySelectorFiresTheSelectedWeapon) {
    const SelectorCase& tap = GetParam();
    ASSERT_TRUE(openFirstTurn());
    KVEShipWeaponModel* weapon = usableWeapons().front();
    if (tap.touchFirst) {
        // The first tap orders the weapon and the second takes the order back. What remains is the
        // selection alone, which is what the selector fires.
        fight->itemTouched(fight->getOrderGrid(), nullptr, indexOf(weapon));
        fight->itemTouched(fight->getOrderGrid(), nullptr, indexOf(weapon));
        ASSERT_FALSE(weapon->getFired());
    }
    // The mode changes only after the taps, which must land on weapon cells. In the talents case
    // the weapon was therefore touched, yet the selector must not fire it.
    fight->setOrderMode(tap.mode);
    engine::CCMenuItem* item = selector(tap.tag);
    ASSERT_NE(item, nullptr);
    // Taken after the order was given and withdrawn, so only the cost of the selector's own order
    // shows up in the difference.
    const int before = fight->getOurShip()->getActionPoints();
    item->activate();
    EXPECT_TRUE(fight->isKeypadEnabled());
    EXPECT_EQ(weapon->getFired(), tap.fires);
    EXPECT_EQ(findLabel(fight, "Firing Orders Confirmed!") != nullptr, tap.fires);
    if (!tap.fires) {
        EXPECT_TRUE(fight->getPlayerFireOrders().empty());
        EXPECT_EQ(fight->getOurShip()->getActionPoints(), before);
        return;
    }
    ASSERT_EQ(fight->getPlayerFireOrders().size(), 1u);
    EXPECT_EQ(fight->getPlayerFireOrders()[0].weapon, weapon);
    EXPECT_EQ(fight->figureOf(fight->getPlayerFireOrders()[0].targetShip), fight->getEnemyShip());
    EXPECT_EQ(fight->getOrdersGiven(), 1);
    EXPECT_EQ(fight->getOurShip()->getActionPoints(), before - weapon->getAp());
    // -1 means that no cell is selected.
    EXPECT_EQ(fight->getSelectedOrder(), -1);
    // The selection is spent: a second tap orders nothing more.
    item->activate();
    EXPECT_EQ(fight->getPlayerFireOrders().size(), 1u);
    EXPECT_EQ(fight->getOurShip()->getActionPoints(), before - weapon->getAp());
}

// Only the first row fires. Each of the others changes one condition of it: the selector tapped,
// the earlier touch, or the grid's mode.
const SelectorCase kSelectorCases[] = {
    {"EnemyWithAWeaponSelected", 1, 1, true, true},
    {"OursWithAWeaponSelected", -1, 1, true, false},
    {"EnemyWithNoWeaponTouched", 1, 1, false, false},
    {"EnemyWhileTalentsShow", 1, 2, true, false},
};

INSTANTIATE_TEST_SUITE_P(Taps, ShipSelectorTest, ::testing::ValuesIn(kSelectorCases),
                         [](const ::testing::TestParamInfo<SelectorCase>& info) { return info.param.name; });

// Each selector carries the comparison hover of its side; the enemy's
// compares against the game's combat scale.
TEST_F(ShipFireShortcutsTest, EachSelectorCarriesItsShipComparison) {
    ASSERT_TRUE(openFirstTurn());
    KVXHoverLayer* layer = fight->getHoverLayer();
    const float scale = static_cast<float>(map->getGameData()->getCombatScale());
    for (int tag : {-1, 1}) {
        engine::CCMenuItem* item = selector(tag);
        ASSERT_NE(item, nullptr) << tag;
        // Targets and hovers are parallel lists: the hover of a selector sits at the same index as
        // the selector does among the targets.
        KVEArray* targets = layer->getTargets();
        const unsigned int at = targets->indexOfObject(item);
        ASSERT_NE(at, engine::CC_INVALID_INDEX) << "selector " << tag << " has no hover";
        auto* hover = dynamic_cast<KVHoverLateBindShip*>(layer->getHovers()->objectAtIndex(at));
        ASSERT_NE(hover, nullptr) << tag;
        // The selector's tag doubles as the hover's mode, -1 for our side and 1 for the enemy's.
        EXPECT_EQ(hover->getMode(), tag);
        EXPECT_EQ(hover->getOurShip(), fight->getOurShip());
        EXPECT_EQ(hover->getEnemyShip(), fight->getEnemyShip());
        EXPECT_EQ(hover->getPendingCombat(), delegate.getCombatPending());
        EXPECT_FLOAT_EQ(hover->getEnemyScale(), tag == 1 ? scale : 1.0f);
    }
}

// ---- The pager

TEST_F(ShipFireShortcutsTest, ThePagerMovesTheGridAndStopsAtItsEnds) {
    ASSERT_TRUE(openFirstTurn());
    // Twelve weapon cells: three rows of the five-wide grid.
    engine::CCArray* list = fight->getOurShip()->getWeapons();
    const unsigned int own = list->count();
    ASSERT_GE(own, 1u);
    // Repeats the ship's own weapons in turn until there are twelve entries; no new weapons are
    // made. With five of its own, seven are added: 0, 1, 2, 3, 4, 0, 1. The check above also keeps
    // the modulo from dividing by zero.
    for (unsigned int i = 0; list->count() < 12; ++i) {
        list->addObject(list->objectAtIndex(i % own));
    }
    // The mode was set earlier with the shorter list; setting it again lets the grid and the page
    // total take in all twelve cells.
    fight->setOrderMode(1);
    engine::CCMenuItem* up = pagerButton(0);
    engine::CCMenuItem* down = pagerButton(1);
    ASSERT_NE(up, nullptr);
    ASSERT_NE(down, nullptr);
    KVEGridView* grid = fight->getOrderGrid();
    // Reads the page at each call, so it checks that the label agrees with the current page; the
    // expected page number is asserted separately.
    auto pageText = [this] { return showsLabelText(fight->getBoardLayer(), rowFormat("%d/3", fight->getOrderPage())); };
    EXPECT_EQ(fight->getOrderPage(), 1);
    EXPECT_TRUE(pageText());
    // Index 0 holds the offset of page 1, and each press down adds one: pages 2 and 3, then page 3
    // again for the press that must not move the grid.
    std::vector<float> offsets = {grid->getContentOffset().y};
    const int downPages[] = {2, 3, 3};
    for (int page : downPages) {
        down->activate();
        EXPECT_EQ(fight->getOrderPage(), page);
        EXPECT_TRUE(pageText()) << page;
        offsets.push_back(grid->getContentOffset().y);
    }
    EXPECT_LT(offsets[0], offsets[1]);
    EXPECT_LT(offsets[1], offsets[2]);
    EXPECT_EQ(offsets[2], offsets[3]) << "the last page stays put";
    // The third press comes when page 1 is already showing and must leave it there.
    const int upPages[] = {2, 1, 1};
    for (int page : upPages) {
        up->activate();
        EXPECT_EQ(fight->getOrderPage(), page);
        EXPECT_TRUE(pageText()) << page;
    }
    EXPECT_EQ(grid->getContentOffset().y, offsets[0]) << "back at the top";
    // The craft are not paged.
    fight->setOrderMode(3);
    down->activate();
    EXPECT_EQ(fight->getOrderPage(), 1);
    // Takes the repeated entries off the end, which leaves the ship's own weapons at the front in
    // their first order.
    while (list->count() > own) {
        list->removeObjectAtIndex(list->count() - 1);
    }
}

}  // namespace
