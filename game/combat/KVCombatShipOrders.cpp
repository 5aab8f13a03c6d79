// The orders of a ship fight's turn as the screen sends them to the fight,
// and the small craft's part of the turn the fight queues: readied,
// grounded or rallied by a talent, picked as a gun's target, launched and
// flown one step of their flight plans.
#include <algorithm>
#include <string>

#include "engine/CCArray.h"
#include "engine/CCLayer.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/ShipCombatRolls.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "ui/widgets/KVCombatCraftSprite.h"

namespace {

constexpr int kGroundCraftResult = 34;
constexpr int kCraftRallyResult = 38;
constexpr int kRalliedPlanResult = 36;
constexpr int kGroundedPoints = 10;
constexpr int kMostPicks = 3;
constexpr int kCrowdedSide = 7;
constexpr int kInterdictor = 1;
constexpr int kBomber = 2;
constexpr int kShuttle = 3;

enum FlightStep { Land = 1, Close = 2, FallBack = 3, AttackRun = 4, BoardingRun = 6, Hunt = 8 };

KVCombatCraftSprite* craftAt(engine::CCArray* list, unsigned int i) {
    return static_cast<KVCombatCraftSprite*>(list->objectAtIndex(i));
}

unsigned int countOf(engine::CCArray* list) {
    return list != nullptr ? list->count() : 0;
}

// True when a later candidate takes the place of the craft chosen so far.
bool replacesChoice(int chosenType, int candidateType) {
    switch (chosenType) {
    case kShuttle:
        if (candidateType == kInterdictor) {
            return true;
        }
        return candidateType == kShuttle && randomCoin();
    case kBomber:
        return candidateType == kInterdictor || candidateType == kShuttle;
    case kInterdictor:
        return candidateType == kInterdictor && randomCoin();
    default:
        return false;
    }
}

}  // namespace

// ---- Orders

void KVCombatShip::confirmFireOrder(KVEShipWeaponModel* weapon) {
    shipFight->orderFire(fightShip(ourShip), weapon);
    refreshReactorLabels();
}

void KVCombatShip::addEnemyFireOrder(KVEShipWeaponModel* weapon) {
    shipFight->orderFire(fightShip(enemyShip), weapon);
}

std::vector<KVEShipWeaponModel*> KVCombatShip::workingWeapons(KVMapShipSprite* ship) {
    return shipFight->workingWeapons(fightShip(ship));
}

// ---- The turn's processing

void KVCombatShip::processOrders() {
    turnResolving();
    shipFight->queueTurn();
}

void KVCombatShip::turnResolving() {
    boardLayer->setVisible(false);
    setInputEnabled(false);
}

void KVCombatShip::planning(KVFightShip* ship) {
    actingShip = figureOf(ship);
}

void KVCombatShip::readyCraft() {
    for (engine::CCArray* side : {ourCraft, enemyCraft}) {
        for (unsigned int i = 0; i < countOf(side); ++i) {
            craftAt(side, i)->setOutOfAction(false);
            craftAt(side, i)->setTargetedCount(0);
        }
    }
}

// A talent at our own craft grounds those without orders or rallies those
// on a rallying plan; one at the other side's grounds one of them.
void KVCombatShip::craftTalentQueued(KVFightShip* user, KVETalentModel* talent, bool friendly) {
    if (friendly) {
        engine::CCArray* ownCraft = craftListOf(figureOf(user));
        for (unsigned int i = 0; i < countOf(ownCraft); ++i) {
            KVCombatCraftSprite* craft = craftAt(ownCraft, i);
            if (talent->getResultType() == kGroundCraftResult && !craft->hasOrders()) {
                craft->spendActionPoints(kGroundedPoints);
                craft->setOutOfAction(true);
            } else if (talent->getResultType() == kCraftRallyResult && craft->getTalent() != nullptr &&
                       craft->getTalent()->getResultType() == kRalliedPlanResult) {
                craft->addActionPoints(2);
            }
        }
        return;
    }
    engine::CCArray* otherCraft = otherCraftListOf(figureOf(user));
    if (talent->getResultType() == kGroundCraftResult && countOf(otherCraft) > 0) {
        // The engine's own pick, not the game's generator.
        auto* craft = static_cast<KVCombatCraftSprite*>(otherCraft->randomObject());
        craft->spendActionPoints(kGroundedPoints);
        craft->setOutOfAction(true);
    }
}

