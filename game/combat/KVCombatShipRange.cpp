// The range and boarding orders of a ship fight: the turn's talent list and
// the sort of the weapon list, the Advance, Retreat (Escape), Board and
// cancel buttons with their reactor-point costs and refunds, sending the
// orders; then at the turn's end the opposed range rolls, the escape, the
// boarding attempt and the boarding itself, which writes a crew-combat row
// and its enemy party over the ship-combat row and leaves for the router.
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
#include "game/combat/KVShipWeaponFire.h"
#include "game/combat/ShipCombatRolls.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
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
#include "rules/GameValues.h"
#include "rules/ShipCombatOdds.h"
#include "ui/base/KVStyle.h"
#include "ui/base/CCShake.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGridView.h"

using engine::CCPoint;

namespace {

constexpr int kRangeShipTalentAction = -2;
constexpr int kRangePursuitTalent = 44;
constexpr int kRangeBoardingResult = 27;
constexpr int kRangeButtonsTag = 5005;
constexpr int kRangeFewestBoarders = 8;
constexpr int kRangeFarthestRange = 5;
constexpr int kRangeBoardingsScore = 19;
constexpr int kRangeXenoBoardingsScore = 31;
constexpr int kRangeBoardingCandidateStatus = 2;
constexpr int kRangePartySize = 4;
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
    if (talentList == nullptr) {
        talentList = engine::CCArray::create();
        talentList->retain();
    }
    talentList->removeAllObjects();
    clearOrderSelection(false);
    selectedTalent = -1;
    const int turn = getGameData() != nullptr ? getGameData()->getTurn() : 0;
    const int shipId = actingShip->getShip()->getId();
    engine::CCArray* read = getGameDb()->readTalentsUsableByAction(turn, kRangeShipTalentAction, shipId);
    for (unsigned int i = 0; read != nullptr && i < read->count(); ++i) {
        talentList->addObject(read->objectAtIndex(i));
    }
    std::map<int, bool> available;
    for (unsigned int i = 0; i < talentList->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talentList->objectAtIndex(i));
        bool usable = talent->getReqCraftType() == 0;
        if (!usable) {
            usable = fliesLaunchedCraft(actingShip, talentUser(actingShip, talent));
        }
        available[talent->getTalentType()] = available[talent->getTalentType()] || usable;
    }
    std::map<int, int> copies;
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
        talent->setStackCount(copies[talent->getTalentType()]);
        talent->setUsable(available[talent->getTalentType()]);
        sorted.push_back(talent);
    }
    std::sort(sorted.begin(), sorted.end(),
              [range](KVETalentModel* a, KVETalentModel* b) { return compareTalents(a, b, range); });
    engine::CCArray* ordered = engine::CCArray::create();
    for (KVETalentModel* talent : sorted) {
        ordered->addObject(talent);
    }
    talentList->removeAllObjects();
    talentList->addObjectsFromArray(ordered);
}

bool KVCombatShip::compareTalents(KVETalentModel* a, KVETalentModel* b, int range) {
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
    return a->getTalentType() < b->getTalentType();
}

bool KVCombatShip::compareWeapons(KVEShipWeaponModel* a, KVEShipWeaponModel* b, int range) {
    const bool workingA = a->getComponentDamage() <= 60;
    const bool workingB = b->getComponentDamage() <= 60;
    if (workingA != workingB) {
        return workingA;
    }
    const int gapA = std::abs(a->getRange() - range);
    const int gapB = std::abs(b->getRange() - range);
    if (gapA != gapB) {
        return gapA < gapB;
    }
    return a->getLevel() < b->getLevel();
}

