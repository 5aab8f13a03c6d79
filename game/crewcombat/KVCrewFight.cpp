/*
 * Runs the rules of a crew fight on two lines of fighters kept by slot, a turn order and the
 * action queues. An attack goes from rollHit to strike, then for each target hit through
 * strikeTarget and hitOnTarget to dealDamage, and a fall is queued as an urgent action. takeOff
 * later moves a fighter from the turn order to the fallen, who stay alive until the fight is
 * destroyed. Effects live both in the database and in the fighters' own lists, so a deletion in
 * the first is followed by reloadEffects. The rows must be set by useRows before turns, effects or
 * attacks are worked out, while the view may stay null.
 */
#include "game/crewcombat/KVCrewFight.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "db/KVGameContext.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/crewcombat/CrewCombatRolls.h"
#include "game/crewcombat/KVCrewCombatAction.h"
#include "game/crewcombat/KVCrewFightView.h"
#include "models/GameRandom.h"
#include "models/KVEArmorModel.h"
#include "models/KVECharacterEffectModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowLink.h"
#include "models/RowText.h"
#include "rules/GameCrewDice.h"

namespace {

// The marks fighters carry as an effect's stealth bonus.
constexpr int kFightBlockMark = 99;
// This mark makes physicalDamage add the attacker's stealth skill plus 10 to the chance of a
// critical hit.
constexpr int kFightStealthMode = 10;
// The guards a successful block may drop.
constexpr int kFightGuardEffects[] = {1172, 1218};
// Machines neither bleed nor take poison, and blow up when they fall.
constexpr int kFightMachineKind = 5;
// A Roviru spitter's hits splash acid.
constexpr int kFightRoviruKind = 6;
constexpr int kFightSpitterJob = 2014;
// Creatures of this kind have no health a heal restores.
constexpr int kFightUnhealedKind = 7;
// Effects of these kinds last the whole fight.
constexpr int kFightFirstLastingKind = 3;
constexpr int kFightLastLastingKind = 6;
// A harmful effect, which the purge chance may resist.
constexpr int kFightHarmfulKind = 2;
// From this kind up a fighter carries one effect of a kind.
constexpr int kFightFirstSingleKind = 9;
// The counter mark, and the guards a counter may drop.
constexpr int kFightCounterMark = 1;
constexpr int kFightCounterGuards[] = {40, 1116, 1134, 1173, 1220, 1249};
constexpr int kFightMostCountersInARow = 3;
// The counter talents: the riposte first, else the last of the others.
constexpr int kFightRiposteTalent = 238;
// The order inside this list has no weight; when a fighter holds several of these, the order of
// its own talent list decides.
constexpr int kFightCounterTalents[] = {18, 308, 692, 415};
// Kinds a push never moves.
constexpr int kFightVatGrownKind = 4;
constexpr int kFightUnpushableKind = 7;
// A talent whose result strips the target's buffs and bonuses.
constexpr int kFightDebuffResult = 6;
// A talent whose result ends its user's concealment (effect kind 8).
constexpr int kFightUnmaskResult = 10;
// The frenzy talent puts its effect on its user for two turns when it hits.
constexpr int kFightFrenzyTalent = 348;
constexpr int kFightFrenzyEffect = 205;
constexpr int kFightFrenzyTurns = 2;

// For these kinds checkMorale answers NeverBreaks after a failed roll, before it looks at the
// traits.
bool fightNeverBreaks(int kind) {
    return kind == 3 || kind == 4 || kind == 5 || kind == 6;
}

// The traits that keep a fighter's morale, and what they show.
struct FightMoraleTrait {
    int trait;
    const char* words;
};
// The order counts, as checkMorale stops at the first trait held: a fighter with both 40 and 218
// shows "Battle Proven!".
constexpr FightMoraleTrait kFightMoraleTraits[] = {{179, "Single-Minded!"}, {218, "Battle Proven!"}, {40, "Fearless!"}};

bool fightXeno(const KVEGameCharacterModel* member) {
    return member->getCharacterId() == 3 || member->getCharacterId() == 6;
}

// A null weapon is not ranged. weaponFor hands out an empty row in place of null, so for a talent
// without a weapon the type in that row decides.
bool fightRanged(const KVEWeaponModel* weapon) {
    return weapon != nullptr && weapon->getWeaponType() != 1 && weapon->getWeaponType() != 6;
}

// Reads one armour column through a member pointer and gives 0 for a fighter without armour, so
// the callers can add the result without a test.
int fightArmour(const KVEArmorModel* armour, int (KVEArmorModel::*column)() const) {
    return armour != nullptr ? (armour->*column)() : 0;
}

// Kinds 3 and 6 are logged with their natural weapon, whatever row the talent brought.
std::string fightWeaponName(const KVEGameCharacterModel* attacker, const KVEWeaponModel* weapon) {
    if (fightXeno(attacker)) {
        return attacker->naturalWeaponName();
    }
    return weapon != nullptr ? weapon->getWeaponName() : std::string();
}

// The bonus is a percentage on top of 100: 15 reads x[115%] and -20 reads x[80%]. A bonus of 0
// gives an empty string, so the roll line shows no factor.
std::string fightBonusLabel(int bonus) {
    return bonus != 0 ? rowFormat("x[%02d%%]", 100 + bonus) : std::string();
}

// True when one of the fighter's effects has that value in that column.
template <class Column>
bool anyEffect(const KVEGameCharacterModel* fighter, Column column, int value) {
    engine::CCArray* held = fighter->getEffects();
    for (unsigned int i = 0; held != nullptr && i < held->count(); ++i) {
        if ((static_cast<KVEEffectModel*>(held->objectAtIndex(i))->*column)() == value) {
            return true;
        }
    }
    return false;
}

// The style follows the attacker even when the line tells of the defender's block.
int logStyleOf(const KVEGameCharacterModel* attacker) {
    return attacker->getCharacterPlayerId() == kCrewSideEnemy ? 2 : 0;
}

}  // namespace

// Gives back the reference addFighter took. takeOff moves the pointer from one list to the other
// without a new retain, so a fighter must stand in just one of the two lists or it would be
// released twice.
KVCrewFight::~KVCrewFight() {
    for (KVEGameCharacterModel* fighter : order) {
        fighter->release();
    }
    for (KVEGameCharacterModel* fighter : fallen) {
        fighter->release();
    }
    for (KVETalentModel* talent : keptTalents) {
        talent->release();
    }
    for (auto& cached : weapons) {
        dropRowLink(cached.second);
    }
    for (auto& cached : effects) {
        dropRowLink(cached.second);
    }
}

// ---- Set-up

void KVCrewFight::useRows(const KVGameContext& game) {
    // gameData may be null, in which case rollHit works with a scale of 1.0. dataDb and gameDb are
    // used without such a test and must be set.
    dataDb = game.dataDb;
    gameDb = game.gameDb;
    gameData = game.gameData;
}

