// The range and boarding orders of a ship fight: the turn's talent list and
// the sort of the weapon list, the Advance, Retreat (Escape), Board and
// cancel buttons with their reactor-point costs and refunds, sending the
// orders; then what the screen shows as the fight resolves them (the range
// moves' callouts and arrows, a boarding attempt) and, once the fight has
// written a boarding, the hand-over to the router.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCActionEase.h"
#include "engine/CCActionFade.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInterval.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "engine/CCActionMove.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/ShipCombatRolls.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "ui/base/KVStyle.h"
#include "ui/base/CCShake.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGridView.h"

using engine::CCPoint;

namespace {

constexpr int kRangeShipTalentAction = -2;
constexpr int kRangePursuitTalent = 44;
constexpr int kRangeButtonsTag = 5005;
// At this range the retreat order becomes an escape attempt. The buttons, the toast and the
// callouts all test against this one value, so they change wording together.
constexpr int kRangeFarthestRange = 5;
constexpr float kRangeHold = 3.0f;

std::string moveCostText(const char* format, int cost) {
    return rowFormat(format, cost);
}

std::string rollText(int ours, int theirs) {
    return rowFormat("%d vs %d", ours, theirs);
}

}  // namespace

// ---- The turn's talents and weapon order

void KVCombatShip::refreshTalentList() {
    // The list outlives this call, while create() returns an autoreleased array, so it is retained
    // once on first use. Later calls empty and refill the same array.
    if (talentList == nullptr) {
        talentList = engine::CCArray::create();
        talentList->retain();
    }
    talentList->removeAllObjects();
    // The old selection refers to a list that has just been emptied. Passing false keeps the grid
    // from being redrawn before the new talents are in place.
    clearOrderSelection(false);
    selectedTalent = -1;
    const int turn = getGameData() != nullptr ? getGameData()->getTurn() : 0;
    const int shipId = actingShip->getShip()->getId();
    engine::CCArray* read = getGameDb()->readTalentsUsableByAction(turn, kRangeShipTalentAction, shipId);
    // A null result is treated like an empty one: the list stays empty and the steps below have
    // nothing to do.
    for (unsigned int i = 0; read != nullptr && i < read->count(); ++i) {
        talentList->addObject(read->objectAtIndex(i));
    }
    std::map<int, bool> available;
    for (unsigned int i = 0; i < talentList->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talentList->objectAtIndex(i));
        // A talent with no craft requirement is usable at once. For the others the talent's user
        // is looked up and must be flying a launched craft.
        bool usable = talent->getReqCraftType() == 0;
        if (!usable) {
            usable = fliesLaunchedCraft(actingShip, talentUser(actingShip, talent));
        }
        // Usability is gathered by type, before the duplicates go, so one able user is enough. If
        // two entries share a type and only the second has its craft out, the type is still marked
        // usable.
        available[talent->getTalentType()] = available[talent->getTalentType()] || usable;
    }
    std::map<int, int> copies;
    // This walk has to run from the end. fastRemoveObjectAtIndex fills the gap with the last
    // element, and going backwards that element has already been counted. For types 7, 9, 7 it
    // keeps the last two, removes index 0 and moves the last 7 there, leaving 7, 9 with a count of
    // 2 for type 7.
    for (int i = static_cast<int>(talentList->count()) - 1; i >= 0; --i) {
        const int type = static_cast<KVETalentModel*>(talentList->objectAtIndex(i))->getTalentType();
        if (copies[type]++ > 0) {
            talentList->fastRemoveObjectAtIndex(i);
        }
    }
    const int range = pending()->getCombatRange();
    std::vector<KVETalentModel*> sorted;
    for (unsigned int i = 0; i < talentList->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talentList->objectAtIndex(i));
        // Each survivor stands for its whole type, so it receives the type's total count and the
        // combined usability instead of its own.
        talent->setStackCount(copies[talent->getTalentType()]);
        talent->setUsable(available[talent->getTalentType()]);
        sorted.push_back(talent);
    }
    std::sort(sorted.begin(), sorted.end(),
              [range](KVETalentModel* a, KVETalentModel* b) { return compareTalents(a, b, range); });
    // The sorted talents are put in a second array first because that array retains them. Emptying
    // talentList could otherwise release the objects that the plain pointers in sorted refer to.
    engine::CCArray* ordered = engine::CCArray::create();
    for (KVETalentModel* talent : sorted) {
        ordered->addObject(talent);
    }
    talentList->removeAllObjects();
    talentList->addObjectsFromArray(ordered);
}