void KVCombatShip::sortWeapons() {
    engine::CCArray* weapons = actingShip->getWeapons();
    if (weapons == nullptr) {
        return;
    }
    const int range = pending()->getCombatRange();
    std::vector<KVEShipWeaponModel*> sorted;
    for (unsigned int i = 0; i < weapons->count(); ++i) {
        auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i));
        weapon->setSortRange(range);
        sorted.push_back(weapon);
    }
    std::sort(sorted.begin(), sorted.end(),
              [range](KVEShipWeaponModel* a, KVEShipWeaponModel* b) { return compareWeapons(a, b, range); });
    engine::CCArray* ordered = engine::CCArray::create();
    for (KVEShipWeaponModel* weapon : sorted) {
        ordered->addObject(weapon);
    }
    weapons->removeAllObjects();
    weapons->addObjectsFromArray(ordered);
}

// ---- The range buttons

void KVCombatShip::refreshRangeButtons(bool visible) {
    boardLayer->removeChildByTag(kRangeButtonsTag, true);
    const int range = pending()->getCombatRange();
    const int cost = ourShip->getEngine() != nullptr ? ourShip->getEngine()->getMoveCost() : 0;
    const KVShipTurnOrders& orders = ordersOf(ourShip);
    auto cancel = [&](const char* prefix, const char* title, const char* text) {
        engine::CCMenuItemSprite* item = menuItem(prefix, this, menu_selector(KVCombatShip::orderMaintainRange));
        item->attachHover(makeHover(title, moveCostText(text, cost), ""), hoverLayer);
        return static_cast<engine::CCMenuItem*>(item);
    };
    auto order = [&](const char* prefix, engine::SEL_MenuHandler action, const char* title, const std::string& text) {
        return static_cast<engine::CCMenuItem*>(menuButtonWithHover(prefix, this, action, title, text, "", hoverLayer));
    };
    engine::CCMenuItem* first = nullptr;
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
    const float gridWidth = orderGrid != nullptr ? orderGrid->getViewSize().width : 0;
    menu->setPosition(CCPoint(getContentSize().width / 2 - gridWidth / 2 - 166, 68));
    menu->setVisible(visible);
    boardLayer->addChild(menu, 10, kRangeButtonsTag);
}

void KVCombatShip::refundRangeOrders(KVMapShipSprite* ship) {
    KVShipTurnOrders& orders = ordersOf(ship);
    if (orders.rangeMove == 0 && orders.boardingOrder != 1) {
        return;
    }
    orders.rangeMove = 0;
    orders.boardingOrder = 0;
    ship->spendActionPoints(-ship->getEngine()->getMoveCost());
}

// True when the ship can pay the move cost (nothing is spent here).
bool KVCombatShip::payForRangeOrder(KVMapShipSprite* ship) {
    const int cost = ship->getEngine() != nullptr ? ship->getEngine()->getMoveCost() : 0;
    if (ship->hasActionPoints(cost)) {
        return true;
    }
    showCombatToast("NOT ENOUGH REACTOR POINTS", rowFormat("Requires %d RP", cost));
    return false;
}

void KVCombatShip::dropPursuitTalent() {
    KVETalentModel* talent = getChosenTalent(actingShip);
    if (talent == nullptr || talent->getTalentType() != kRangePursuitTalent) {
        return;
    }
    selectedTalent = -1;
    setChosenTalent(actingShip, nullptr);
    clearOrderSelection(true);
    refreshOrderGrid(true);
}

void KVCombatShip::orderRetreat(engine::CCObject*) {
    refundRangeOrders(actingShip);
    if (!payForRangeOrder(actingShip)) {
        refreshReactorLabels();
        return;
    }
    const int cost = actingShip->getEngine()->getMoveCost();
    ordersOf(actingShip).rangeMove = 1;
    actingShip->spendActionPoints(cost);
    refreshReactorLabels();
    if (pending()->getCombatRange() >= kRangeFarthestRange) {
        showCombatToast("ESCAPING", rowFormat("Attempting to flee combat; %d Reactor Pts Spent", cost));
    } else {
        showCombatToast("RETREATING", rowFormat("%d Reactor Pts Spent", cost));
    }
    refreshRangeButtons(true);
    dropPursuitTalent();
}