// Null is allowed. The dice drawn for sparks and blasts are rolled with or without a view, so the
// fight takes the same course either way.
void KVCrewFight::setView(KVCrewFightView* listener) {
    view = listener;
}

// Takes a reference, then files the fighter in the turn order and under its slot. Slots must
// differ within a side: a second fighter with the same slot would push the first out of the line
// while both stayed in the order.
void KVCrewFight::addFighter(KVEGameCharacterModel* fighter) {
    fighter->retain();
    order.push_back(fighter);
    (*lineOf(fighter->getCharacterPlayerId()))[fighter->getSlot()] = fighter;
}

// ---- The lines and the turn order

std::map<int, KVEGameCharacterModel*>* KVCrewFight::lineOf(int side) {
    // Any side but the enemy's gives our line, even an unknown one, which is why fighterAt and
    // swapSlots turn other values away first.
    return side == kCrewSideEnemy ? &theirs : &ours;
}

const std::map<int, KVEGameCharacterModel*>* KVCrewFight::lineOf(int side) const {
    return side == kCrewSideEnemy ? &theirs : &ours;
}

KVEGameCharacterModel* KVCrewFight::fighterAt(int side, int slot) const {
    if (side != kCrewSideOurs && side != kCrewSideEnemy) {
        return nullptr;
    }
    const std::map<int, KVEGameCharacterModel*>* line = lineOf(side);
    const auto found = line->find(slot);
    return found != line->end() ? found->second : nullptr;
}

int KVCrewFight::fighterCount(int side) const {
    return static_cast<int>(lineOf(side)->size());
}

// Presence is judged by the turn order and not by health, so a fighter at 0 health is still on the
// field until takeOff runs.
bool KVCrewFight::onField(const KVEGameCharacterModel* fighter) const {
    return fighter != nullptr && std::find(order.begin(), order.end(), fighter) != order.end();
}

// The higher initiative acts first and resilience breaks a tie. Two fighters equal in both compare
// false each way, as std::sort requires, and their order is then left open.
bool KVCrewFight::compareInitiative(const KVEGameCharacterModel* a, const KVEGameCharacterModel* b) {
    if (a->getInitScore() != b->getInitScore()) {
        return a->getInitScore() > b->getInitScore();
    }
    return a->getAttResilience() > b->getAttResilience();
}

void KVCrewFight::sortByInitiative() {
    std::sort(order.begin(), order.end(), compareInitiative);
}

// A fighter who is not in the order is left alone, so a second call does not put it among the
// fallen twice.
void KVCrewFight::takeOff(KVEGameCharacterModel* fighter) {
    const auto found = std::find(order.begin(), order.end(), fighter);
    if (found == order.end()) {
        return;
    }
    std::map<int, KVEGameCharacterModel*>* line = lineOf(fighter->getCharacterPlayerId());
    const auto standing = line->find(fighter->getSlot());
    // The slot may have passed to another fighter, who must not be erased from the line in its
    // place.
    if (standing != line->end() && standing->second == fighter) {
        line->erase(standing);
    }
    order.erase(found);
    fallen.push_back(fighter);
}

std::vector<KVEGameCharacterModel*> KVCrewFight::closeLines() {
    std::vector<KVEGameCharacterModel*> moved;
    for (std::map<int, KVEGameCharacterModel*>* line : {&ours, &theirs}) {
        int gaps = 0;
        // Going up from slot 0 means that the place a fighter moves to is already empty. With slot
        // 0 empty and fighters at 1 and 2, gaps stays 1, so 1 moves to 0 and then 2 moves to 1.
        for (int slot = 0; slot < kSlots; ++slot) {
            const auto found = line->find(slot);
            if (found == line->end()) {
                ++gaps;
                continue;
            }
            if (gaps == 0) {
                continue;
            }
            KVEGameCharacterModel* fighter = found->second;
            line->erase(found);
            (*line)[slot - gaps] = fighter;
            fighter->setSlot(slot - gaps);
            // Only the fighters and the lines are changed here, not the saved slots; the returned
            // list tells the caller who moved.
            moved.push_back(fighter);
        }
    }
    return moved;
}

// Null stands for an empty place and also for a mover who already holds it, so neither counts as a
// swap.
KVEGameCharacterModel* KVCrewFight::movePartner(int side, const KVEGameCharacterModel* mover, int to) const {
    KVEGameCharacterModel* holder = fighterAt(side, to);
    return holder != mover ? holder : nullptr;
}

// Puts the mover at the new slot and the holder of that slot, if there is one, at the mover's old
// one. The returned partner tells the caller who else changed place.
KVEGameCharacterModel* KVCrewFight::swapSlots(int side, KVEGameCharacterModel* mover, int to) {
    if (side != kCrewSideOurs && side != kCrewSideEnemy) {
        return nullptr;
    }
    std::map<int, KVEGameCharacterModel*>* line = lineOf(side);
    const int from = mover->getSlot();
    // The turn order and the line must both still hold the mover. One who has been taken off is
    // not written back into the line, though its partner may still take the old place.
    const bool stays = onField(mover) && fighterAt(side, from) == mover;
    KVEGameCharacterModel* partner = movePartner(side, mover, to);
    // A mover who fell on the way leaves its old place to the partner,
    // unless the line has closed over it since.
    if (partner != nullptr && !stays && fighterAt(side, from) != nullptr) {
        partner = nullptr;
    }
    // Old entries go before new ones are written. For a move from 1 to 2, entry 1 is erased, the
    // partner goes from 2 to 1, and the mover is then written at 2.
    if (stays) {
        line->erase(from);
    }
    if (partner != nullptr) {
        line->erase(to);
        partner->setSlot(from);
        (*line)[from] = partner;
    }
    if (stays) {
        (*line)[to] = mover;
        mover->setSlot(to);
    }
    return partner;
}

KVCrewFight::Outcome KVCrewFight::outcome() const {
    // Their line is tested first, so a fight in which both lines are empty counts as won.
    if (theirs.empty()) {
        return Won;
    }
    return ours.empty() ? Lost : Going;
}

// An escaped fighter joins the fallen list like one who was killed, which keeps the object alive
// for actions that still name it. Its row in the fight is deleted at once.
void KVCrewFight::escape(KVEGameCharacterModel* fighter) {
    const int gameCharacterId = fighter->getGameCharacterId();
    takeOff(fighter);
    gameDb->deleteGameCombatCharacter(gameCharacterId);
}

// Only announces the fall. The fighter stays in the order and in its line until the queued action
// is handled, so onField and fighterAt still find it in the meantime.
void KVCrewFight::queueFall(KVEGameCharacterModel* fighter) {
    if (view != nullptr) {
        view->hold(2.0f, 0.2f);
    }
    KVCrewCombatAction fall = KVCrewCombatAction::bare(KVCrewActionFallenFighter);
    fall.target = fighter;
    fall.side = fighter->getCharacterPlayerId();
    pending.pushAction(KVCrewCombatQueues::Urgent, fall);
}