bool KVCombatShip::compareTalents(KVETalentModel* a, KVETalentModel* b, int range) {
    // Being usable here means only that the current range lies within the talent's limits, both
    // ends included. At range 3 a talent for 2 to 4 sorts ahead of one for 4 to 5. The flag set by
    // setUsable plays no part in the order.
    const bool usableA = a->getUseMinPos() <= range && range <= a->getUseMaxPos();
    const bool usableB = b->getUseMinPos() <= range && range <= b->getUseMaxPos();
    if (usableA != usableB) {
        return usableA;
    }
    const bool enemyA = a->getTargetType() == "ENEMY_SHIP";
    const bool enemyB = b->getTargetType() == "ENEMY_SHIP";
    if (enemyA != enemyB) {
        return enemyA;
    }
    // The type number breaks the remaining ties. Since the list holds one entry per type by now,
    // no two talents compare equal and the order is the same on each refresh.
    return a->getTalentType() < b->getTalentType();
}

bool KVCombatShip::compareWeapons(KVEShipWeaponModel* a, KVEShipWeaponModel* b, int range) {
    // Working weapons go before those with more than 60 damage, however well the latter suit the
    // range. A damage of exactly 60 counts as working.
    const bool workingA = a->getComponentDamage() <= 60;
    const bool workingB = b->getComponentDamage() <= 60;
    if (workingA != workingB) {
        return workingA;
    }
    // The distance is taken without its sign, so too near and too far count alike. At range 3,
    // weapons of range 2 and 4 tie with a gap of 1 and both come before one of range 5.
    const int gapA = std::abs(a->getRange() - range);
    const int gapB = std::abs(b->getRange() - range);
    if (gapA != gapB) {
        return gapA < gapB;
    }
    // Among equals the lower level comes first. Weapons that match here too are equivalent, and
    // std::sort does not promise to keep their earlier order.
    return a->getLevel() < b->getLevel();
}

void KVCombatShip::sortWeapons() {
    // The acting ship's own array is reordered in place, so other users of that array see the new
    // order as well.
    engine::CCArray* weapons = actingShip->getWeapons();
    if (weapons == nullptr) {
        return;
    }
    const int range = pending()->getCombatRange();
    std::vector<KVEShipWeaponModel*> sorted;
    for (unsigned int i = 0; i < weapons->count(); ++i) {
        auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i));
        // Each weapon is told the range the list is being sorted for. compareWeapons does not read
        // it back; it gets the range through the lambda.
        weapon->setSortRange(range);
        sorted.push_back(weapon);
    }
    std::sort(sorted.begin(), sorted.end(),
              [range](KVEShipWeaponModel* a, KVEShipWeaponModel* b) { return compareWeapons(a, b, range); });
    // As with the talents, this array keeps the weapons alive while the ship's own array is
    // emptied.
    engine::CCArray* ordered = engine::CCArray::create();
    for (KVEShipWeaponModel* weapon : sorted) {
        ordered->addObject(weapon);
    }
    weapons->removeAllObjects();
    weapons->addObjectsFromArray(ordered);
}

// ---- The range buttons

