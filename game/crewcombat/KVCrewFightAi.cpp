// The choices of a crew fight's model: the checks of the player's orders,
// the computer's choice of talent and target for an enemy fighter (and for
// ours under auto combat), the step toward its best slot, and the automatic
// talents both sides fire at the end of a turn.
#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/crewcombat/KVCrewCombatAction.h"
#include "game/crewcombat/KVCrewFight.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "rules/GameValues.h"

namespace {

// Talents of this type are never weighed against the others: chooseFor keeps one aside and uses it
// only when nothing else can be done.
constexpr int kChoiceStimsType = 295;
constexpr int kChoiceBoardingCraftResult = 32;
constexpr int kChoiceSniperRifle = 4;
constexpr int kChoiceSnubber = 5;
// Automatic talents: their action type, and the result only xenos answer.
constexpr int kChoiceAutomaticAction = 29;
constexpr int kChoiceXenoOnlyResult = 26;
// An effect whose stealth bonus is exactly this puts its bearer in Stealth Mode.
constexpr int kChoiceStealthMark = 10;

// The computer's choice and the automatic talents both ask this before firing. A talent with
// either result waits until isStealthed holds for its user.
bool choiceNeedsStealth(const KVETalentModel* talent) {
    return talent->getResultType() == 10 || talent->getResultType() == 25;
}

// Talents of these skills need a real weapon of their kind.
bool choiceNeedsWeapon(const std::string& skill) {
    return skill == "SKILLS_HEAVY_FIREARMS" || skill == "SKILLS_LIGHT_FIREARMS" || skill == "SKILLS_MELEE";
}

// Grenades count as a weapon attack here but are absent from choiceNeedsWeapon, so a grenade
// talent begins an attack without asking for a real weapon.
bool choiceWeaponSkill(const std::string& skill) {
    return skill == "SKILLS_MELEE" || skill == "SKILLS_LIGHT_FIREARMS" || skill == "SKILLS_GRENADES" ||
           skill == "SKILLS_HEAVY_FIREARMS";
}

// The cast comes before the division, so 30 of 60 gives 0.5 instead of an integer 0. A maximum of
// zero falls back to the raw health, which avoids a division by zero.
double choiceHealthFraction(const KVEGameCharacterModel* member) {
    const int most = member->getMaxHealth();
    return most != 0 ? static_cast<double>(member->getHealth()) / static_cast<double>(most)
                     : static_cast<double>(member->getHealth());
}

// The list is taken by value, so sorting leaves the caller's order alone. It must hold at least
// one fighter, because front() on an empty vector is undefined; both callers return early on an
// empty list. Ties go to whichever fighter std::sort happens to leave first.
KVEGameCharacterModel* choiceLowestBy(std::vector<KVEGameCharacterModel*> found,
                                      bool (*before)(const KVEGameCharacterModel*, const KVEGameCharacterModel*)) {
    std::sort(found.begin(), found.end(), before);
    return found.front();
}

// The engine's pick of one of a list, which draws from the C library's generator.
KVEGameCharacterModel* choiceRandomOf(const std::vector<KVEGameCharacterModel*>& found) {
    engine::CCArray* pool = engine::CCArray::create();
    for (KVEGameCharacterModel* member : found) {
        pool->addObject(member);
    }
    return static_cast<KVEGameCharacterModel*>(pool->randomObject());
}

// A member's per-slot counts and best slot, scored once.
int choiceBestSlotOf(KVEGameCharacterModel* member) {
    // A negative optimal slot means the member has not been scored yet; only then is the slot
    // computed.
    return member->getOptimalSlot() >= 0 ? member->getOptimalSlot() : member->computeOptimalSlot();
}

}  // namespace

// ---- Windows, marks and orders

bool KVCrewFight::inWindow(int lo, int hi, int side, int slot) const {
    // A side with fewer than four fighters has its window pulled in, so talents aimed at the rear
    // still reach someone. With two fighters, a window of 2 to 3 becomes 1 to 1 and the last one,
    // in slot 1, qualifies. With none, both ends become -1 and no slot from 0 up fits.
    const int n = fighterCount(side);
    if (n < 4) {
        hi = std::min(hi, n - 1);
        lo = std::min(lo, hi);
    }
    return slot >= lo && slot <= hi;
}

bool KVCrewFight::isStealthed(const KVEGameCharacterModel* fighter) {
    // The summed bonus must equal the mark exactly; a larger total does not pass this second test.
    return hasMark(fighter, kChoiceStealthMark) || fighter->getEffectSum()->getStealthBonus() == kChoiceStealthMark;
}