// Queued actions hold talents by plain pointer, so the reference is kept until the fight is
// destroyed. A talent kept twice is also released twice, and the counts still match.
void KVCrewFight::keepTalent(KVETalentModel* talent) {
    talent->retain();
    keptTalents.push_back(talent);
}

void KVCrewFight::saveSlot(KVEGameCharacterModel* fighter) {
    gameDb->updateGameCombatCharacterSlot(fighter);
}

// ---- Turns

std::vector<KVEGameCharacterModel*> KVCrewFight::startTurn() {
    GameCrewDice& dice = GameCrewDice::shared();
    std::vector<KVEGameCharacterModel*> fell;
    // The walk runs over a copy, so it does not depend on the order staying unchanged while the
    // view is being told of each fighter.
    const std::vector<KVEGameCharacterModel*> fighters = order;
    for (KVEGameCharacterModel* member : fighters) {
        member->rollInitiative(dice);
        if (view != nullptr) {
            view->fighterChanged(member);
        }
        saveSlot(member);
        KVEEffectModel* sum = member->getEffectSum();
        int damage = 0;
        bool counts = false;
        // Poison and bleeding are rolled apart, each against its own resistance, but dealt as one
        // sum: 3 from poison and 2 from bleeding make a single loss of 5. One that rolls 0 or less
        // adds nothing.
        if (sum->getPoison() >= 1 && member->getCharacterId() != kFightMachineKind) {
            const int poison = rollConditionDamage(sum->getPoison(), sum->getPoisonRes());
            if (poison > 0) {
                damage += poison;
                counts = true;
            }
        }
        if (sum->getBleed() >= 1 && member->getCharacterId() != kFightMachineKind) {
            const int bleed = rollConditionDamage(sum->getBleed(), sum->getBleedRes());
            if (bleed > 0) {
                damage += bleed;
                counts = true;
            }
        }
        // Those who drop below 1 health are only collected. They stay in the order and no fall is
        // queued here, so that is left to the caller.
        if (counts && dealDamage(member, damage, false)) {
            fell.push_back(member);
        }
    }
    return fell;
}

void KVCrewFight::expireEffects() {
    // The database is dealt with before the loop because reloadEffects reads the saved effects
    // back from it.
    gameDb->purgeCharacterEffects(1);
    for (KVEGameCharacterModel* member : order) {
        engine::CCArray* held = member->getEffects();
        bool removed = false;
        // The walk goes from the end so that removing an entry does not shift those still to be
        // visited. A null list starts at -1 and skips the loop.
        for (int k = held != nullptr ? static_cast<int>(held->count()) - 1 : -1; k >= 0; --k) {
            auto* effect = static_cast<KVEEffectModel*>(held->objectAtIndex(static_cast<unsigned int>(k)));
            if (effect->getEffectType() >= kFightFirstLastingKind && effect->getEffectType() <= kFightLastLastingKind) {
                continue;
            }
            // An effect with one turn left ends now, while one with 3 goes on with 2. The reload
            // is needed only after a removal, and it runs once per fighter however many effects
            // ended.
            if (effect->getActiveTurns() < 2) {
                held->removeObjectAtIndex(static_cast<unsigned int>(k));
                removed = true;
            } else {
                effect->setActiveTurns(effect->getActiveTurns() - 1);
            }
        }
        if (removed) {
            reloadEffects(member);
        }
    }
}

// True only when the bleeding brings the fighter down, not whenever it bleeds. The fall is not
// queued here.
bool KVCrewFight::bleedsOut(KVEGameCharacterModel* fighter) {
    KVEEffectModel* sum = fighter->getEffectSum();
    if (sum->getBleed() < 1 || fighter->getCharacterId() == kFightMachineKind) {
        return false;
    }
    const int damage = rollConditionDamage(sum->getBleed(), sum->getBleedRes());
    return damage >= 1 && dealDamage(fighter, damage, false);
}

bool KVCrewFight::rollStunned(KVEGameCharacterModel* fighter) {
    const int stunned = fighter->getEffectSum()->getStunned();
    const int roll = randomFrom1(100);
    // The comparison is strict: with a stun value of 30, a roll of 29 stuns and a roll of 30 does
    // not.
    return stunned > roll;
}

// The roll comes first, so fighters who cannot break use up dice as well. The kind is tested
// before the traits, and savedBy is written only when the answer is SavedByTrait.
KVCrewFight::Morale KVCrewFight::checkMorale(KVEGameCharacterModel* fighter, std::string& savedBy) {
    if (!rollMoraleBreak(fighter->getSpirit())) {
        return Holds;
    }
    if (fightNeverBreaks(fighter->getCharacterId())) {
        return NeverBreaks;
    }
    for (const FightMoraleTrait& keeps : kFightMoraleTraits) {
        if (fighter->hasTrait(keeps.trait)) {
            savedBy = keeps.words;
            return SavedByTrait;
        }
    }
    return Breaks;
}

// A configured cost below 1 stands for all the initiative left: with a score of 14 and a cost of
// 0, 14 is spent.
void KVCrewFight::loseTurn(KVEGameCharacterModel* fighter, int configuredCost) {
    spendInitiative(fighter, configuredCost >= 1 ? configuredCost : fighter->getInitScore());
    saveSlot(fighter);
}

// ---- Talents' weapons and effects

KVEWeaponModel* KVCrewFight::weaponFor(KVEGameCharacterModel* attacker, KVETalentModel* talent) {
    // The reference points into the map, so replaceRowLink fills the entry itself. The key is the
    // talent object alone, so the weapon found at its first use serves for the rest of the fight.
    KVEWeaponModel*& cached = weapons[talent];
    if (cached == nullptr) {
        KVEWeaponModel* weapon = attacker->weaponForTalent(talent, *dataDb);
        replaceRowLink(cached, weapon != nullptr ? weapon : KVEWeaponModel::create());  // an empty row's fields
    }
    return cached;
}

KVEEffectModel* KVCrewFight::talentEffect(KVETalentModel* talent, KVEWeaponModel* weapon) {
    // Joins the talent's effect and the weapon's into one row, built once per talent. rollHit,
    // physicalDamage and elementDamage read the same object, so changing it for one hit would
    // alter the later ones.
    KVEEffectModel*& cached = effects[talent];
    if (cached == nullptr) {
        KVEEffectModel* effect = KVEEffectModel::create();
        effect->accumulate(dataDb->readEffect(talent->getEffect()));
        if (weapon != nullptr && weapon->getEffectId() != 0) {
            effect->accumulate(dataDb->readEffect(weapon->getEffectId()));
        }
        replaceRowLink(cached, effect);
    }
    return cached;
}

bool KVCrewFight::hasMark(const KVEGameCharacterModel* fighter, int stealthBonus) {
    return anyEffect(fighter, &KVEEffectModel::getStealthBonus, stealthBonus);
}