void KVCombatShip::refreshRangeButtons(bool visible) {
    // The menu is rebuilt from scratch on each call. Removing the old one by its tag first
    // prevents a second menu from being stacked on top of it.
    boardLayer->removeChildByTag(kRangeButtonsTag, true);
    const int range = pending()->getCombatRange();
    const int cost = ourShip->getEngine() != nullptr ? ourShip->getEngine()->getMoveCost() : 0;
    const KVShipTurnOrders& orders = ordersOf(ourShip);
    // A button whose order is already given turns into a cancel button. Each of them leads to
    // orderMaintainRange, which works out for itself what to refund, so retreat, advance and
    // boarding need no separate handlers.
    auto cancel = [&](const char* prefix, const char* title, const char* text) {
        engine::CCMenuItemSprite* item = menuItem(prefix, this, menu_selector(KVCombatShip::orderMaintainRange));
        item->attachHover(makeHover(title, moveCostText(text, cost), ""), hoverLayer);
        return static_cast<engine::CCMenuItem*>(item);
    };
    auto order = [&](const char* prefix, engine::SEL_MenuHandler action, const char* title, const std::string& text) {
        return static_cast<engine::CCMenuItem*>(menuButtonWithHover(prefix, this, action, title, text, "", hoverLayer));
    };
    engine::CCMenuItem* first = nullptr;
    // The first button is about moving away. Both wordings send the same order, rangeMove 1, and
    // differ only in picture and text. At range 3 the hover promises range 4; at 5 it speaks of
    // escaping.
    if (range >= kRangeFarthestRange) {
        first = orders.rangeMove == 1
                    ? cancel("talent_movelarge_escape", "Cancel Move Order",
                             "Cancel the current command to attempt to escape and recoup %d Reactor Points.")
                    : order("talent_movelarge_escape", menu_selector(KVCombatShip::orderRetreat), "Escape",
                            moveCostText("Attempt to slip out of enemy scan range for %d Reactor Points.", cost));
    } else {
        first = orders.rangeMove == 1
                    ? cancel("talent_movelarge_retreat", "Cancel Move Order",
                             "Cancel the current command to attempt to retreat and recoup %d Reactor Points.")
                    : order("talent_movelarge_retreat", menu_selector(KVCombatShip::orderRetreat), "Retreat",
                            rowFormat("Retreat to increase range to %d for %d Reactor Points.", range + 1, cost));
    }
    engine::CCMenuItem* second = nullptr;
    // At range 1 there is nothing left to close, so boarding takes the place of the advance. From
    // 2 upwards the button advances and names the range one lower.
    if (range <= 1) {
        second = orders.boardingOrder == 1
                     ? cancel("talent_movelarge_boarding", "Cancel Boarding Order",
                              "Recall the boarding assault team and cancel the command to board the enemy ship and "
                              "recoup %d Reactor Points.")
                     : order("talent_movelarge_boarding", menu_selector(KVCombatShip::orderBoard), "Board Enemy Ship",
                             moveCostText("Initiate boarding attack for %d Reactor Points. If successful, crew combat "
                                          "will follow before the next turn of ship combat.",
                                          cost));
    } else {
        second = orders.rangeMove == -1
                     ? cancel("talent_movelarge_advance", "Cancel Advance Order",
                              "Cancel the current command to attempt to close range and recoup %d Reactor Points.")
                     : order("talent_movelarge_advance", menu_selector(KVCombatShip::orderAdvance), "Advance",
                             rowFormat("Close range to %d for %d Reactor Points.", range - 1, cost));
    }
    engine::CCMenu* menu = engine::CCMenu::create(first, second, nullptr);
    menu->alignItemsHorizontallyWithPadding(6);
    // Without a grid the width counts as 0 and the menu is placed from the middle of the screen
    // alone. With a content width of 1000 and a grid of 400, x is 500 - 200 - 166 = 134.
    const float gridWidth = orderGrid != nullptr ? orderGrid->getViewSize().width : 0;
    menu->setPosition(CCPoint(getContentSize().width / 2 - gridWidth / 2 - 166, 68));
    menu->setVisible(visible);
    boardLayer->addChild(menu, 10, kRangeButtonsTag);
}

void KVCombatShip::refundRangeOrders(KVMapShipSprite* ship) {
    KVShipTurnOrders& orders = ordersOf(ship);
    // Nothing was paid if no order stands, so returning here keeps a repeated cancel from handing
    // out free points.
    if (orders.rangeMove == 0 && orders.boardingOrder != 1) {
        return;
    }
    orders.rangeMove = 0;
    orders.boardingOrder = 0;
    // Spending a negative amount gives the points back. One move cost is the right sum because
    // each order method calls this first, so a ship never holds a paid range move and a paid
    // boarding together. With a cost of 3, changing from retreat to advance returns 3 and charges
    // 3.
    ship->spendActionPoints(-ship->getEngine()->getMoveCost());
}

