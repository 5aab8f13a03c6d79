// The computer's side of a crew fight: the choice of talent and target for
// an enemy fighter (and for ours under auto combat), the step toward its
// best slot, its wait; the automatic talents both sides fire at the end of
// a turn; and the initiative order of the fighters.
#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "rules/GameValues.h"

namespace {

constexpr int kAiFallbackTalentType = 295;
constexpr int kAiBoardingCraftResult = 32;
constexpr int kAiXenoOnlyResult = 26;
constexpr int kAiProcActionType = 29;
constexpr int kAiWaitConfig = 102;
constexpr int kAiSniperRifle = 4;
constexpr int kAiSnubber = 5;

bool needsStealth(const KVETalentModel* talent) {
    return talent->getResultType() == 10 || talent->getResultType() == 25;
}

bool aiWeaponSkill(const std::string& skill) {
    return skill == "SKILLS_MELEE" || skill == "SKILLS_LIGHT_FIREARMS" || skill == "SKILLS_GRENADES" ||
           skill == "SKILLS_HEAVY_FIREARMS";
}

double healthFraction(const KVEGameCharacterModel* member) {
    const int most = member->getMaxHealth();
    return most != 0 ? static_cast<double>(member->getHealth()) / static_cast<double>(most)
                     : static_cast<double>(member->getHealth());
}

KVCombatCharacterSprite* lowestBy(std::vector<KVCombatCharacterSprite*> found,
                                  bool (*before)(KVCombatCharacterSprite*, KVCombatCharacterSprite*)) {
    std::sort(found.begin(), found.end(), before);
    return found.front();
}

KVCombatCharacterSprite* randomOf(const std::vector<KVCombatCharacterSprite*>& found) {
    engine::CCArray* pool = engine::CCArray::create();
    for (KVCombatCharacterSprite* figure : found) {
        pool->addObject(figure);
    }
    return static_cast<KVCombatCharacterSprite*>(pool->randomObject());
}

// A member's per-slot counts and best slot, scored once.
int bestSlotOf(KVEGameCharacterModel* member) {
    return member->getOptimalSlot() >= 0 ? member->getOptimalSlot() : member->computeOptimalSlot();
}

}  // namespace

// ---- Windows, marks and orders

bool KVCombatCrew::inWindow(int lo, int hi, int side, int slot) {
    const int n = fighterCount(side);
    if (n < 4) {
        hi = std::min(hi, n - 1);
        lo = std::min(lo, hi);
    }
    return slot >= lo && slot <= hi;
}

bool KVCombatCrew::isStealthed(KVCombatCharacterSprite* fighter) {
    return hasMark(fighter, kCrewStealthMark) || fighter->getMember()->getEffectSum()->getStealthBonus() == 10;
}

bool KVCombatCrew::compareInitiative(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b) {
    return KVCrewFight::compareInitiative(a->getMember(), b->getMember());
}

bool KVCombatCrew::compareMorale(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b) {
    return a->getMember()->getSpirit() < b->getMember()->getSpirit();
}

bool KVCombatCrew::compareHealthFraction(KVCombatCharacterSprite* a, KVCombatCharacterSprite* b) {
    return healthFraction(a->getMember()) < healthFraction(b->getMember());
}

KVCombatCharacterSprite* KVCombatCrew::fighterByCharacterId(int gameCharacterId) {
    for (unsigned int i = 0; i < fighters->count(); ++i) {
        auto* figure = static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i));
        if (figure->getMember()->getGameCharacterId() == gameCharacterId) {
            return figure;
        }
    }
    return nullptr;
}

KVEWeaponModel* KVCombatCrew::realWeaponFor(KVCombatCharacterSprite* fighter, KVETalentModel* talent) {
    KVEWeaponModel* weapon = weaponFor(fighter, talent);
    return weapon != nullptr && weapon->getId() > 0 ? weapon : nullptr;
}

// ---- The computer's turn (15)

// Whether an attack talent of A from slot s passes the weapon and stealth
// gates of the computer's choice.
bool KVCombatCrew::aiMayAttackWith(KVCombatCharacterSprite* actor, KVETalentModel* talent, int slot) {
    const std::string& skill = talent->getSkillType();
    const bool heavy = skill == "SKILLS_HEAVY_FIREARMS";
    const bool firearm = heavy || skill == "SKILLS_LIGHT_FIREARMS";
    KVEWeaponModel* weapon = firearm ? realWeaponFor(actor, talent) : nullptr;
    const int type = weapon != nullptr ? weapon->getWeaponType() : 0;
    if (heavy && talent->getTargets() == 2 && (weapon == nullptr || type == kAiSniperRifle)) {
        return false;
    }
    if (heavy && slot == 0 && (weapon == nullptr || (type == kAiSniperRifle && fighterCount(actor->getSide()) != 1))) {
        return false;
    }
    if (firearm && slot == 3 && (weapon == nullptr || type == kAiSnubber)) {
        return false;
    }
    return !(needsStealth(talent) && !isStealthed(actor));
}