bool KVCrewFight::hasEffect(const KVEGameCharacterModel* fighter, int effectId) {
    return anyEffect(fighter, &KVEEffectModel::getId, effectId);
}

void KVCrewFight::reloadEffects(KVEGameCharacterModel* fighter) {
    // The old maxima must be read before the rebuild, or the test below could not tell that the
    // change of effects has lowered them.
    const int mostHealth = fighter->getMaxHealth();
    const int mostSpirit = fighter->getMaxSpirit();
    fighter->rebuildEffects(*dataDb);
    // The fighter gets back what these two reads return, so a change to the saved effects has to
    // reach the database before this method is called.
    for (engine::CCArray* rows : {gameDb->readTraitEffects(fighter->getGameCharacterId()),
                                  gameDb->readCharacterEffects(fighter->getGameCharacterId())}) {
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            fighter->addEffect(static_cast<KVEEffectModel*>(rows->objectAtIndex(i)));
        }
    }
    // Acts only when a maximum has dropped below the current figure. If the health maximum goes
    // from 60 to 50, a fighter with 55 health is concerned and one with 45 is not.
    const bool overHealth = fighter->getMaxHealth() < mostHealth && fighter->getHealth() > fighter->getMaxHealth();
    const bool overSpirit = fighter->getMaxSpirit() < mostSpirit && fighter->getSpirit() > fighter->getMaxSpirit();
    if (overHealth || overSpirit) {
        fighter->heal(0);
        fighter->restoreSpirit(0);
        gameDb->updateCharacterHealthSpirit(fighter);
        if (view != nullptr) {
            view->fighterChanged(fighter);
        }
    }
    if (view != nullptr) {
        view->effectsChanged(fighter);
    }
}

// ---- Reports

void KVCrewFight::floatOver(KVEGameCharacterModel* fighter, const std::string& text, int tone, float rise) {
    // The tone arrives as a plain int and must be a value of KVCrewFightView::Tone.
    if (view != nullptr) {
        view->fighterFloat(fighter, text, static_cast<KVCrewFightView::Tone>(tone), rise);
    }
}

void KVCrewFight::detail(const std::string& text) {
    if (view != nullptr) {
        view->logDetail(text);
    }
}

// ---- The hit roll

int KVCrewFight::rollHit(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* defender) {
    // Gives -1 for a miss or a block, 0 for a tie and 1 for a clear hit. strike turns away only
    // negative results, so a tie still hits.
    KVEWeaponModel* weapon = weaponFor(attacker, talent);
    KVEEffectModel* effect = talentEffect(talent, weapon);
    KVEEffectModel* attackSum = attacker->getEffectSum();
    KVEEffectModel* defenceSum = defender->getEffectSum();
    KVEArmorModel* armour = defender->getArmor();
    const int dodge = fightArmour(armour, &KVEArmorModel::getDodge);
    // A negative dodge is a ceiling on the stealth skill. With a dodge of -20, a stealth of 35
    // counts as 20 and one of 12 counts as 12; a dodge of 0 or more is taken as it is.
    const int dodgeValue = dodge < 0 ? std::min(defender->getSkillByKey("SKILLS_STEALTH"), -dodge) : dodge;
    const int standard = attacker->attributeValueForWeapon(weapon) / 2;
    int bonus = 0;
    int strong = 0;
    int defenceBonus = 0;
    int defenceStrong = 0;
    int defenceStandard = 0;
    // A ranged attack sets accuracy and the talent's own skill against skill 4 and the dodge
    // value. At close quarters skill 3 serves both sides and the defender's parries are added, and
    // the bonuses come from other columns.
    if (fightRanged(weapon)) {
        bonus = attackSum->getRangedAttackBonus() + effect->getRangedAttackBonus();
        strong = weapon->getAccuracy() + talent->getTalentAccuracy() + attacker->skillForTalent(talent);
        defenceBonus = defenceSum->getDodgeBonus();
        defenceStrong = defender->getSkill(4) + dodgeValue;
        defenceStandard = std::max(defender->getSkill(5), defender->getSkill(6)) / 2 +
                          std::max(defender->getAttWisdom(), defender->getAttQuickness()) / 2;
    } else {
        bonus = attackSum->getAttackBonus() + effect->getAttackBonus();
        strong = weapon->getAccuracy() + talent->getTalentAccuracy() + attacker->getSkill(3);
        defenceBonus = defenceSum->getDefensiveBonus();
        // An empty hand is not ranged, so the defender loses skill 3 only with a ranged weapon in
        // both hands; one ranged weapon and an empty hand keep it.
        const bool bothRanged = fightRanged(defender->getWeapon1()) && fightRanged(defender->getWeapon2());
        defenceStrong = (defender->getWeapon1() != nullptr ? defender->getWeapon1()->getParry() : 0) +
                        (defender->getWeapon2() != nullptr ? defender->getWeapon2()->getParry() : 0) +
                        (bothRanged ? 0 : defender->getSkill(3));
        // At close quarters a dodge of 0 or more adds nothing. A negative one lets the capped
        // stealth stand in for skill 4 when it is higher.
        defenceStandard = (dodge >= 0 ? defender->getSkill(4) : std::max(defender->getSkill(4), dodgeValue)) +
                          std::max(defender->getAttStrength(), defender->getAttQuickness()) / 2;
    }
    int attack = rollCrewHitScore(strong, standard, bonus);
    int defence = rollCrewHitScore(defenceStrong, defenceStandard, defenceBonus);
    // The scale always falls on the enemy's score: on its defence when we attack and on its attack
    // when it does. A scale of 0.8 turns a 12 into 9, as the fraction is cut, so values below 1
    // favour our side.
    const double scale = gameData != nullptr ? gameData->getCrewCombatScale() : 1.0;
    if (attacker->getCharacterPlayerId() == kCrewSideOurs) {
        defence = static_cast<int>(scale * defence);
    } else {
        attack = static_cast<int>(scale * attack);
    }
    detail(rowFormat("  >Attack [%ds+%d]%s=%d vs. Defend [%ds+%d]%s=%d", strong, standard,
                     fightBonusLabel(bonus).c_str(), attack, defenceStrong, defenceStandard,
                     fightBonusLabel(defenceBonus).c_str(), defence));
    // This comes before the tie and the miss are settled, so a tie can be blocked too, while an
    // attack that falls short goes on to the miss below.
    if (blocked(attacker, defender, weapon, attack, defence)) {
        return -1;
    }
    if (attack == defence) {
        return 0;
    }
    if (attack < defence) {
        if (view != nullptr) {
            view->logLine(rowFormat("%s misses %s with %s", attacker->getDisplayName().c_str(),
                                    defender->getDisplayName().c_str(), fightWeaponName(attacker, weapon).c_str()),
                          logStyleOf(attacker));
        }
        return -1;
    }
    return 1;
}