void KVCombatShip::orderAdvance(engine::CCObject*) {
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
    if (actingShip->getCrew() == nullptr || actingShip->getCrew()->count() < kRangeFewestBoarders) {
        showCombatToast("Too Few Crew", "You must have at least 8 surviving crew to launch a boarding assault.");
        refreshReactorLabels();
        return;
    }
    const int cost = actingShip->getEngine()->getMoveCost();
    ordersOf(actingShip).boardingOrder = 1;
    actingShip->spendActionPoints(cost);
    showCombatToast("BOARDING!", rowFormat("Boarding party prepared! %d Reactor Pts Spent", cost));
    refreshReactorLabels();
    refreshRangeButtons(true);
}

void KVCombatShip::orderMaintainRange(engine::CCObject*) {
    refundRangeOrders(actingShip);
    refreshReactorLabels();
    showCombatToast("MAINTAINING RANGE", "Keeping enemy at this range, Captain!");
    dropPursuitTalent();
    refreshRangeButtons(true);
}

void KVCombatShip::clearOrderSelection(bool reload) {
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
    return shipFight->rollRangeContest(fightShip(actor), fightShip(opponent), mode);
}

// ---- Code 5: the range and boarding orders of both ships

namespace {

// The pursuit of one side's chosen talent: 2 on a quickness roll, else 1.
int pursuitRoll(KVEGameCharacterModel* user) {
    if (user == nullptr) {
        return 1;
    }
    const int roll = randomFrom1(100);
    return roll < user->getAttribute(2) + 10 ? 2 : 1;
}

}  // namespace

void KVCombatShip::resolveRangeOrders() {
    KVEGameCombatPendingModel* row = pending();
    shipFight->startRangeMoves();
    const int start = shipFight->rangeAtStartOfMoves();
    int pursuit = 0;
    KVETalentModel* theirTalent = getChosenTalent(enemyShip);
    KVETalentModel* ourTalent = getChosenTalent(ourShip);
    if (theirTalent != nullptr && theirTalent->getTalentType() == kRangePursuitTalent) {
        pursuit = pursuitRoll(talentUser(enemyShip, theirTalent));
    }
    if (ourTalent != nullptr && ourTalent->getTalentType() == kRangePursuitTalent) {
        const int before = pursuit;
        pursuit = before != 0 ? 2 : 1;
        if (KVEGameCharacterModel* user = talentUser(ourShip, ourTalent)) {
            const int roll = randomFrom1(100);
            if (roll < user->getAttribute(2) + 10) {
                pursuit = 2;
            }
        }
    }
    const int turn = getGameData() != nullptr ? getGameData()->getTurn() : 0;
    bool ourTalentBoarded = false;
    bool theirTalentBoarded = false;
    bool ourTalentUsed = false;
    if (theirTalent != nullptr && theirTalent->getResultType() == kRangeBoardingResult) {
        getGameDb()->updateTalentUsedTurn(turn, theirTalent->getGameTalentId());
        theirTalentBoarded = rollRangeContest(enemyShip, ourShip, 2);
        showShipCallout(enemyShip, rowFormat("%s_normal.png", theirTalent->getPngPath().c_str()),
                        rowFormat("%s Talent", theirTalent->getTalentName().c_str()),
                        rollText(getLastRollOurs(), getLastRollTheirs()));
    }
    if (ourTalent != nullptr && ourTalent->getResultType() == kRangeBoardingResult) {
        ourTalentUsed = true;
        getGameDb()->updateTalentUsedTurn(turn, ourTalent->getGameTalentId());
        ourTalentBoarded = rollRangeContest(ourShip, enemyShip, 2);
        showShipCallout(ourShip, rowFormat("%s_normal.png", ourTalent->getPngPath().c_str()),
                        rowFormat("%s Talent", ourTalent->getTalentName().c_str()),
                        rollText(getLastRollOurs(), getLastRollTheirs()));
    }
    const bool ourBoarding = ordersOf(ourShip).craftBoarded || ourTalentBoarded;
    const bool theirBoarding = ordersOf(enemyShip).craftBoarded || theirTalentBoarded;
    const int p = ordersOf(ourShip).rangeMove;
    const int q = ordersOf(enemyShip).rangeMove;
    const KVRangeMoves moves = shipFight->resolveRangeMoves(pursuit, ourBoarding, theirBoarding);
    const bool weRolled = moves.weRolled;
    const bool theyRolled = moves.theyRolled;
    const int range = row->getCombatRange();
    if (range < start) {
        showFloatingText("Ships Closing Range!", CCPoint(getContentSize().width / 2, getContentSize().height - 140),
                         kKVFontNumbersBold);
        addLogLine(rowFormat("* Ships closed to range to %d", range));
        row->changeHostility(-1);
        getGameDb()->updateGameCombatPending(row);
    } else if (range > start) {
        showFloatingText("Ships Withdrawing to Range!",
                         CCPoint(getContentSize().width / 2, getContentSize().height - 140), kKVFontNumbersBold);
        addLogLine(rowFormat("* Ships withdrew to range %d", range));
    }
    if (p != 0) {
        rangeCallout(ourShip, p, start, weRolled, true);
        if (weRolled) {
            shipFight->setLastRoll(moves.ourRoll[0], moves.ourRoll[1]);
        }
    }
    if (q != 0) {
        if (theyRolled) {
            shipFight->setLastRoll(moves.theirRoll[0], moves.theirRoll[1]);
        }
        rangeCallout(enemyShip, q, start, theyRolled, false);
    }
    if (ourTalentUsed || ordersOf(ourShip).craftBoarded || ordersOf(ourShip).boardingOrder == 1) {
        attemptBoarding(ourShip, enemyShip, ourBoarding, p != 0, true);
    } else if ((theirTalent != nullptr && theirTalent->getResultType() == kRangeBoardingResult) ||
               ordersOf(enemyShip).craftBoarded || ordersOf(enemyShip).boardingOrder == 1) {
        attemptBoarding(enemyShip, ourShip, theirBoarding, q != 0, false);
    }
    getGameDb()->updateGameCombatPending(row);
    if (!regionMap->isShipCombatFast()) {
        pauseFor(kRangeHold);
    }
}

