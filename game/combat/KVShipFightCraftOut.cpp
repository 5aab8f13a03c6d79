// The small craft out in space as the fight holds them: each side's
// launched craft, those resumed from the save, their effects, slots and
// launch orders, what the turn's queue asks of them (readied, grounded or
// rallied, picked as a gun's target, flown a step of their plans), the
// hunting craft that catches a shot, and a craft lost with its pilot.
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVFightCraft.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVRunningGame.h"
#include "game/combat/ShipCombatRolls.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftEffectModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/RowText.h"

namespace {

// Result types of the talents that craftTalentQueued acts on: 34 grounds craft, 38 rallies those
// whose own plan has result type 36.
constexpr int kGroundCraftResult = 34;
constexpr int kCraftRallyResult = 38;
constexpr int kRalliedPlanResult = 36;
constexpr int kGroundedPoints = 10;
constexpr int kMostPicks = 3;
// Slots are numbered 1 to 8 at each position and shared by both sides' craft.
constexpr int kSlotsPerPosition = 8;
// Must equal the Hunt step that queueCraftStep switches on, since the stored order code is
// compared with it.
constexpr int kHuntingStep = 8;
constexpr int kCraftBlastPoints = 3;  // the engine and two hit points
constexpr int kInterdictor = 1;
constexpr int kBomber = 2;
constexpr int kShuttle = 3;

// Does no bounds check, so the index must be below countOf of the same list.
KVFightCraft* craftAt(engine::CCArray* list, unsigned int i) {
    return static_cast<KVFightCraft*>(list->objectAtIndex(i));
}

// Lets the loops here treat a null list as an empty one.
unsigned int countOf(engine::CCArray* list) {
    return list != nullptr ? list->count() : 0;
}

// True when a later candidate takes the place of the craft chosen so far.
bool replacesChoice(int chosenType, int candidateType) {
    // Interdictors win over shuttles and shuttles over bombers. A chosen craft of some other type
    // is never replaced, so it keeps its place if it comes first.
    switch (chosenType) {
    case kShuttle:
        if (candidateType == kInterdictor) {
            return true;
        }
        // The coin is drawn only between two shuttles, as it is below between two interdictors;
        // two bombers draw none and the earlier one stays.
        return candidateType == kShuttle && randomCoin();
    case kBomber:
        return candidateType == kInterdictor || candidateType == kShuttle;
    case kInterdictor:
        return candidateType == kInterdictor && randomCoin();
    default:
        return false;
    }
}

// A null list adds nothing.
void addMemberEffects(KVEGameCharacterModel* member, engine::CCArray* effects) {
    for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
        member->addEffect(static_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
    }
}

}  // namespace

// ---- The craft out and resumed

void KVShipFight::restoreLaunchedCraft(KVFightShip* ship) {
    engine::CCArray* rows = ship->getSmallCraft();
    for (unsigned int i = 0; i < countOf(rows); ++i) {
        auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
        // Rows not launched are left alone here; those with a launch order are picked up by
        // queueLaunches.
        if (row->getCraftLaunched() != 1) {
            continue;
        }
        KVEGameCharacterModel* pilot = ship->findCrewMember(row->getGameCharacterId());
        if (pilot == nullptr) {
            // Its pilot is gone (dead, dismissed or never there): the craft
            // is back in its bay rather than flying without anyone aboard.
            row->setCraftLaunched(0);
            // The pilot id is cleared and the row saved at once, so the next load does not find
            // the craft launched again.
            row->setGameCharacterId(0);
            gameDb->updateGameSmallCraftCombat(row);
            continue;
        }
        // Follows the set-up in launchCraft, but side, slot and action points stay as the row has
        // them, since the craft was already flying. The side's list takes hold of it at the end,
        // so there is no retain as in queueLaunches.
        KVFightCraft* flying = KVFightCraft::create(row);
        row->setOwnerPlayerId(ship->getShip()->getShipPlayerId());
        KVETalentModel* plan = gameDb->readTalent(row->getCombatTalentId());
        flying->setTalent(plan);
        KVEShipWeaponModel* weapon = dataDb->readShipWeapon(row->getShipWeaponId());
        flying->setWeapon(weapon);
        row->setWeapon(weapon);
        flying->resetEffects();
        // Derived again from the plan and the saved points, so a resumed hunter can catch shots
        // before the next turn is queued. A missing plan counts as type 0.
        flying->setOrderCode(craftOrderCode(plan != nullptr ? plan->getTalentType() : 0, row->getActionPoints()));
        rebuildPilotEffects(pilot);
        flying->setPilot(pilot);
        craftOf(ship)->addObject(flying);
    }
}