// A defender with the block mark stops three hits in four; half the blocks
// cost it its guard.
bool KVCrewFight::blocked(KVEGameCharacterModel* attacker, KVEGameCharacterModel* defender, KVEWeaponModel* weapon,
                          int attack, int defence) {
    // The die is drawn last, only for a marked defender whom the attack would have reached.
    if (!hasMark(defender, kFightBlockMark) || attack < defence || randomBelow(100) <= 25) {
        return false;
    }
    if (view != nullptr) {
        view->logLine(rowFormat("%s blocks %s's attack with %s", defender->getDisplayName().c_str(),
                                attacker->getDisplayName().c_str(), weapon->getWeaponName().c_str()),
                      logStyleOf(attacker));
    }
    floatOver(defender, "Blocked!", KVCrewFightView::Praise, 18);
    // One coin decides for both guards together. They are deleted from the database first, and the
    // reload then brings the fighter's own list into step.
    if (randomCoin()) {
        for (int guard : kFightGuardEffects) {
            gameDb->deleteCharacterEffectOfType(defender->getGameCharacterId(), guard);
        }
        reloadEffects(defender);
    }
    return true;
}

// ---- The attack

std::vector<KVEGameCharacterModel*> KVCrewFight::targetsOf(KVETalentModel* talent, KVEGameCharacterModel* target,
                                                           int side) const {
    std::vector<KVEGameCharacterModel*> reached;
    // A talent for one target ignores the side and the slots, and gives an empty list once that
    // target has been taken off. A wider one takes whoever stands between its two slots, and the
    // named target need not be among them.
    if (talent->getTargets() <= 1) {
        if (onField(target)) {
            reached.push_back(target);
        }
        return reached;
    }
    for (int slot = talent->getMinPos(); slot <= talent->getMaxPos(); ++slot) {
        if (KVEGameCharacterModel* fighter = fighterAt(side, slot)) {
            reached.push_back(fighter);
        }
    }
    return reached;
}

KVCrewFight::Strike KVCrewFight::strike(KVEGameCharacterModel* attacker, KVETalentModel* talent,
                                        KVEGameCharacterModel* target, int targetRoll, int side, bool freeAction) {
    Strike result;
    for (KVEGameCharacterModel* reached : targetsOf(talent, target, side)) {
        // The roll made beforehand belongs to the named target only; the others reached by the
        // talent are rolled for here, one by one.
        const int hit = reached == target ? targetRoll : rollHit(attacker, talent, reached);
        if (hit < 0) {
            if (view != nullptr) {
                view->targetMissed(attacker, talent, reached);
            }
            continue;
        }
        strikeTarget(attacker, talent, reached, result);
    }
    // The sign of the figure splits these talents in two: a positive one restores the attacker's
    // spirit here, hit or miss, and a negative one is morale damage dealt in hitOnTarget.
    if (talent->getHealsType() == "HEALS_MP" && talent->getHeals() >= 1) {
        const int roll = randomFrom1(attacker->skillForTalent(talent));
        attacker->restoreSpirit(talent->getHeals() + roll);
    }
    // A negative effect id is meant for the attacker: -205 puts effect 205 on it, once, if at
    // least one target was hit. The hit is tested inside, so such a talent does not fall through
    // to the frenzy branch after a miss.
    if (talent->getTargetEffect() < 0 && talent->getTargetDuration() != 0) {
        if (result.anyHit) {
            applyEffect(-talent->getTargetEffect(), talent->getTargetDuration(), attacker);
        }
    } else if (talent->getTalentType() == kFightFrenzyTalent && result.anyHit) {
        applyEffect(kFightFrenzyEffect, kFightFrenzyTurns, attacker);
    }
    // Concealment ends whether or not the attack hit. A weapon attack that reaches two targets or
    // more ends it as well, whatever its result type.
    if (talent->getResultType() == kFightUnmaskResult || (talent->getTargets() >= 2 && talent->isWeaponAttack())) {
        deleteEffectKinds(attacker, {8});
        reloadEffects(attacker);
    }
    // A free action skips the cost but is still saved and shown. Otherwise the cost is not capped,
    // so it may be higher than the score left.
    if (!freeAction) {
        spendTalentInitiative(attacker, talent, false);
    }
    saveSlot(attacker);
    if (view != nullptr) {
        view->fighterChanged(attacker);
    }
    return result;
}

// Settles one target that was hit: damage first, then either the fall or, for a target still
// standing, the talent's effects. The result is shared by all targets of a strike, so its flags
// are only raised here and not cleared.
void KVCrewFight::strikeTarget(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target,
                               Strike& result) {
    if (view != nullptr) {
        view->targetStruck(target);
    }
    bool fell = false;
    bool pierced = false;
    bool moraleDone = false;
    const int total = hitOnTarget(attacker, talent, target, fell, pierced, moraleDone);
    if (fell) {
        const bool machine = target->getCharacterId() == kFightMachineKind;
        // The blasts are drawn outside the view test, so the dice run the same when nobody is
        // watching.
        const KVCrewFightView::Blasts blasts = machine ? drawBlasts() : KVCrewFightView::Blasts();
        if (view != nullptr) {
            view->targetFell(target, machine ? &blasts : nullptr);
        }
        queueFall(target);
        result.anyFell = true;
    } else {
        if (view != nullptr) {
            view->targetStood(target);
        }
        // A hit that was soaked down to 0 leaves no effect behind, unless the talent also struck
        // at morale.
        if (talent->getTargetEffect() > 0 && talent->getTargetDuration() > 0 && (total > 0 || moraleDone)) {
            applyEffect(talent->getTargetEffect(), talent->getTargetDuration(), target);
        }
        if (talent->getResultType() == kFightDebuffResult) {
            // The two counts are added for the text: 2 of kind 1 and 1 of kind 8 read "Debuffed
            // x3". With none removed there is nothing to reload or show.
            const int removed = gameDb->deleteCharacterEffectsByEffectType(target->getGameCharacterId(), 1) +
                                gameDb->deleteCharacterEffectsByEffectType(target->getGameCharacterId(), 8);
            if (removed > 0) {
                reloadEffects(target);
                floatOver(target, rowFormat("Debuffed x%d", removed), KVCrewFightView::Alarm, 18);
            }
        }
    }
    logHitResult(attacker, target, talent, total, pierced, fell);
    // A hit for 0 damage counts too, so the effect strike gives the attacker still follows.
    result.anyHit = true;
}

// ---- Moves and counters an attack brings