// True when the ship can pay the move cost (nothing is spent here).
bool KVCombatShip::payForRangeOrder(KVMapShipSprite* ship) {
    // A ship without an engine is checked against a cost of 0.
    const int cost = ship->getEngine() != nullptr ? ship->getEngine()->getMoveCost() : 0;
    if (ship->hasActionPoints(cost)) {
        return true;
    }
    showCombatToast("NOT ENOUGH REACTOR POINTS", rowFormat("Requires %d RP", cost));
    return false;
}

void KVCombatShip::dropPursuitTalent() {
    // Only a chosen talent of the pursuit type is dropped; with another type, or none, the
    // selection stays as it is. Retreating and holding range call this, while advancing and
    // boarding do not.
    KVETalentModel* talent = getChosenTalent(actingShip);
    if (talent == nullptr || talent->getTalentType() != kRangePursuitTalent) {
        return;
    }
    selectedTalent = -1;
    // The choice is cleared on the ship as well as in the screen's selection, and before the grid
    // is redrawn.
    setChosenTalent(actingShip, nullptr);
    clearOrderSelection(true);
    refreshOrderGrid(true);
}

void KVCombatShip::orderRetreat(engine::CCObject*) {
    // The refund comes before the price check so that points tied up in an earlier order count
    // towards the new one. With a cost of 3 and 1 point left after an advance, the ship has 4
    // again and can afford to retreat.
    refundRangeOrders(actingShip);
    if (!payForRangeOrder(actingShip)) {
        refreshReactorLabels();
        return;
    }
    const int cost = actingShip->getEngine()->getMoveCost();
    // The order is recorded before the buttons are refreshed further down, since
    // refreshRangeButtons reads rangeMove to decide between the order and its cancel form.
    ordersOf(actingShip).rangeMove = 1;
    actingShip->spendActionPoints(cost);
    refreshReactorLabels();
    // Leaving the fight is not a separate order. The range at the moment of the tap decides only
    // which message appears.
    if (pending()->getCombatRange() >= kRangeFarthestRange) {
        showCombatToast("ESCAPING", rowFormat("Attempting to flee combat; %d Reactor Pts Spent", cost));
    } else {
        showCombatToast("RETREATING", rowFormat("%d Reactor Pts Spent", cost));
    }
    refreshRangeButtons(true);
    dropPursuitTalent();
}

void KVCombatShip::orderAdvance(engine::CCObject*) {
    // Follows the same steps as the retreat: refund, check, record, spend, redraw. The check
    // itself takes nothing, so the spending has to be done here.
    refundRangeOrders(actingShip);
    if (!payForRangeOrder(actingShip)) {
        refreshReactorLabels();
        return;
    }
    const int cost = actingShip->getEngine()->getMoveCost();
    ordersOf(actingShip).rangeMove = -1;
    actingShip->spendActionPoints(cost);
    refreshReactorLabels();
    refreshRangeButtons(true);
    showCombatToast("CLOSING RANGE", rowFormat("%d Reactor Pts Spent", cost));
}

void KVCombatShip::orderBoard(engine::CCObject*) {
    refundRangeOrders(actingShip);
    if (!payForRangeOrder(actingShip)) {
        refreshReactorLabels();
        return;
    }
    // The crew is counted before any points are spent, so a refused boarding costs nothing. A
    // missing crew dictionary is refused in the same way as one that is too small.
    if (actingShip->getCrew() == nullptr || actingShip->getCrew()->count() < kShipFightFewestBoarders) {
        showCombatToast("Too Few Crew", "You must have at least 8 surviving crew to launch a boarding assault.");
        refreshReactorLabels();
        return;
    }
    const int cost = actingShip->getEngine()->getMoveCost();
    // The refund above has already set rangeMove to 0, so a boarding order is never combined with
    // an advance or a retreat.
    ordersOf(actingShip).boardingOrder = 1;
    actingShip->spendActionPoints(cost);
    showCombatToast("BOARDING!", rowFormat("Boarding party prepared! %d Reactor Pts Spent", cost));
    refreshReactorLabels();
    refreshRangeButtons(true);
}

void KVCombatShip::orderMaintainRange(engine::CCObject*) {
    // Holding the range is the absence of an order, so the refund does the whole job. It also
    // serves as the cancel action for boarding, and changes nothing in the orders when none was
    // given.
    refundRangeOrders(actingShip);
    refreshReactorLabels();
    showCombatToast("MAINTAINING RANGE", "Keeping enemy at this range, Captain!");
    dropPursuitTalent();
    refreshRangeButtons(true);
}