// The rebuild comes first, and the trait effects and the character's own effects read from the
// save are added on top of it.
void KVShipFight::rebuildPilotEffects(KVEGameCharacterModel* pilot) {
    pilot->rebuildEffects(*dataDb);
    addMemberEffects(pilot, gameDb->readTraitEffects(pilot->getId()));
    addMemberEffects(pilot, gameDb->readCharacterEffects(pilot->getId()));
}

// Walks the side lists, so craft must be restored or launched before their saved effects can be
// read back. Each craft is reset before adding, so effects it already holds are not added twice.
void KVShipFight::reloadCraftEffects() {
    for (engine::CCArray* side : {ourCraft, enemyCraft}) {
        for (unsigned int i = 0; i < countOf(side); ++i) {
            KVFightCraft* flying = craftAt(side, i);
            flying->resetEffects();
            engine::CCArray* effects = gameDb->readSmallCraftEffects(flying->getSmallCraft()->getId());
            for (unsigned int j = 0; effects != nullptr && j < effects->count(); ++j) {
                flying->addEffect(static_cast<KVEShipEffectModel*>(effects->objectAtIndex(j)));
            }
        }
    }
}

// Goes by presence in the side's list, not by the row's launched flag. landCraft and
// closeOnEnemyShip use it to drop actions whose craft has gone.
bool KVShipFight::isCraftLaunched(int craftId, bool ofOurs) {
    engine::CCArray* side = ofOurs ? ourCraft : enemyCraft;
    for (unsigned int i = 0; i < countOf(side); ++i) {
        if (craftAt(side, i)->getSmallCraft()->getId() == craftId) {
            return true;
        }
    }
    return false;
}

// Searches our craft first and then the enemy's; the result is null for a craft that is in neither
// list, such as one still in its bay.
KVFightCraft* KVShipFight::findCraft(int craftId) {
    for (engine::CCArray* side : {ourCraft, enemyCraft}) {
        for (unsigned int i = 0; i < countOf(side); ++i) {
            if (craftAt(side, i)->getSmallCraft()->getId() == craftId) {
                return craftAt(side, i);
            }
        }
    }
    return nullptr;
}

// Returns a slot from 1 to 8, or -1 when all are held. It reserves nothing: the caller must write
// slot and side to the row before the next search, or two craft get the same slot.
int KVShipFight::findFreeCraftSlot(KVFightCraft* flying, int position) {
    bool taken[kSlotsPerPosition + 1] = {};
    for (engine::CCArray* side : {ourCraft, enemyCraft}) {
        for (unsigned int i = 0; i < countOf(side); ++i) {
            KVEGameSmallCraftModel* row = craftAt(side, i)->getSmallCraft();
            const int slot = row->getCraftSlot();
            // The range test keeps the index inside the array, and slot 0, which landCraft writes,
            // marks nothing as taken.
            if (row->getCraftLaunched() == 1 && row->getCraftSide() == position && slot >= 1 &&
                slot <= kSlotsPerPosition) {
                taken[slot] = true;
            }
        }
    }
    static const int kHomeOrder[kSlotsPerPosition] = {4, 3, 2, 1, 8, 7, 6, 5};
    static const int kAwayOrder[kSlotsPerPosition] = {1, 2, 3, 4, 5, 6, 7, 8};
    // At its own ship's position a craft fills 4, 3, 2, 1 and then 8 down to 5; elsewhere it fills
    // from 1 up. With 4 and 3 held at home the next is 2; with 1 held away the next is also 2.
    const int* order = position == flying->getSmallCraft()->getOwnerPlayerId() ? kHomeOrder : kAwayOrder;
    for (int i = 0; i < kSlotsPerPosition; ++i) {
        if (!taken[order[i]]) {
            return order[i];
        }
    }
    return -1;
}

// Stores the effect twice: as a row in the save, which reloadCraftEffects reads later, and on the
// craft itself, so that it counts now. An unknown effect id leaves both untouched.
void KVShipFight::addCraftEffect(int effectId, int turns, KVFightCraft* target) {
    KVEShipEffectModel* effect = dataDb->readShipEffect(effectId);
    if (effect == nullptr || effect->getId() <= 0) {
        return;
    }
    effect->setActiveTurns(turns);
    KVEGameSmallCraftEffectModel* row = KVEGameSmallCraftEffectModel::create();
    row->setGameSmallCraftId(target->getSmallCraft()->getId());
    row->setEffectType(effectId);
    row->setActiveTurns(turns);
    gameDb->insertGameSmallCraftEffect(row);
    target->addEffect(effect);
}