KVEGameCharacterModel* KVCrewFight::swapPartner(KVEGameCharacterModel* mover, int change, int side,
                                                bool pushedByOther) {
    // Slots 0 and 3 are the ends of a line and a move is one place, so a change of 1 from slot 3
    // gives null. Null also stands for a refused move and for an empty place, so the caller cannot
    // tell these apart.
    const int slot = mover->getSlot();
    if ((change == 1 && slot == 3) || (change == -1 && slot == 0) || (change != 1 && change != -1)) {
        return nullptr;
    }
    // The pinned sum is read by its sign. Below 0 it resists a push by another fighter, and from 1
    // up it stops the fighter's own step, so a fighter pinned at 2 can still be pushed.
    if (pushedByOther) {
        if (mover->getCharacterId() == kFightVatGrownKind || mover->getCharacterId() == kFightUnpushableKind ||
            mover->getEffectSum()->getPinned() < 0) {
            floatOver(mover, "Immovable!", KVCrewFightView::Alarm, 18);
            return nullptr;
        }
    } else if (mover->getEffectSum()->getPinned() >= 1) {
        floatOver(mover, "Pinned!", KVCrewFightView::Alarm, 18);
        return nullptr;
    }
    return fighterAt(side, slot + change);
}

// Both fighters must stand in slot 0 or 1. This test has to come before counterTalent, which
// lengthens the chain as soon as it finds a talent.
bool KVCrewFight::mayCounter(const KVEGameCharacterModel* defender, const KVEGameCharacterModel* attacker) const {
    return onField(defender) && hasMark(defender, kFightCounterMark) && defender->getSlot() <= 1 &&
           attacker->getSlot() <= 1 && counterChain < kFightMostCountersInARow;
}

KVETalentModel* KVCrewFight::counterTalent(KVEGameCharacterModel* defender) {
    KVETalentModel* counter = nullptr;
    engine::CCArray* talents = defender->getTalents();
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        const int type = talent->getTalentType();
        // Only the riposte ends the search. With 18 and then 415 in the list, 415 is chosen; if
        // 238 follows, it replaces them.
        if (type == kFightRiposteTalent) {
            counter = talent;
            break;
        }
        if (std::find(std::begin(kFightCounterTalents), std::end(kFightCounterTalents), type) !=
            std::end(kFightCounterTalents)) {
            counter = talent;
        }
    }
    // A defender without a counter talent leaves the chain as it was, so only counters that can be
    // made count towards the limit.
    if (counter != nullptr) {
        ++counterChain;
    }
    return counter;
}

void KVCrewFight::dropCounterGuard(KVEGameCharacterModel* defender) {
    // One coin decides for the whole list of guards: either each of them is deleted or none is.
    if (!randomCoin()) {
        return;
    }
    for (int guard : kFightCounterGuards) {
        gameDb->deleteCharacterEffectOfType(defender->getGameCharacterId(), guard);
    }
    reloadEffects(defender);
}

// ---- Damage of a hit

int KVCrewFight::physicalDamage(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target,
                                bool& pierced) {
    KVEWeaponModel* weapon = weaponFor(attacker, talent);
    KVEEffectModel* effect = talentEffect(talent, weapon);
    KVEEffectModel* attackSum = attacker->getEffectSum();
    KVEEffectModel* targetSum = target->getEffectSum();
    const bool ranged = fightRanged(weapon);
    // The bonus is a percentage taken from the ranged or the close-combat columns, never from
    // both, and it adds what the attacker carries to what the talent and its weapon bring.
    const int bonus = ranged ? attackSum->getDamageBonus() + effect->getDamageBonus()
                             : attackSum->getDamageMelee() + effect->getDamageMelee();
    int d = rollDamage(weapon->getDamage(), weapon->getDamageDice(), bonus);
    const int penetration = weapon->getPenetration() + attackSum->getPenBonus() + effect->getPenBonus();
    const int hardness = fightArmour(target->getArmor(), &KVEArmorModel::getHardness) + targetSum->getHardBonus();
    // Must be rolled before the soak, which depends on it. The result also goes back to the
    // caller, where it marks the damage with a p.
    pierced = rollPierce(penetration, hardness);
    const int stealth = hasMark(attacker, kFightStealthMode) ? attacker->getSkillByKey("SKILLS_STEALTH") + 10 : 0;
    // Four sources add up to the chance. An attacker in stealth with a skill of 15 brings 25 on
    // top of its critical bonuses and skill 5.
    const int chance = effect->getCritBonus() + stealth + attackSum->getCritBonus() + attacker->getSkill(5);
    const bool critical = rollCritical(chance);
    float multiplier = 1.0f;
    if (critical) {
        floatOver(attacker, "Critical!", KVCrewFightView::Alarm, 18);
        const int roll = randomFrom1(20);
        multiplier = criticalMultiplier(attacker->skillForTalent(talent), roll + 20);
        // The critical hit multiplies the damage before the soak is taken off, and the fraction is
        // cut: 9 at 1.5 becomes 13.
        d = static_cast<int>(static_cast<float>(d) * multiplier);
    }
    // Ranged hits meet the armour's protection and the others its absorption. Half the target's
    // fortitude joins either one in the soak.
    const int armour = ranged ? fightArmour(target->getArmor(), &KVEArmorModel::getProtection)
                              : fightArmour(target->getArmor(), &KVEArmorModel::getAbsorption);
    const int halfFortitude = target->getAttFortitude() / 2;
    const int soak = rollSoak(halfFortitude, armour, targetSum->getArmorBonus(), pierced);
    const int physical = soakedDamage(d, soak);
    detail(rowFormat("  >[%d%% Deflect]-[%d%% Pierce]=%d%% to Deflect", hardness, penetration, hardness - penetration));
    // The damage is settled by now, and the figures from here on serve the log. nominal is
    // fortitude and armour as they stand, without the armour bonus, the pierce or the roll.
    const float m = 1.0f + static_cast<float>(bonus) / 100.0f;
    const std::string mLabel = m != 1.0f ? rowFormat("x[%d%%]", static_cast<int>(m * 100)) : std::string();
    const int low = weapon->getDamage() + 1;
    const int high = weapon->getDamage() + weapon->getDamageDice();
    const int nominal = halfFortitude + armour;
    if (critical) {
        // The two formats take the same arguments in the same order, which lets pierced choose
        // between them. A change to one has to be made in the other.
        detail(rowFormat(pierced ? "  >%s Dmg [%.2f Crit]x[%d-%d]%s=%dp -Soak [%d%%]=%d "
                                 : "  >%s Dmg [%.2f Crit]x[%d-%d]%s=%d - Soak [%d%%]=%d ",
                         "Phys", multiplier, low, high, mLabel.c_str(), d, nominal, physical));
    } else {
        detail(rowFormat(
            pierced ? "  >%s Dmg [%d-%d]%s=%dp - Soak [%d%%]=%d " : "  >%s Dmg [%d-%d]%s=%d - Soak [%d%%]=%d ", "Phys",
            low, high, mLabel.c_str(), d, nominal, physical));
    }
    return physical;
}