void KVCombatShip::clearOrderSelection(bool reload) {
    // The hover is hidden only if an order card exists. Callers that are about to rebuild the list
    // pass false and draw the grid themselves later.
    if (orderCard != nullptr) {
        hideOrderHover();
    }
    selectedTalent = -1;
    if (reload) {
        refreshOrderGrid(true);
    }
}

void KVCombatShip::sendOrders() {
    commenceTurn();
}

// ---- The range and boarding contest

bool KVCombatShip::rollRangeContest(KVMapShipSprite* actor, KVMapShipSprite* opponent, int mode) {
    // The fight works on its own ship objects, so both sprites are translated with fightShip. The
    // callouts below go the other way, through figureOf.
    return shipFight->rollRangeContest(fightShip(actor), fightShip(opponent), mode);
}

// ---- Code 5: what the screen shows of the range and boarding orders

void KVCombatShip::resolveRangeOrders() {
    // The fight decides the outcome. This class only starts it and shows what the methods below
    // are told.
    shipFight->resolveRangeOrders();
}

void KVCombatShip::rangeChanged(int from, int to) {
    // A smaller new range reads as closing in; a larger one, or an equal one, takes the
    // withdrawing text. Going from 3 to 2 closes, from 2 to 3 withdraws.
    showFloatingText(to < from ? "Ships Closing Range!" : "Ships Withdrawing to Range!",
                     CCPoint(getContentSize().width / 2, getContentSize().height - kFightNoteTop), kKVFontNumbersBold);
}

void KVCombatShip::rangeMoveTried(KVFightShip* ship, int move, int startRange, bool rolled) {
    // Which side moved is settled by comparing fight ships, and the result selects between our
    // captain's wording and the enemy's.
    rangeCallout(figureOf(ship), move, startRange, rolled, ship == fightShip(ourShip));
}

void KVCombatShip::boardingTalentUsed(KVFightShip* user, KVETalentModel* talent) {
    // The roll is read from the last one made, so this must run before another roll replaces it.
    // Unlike the range callouts, it shows the numbers in all cases.
    showShipCallout(figureOf(user), rowFormat("%s_normal.png", talent->getPngPath().c_str()),
                    rowFormat("%s Talent", talent->getTalentName().c_str()),
                    rollText(getLastRollOurs(), getLastRollTheirs()));
}

void KVCombatShip::boardingTried(KVFightShip* ship, bool success, bool rolled, bool delayed) {
    KVMapShipSprite* figure = figureOf(ship);
    // The arrow alone tells success from failure here; the callout has the same picture and
    // wording for both. An attempt settled without a roll gets an empty roll text.
    showRangeArrow(figure, 2, success, delayed);
    showShipCallout(figure, "talent_movelarge_boarding_pressed.png",
                    figure == ourShip ? "Preparing to Board, Captain!" : "Enemy Boarding Party!",
                    rolled ? rollText(getLastRollOurs(), getLastRollTheirs()) : "");
}

void KVCombatShip::rangeResolved() {
    pauseFor(kRangeHold);
}

// The callout and arrow of one side's range move, with its roll.
void KVCombatShip::rangeCallout(KVMapShipSprite* ship, int move, int startRange, bool rolled, bool ours) {
    // Success is not passed in but read from the range as it stands now, so the new range must be
    // written before this is called. An advance from 3 succeeded if the range is now below 3.
    const int range = pending()->getCombatRange();
    const std::string roll = rolled ? rollText(getLastRollOurs(), getLastRollTheirs()) : "";
    if (move == -1) {
        const bool success = range < startRange;
        showShipCallout(ship, success ? "talent_movelarge_advance_pressed.png" : "talent_movelarge_advance_normal.png",
                        ours ? (success ? "Closing range, captain!" : "Failed to close range, captain!")
                             : (success ? "Enemy closing range!" : "Enemy failed to close range!"),
                        roll);
        showRangeArrow(ship, 1, success, false);
        return;
    }
    // Any move other than -1 is treated as a retreat.
    const bool success = range > startRange;
    // Starting from 5, success needs a range above 5, so an escape is announced only if the fight
    // has moved the range beyond the farthest one.
    if (startRange == kRangeFarthestRange) {
        showShipCallout(ship, success ? "talent_movelarge_escape_pressed.png" : "talent_movelarge_escape_normal.png",
                        ours ? (success ? "We have escaped, captain!" : "Failed to flee, captain!")
                             : (success ? "Enemy has fled!" : "Enemy failed to escape!"),
                        roll);
    } else {
        showShipCallout(ship, success ? "talent_movelarge_retreat_pressed.png" : "talent_movelarge_retreat_normal.png",
                        ours ? (success ? "Retreating to range, captain!" : "Failed to retreat, captain!")
                             : (success ? "Enemy retreating to range!" : "Enemy failed to retreat!"),
                        roll);
    }
    showRangeArrow(ship, -1, success, false);
}