// The cost is paid when the order is given, not at the launch. The plan's id waits in the row
// until launchCraft reads the talent from it, and plan must not be null.
void KVShipFight::orderLaunch(KVFightShip* ship, KVEGameSmallCraftModel* row, KVETalentModel* plan) {
    row->setLaunching(true);
    row->setCombatTalentId(plan->getGameTalentId());
    ship->spendActionPoints(kShipLaunchCost);
}

// Spending the negative cost gives the points back. Nothing checks that a launch was ordered, so
// calling it for another row would hand out points. The plan id stays in the row until the next
// order overwrites it.
void KVShipFight::cancelLaunch(KVFightShip* ship, KVEGameSmallCraftModel* row) {
    row->setLaunching(false);
    ship->spendActionPoints(-kShipLaunchCost);
}

// ---- What the turn's queue asks of them

int KVShipFight::countLaunchedCraft(int side) {
    engine::CCArray* list = side == -1 ? ourCraft : enemyCraft;
    int count = 0;
    for (unsigned int i = 0; i < countOf(list); ++i) {
        KVEGameSmallCraftModel* row = craftAt(list, i)->getSmallCraft();
        // The conditional binds more loosely than the or, so a craft with both flags set still
        // adds just 1.
        count += row->getCraftLaunched() == 1 || row->getLaunching() == 1 ? 1 : 0;
    }
    return count;
}

int KVShipFight::countCraftAtPosition(int side, int position) {
    // Here 1 means our side, while countLaunchedCraft takes -1 for ours, so a side value cannot be
    // passed from one to the other unchanged.
    engine::CCArray* list = side == 1 ? ourCraft : enemyCraft;
    int count = 0;
    for (unsigned int i = 0; i < countOf(list); ++i) {
        count += craftAt(list, i)->getSmallCraft()->getCraftSide() == position ? 1 : 0;
    }
    return count;
}

bool KVShipFight::hasCraftOut(KVFightShip* ship) {
    return countOf(craftOf(ship)) > 0;
}

// Has to run before the turn's picks: pickCraftTarget raises the targeted count and passes over
// craft out of action, and both would otherwise carry over from the turn before.
void KVShipFight::readyCraft() {
    for (engine::CCArray* side : {ourCraft, enemyCraft}) {
        for (unsigned int i = 0; i < countOf(side); ++i) {
            craftAt(side, i)->setOutOfAction(false);
            craftAt(side, i)->setTargetedCount(0);
        }
    }
}

// A talent at our own craft grounds those without orders or rallies those
// on a rallying plan; one at the other side's grounds one of them.
void KVShipFight::craftTalentQueued(KVFightShip* user, KVETalentModel* talent, bool friendly) {
    if (friendly) {
        engine::CCArray* own = craftOf(user);
        for (unsigned int i = 0; i < countOf(own); ++i) {
            KVFightCraft* flying = craftAt(own, i);
            // Grounding takes 10 points and bars the craft from being picked until readyCraft
            // runs. If that leaves it none, queueCraftStep sends it home.
            if (talent->getResultType() == kGroundCraftResult && !flying->hasOrders()) {
                flying->spendActionPoints(kGroundedPoints);
                flying->setOutOfAction(true);
            } else if (talent->getResultType() == kCraftRallyResult && flying->getTalent() != nullptr &&
                       flying->getTalent()->getResultType() == kRalliedPlanResult) {
                // The 2 extra points go to every craft of the user whose plan has result type 36;
                // the others gain nothing.
                flying->addActionPoints(2);
            }
        }
        return;
    }
    engine::CCArray* other = otherCraftOf(user);
    // The count is tested first because a random pick needs a list with something in it. Just one
    // craft is hit, with or without orders.
    if (talent->getResultType() == kGroundCraftResult && countOf(other) > 0) {
        // The engine's own pick, not the game's generator.
        auto* grounded = static_cast<KVFightCraft*>(other->randomObject());
        grounded->spendActionPoints(kGroundedPoints);
        grounded->setOutOfAction(true);
    }
}

int KVShipFight::countCraftOut(int owner) {
    return static_cast<int>(countOf(owner == 1 ? enemyCraft : ourCraft));
}

KVFightCraft* KVShipFight::pickCraftTarget(int position, int owner) {
    engine::CCArray* list = owner == 1 ? enemyCraft : ourCraft;
    KVFightCraft* choice = nullptr;
    for (unsigned int i = 0; i < countOf(list); ++i) {
        KVFightCraft* candidate = craftAt(list, i);
        // Craft at the other position, already picked too often or grounded this turn are passed
        // over before types are compared.
        if (candidate->getSmallCraft()->getCraftSide() != position || candidate->getTargetedCount() > kMostPicks ||
            candidate->isOutOfAction()) {
            continue;
        }
        // The first craft that passes is taken as it is, and each later one must beat it. A
        // bomber, a shuttle and an interdictor in that order end with the interdictor.
        if (choice == nullptr ||
            replacesChoice(choice->getSmallCraft()->getCraftTypeId(), candidate->getSmallCraft()->getCraftTypeId())) {
            choice = candidate;
        }
    }
    if (choice != nullptr) {
        // queueCraftStep picks dogfight targets through this method too, so hunters and guns add
        // to the same count.
        choice->setTargetedCount(choice->getTargetedCount() + 1);
    }
    return choice;
}