// Adds up fire, plasma and radiation, each rolled against the target's resilience and its own
// resistance. Armour, pierce and critical hits play no part, so an element can hurt a target whose
// armour stops the blow.
int KVCrewFight::elementDamage(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target) {
    KVEEffectModel* attackSum = attacker->getEffectSum();
    KVEEffectModel* effect = talentEffect(talent, weaponFor(attacker, talent));
    KVEEffectModel* targetSum = target->getEffectSum();
    struct Element {
        int value;
        int resistance;
        const char* name;
    };
    const Element elements[] = {
        {attackSum->getFire() + effect->getFire(), targetSum->getFireRes(), "Fire"},
        {attackSum->getPlasma() + effect->getPlasma(), targetSum->getPlasmaRes(), "Plasma"},
        {attackSum->getRad() + effect->getRad(), targetSum->getRadRes(), "Radiation"},
    };
    int total = 0;
    for (const Element& element : elements) {
        if (element.value <= 0) {
            continue;
        }
        const int resilience = target->getAttResilience();
        const int part = rollElementDamage(element.value, resilience, element.resistance);
        // Used for the log line only: a resilience of 8 and a resistance of 5 make 13, shown as a
        // soak of [7-13].
        const int resist = resilience + element.resistance;
        detail(rowFormat("  >%s Dmg [%d-%d] - Soak [%d-%d]=%d Dmg", element.name, static_cast<int>(element.value * 0.5),
                         element.value, resist / 2 + 1, resist, part));
        total += part;
    }
    return total;
}

int KVCrewFight::hitOnTarget(KVEGameCharacterModel* attacker, KVETalentModel* talent, KVEGameCharacterModel* target,
                             bool& fell, bool& pierced, bool& moraleDone) {
    moraleDone = false;
    // The negative figure and the roll add up: -6 with a roll of 4 asks for a morale loss of 10.
    // The physical and elemental damage below still follows.
    if (talent->getHealsType() == "HEALS_MP" && talent->getHeals() < 0) {
        int k = attacker->skillForTalent(talent);
        // A skill of 0 would leave no die to roll, so the size of the weapon's damage die takes
        // its place.
        if (k == 0) {
            k = weaponFor(attacker, talent)->getDamageDice();
        }
        const int roll = randomFrom1(k);
        const int loss = dealMoraleDamage(target, std::abs(talent->getHeals() - roll));
        detail(rowFormat("  > %d Morale Dmg", loss));
        moraleDone = true;
    }
    int total = physicalDamage(attacker, talent, target, pierced);
    total += elementDamage(attacker, talent, target);
    // Both parts are added before the floor is applied, and the callers rely on a total that is
    // not negative.
    if (total < 1) {
        total = 0;
    } else {
        // Drawn only for a hit that does damage, but with or without a view, so the dice after it
        // do not depend on one.
        const KVCrewFightView::Scatter scatter = scatterOf(attacker);
        if (view != nullptr) {
            view->hitLanded(attacker, talent, target, scatter);
        }
    }
    // Called for a total of 0 as well, so that the figure still floats over the target.
    fell = dealDamage(target, total, pierced);
    return total;
}

void KVCrewFight::logHitResult(KVEGameCharacterModel* attacker, KVEGameCharacterModel* target, KVETalentModel* talent,
                               int total, bool pierced, bool fell) {
    if (view == nullptr) {
        return;
    }
    const std::string weapon = fightWeaponName(attacker, weaponFor(attacker, talent));
    const std::string& name = attacker->getDisplayName();
    const std::string& struck = target->getDisplayName();
    // Zero is tested before the fall, so a line that tells of a kill always has a figure above 0.
    if (total == 0) {
        view->logLine(rowFormat("%s hits %s with %s but causes 0 Dmg", name.c_str(), struck.c_str(), weapon.c_str()),
                      logStyleOf(attacker));
    } else if (fell) {
        view->logLine(rowFormat("%s hits and KILLs %s with %s for %d%s Dmg", name.c_str(), struck.c_str(),
                                weapon.c_str(), total, pierced ? "p" : ""),
                      logStyleOf(attacker));
    } else {
        view->logLine(rowFormat("%s hits %s with %s for %d%s Dmg", name.c_str(), struck.c_str(), weapon.c_str(), total,
                                pierced ? "p" : ""),
                      logStyleOf(attacker));
    }
}

// True when the fighter's health is below 1 afterwards; what follows from a fall is left to the
// caller. A negative amount is treated as 0, only a positive one is written to the database, and
// pierced changes nothing but the text.
bool KVCrewFight::dealDamage(KVEGameCharacterModel* fighter, int amount, bool pierced) {
    const int shown = std::max(amount, 0);
    floatOver(fighter, rowFormat(pierced ? "-%dp" : "-%d", shown), KVCrewFightView::Alarm, -10);
    fighter->takeDamage(shown, GameCrewDice::shared());
    if (view != nullptr) {
        view->fighterChanged(fighter);
    }
    if (amount > 0) {
        gameDb->updateCharacterHealthSpirit(fighter);
    }
    return fighter->getHealth() < 1;
}

// The text shows the amount asked for, while the result is what the spirit really dropped by, so
// the two may differ.
int KVCrewFight::dealMoraleDamage(KVEGameCharacterModel* fighter, int amount) {
    floatOver(fighter, rowFormat("-%d Morale", amount), KVCrewFightView::Alarm, 0);
    const int before = fighter->getSpirit();
    fighter->loseSpirit(amount, GameCrewDice::shared());
    if (view != nullptr) {
        view->fighterChanged(fighter);
    }
    return before - fighter->getSpirit();
}

// ---- Talents

int KVCrewFight::spendInitiative(KVEGameCharacterModel* fighter, int amount) {
    fighter->spendInitiative(amount);
    if (view != nullptr) {
        view->effectsChanged(fighter);
    }
    return amount;
}

// The cap comes before the test for a cost below 1, which spends the whole score. With a score of
// 5, a cost of 8 spends 5 when capped and 8 when not, and a cost of 0 spends 5 either way.
void KVCrewFight::spendTalentInitiative(KVEGameCharacterModel* actor, KVETalentModel* talent, bool capAtScore) {
    int cost = talent->initiativeCost(talent->isWeaponAttack() ? weaponFor(actor, talent) : nullptr);
    if (capAtScore) {
        cost = std::min(cost, actor->getInitScore());
    }
    if (cost < 1) {
        cost = actor->getInitScore();
    }
    spendInitiative(actor, cost);
}

// Changes the target and returns the text to show, which is empty for a kind of healing not named
// here. A target of kind 7 gains no health but still gains spirit: under HEALS_BOTH its text reads
// "Restores +0".
std::string KVCrewFight::heal(KVEGameCharacterModel* actor, KVETalentModel* talent, KVEGameCharacterModel* target,
                              int combatTurn) {
    const std::string& kind = talent->getHealsType();
    const int v = talentHealAmount(talent->getHeals(), actor->getSkillByKey(talent->getSkillType()),
                                   talent->getTalentType(), combatTurn);
    const int h = target->getCharacterId() == kFightUnhealedKind ? 0 : v;
    std::string text;
    if (kind == "HEALS_BOTH") {
        target->heal(h);
        // The gain stops at the maximum: 18 of 20 with a heal of 5 ends at 20.
        target->setSpirit(std::min(target->getMaxSpirit(), target->getSpirit() + v));
        text = rowFormat("Restores +%d", h);
    } else if (kind == "HEALS_HP") {
        target->heal(h);
        text = rowFormat("+%d HP", h);
    } else if (kind == "HEALS_MP") {
        target->setSpirit(std::min(target->getMaxSpirit(), target->getSpirit() + v));
        text = rowFormat("+%d Morale", v);
    }
    return text;
}