int KVCombatShip::countCraftOut(int owner) {
    return static_cast<int>(countOf(owner == 1 ? enemyCraft : ourCraft));
}

int KVCombatShip::craftRowId(KVCombatCraftSprite* craft) {
    return craft->getSmallCraft()->getId();
}

// ---- Small craft

void KVCombatShip::queueCraftLaunches(KVMapShipSprite* ship) {
    engine::CCArray* rows = ship->getSmallCraft();
    for (unsigned int i = 0; i < countOf(rows); ++i) {
        auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
        if (row->getLaunching() != 1) {
            continue;
        }
        KVCombatCraftSprite* craft = KVCombatCraftSprite::create(row);
        craft->retain();  // the launch releases it
        KVShipCombatAction launch = KVShipCombatAction::make(KVShipActionCraftLaunch, kShipActionLaunchPriority);
        launch.actorShip = ship;
        launch.targetCraft = craft;
        launch.value1 = 0;
        queueFollowUp(launch);
    }
}

void KVCombatShip::runFlightPlans(KVMapShipSprite* own, KVMapShipSprite* other, engine::CCArray* craft) {
    const int home = own->getShip()->getShipPlayerId();
    int atHome = 0;
    int away = 0;
    for (KVMapShipSprite* ship : {own, other}) {
        engine::CCArray* rows = ship->getSmallCraft();
        for (unsigned int i = 0; i < countOf(rows); ++i) {
            auto* row = static_cast<KVEGameSmallCraftModel*>(rows->objectAtIndex(i));
            if (row->getCraftLaunched() == 1) {
                (row->getCraftSide() == home ? atHome : away) += 1;
            } else if (row->getLaunching() == 1) {
                (row->getGameShipId() == own->getShip()->getId() ? atHome : away) += 1;
            }
        }
    }
    bool boarded = false;
    for (unsigned int i = 0; i < countOf(craft); ++i) {
        KVCombatCraftSprite* sprite = craftAt(craft, i);
        KVEGameSmallCraftModel* row = sprite->getSmallCraft();
        sprite->setActed(false);
        if (sprite->hasOrders() || row->getCraftLaunched() != 1) {
            continue;
        }
        auto entry = [&](int type, int priority, bool acting) {
            KVShipCombatAction action = KVShipCombatAction::make(type, priority);
            action.actorShip = own;
            action.value1 = row->getId();
            (acting ? action.craft : action.targetCraft) = sprite;
            if (type != KVShipActionCraftReturn) {
                action.targetShip = other;
            }
            return action;
        };
        if (row->getActionPoints() <= 0) {
            queueAction(entry(KVShipActionCraftReturn, -2, false));
            continue;
        }
        const int plan = sprite->getTalent() != nullptr ? sprite->getTalent()->getTalentType() : 0;
        switch (craftOrderCode(plan, row->getActionPoints())) {
        case Land:
            row->setActionPoints(0);
            queueAction(entry(KVShipActionCraftReturn, -2, false));
            break;
        case Close:
            if (away > kCrowdedSide) {
                queueAction(entry(KVShipActionCraftReturn, -2, false));
            } else {
                sprite->spendActionPoints(1);
                queueAction(entry(KVShipActionCraftCloses, -1, false));
            }
            break;
        case FallBack:
            sprite->spendActionPoints(1);
            if (atHome <= kCrowdedSide) {
                queueAction(entry(KVShipActionCraftHolds, -1, false));
            }
            queueAction(entry(KVShipActionCraftReturn, -2, false));
            break;
        case AttackRun: {
            sprite->spendActionPoints(1);
            const int roll = randomFrom1(10);
            queueAction(entry(KVShipActionAttackRun, roll, true));
            break;
        }
        case BoardingRun:
            if (!boarded) {
                boarded = true;
                sprite->spendActionPoints(1);
                const int roll = randomFrom1(10);
                queueAction(entry(KVShipActionBoardingRun, roll, true));
            }
            break;
        case Hunt: {
            sprite->spendActionPoints(1);
            KVCombatCraftSprite* target = pickCraftTarget(home, other->getShip()->getShipPlayerId());
            if (target != nullptr) {
                const int roll = randomFrom1(10);
                KVShipCombatAction dogfight = entry(KVShipActionDogfightRun, roll, true);
                dogfight.targetCraft = target;
                dogfight.value2 = target->getSmallCraft()->getId();
                queueAction(dogfight);
            }
            if (row->getActionPoints() == 0) {
                queueAction(entry(KVShipActionCraftReturn, -2, false));
            }
            break;
        }
        case -1:
            break;
        default:
            row->setActionPoints(0);
            break;
        }
        sprite->setOrderCode(craftOrderCode(plan, row->getActionPoints()));
    }
}