// The callout and arrow of one side's range move, with its roll.
void KVCombatShip::rangeCallout(KVMapShipSprite* ship, int move, int startRange, bool rolled, bool ours) {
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
    const bool success = range > startRange;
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

void KVCombatShip::attemptBoarding(KVMapShipSprite* ship, KVMapShipSprite* other, bool succeeded, bool delayed,
                                   bool ours) {
    bool success = succeeded;
    bool rolled = false;
    if (!success) {
        rolled = true;
        success = rollRangeContest(ship, other, 2);
        if (!success) {
            showRangeArrow(ship, 2, false, delayed);
        }
    }
    if (success) {
        showRangeArrow(ship, 2, true, delayed);
        KVShipCombatAction boarding = KVShipCombatAction::make(KVShipActionBoarding, 0);
        boarding.actorShip = ship;
        boarding.targetShip = other;
        queueAction(boarding);
    }
    showShipCallout(ship, "talent_movelarge_boarding_pressed.png",
                    ours ? "Preparing to Board, Captain!" : "Enemy Boarding Party!",
                    rolled ? rollText(getLastRollOurs(), getLastRollTheirs()) : "");
}

void KVCombatShip::showRangeArrow(KVMapShipSprite* ship, int kind, bool success, bool delayed) {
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
    arrow->setOpacity(0);
    arrow->setFlipX(kind == -1 ? !enemy : enemy);
    // Toward the other ship to advance or board, away from it to retreat.
    const float toward = enemy ? -1.0f : 1.0f;
    const float direction = kind == -1 ? -toward : toward;
    const float width = 720 * layoutScale;
    engine::CCFiniteTimeAction* move = nullptr;
    if (success) {
        move = engine::CCMoveBy::create(1.0f, CCPoint(direction * 0.4f * width, 0));
    } else {
        move = engine::CCSequence::createWithTwoActions(
            engine::CCMoveBy::create(0.5f, CCPoint(direction * 0.2f * width, 0)),
            CCShake::createWithStrength(0.5f, 1.2f, 1.2f));
    }
    arrow->runAction(engine::CCSequence::create(engine::CCDelayTime::create(delayed ? 0.85f : 0.0f),
                                                engine::CCFadeIn::create(0.25f), move, engine::CCFadeOut::create(0.5f),
                                                engine::CCRemoveSelf::create(true), nullptr));
    addChildWithZ(arrow, 10);
}

// A line over a ship: its picture, its title and a second line, stacked
// 80 points above the previous one while they last.
void KVCombatShip::showShipCallout(KVMapShipSprite* ship, const std::string& picture, const std::string& text,
                                   const std::string& subtext) {
    const int tag = ship == ourShip ? kOurCalloutTag : kEnemyCalloutTag;
    engine::CCNode* stack = getChildByTag(tag);
    if (stack == nullptr) {
        stack = engine::CCNode::create();
        const CCPoint at = shipPoint(ship);
        stack->setPosition(CCPoint(at.x, at.y + 120 * layoutScale));
        addChild(stack, 21, tag);
    }
    const float rise = 80.0f * static_cast<float>(stack->getChildrenCount());
    engine::CCNode* line = engine::CCNode::create();
    line->setPosition(CCPoint(0, rise));
    if (engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(picture.c_str())) {
        icon->setScale(0.6f);
        icon->setPosition(CCPoint(-150, 0));
        icon->setOpacity(0);
        icon->runAction(engine::CCFadeIn::create(0.5f));
        line->addChildKeepZ(icon);
    }
    engine::CCLabelBMFont* title = engine::CCLabelBMFont::createWithWidth(text.c_str(), kKVFontNumbersBold, 260);
    title->setAnchorPoint(CCPoint(0, 0));
    title->setPosition(CCPoint(-110, 0));
    line->addChildKeepZ(title);
    engine::CCLabelBMFont* second = engine::CCLabelBMFont::createWithWidth(subtext.c_str(), kKVFontBodySmallGold, 260);
    second->setAnchorPoint(CCPoint(0, 1));
    second->setPosition(CCPoint(-110, -2));
    line->addChildKeepZ(second);
    const float stay = regionMap->isShipCombatFast() ? 2.5f : 5.5f;
    line->runAction(engine::CCSequence::createWithTwoActions(engine::CCDelayTime::create(stay),
                                                             engine::CCRemoveSelf::create(true)));
    stack->addChildKeepZ(line);
}

// ---- Code 34: the boarding

void KVCombatShip::resolveBoarding(const KVShipCombatAction& action) {
    KVEGameCombatPendingModel* row = pending();
    row->changeHostility(-2);
    KWGGameDb* gameDb = getGameDb();
    gameDb->updateGameCombatPending(row);
    KVMapShipSprite* boarded = action.targetShip != nullptr ? action.targetShip : enemyShip;
    KVEGameCombatPendingModel* crewRow = KVEGameCombatPendingModel::create();
    crewRow->setCombatTurn(1);
    crewRow->setCombatType(KVCombatTypeCrew);
    crewRow->setCombatRange(row->getCombatRange());
    crewRow->setCombatShipId(boarded->getShip()->getId());
    crewRow->setCombatFactionId(enemyShip->getShip()->getFactionId());
    engine::CCArray* decks = boarded->getCompartments();
    auto* deck = decks != nullptr ? static_cast<KVEShipDeckCompartmentModel*>(decks->randomObject()) : nullptr;
    crewRow->setCompartmentId(deck != nullptr ? deck->getId() : 0);
    const int crewId = static_cast<int>(gameDb->insertGameCombatPending(crewRow));
    if (enemyShip->getCrew() == nullptr || enemyShip->getCrew()->count() < kRangeFewestBoarders) {
        gameDb->deleteGameCombatPending(crewId);
        queueEnding(KVShipActionVictory, 5);
        return;
    }
    fillBoardingParty(crewId, enemyShip->getShip()->getId());
    countScore(kRangeBoardingsScore);
    KVEGameCharacterModel* captain = enemyShip->getCaptain();
    if (captain != nullptr && isXenoFaction(captain->getFactionId())) {
        countScore(kRangeXenoBoardingsScore);
    }
    row->setCombatTurn(row->getCombatTurn() + 1);
    gameDb->updateGameCombatPending(row);
    gameDb->purgeShipEffects(1);
    gameDb->purgeSmallCraftEffects(1);
    regionMap->commitGame();
    getQueues().clear();
    setInputEnabled(false);
    delegate->serveNext(crewId);  // the boarding is fought before this fight goes on
    navigateBack(false);
}

namespace {

struct Boarder {
    KVEGameCharacterModel* member;
    int slot;  // its optimal slot
};

}  // namespace

// Up to four enemy fighters, each in a slot of its own: first where each
// fights best, then beside it, then the rest, then anyone not flying.
void KVCombatShip::fillBoardingParty(int pendingId, int enemyShipId) {
    KWGGameDb* gameDb = getGameDb();
    std::vector<Boarder> candidates;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(enemyShip->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getStatus() != kRangeBoardingCandidateStatus) {
            continue;
        }
        member->setTalents(gameDb->readTalentsCombat(member->getId()));
        const int slot = member->computeOptimalSlot();
        member->setTalents(nullptr);
        candidates.push_back({member, slot});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Boarder& a, const Boarder& b) { return a.slot < b.slot; });
    KVEGameCharacterModel* party[kRangePartySize] = {nullptr, nullptr, nullptr, nullptr};
    auto seat = [&](size_t i, int slot) {
        party[slot] = candidates[i].member;
        KVEGameCombatCharacterModel* fighter = KVEGameCombatCharacterModel::create();
        fighter->setGameCombatPendingId(pendingId);
        fighter->setCombatType(KVCombatTypeCrew);
        fighter->setGameCharacterId(candidates[i].member->getGameCharacterId());
        fighter->setSlot(slot);
        fighter->setCharacterPlayerId(1);
        fighter->setFromCombatShipId(enemyShipId);
        fighter->setInitScore(-1);
        gameDb->insertGameCombatCharacter(fighter);
        candidates[i] = candidates.back();
        candidates.pop_back();
    };
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) < candidates.size() && party[candidates[i].slot] == nullptr) {
            seat(i, candidates[i].slot);
        }
    }
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
        if (static_cast<size_t>(i) >= candidates.size()) {
            continue;
        }
        const bool front = candidates[i].slot <= 1;
        const int near = front ? 1 : 3;
        const int far = front ? 0 : 2;
        if (party[near] == nullptr) {
            seat(i, near);
        } else if (party[far] == nullptr) {
            seat(i, far);
        }
    }
    for (int slot = 0; slot < kRangePartySize && !candidates.empty(); ++slot) {
        if (party[slot] != nullptr) {
            continue;
        }
        size_t best = candidates.size() - 1;
        for (size_t i = candidates.size(); i-- > 0;) {
            if (candidates[i].slot > candidates[best].slot) {
                best = i;
            }
        }
        seat(best, slot);
    }
    const int fillOrder[kRangePartySize] = {1, 2, 3, 0};
    for (int slot : fillOrder) {
        if (party[slot] != nullptr) {
            continue;
        }
        std::vector<KVEGameCharacterModel*> free;
        CCDICT_FOREACH(enemyShip->getCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            const bool seated = std::find(std::begin(party), std::end(party), member) != std::end(party);
            if (!seated && !fliesLaunchedCraft(enemyShip, member)) {
                free.push_back(member);
            }
        }
        if (free.empty()) {
            break;
        }
        // The engine's own pick among those left, as for any random member.
        engine::CCArray* pool = engine::CCArray::create();
        for (KVEGameCharacterModel* member : free) {
            pool->addObject(member);
        }
        candidates.push_back({static_cast<KVEGameCharacterModel*>(pool->randomObject()), slot});
        seat(candidates.size() - 1, slot);
    }
}