int KVShipFight::craftRowId(KVFightCraft* target) {
    return target->getSmallCraft()->getId();
}

// Deletes the saved rows and adds up how many went. The effects held by the craft objects stay
// until reloadCraftEffects reads them again.
int KVShipFight::purgeCraftEffects(KVFightShip* user, int category) {
    int removed = 0;
    engine::CCArray* list = craftOf(user);
    for (unsigned int i = 0; i < countOf(list); ++i) {
        removed += gameDb->deleteGameSmallCraftEffectByEffectType(craftAt(list, i)->getSmallCraft()->getId(), category);
    }
    return removed;
}

// ---- A shot caught, and craft lost

KVFightCraft* KVShipFight::findInterceptor(KVFightShip* target) {
    // The first match in list order is returned. The order code was stored when the turn was
    // queued or the craft resumed, so nothing is worked out here.
    engine::CCArray* list = craftOf(target);
    for (unsigned int i = 0; i < countOf(list); ++i) {
        KVFightCraft* flying = craftAt(list, i);
        if (flying->getOrderCode() == kHuntingStep && !flying->hasActed()) {
            return flying;
        }
    }
    return nullptr;
}

// A hunting craft of the target's side that has not acted catches the shot;
// the pilot of ours learns from it.
bool KVShipFight::interceptShot(KVFightShip* target, std::string& craftName) {
    // Set on each call, to null as well, so a search that finds nothing does not leave an earlier
    // craft in the field.
    interceptor = findInterceptor(target);
    if (interceptor == nullptr) {
        return false;
    }
    KVEGameSmallCraftModel* row = interceptor->getSmallCraft();
    gameDb->updateGameSmallCraftCombat(row);
    // Limits a hunter to one shot until queueCraftStep clears the mark; a second shot goes to the
    // next hunter in the list, if there is one.
    interceptor->setActed(true);
    if (target == ours) {
        const int xp = halfPlusRandomHalf(6);
        game->giveCrewXp(row->getGameCharacterId(), xp);
        KVEGameCharacterModel* pilot = interceptor->getPilot();
        reactions->fightLog(rowFormat("Flying a %s, %s intercepts a capital ship weapon and gains %d Experience.",
                                      row->getCraftName().c_str(),
                                      pilot != nullptr ? pilot->getDisplayName().c_str() : "", xp));
    }
    craftName = row->getCraftName();
    return true;
}

void KVShipFight::memberFell(KVFightShip* ship, KVEGameCharacterModel* member) {
    engine::CCArray* list = craftOf(ship);
    // Runs backwards because removeCraft takes the craft out of this same list. Going forwards,
    // removing index 1 of 3 would move the last craft to index 1 and the loop would step over it.
    for (int i = static_cast<int>(countOf(list)) - 1; i >= 0; --i) {
        KVFightCraft* flying = craftAt(list, static_cast<unsigned int>(i));
        if (flying->getSmallCraft()->getGameCharacterId() == member->getGameCharacterId()) {
            // The explosion comes first, while the craft is still in the fight and its row still
            // exists.
            explodeCraft(flying);
            removeCraft(flying);
        }
    }
}

// Three explosions, drawn whether or not a screen shows them.
void KVShipFight::explodeCraft(KVFightCraft* target) {
    const std::vector<KVBlast> blasts = drawBlasts(kCraftBlastPoints);
    reactions->craftExploded(target, blasts);
}

// The craft's row leaves the save, its ship's list and its side's list.
void KVShipFight::removeCraft(KVFightCraft* target) {
    // The side's list may have the last hold on the craft, so this one keeps it alive through the
    // removals until the release at the end.
    target->retain();
    KVEGameSmallCraftModel* row = target->getSmallCraft();
    gameDb->deleteGameSmallCraft(row->getId());
    // The owner is found from the row's ship id, before the row is taken off that ship's list.
    KVFightShip* owner = row->getGameShipId() == ours->getShip()->getId() ? ours : enemy;
    if (owner->getSmallCraft() != nullptr) {
        owner->getSmallCraft()->removeObject(row);
    }
    reactions->craftRemoved(target);
    // Taken off both lists, which spares working out which side it flew for.
    for (engine::CCArray* side : {ourCraft, enemyCraft}) {
        side->removeObject(target);
    }
    target->release();
}