bool KVCrewFight::compareMorale(const KVEGameCharacterModel* a, const KVEGameCharacterModel* b) {
    return a->getSpirit() < b->getSpirit();
}

bool KVCrewFight::compareHealthFraction(const KVEGameCharacterModel* a, const KVEGameCharacterModel* b) {
    return choiceHealthFraction(a) < choiceHealthFraction(b);
}

// The target kind is tested before the skill, so a talent on oneself or a friend is a friendly
// action even when its skill is a weapon skill. What remains is aimed at enemies and splits into
// attacks and morale talents.
int KVCrewFight::actionTypeOf(const KVETalentModel* talent) {
    const std::string& kind = talent->getTargetType();
    if (kind == "TARGET_SELF" || kind == "FRIEND_CREW") {
        return KVCrewActionBeginFriendlyTalent;
    }
    return choiceWeaponSkill(talent->getSkillType()) ? KVCrewActionBeginAttack : KVCrewActionBeginMoraleTalent;
}

// weaponFor can hand back a weapon whose id is not positive. Such a weapon counts as none here, so
// callers need only test for null.
KVEWeaponModel* KVCrewFight::realWeaponFor(KVEGameCharacterModel* fighter, KVETalentModel* talent) {
    KVEWeaponModel* weapon = weaponFor(fighter, talent);
    return weapon != nullptr && weapon->getId() > 0 ? weapon : nullptr;
}

// ---- The player's orders

bool KVCrewFight::mayChooseTalent(KVEGameCharacterModel* actor, KVETalentModel* talent, KVEGameCombatPendingModel* row,
                                  Refusal& refusal) {
    if (choiceNeedsWeapon(talent->getSkillType()) && realWeaponFor(actor, talent) == nullptr) {
        refusal = {"WRONG WEAPON!", "Talent requires a different weapon type"};
        return false;
    }
    if (talent->getResultType() == kChoiceBoardingCraftResult) {
        // The pilot's craft type is read from the database only when the row names a compartment,
        // since the first half of the test short-circuits.
        const bool boarding = row->getCompartmentId() >= 1;
        if (!boarding || talent->getReqCraftType() != gameDb->readGameSmallCraftTypeByPilot(
                                                          actor->getGameShipId(), actor->getGameCharacterId())) {
            refusal = {"BOARDING SHUTTLE ONLY!", "Talent requires the pilot to be boarding in a shuttle"};
            return false;
        }
    }
    return true;
}

bool KVCrewFight::mayAttack(KVEGameCharacterModel* actor, KVETalentModel* talent, KVEGameCharacterModel* target,
                            Refusal& refusal) {
    const std::string& skill = talent->getSkillType();
    const bool heavy = skill == "SKILLS_HEAVY_FIREARMS";
    const int kind = target->getCharacterId();
    // A talent that needs no weapon leaves this null and the type at 0, which matches neither the
    // sniper rifle nor the snubber below.
    KVEWeaponModel* weapon = choiceNeedsWeapon(skill) ? realWeaponFor(actor, talent) : nullptr;
    const int type = weapon != nullptr ? weapon->getWeaponType() : 0;
    const int slot = actor->getSlot();
    struct Check {
        bool refuses;
        const char* title;
        const char* text;
    };
    // All the conditions are worked out first and the first one that refuses supplies the message,
    // so the order of the rows decides what the player reads. An area talent fired with no weapon
    // has type 0, slips past the sniper rows and is caught by the last one.
    const Check checks[] = {
        {talent->getResultType() == kChoiceXenoOnlyResult && kind != 3 && kind != 6, "Xeno Only",
         "This Talent can only be used against xeno enemies"},
        {heavy && talent->getTargets() == 2 && type == kChoiceSniperRifle, "Sniper Rifles Single Shot",
         "Sniper Rifles cannot be used to make Area of Effect (AOE) Attacks"},
        {heavy && slot == 0 && type == kChoiceSniperRifle && fighterCount(kCrewSideOurs) > 1, "Sniper Rifles Range",
         "Sniper Rifles cannot be fired from the very front!"},
        {heavy && slot == 3 && type == kChoiceSnubber, "Snubber Short Range",
         "Snubbers cannot be fired from the very longest range!"},
        {choiceNeedsWeapon(skill) && weapon == nullptr, "No Valid Weapon",
         "This Talent requires a type of weapon you are not wielding!"},
    };
    for (const Check& check : checks) {
        if (check.refuses) {
            refusal = {check.title, check.text};
            return false;
        }
    }
    return true;
}