void KVCombatShip::showRangeArrow(KVMapShipSprite* ship, int kind, bool success, bool delayed) {
    // The sound comes before the sprite is created, so it is heard even when no arrow can be made,
    // and it does not wait for the delay of a boarding arrow.
    playEffect(26, false);
    const char* name = nullptr;
    if (kind == 2) {
        name = success ? "ui_combat_arrow_boarding_success.png" : "ui_combat_arrow_boarding_fail.png";
    } else {
        name = success ? "ui_combat_arrow_success.png" : "ui_combat_arrow_fail.png";
    }
    engine::CCSprite* arrow = engine::CCSprite::createWithSpriteFrameName(name);
    if (arrow == nullptr) {
        return;
    }
    const bool enemy = ship == enemyShip;
    arrow->setPosition(shipPoint(ship));
    arrow->setScale(2 * layoutScale);
    // The arrow starts invisible because the sequence may wait before its fade-in; otherwise it
    // would sit on the ship during the delay.
    arrow->setOpacity(0);
    // The picture is flipped exactly when the arrow travels left: for an enemy advance or boarding
    // and for our own retreat. This line and the direction below must be changed together.
    arrow->setFlipX(kind == -1 ? !enemy : enemy);
    // Toward the other ship to advance or board, away from it to retreat.
    const float toward = enemy ? -1.0f : 1.0f;
    const float direction = kind == -1 ? -toward : toward;
    const float width = 720 * layoutScale;
    engine::CCFiniteTimeAction* move = nullptr;
    // Both outcomes last one second, so the fade-out comes at the same time. With a layoutScale of
    // 1 a success travels 288 units, while a failure stops after 144 and shakes for the other half
    // second.
    if (success) {
        move = engine::CCMoveBy::create(1.0f, CCPoint(direction * 0.4f * width, 0));
    } else {
        move = engine::CCSequence::createWithTwoActions(
            engine::CCMoveBy::create(0.5f, CCPoint(direction * 0.2f * width, 0)),
            CCShake::createWithStrength(0.5f, 1.2f, 1.2f));
    }
    // The arrow removes itself at the end, so nothing has to keep track of it. The run takes 1.75
    // seconds, or 2.6 with the delay.
    arrow->runAction(engine::CCSequence::create(engine::CCDelayTime::create(delayed ? 0.85f : 0.0f),
                                                engine::CCFadeIn::create(0.25f), move, engine::CCFadeOut::create(0.5f),
                                                engine::CCRemoveSelf::create(true), nullptr));
    addChildWithZ(arrow, 10);
}

// ---- Code 34: the boarding

void KVCombatShip::resolveBoarding(const KVShipCombatAction& action) {
    // The boarding is worked out by the fight, like the range orders. If a crew fight comes of it,
    // boardingStarted takes the player there.
    shipFight->board(action);
}

void KVCombatShip::fillBoardingParty(int pendingId, int enemyShipId) {
    shipFight->fillBoardingParty(pendingId, enemyShipId);
}

// The boarding is fought before this fight goes on.
void KVCombatShip::boardingStarted(int crewPendingId) {
    // Input is switched off first so that no further order can be given on a screen that is being
    // left. The crew fight's id goes to the delegate before navigating back, so the next fight is
    // already named when this screen closes.
    setInputEnabled(false);
    delegate->serveNext(crewPendingId);
    navigateBack(false);
}