// Touches the database only. The fighter's own list keeps the effects until reloadEffects runs,
// which callers do once after the last kind.
void KVCrewFight::deleteEffectKinds(KVEGameCharacterModel* fighter, std::initializer_list<int> kinds) {
    for (int kind : kinds) {
        gameDb->deleteCharacterEffectsByEffectType(fighter->getGameCharacterId(), kind);
    }
}

// The result type picks the kinds to remove: 5 the harmful ones, 6 the kinds 1 and 8, and 7 all
// three. Type 10 is the odd one, as it works on the actor and not on the target. Other types do
// not even reload.
void KVCrewFight::cure(KVETalentModel* talent, KVEGameCharacterModel* actor, KVEGameCharacterModel* target) {
    switch (talent->getResultType()) {
    case 5:
        deleteEffectKinds(target, {2});
        reloadEffects(target);
        break;
    case 7:
        deleteEffectKinds(target, {2, 1, 8});
        reloadEffects(target);
        break;
    case 6:
        deleteEffectKinds(target, {1, 8});
        reloadEffects(target);
        break;
    case 10:
        deleteEffectKinds(actor, {8});
        reloadEffects(actor);
        break;
    default:
        break;
    }
}

// Saves the effect and brings the member's list into step in one of three ways: an effect already
// held gets its turns renewed, a new one is added, and one whose kind had to be cleared first
// takes the old one's place. An id or a number of turns below 1, or a null member, does nothing.
void KVCrewFight::applyEffect(int effectId, int turns, KVEGameCharacterModel* member) {
    if (effectId <= 0 || turns <= 0 || member == nullptr) {
        return;
    }
    KVEEffectModel* effect = dataDb->readEffect(effectId);
    if (effect == nullptr) {
        return;
    }
    effect->setActiveTurns(turns);
    if (effect->getEffectType() == kFightHarmfulKind) {
        const int roll = randomBelow(100);
        // With a purge chance of 30, a roll of 29 resists and a roll of 30 does not. Only harmful
        // effects are rolled for, and a resisted one leaves before anything is saved.
        if (roll < member->getEffectSum()->getPurgeChance()) {
            floatOver(member, "Resisted!", KVCrewFightView::Praise, 18);
            return;
        }
    }
    KVECharacterEffectModel* row = KVECharacterEffectModel::create();
    if (row == nullptr) {
        return;
    }
    row->setGameCharacterId(member->getGameCharacterId());
    // This column of the row takes the effect's id, not its kind.
    row->setEffectType(effect->getId());
    row->setActiveTurns(turns);
    int deleted = 0;
    // Has to come before the new row is written, or that row would be deleted along with the
    // others of its kind.
    if (effect->getEffectType() >= kFightFirstSingleKind) {
        deleted = gameDb->deleteCharacterEffectsByEffectType(member->getGameCharacterId(), effect->getEffectType());
    }
    // The write stands first in the chain, so it is carried out in every case. The list is
    // searched only if the write reports a row and no effect of the kind was deleted.
    const bool renewed = gameDb->replaceCharacterEffect(row) > 0 && deleted == 0 && [&]() {
        engine::CCArray* held = member->getEffects();
        for (unsigned int i = 0; held != nullptr && i < held->count(); ++i) {
            if (static_cast<KVEEffectModel*>(held->objectAtIndex(i))->getId() == effect->getId()) {
                return true;
            }
        }
        return false;
    }();
    engine::CCArray* held = member->getEffects();
    if (renewed) {
        // The list cannot be null here, as renewed is true only when the effect was found in it.
        for (unsigned int i = 0; i < held->count(); ++i) {
            auto* kept = static_cast<KVEEffectModel*>(held->objectAtIndex(i));
            if (kept->getId() == effect->getId()) {
                kept->setActiveTurns(turns);
            }
        }
    } else if (deleted == 0) {
        // A new harmful effect with an initiative bonus of -3 takes 3 initiative at once, provided
        // the fighter has some left. A renewed effect does not come this way, so it does not take
        // them again.
        if (effect->getEffectType() == kFightHarmfulKind && effect->getInitBonus() < 0 && member->getInitScore() > 0) {
            spendInitiative(member, -effect->getInitBonus());
            saveSlot(member);
        }
        member->addEffect(effect);
    } else {
        bool replaced = false;
        // Stops at the first match, since a fighter carries one effect of such a kind. The reload
        // afterwards reads the saved row and refreshes the view.
        for (unsigned int i = 0; held != nullptr && i < held->count() && !replaced; ++i) {
            if (static_cast<KVEEffectModel*>(held->objectAtIndex(i))->getEffectType() == effect->getEffectType()) {
                held->replaceObjectAtIndex(i, effect);
                replaced = true;
            }
        }
        reloadEffects(member);
    }
    if (view != nullptr) {
        view->fighterChanged(member);
    }
}

// ---- What the fight shows, drawn from its dice

KVCrewFightView::Scatter KVCrewFight::scatterOf(const KVEGameCharacterModel* attacker) {
    KVCrewFightView::Scatter scatter;
    // The offsets are shifted by 5 so that some fall below zero: a draw of 12 gives 7 and a draw
    // of 2 gives -3.
    scatter.sparkX = randomBelow(30) - 5;
    scatter.sparkY = randomBelow(30) - 5;
    if (attacker->getCharacterId() != kFightRoviruKind || attacker->getJobType() != kFightSpitterJob) {
        return scatter;
    }
    scatter.acid = true;
    scatter.acidX = randomBelow(30) - 5;
    // Acid is set 25 further along y than the sparks: a draw of 12 gives 32.
    scatter.acidY = randomBelow(30) - 5 + 25;
    return scatter;
}

KVCrewFightView::Blasts KVCrewFight::drawBlasts() {
    KVCrewFightView::Blasts blasts;
    // Each place is drawn on its own, so the same blast may come up more than once.
    for (int& kind : blasts.kinds) {
        kind = randomBelow(4);
    }
    return blasts;
}

// Gives one wait per fighter, matched by position in the turn order. The list must be used before
// a sort or takeOff changes that order, or the waits would fall to other fighters.
std::vector<int> KVCrewFight::drawStandingWaits() const {
    std::vector<int> waits;
    for (size_t i = 0; i < order.size(); ++i) {
        const int wait = randomFrom1(4);
        waits.push_back(wait);
    }
    return waits;
}