// ---- The computer's turn

// Whether an attack talent of A from slot s passes the weapon and stealth
// gates of the computer's choice.
bool KVCrewFight::aiMayAttackWith(KVEGameCharacterModel* actor, KVETalentModel* talent, int slot) {
    const std::string& skill = talent->getSkillType();
    const bool heavy = skill == "SKILLS_HEAVY_FIREARMS";
    const bool firearm = heavy || skill == "SKILLS_LIGHT_FIREARMS";
    // Only firearms look up a weapon here; melee and the other skills leave it null and are held
    // back by the stealth gate alone.
    KVEWeaponModel* weapon = firearm ? realWeaponFor(actor, talent) : nullptr;
    const int type = weapon != nullptr ? weapon->getWeaponType() : 0;
    if (heavy && talent->getTargets() == 2 && (weapon == nullptr || type == kChoiceSniperRifle)) {
        return false;
    }
    // The head count is taken on the actor's own side, because this gate serves enemy fighters and
    // ours under auto combat. A lone fighter has nobody to stand behind, so it may fire a sniper
    // rifle from slot 0.
    if (heavy && slot == 0 &&
        (weapon == nullptr || (type == kChoiceSniperRifle && fighterCount(actor->getCharacterPlayerId()) != 1))) {
        return false;
    }
    if (firearm && slot == 3 && (weapon == nullptr || type == kChoiceSnubber)) {
        return false;
    }
    return !(choiceNeedsStealth(talent) && !isStealthed(actor));
}

// Collects each talent that has a target, then settles on one of three outcomes in order: a random
// usable talent, a step toward the best slot, or the stims kept aside. If none applies, the Choice
// goes back as it was constructed. aiEnemyTarget may draw random numbers for each talent it
// weighs, so the order of the talent list affects the sequence of draws.
KVCrewFight::Choice KVCrewFight::chooseFor(KVEGameCharacterModel* actor) {
    const int side = actor->getCharacterPlayerId();
    const int slot = actor->getSlot();
    std::vector<KVETalentModel*> talents;
    std::vector<KVEGameCharacterModel*> targets;
    KVETalentModel* fallback = nullptr;
    // Shared by the aiEnemyTarget calls of this one choice, so a job talent found early in the
    // list affects the attack talents after it.
    bool jobFlag = false;
    engine::CCArray* list = actor->getTalents();
    for (unsigned int i = 0; list != nullptr && i < list->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(list->objectAtIndex(i));
        // This window is about where the user stands. The talent's other window, getMinPos to
        // getMaxPos, is about where the target stands and is tested per target kind below.
        if (talent->getResultType() == kChoiceBoardingCraftResult ||
            !inWindow(talent->getUseMinPos(), talent->getUseMaxPos(), side, slot)) {
            continue;
        }
        const std::string& kind = talent->getTargetType();
        KVEGameCharacterModel* target = nullptr;
        if (kind == "TARGET_SELF") {
            if (talent->getTalentType() == kChoiceStimsType) {
                // Neither the target window nor a running effect is checked for the fallback, and
                // a later talent of this type replaces an earlier one.
                fallback = talent;
            } else if (inWindow(talent->getMinPos(), talent->getMaxPos(), side, slot) &&
                       !hasEffect(actor, talent->getEffect())) {
                // A self talent whose effect is already running is passed over, so the turn is not
                // spent on applying it twice.
                target = actor;
            }
        } else if (kind == "FRIEND_CREW") {
            target = aiFriendTarget(talent, side);
        } else {
            target = aiEnemyTarget(actor, talent, slot, jobFlag);
        }
        if (target != nullptr) {
            // Both lists grow together, so one index picks a talent and the target found for it.
            talents.push_back(talent);
            targets.push_back(target);
        }
    }
    Choice choice;
    if (!talents.empty()) {
        // Each usable talent has one entry and so the same weight, however strong it is. With
        // three entries the index is 0, 1 or 2.
        const int i = randomBelow(static_cast<int>(talents.size()));
        choice.kind = Choice::Use;
        choice.talent = talents[static_cast<size_t>(i)];
        choice.target = targets[static_cast<size_t>(i)];
        return choice;
    }
    int step = -1;
    // step is meaningful only when a partner comes back; aiStepPartner may already have changed it
    // before returning null.
    if (KVEGameCharacterModel* partner = aiStepPartner(actor, step)) {
        choice.kind = Choice::Step;
        choice.target = partner;
        choice.slot = step;
        return choice;
    }
    if (fallback != nullptr) {
        choice.kind = Choice::Fallback;
        choice.talent = fallback;
        choice.target = actor;
    }
    return choice;
}