void KVCombatCrew::runAiTurn(const KVCrewCombatAction& entry) {
    KVCombatCharacterSprite* actor = entry.actor;
    if (!onField(actor)) {
        pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
        return;
    }
    const int side = actor->getSide();
    const int slot = actor->getSlot();
    std::vector<KVETalentModel*> talents;
    std::vector<KVCombatCharacterSprite*> targets;
    KVETalentModel* fallback = nullptr;
    bool jobFlag = false;
    engine::CCArray* list = actor->getMember()->getTalents();
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(list->objectAtIndex(i));
        if (talent->getResultType() == kAiBoardingCraftResult ||
            !inWindow(talent->getUseMinPos(), talent->getUseMaxPos(), side, slot)) {
            continue;
        }
        const std::string& kind = talent->getTargetType();
        KVCombatCharacterSprite* target = nullptr;
        if (kind == "TARGET_SELF") {
            if (talent->getTalentType() == kAiFallbackTalentType) {
                fallback = talent;
            } else if (inWindow(talent->getMinPos(), talent->getMaxPos(), side, slot) &&
                       !actor->hasEffect(talent->getEffect())) {
                target = actor;
            }
        } else if (kind == "FRIEND_CREW") {
            target = aiFriendTarget(talent, side);
        } else {
            target = aiEnemyTarget(actor, talent, slot, jobFlag);
        }
        if (target != nullptr) {
            talents.push_back(talent);
            targets.push_back(target);
        }
    }
    if (!talents.empty()) {
        const int i = randomBelow(static_cast<int>(talents.size()));
        pushAiChoice(actor, talents[static_cast<size_t>(i)], targets[static_cast<size_t>(i)]);
        return;
    }
    if (aiStepTowardBestSlot(actor)) {
        return;
    }
    if (fallback != nullptr) {
        pushAiChoice(actor, fallback, actor);
        return;
    }
    // A wait costs the configured initiative; a cost below 1 would hand the
    // same fighter its turn again and again, so it costs what is left.
    spendTurnInitiative(actor, kAiWaitConfig);
    pushAction(KVCrewCombatQueues::Main, KVCrewCombatAction::bare(KVCrewActionTurnEffects));
}

KVCombatCharacterSprite* KVCombatCrew::aiFriendTarget(KVETalentModel* talent, int side) {
    std::vector<KVCombatCharacterSprite*> found;
    for (int k = 0; k < 4; ++k) {
        KVCombatCharacterSprite* friendFigure = fighterAt(side, k);
        if (friendFigure != nullptr && inWindow(talent->getMinPos(), talent->getMaxPos(), side, k) &&
            !friendFigure->hasEffect(talent->getEffect())) {
            found.push_back(friendFigure);
        }
    }
    if (found.empty()) {
        return nullptr;
    }
    if (talent->getHeals() < 1) {
        return randomOf(found);
    }
    return lowestBy(found, talent->getHealsType() == "HEALS_MP" ? &KVCombatCrew::compareMorale
                                                                : &KVCombatCrew::compareHealthFraction);
}

KVCombatCharacterSprite* KVCombatCrew::aiEnemyTarget(KVCombatCharacterSprite* actor, KVETalentModel* talent, int slot,
                                                     bool& jobFlag) {
    if (!aiMayAttackWith(actor, talent, slot)) {
        return nullptr;
    }
    const int foes = -actor->getSide();
    std::vector<KVCombatCharacterSprite*> found;
    for (int k = 0; k < 4; ++k) {
        KVCombatCharacterSprite* foe = fighterAt(foes, k);
        if (foe != nullptr && inWindow(talent->getMinPos(), talent->getMaxPos(), foes, k)) {
            found.push_back(foe);
        }
    }
    if (found.empty()) {
        return nullptr;
    }
    const bool jobTalent = talent->getJobType() != 0;
    const bool earlierJob = jobFlag;
    if (jobTalent) {
        jobFlag = true;
    }
    if (!jobTalent && earlierJob) {
        return nullptr;
    }
    if (!randomCoin()) {
        return randomOf(found);
    }
    return lowestBy(found, &KVCombatCrew::compareHealthFraction);
}

void KVCombatCrew::pushAiChoice(KVCombatCharacterSprite* actor, KVETalentModel* talent,
                                KVCombatCharacterSprite* target) {
    const std::string& kind = talent->getTargetType();
    int type = KVCrewActionBeginMoraleTalent;
    if (kind == "TARGET_SELF" || kind == "FRIEND_CREW") {
        type = KVCrewActionBeginFriendlyTalent;
    } else if (aiWeaponSkill(talent->getSkillType())) {
        type = KVCrewActionBeginAttack;
    }
    actor->setSelectedTalent(talent);
    KVCrewCombatAction choice = KVCrewCombatAction::bare(type);
    choice.actor = actor;
    choice.target = target;
    choice.talent = talent;
    choice.slot = actor->getSlot();
    choice.side = target->getSide();
    pushAction(KVCrewCombatQueues::Main, choice);
}