KVCombatCraftSprite* KVCombatShip::pickCraftTarget(int position, int owner) {
    engine::CCArray* list = owner == 1 ? enemyCraft : ourCraft;
    KVCombatCraftSprite* choice = nullptr;
    for (unsigned int i = 0; i < countOf(list); ++i) {
        KVCombatCraftSprite* candidate = craftAt(list, i);
        if (candidate->getSmallCraft()->getCraftSide() != position || candidate->getTargetedCount() > kMostPicks ||
            candidate->isOutOfAction()) {
            continue;
        }
        if (choice == nullptr ||
            replacesChoice(choice->getSmallCraft()->getCraftTypeId(), candidate->getSmallCraft()->getCraftTypeId())) {
            choice = candidate;
        }
    }
    if (choice != nullptr) {
        choice->setTargetedCount(choice->getTargetedCount() + 1);
    }
    return choice;
}

int KVCombatShip::countCraftAtPosition(int side, int position) {
    engine::CCArray* list = side == 1 ? ourCraft : enemyCraft;
    int count = 0;
    for (unsigned int i = 0; i < countOf(list); ++i) {
        count += craftAt(list, i)->getSmallCraft()->getCraftSide() == position ? 1 : 0;
    }
    return count;
}

bool KVCombatShip::isCraftLaunched(int craftId, bool ours) {
    engine::CCArray* list = ours ? ourCraft : enemyCraft;
    for (unsigned int i = 0; i < countOf(list); ++i) {
        auto* craft = dynamic_cast<KVCombatCraftSprite*>(list->objectAtIndex(i));
        if (craft == nullptr) {
            return false;  // the search stops at an empty place
        }
        if (craft->getSmallCraft()->getId() == craftId) {
            return true;
        }
    }
    return false;
}

KVCombatCraftSprite* KVCombatShip::findCraftSprite(int craftId) {
    for (engine::CCArray* list : {ourCraft, enemyCraft}) {
        for (unsigned int i = 0; i < countOf(list); ++i) {
            if (craftAt(list, i)->getSmallCraft()->getId() == craftId) {
                return craftAt(list, i);
            }
        }
    }
    return nullptr;
}

bool KVCombatShip::hasCraftOut(KVMapShipSprite* ship) {
    return countOf(craftListOf(ship)) > 0;
}

int KVCombatShip::countLaunchedCraft(int side) {
    engine::CCArray* list = side == -1 ? ourCraft : enemyCraft;
    int count = 0;
    for (unsigned int i = 0; i < countOf(list); ++i) {
        KVEGameSmallCraftModel* row = craftAt(list, i)->getSmallCraft();
        count += row->getCraftLaunched() == 1 || row->getLaunching() == 1 ? 1 : 0;
    }
    return count;
}

engine::CCArray* KVCombatShip::craftListOf(KVMapShipSprite* ship) {
    return ship == ourShip ? ourCraft : enemyCraft;
}

engine::CCArray* KVCombatShip::otherCraftListOf(KVMapShipSprite* ship) {
    return ship == ourShip ? enemyCraft : ourCraft;
}