// The search covers the whole side, the user's own slot included. Friends who already carry the
// effect are left out. A talent that heals goes to the friend with the lowest spirit or the lowest
// share of health, and any other talent to a random one.
KVEGameCharacterModel* KVCrewFight::aiFriendTarget(KVETalentModel* talent, int side) {
    std::vector<KVEGameCharacterModel*> found;
    for (int k = 0; k < kSlots; ++k) {
        KVEGameCharacterModel* friendly = fighterAt(side, k);
        if (friendly != nullptr && inWindow(talent->getMinPos(), talent->getMaxPos(), side, k) &&
            !hasEffect(friendly, talent->getEffect())) {
            found.push_back(friendly);
        }
    }
    if (found.empty()) {
        return nullptr;
    }
    if (talent->getHeals() < 1) {
        return choiceRandomOf(found);
    }
    // Health is compared as a share of the maximum: 30 of 60 (0.5) is helped before 20 of 30
    // (about 0.67), although 20 is the smaller number.
    return choiceLowestBy(found, talent->getHealsType() == "HEALS_MP" ? &KVCrewFight::compareMorale
                                                                      : &KVCrewFight::compareHealthFraction);
}

KVEGameCharacterModel* KVCrewFight::aiEnemyTarget(KVEGameCharacterModel* actor, KVETalentModel* talent, int slot,
                                                  bool& jobFlag) {
    if (!aiMayAttackWith(actor, talent, slot)) {
        return nullptr;
    }
    // The two sides' ids are negatives of each other, so flipping the sign gives the opposing side
    // whichever side the actor is on.
    const int foes = -actor->getCharacterPlayerId();
    std::vector<KVEGameCharacterModel*> found;
    for (int k = 0; k < kSlots; ++k) {
        KVEGameCharacterModel* foe = fighterAt(foes, k);
        if (foe != nullptr && inWindow(talent->getMinPos(), talent->getMaxPos(), foes, k)) {
            found.push_back(foe);
        }
    }
    if (found.empty()) {
        return nullptr;
    }
    // The flag is raised only here, after a target was found, so a job talent that reaches nobody
    // blocks nothing. Once it is up, later talents without a job are dropped, while those already
    // collected stay. A list of job then plain keeps only the job talent; plain then job keeps
    // both.
    const bool jobTalent = talent->getJobType() != 0;
    const bool earlierJob = jobFlag;
    if (jobTalent) {
        jobFlag = true;
    }
    if (!jobTalent && earlierJob) {
        return nullptr;
    }
    // One coin toss per talent decides between a random foe and the one with the smallest share of
    // health left.
    if (!randomCoin()) {
        return choiceRandomOf(found);
    }
    return choiceLowestBy(found, &KVCrewFight::compareHealthFraction);
}

// One slot toward the fighter's best slot, when the neighbour there agrees
// to swap and neither is pinned.
KVEGameCharacterModel* KVCrewFight::aiStepPartner(KVEGameCharacterModel* actor, int& step) {
    const int side = actor->getCharacterPlayerId();
    const int slot = actor->getSlot();
    const int best = choiceBestSlotOf(actor);
    if (best == slot) {
        return nullptr;
    }
    // Moves a single slot per turn: from slot 0 with a best slot of 3 the step is 1.
    step = slot < best ? slot + 1 : slot - 1;
    KVEGameCharacterModel* other = step >= 0 && step <= 3 ? fighterAt(side, step) : nullptr;
    if (other == nullptr) {
        return nullptr;
    }
    const int otherBest = choiceBestSlotOf(other);
    // The neighbour agrees if its own best slot lies on the actor's side of it, or if the actor's
    // present slot has any score for it. For an actor in slot 1 stepping to 2, a neighbour whose
    // best is 0 agrees at once; one whose best is 2 agrees only with a nonzero score for slot 1.
    const bool otherWay = step < slot ? otherBest > other->getSlot() : otherBest < other->getSlot();
    const bool agrees = otherWay || other->getSlotScore(slot) != 0;
    if (!agrees || actor->getEffectSum()->getPinned() > 0 || other->getEffectSum()->getPinned() > 0) {
        return nullptr;
    }
    return other;
}