// One slot toward the fighter's best slot, when the neighbour there agrees
// to swap and neither is pinned; true when the move was queued.
bool KVCombatCrew::aiStepTowardBestSlot(KVCombatCharacterSprite* actor) {
    KVEGameCharacterModel* member = actor->getMember();
    const int side = actor->getSide();
    const int slot = actor->getSlot();
    const int best = bestSlotOf(member);
    if (best == slot) {
        return false;
    }
    const int step = slot < best ? slot + 1 : slot - 1;
    KVCombatCharacterSprite* neighbour = step >= 0 && step <= 3 ? fighterAt(side, step) : nullptr;
    if (neighbour == nullptr) {
        return false;
    }
    KVEGameCharacterModel* other = neighbour->getMember();
    const int otherBest = bestSlotOf(other);
    const bool otherWay = step < slot ? otherBest > other->getSlot() : otherBest < other->getSlot();
    const bool agrees = otherWay || other->getSlotScore(slot) != 0;
    if (!agrees || member->getEffectSum()->getPinned() > 0 || other->getEffectSum()->getPinned() > 0) {
        return false;
    }
    KVCrewCombatAction move = KVCrewCombatAction::bare(KVCrewActionStartMove);
    move.actor = actor;
    move.target = neighbour;
    move.slot = step;
    move.side = side;
    pushAction(KVCrewCombatQueues::Main, move);
    return true;
}

// ---- Automatic talents

void KVCombatCrew::queueProcTalents() {
    for (int side : {kCrewSideOurs, kCrewSideEnemy}) {
        engine::CCArray* talents =
            getGameDb()->readTalentProcCombat(pending()->getCombatTurn(), kAiProcActionType, side);
        for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
            if (queueProcTalent(static_cast<KVETalentModel*>(talents->objectAtIndex(i)), side)) {
                break;
            }
        }
    }
}

bool KVCombatCrew::queueProcTalent(KVETalentModel* talent, int side) {
    if (talent->getId() <= 0 || (side == kCrewSideEnemy && talent->getReqCraftType() >= 1)) {
        return false;
    }
    KVCombatCharacterSprite* owner = fighterByCharacterId(talent->getGameCharacterId());
    if (owner == nullptr) {
        return false;
    }
    const std::string& kind = talent->getTargetType();
    KVCombatCharacterSprite* target = nullptr;
    int type = KVCrewActionBeginFriendlyTalent;
    if (kind == "TARGET_SELF") {
        const bool ready = !(needsStealth(talent) && !isStealthed(owner)) && !owner->hasEffect(talent->getEffect()) &&
                           owner->getMember()->getHealth() >= 1;
        target = ready ? owner : nullptr;
    } else if (kind == "FRIEND_CREW") {
        target = side == kCrewSideOurs && procFriendReady(talent, owner) ? owner : nullptr;
    } else if (kind == "ENEMY_CREW") {
        target = procEnemyTarget(talent, owner);
        type = KVCrewActionBeginMoraleTalent;
    }
    if (target == nullptr) {
        return false;
    }
    KVCrewCombatAction proc = KVCrewCombatAction::bare(type);
    proc.actor = owner;
    proc.target = target;
    proc.talent = talent;
    proc.firstId = kCrewAutomaticTalent;
    proc.slot = target->getSlot();
    proc.side = target->getSide();
    pushAction(KVCrewCombatQueues::Urgent, proc);
    extraTalents->addObject(talent);
    return true;
}

bool KVCombatCrew::procFriendReady(KVETalentModel* talent, KVCombatCharacterSprite* owner) {
    KVEGameCharacterModel* member = owner->getMember();
    if (owner->hasEffect(talent->getEffect()) || member->getHealth() < 1) {
        return false;
    }
    if (talent->getReqCraftType() < 1) {
        return talent->getResultType() == kAiXenoOnlyResult && isXenoFaction(pending()->getCombatFactionId());
    }
    return pending()->getCompartmentId() > 0 &&
           getGameDb()->readGameSmallCraftTypeByPilot(member->getGameShipId(), member->getGameCharacterId()) ==
               talent->getReqCraftType();
}

KVCombatCharacterSprite* KVCombatCrew::procEnemyTarget(KVETalentModel* talent, KVCombatCharacterSprite* owner) {
    const int foes = -owner->getSide();
    KVCombatCharacterSprite* target = nullptr;
    if (talent->getMinPos() == 0) {
        target = fighterAt(foes, 0);
    } else if (talent->getMaxPos() == 3) {
        target = fighterAt(foes, fighterCount(foes) - 1);
    }
    if (target == nullptr || (needsStealth(talent) && !isStealthed(owner)) || target->hasEffect(talent->getEffect()) ||
        target->getMember()->getHealth() <= 0) {
        return nullptr;
    }
    return target;
}