// ---- Automatic talents

KVEGameCharacterModel* KVCrewFight::fighterByCharacterId(int gameCharacterId) const {
    // Searches the fight's own order list, so an owner who is not in it gives null and its talent
    // does not fire.
    for (KVEGameCharacterModel* fighter : order) {
        if (fighter->getGameCharacterId() == gameCharacterId) {
            return fighter;
        }
    }
    return nullptr;
}

// Fires at most one talent per side, ours first: the break after the first talent that finds a
// target ends that side's list. The order in which the database returns the talents therefore
// decides which one fires.
std::vector<KVCrewFight::Automatic> KVCrewFight::automaticTalents(KVEGameCombatPendingModel* row) {
    std::vector<Automatic> firing;
    for (int side : {kCrewSideOurs, kCrewSideEnemy}) {
        engine::CCArray* talents = gameDb->readTalentProcCombat(row->getCombatTurn(), kChoiceAutomaticAction, side);
        for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
            auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
            // Enemy talents tied to a craft type are skipped, as are rows without a positive id.
            if (talent->getId() <= 0 || (side == kCrewSideEnemy && talent->getReqCraftType() >= 1)) {
                continue;
            }
            KVEGameCharacterModel* owner = fighterByCharacterId(talent->getGameCharacterId());
            KVEGameCharacterModel* target = owner != nullptr ? automaticTarget(talent, side, owner, row) : nullptr;
            if (target != nullptr) {
                Automatic fires;
                fires.talent = talent;
                fires.owner = owner;
                fires.target = target;
                fires.actionType = talent->getTargetType() == "ENEMY_CREW" ? KVCrewActionBeginMoraleTalent
                                                                           : KVCrewActionBeginFriendlyTalent;
                firing.push_back(fires);
                break;
            }
        }
    }
    return firing;
}

KVEGameCharacterModel* KVCrewFight::automaticTarget(KVETalentModel* talent, int side, KVEGameCharacterModel* owner,
                                                    KVEGameCombatPendingModel* row) {
    const std::string& kind = talent->getTargetType();
    if (kind == "TARGET_SELF") {
        const bool ready = !(choiceNeedsStealth(talent) && !isStealthed(owner)) &&
                           !hasEffect(owner, talent->getEffect()) && owner->getHealth() >= 1;
        return ready ? owner : nullptr;
    }
    if (kind == "FRIEND_CREW") {
        // Friendly automatic talents fire only for our side, and the owner stands as the target.
        return side == kCrewSideOurs && automaticFriendReady(talent, owner, row) ? owner : nullptr;
    }
    if (kind == "ENEMY_CREW") {
        return automaticEnemyTarget(talent, owner);
    }
    return nullptr;
}

bool KVCrewFight::automaticFriendReady(KVETalentModel* talent, KVEGameCharacterModel* owner,
                                       KVEGameCombatPendingModel* row) {
    if (hasEffect(owner, talent->getEffect()) || owner->getHealth() < 1) {
        return false;
    }
    // Without a required craft, only the xeno result qualifies, and only against a xeno faction.
    // With one, the row must name a compartment and the owner must pilot a craft of exactly that
    // type.
    if (talent->getReqCraftType() < 1) {
        return talent->getResultType() == kChoiceXenoOnlyResult && isXenoFaction(row->getCombatFactionId());
    }
    return row->getCompartmentId() > 0 &&
           gameDb->readGameSmallCraftTypeByPilot(owner->getGameShipId(), owner->getGameCharacterId()) ==
               talent->getReqCraftType();
}

KVEGameCharacterModel* KVCrewFight::automaticEnemyTarget(KVETalentModel* talent, KVEGameCharacterModel* owner) {
    const int foes = -owner->getCharacterPlayerId();
    KVEGameCharacterModel* target = nullptr;
    // A window starting at slot 0 strikes the front foe, even if it also reaches 3. One that ends
    // at 3 strikes the rearmost, found from the head count: with two foes that is slot 1, which
    // relies on the slots being filled from 0 without gaps. Any other window finds nobody.
    if (talent->getMinPos() == 0) {
        target = fighterAt(foes, 0);
    } else if (talent->getMaxPos() == 3) {
        target = fighterAt(foes, fighterCount(foes) - 1);
    }
    if (target == nullptr || (choiceNeedsStealth(talent) && !isStealthed(owner)) ||
        hasEffect(target, talent->getEffect()) || target->getHealth() <= 0) {
        return nullptr;
    }
    return target;
}
