/*
 * Turns a crew member's stored columns and linked rows into the numbers the rules use: attributes,
 * skills, health and morale limits, initiative, best combat slot and starting equipment. Stored
 * ids are first resolved to rows by loadDataModels, then rebuildEffects sums what armor and gear
 * grant, and the getters read that sum and the job bonus on each call. Setting a linked row
 * doesn't touch its id column, so the two can differ. Both the effect sum and the job bonus must
 * be non-null at all times.
 */
#include "models/KVEGameCharacterModel.h"
#include "models/KVGameTypes.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "models/KVEArmorModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVECrewDice.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEJobModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVTalentIds.h"

namespace {

// Training lifts a stored attribute no higher than this; effects may.
constexpr int kAttributeCap = 30;

// Compared with getCharacterId(): a machine gets a fixed kit, and the vat-grown kind gets its own
// basic blade talent.
enum CharacterKind { kVatGrown = 4, kMachine = 5 };

// The skill keys of talents, by skill id 1-17.
const char* const kSkillKeys[] = {
    "SKILLS_LIGHT_FIREARMS", "SKILLS_HEAVY_FIREARMS", "SKILLS_MELEE",   "SKILLS_EVASION", "SKILLS_TACTICS",
    "SKILLS_STEALTH",        "SKILLS_PILOT",          "SKILLS_SHIPOPS", "SKILLS_GUNNERY", "SKILLS_REPAIR",
    "SKILLS_ELECTRONICS",    "SKILLS_NAVIGATION",     "SKILLS_DOCTOR",  "SKILLS_COMMAND", "SKILLS_NEGOTIATE",
    "SKILLS_INTIMIDATE",     "SKILLS_EXPLORER",
};

// The stored skill columns, by skill id 1-17 (ids 7-9 are pilot, ship
// operations, gunnery, not the table's column order).
struct CharacterSkillColumn {
    // Member pointers into the base class, so the table reads and writes the stored columns,
    // without job bonuses.
    int (KVEGameCharacterModelBase::*get)() const;
    void (KVEGameCharacterModelBase::*set)(int);
};
using Base = KVEGameCharacterModelBase;
// Indexed by id - 1, as kSkillKeys is, so both tables must keep the same order: id 6 is
// SKILLS_STEALTH there and getSkStealth here.
constexpr CharacterSkillColumn kCharacterSkillColumns[] = {
    {&Base::getSkLightFirearms, &Base::setSkLightFirearms},
    {&Base::getSkHeavyFirearms, &Base::setSkHeavyFirearms},
    {&Base::getSkMelee, &Base::setSkMelee},
    {&Base::getSkEvasion, &Base::setSkEvasion},
    {&Base::getSkTactics, &Base::setSkTactics},
    {&Base::getSkStealth, &Base::setSkStealth},
    {&Base::getSkPilot, &Base::setSkPilot},
    {&Base::getSkShipOps, &Base::setSkShipOps},
    {&Base::getSkGunnery, &Base::setSkGunnery},
    {&Base::getSkRepair, &Base::setSkRepair},
    {&Base::getSkElectronics, &Base::setSkElectronics},
    {&Base::getSkNavigation, &Base::setSkNavigation},
    {&Base::getSkDoctor, &Base::setSkDoctor},
    {&Base::getSkCommand, &Base::setSkCommand},
    {&Base::getSkNegotiate, &Base::setSkNegotiate},
    {&Base::getSkIntimidate, &Base::setSkIntimidate},
    {&Base::getSkExplorer, &Base::setSkExplorer},
};
// Guards the lookups by id - 1. The 17 is repeated in getSkillByKey, so a new skill needs both
// places and both tables changed.
bool isSkillId(int id) {
    return id >= 1 && id <= 17;
}

// Names the skill ids this file uses directly; the values must match the table positions above.
enum Skill { kLightFirearms = 1, kHeavyFirearms = 2, kMelee = 3, kEvasion = 4, kStealth = 6 };

// Retains the new object before releasing the old, so assigning the object
// already held is safe.
template <class T>
void assignRetained(T*& field, T* value) {
    // With the same object on both sides the reference count stays as it is. A null value simply
    // clears the link.
    if (field == value) return;
    if (value != nullptr) value->retain();
    if (field != nullptr) field->release();
    field = value;
}

// Gives back the one reference assignRetained took; nulling the field makes a second call do
// nothing.
template <class T>
void releaseLink(T*& field) {
    if (field != nullptr) field->release();
    field = nullptr;
}

// Id -1 marks an empty hand, so a linked row alone doesn't prove that a weapon is held.
bool isRealRow(const KVEWeaponModel* weapon) {
    return weapon != nullptr && weapon->getId() != -1;
}

// Unlike isRealRow this doesn't look at the id, so a row with id -1 still reports its own type.
int kindOf(const KVEWeaponModel* weapon) {
    return weapon != nullptr ? weapon->getWeaponType() : 0;
}

// Larger of the scaled pair and the floor, in the precisions the game has
// always used for crew limits.
int crewLimit(int first, int second, double factor, double floorFactor) {
    // For values 10 and 8, factor 50 and floor 20: 35 + 16 = 51, times 0.5 is 25.5, cut to 25,
    // which beats the floor. Both sides are truncated, so other precisions or rounding could shift
    // a limit by one.
    const float weighted = 3.5f * static_cast<float>(first) + (static_cast<float>(second) + static_cast<float>(second));
    const float scale = static_cast<float>(factor / 100.0);
    return std::max(static_cast<int>(weighted * scale), static_cast<int>(floorFactor));
}

bool inList(int value, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Both ends are inclusive and clipped to the four slots: 2 to 5 raises slots 2 and 3, and a range
// with from above to raises none.
void addToSlots(int* scores, int from, int to) {
    for (int slot = std::max(from, 0); slot <= std::min(to, 3); ++slot) ++scores[slot];
}

}  // namespace

KVEGameCharacterModel* KVEGameCharacterModel::create() {
    return createRow<KVEGameCharacterModel>();
}

// The skill and attribute getters use these two links without a null check, so they must exist
// before anything else is called.
KVEGameCharacterModel::KVEGameCharacterModel() {
    setJobBonus(KVEJobModel::create());
    setEffectSum(KVEEffectModel::create());
}

// Each setter retained its object, so each link is released once here. A new linked field needs
// its own line.
KVEGameCharacterModel::~KVEGameCharacterModel() {
    releaseLink(m_weapon1);
    releaseLink(m_weapon2);
    releaseLink(m_armor);
    releaseLink(m_gear1);
    releaseLink(m_gear2);
    releaseLink(m_gear3);
    releaseLink(m_characterType);
    releaseLink(m_effectSum);
    releaseLink(m_traits);
    releaseLink(m_currentLevel);
    releaseLink(m_nextLevel);
    releaseLink(m_talents);
    releaseLink(m_effects);
    releaseLink(m_jobBonus);
}

// The base must initialise first; if it fails, no trait list is made.
bool KVEGameCharacterModel::init() {
    if (!KVEGameCharacterModelBase::init()) return false;
    setTraits(engine::CCArray::createWithCapacity(5));
    return true;
}

// ---- effective attributes and skills

int KVEGameCharacterModel::cappedPlusEffect(int stored, int effectBonus) const {
    // The cap applies before the effect is added: stored 34 with +3 gives 33, and stored 30 with
    // -4 gives 26.
    return std::min(stored, kAttributeCap) + effectBonus;
}

// The qualified call reads the stored column; without the qualifier the getter would call itself.
// The five getters below follow the same pattern.
int KVEGameCharacterModel::getAttQuickness() const {
    return cappedPlusEffect(KVEGameCharacterModelBase::getAttQuickness(), m_effectSum->getAttQuickness());
}
int KVEGameCharacterModel::getAttStrength() const {
    return cappedPlusEffect(KVEGameCharacterModelBase::getAttStrength(), m_effectSum->getAttStrength());
}
int KVEGameCharacterModel::getAttFortitude() const {
    return cappedPlusEffect(KVEGameCharacterModelBase::getAttFortitude(), m_effectSum->getAttFortitude());
}
int KVEGameCharacterModel::getAttWisdom() const {
    return cappedPlusEffect(KVEGameCharacterModelBase::getAttWisdom(), m_effectSum->getAttWisdom());
}
int KVEGameCharacterModel::getAttCharisma() const {
    return cappedPlusEffect(KVEGameCharacterModelBase::getAttCharisma(), m_effectSum->getAttCharisma());
}
int KVEGameCharacterModel::getAttResilience() const {
    return cappedPlusEffect(KVEGameCharacterModelBase::getAttResilience(), m_effectSum->getAttResilience());
}

// Attribute ids start with strength, then quickness, which is not the order of the getters above.
// The values include effects, and an unknown id gives 0.
int KVEGameCharacterModel::getAttribute(int id) const {
    switch (id) {
    case 1:
        return getAttStrength();
    case 2:
        return getAttQuickness();
    case 3:
        return getAttFortitude();
    case 4:
        return getAttWisdom();
    case 5:
        return getAttCharisma();
    case 6:
        return getAttResilience();
    default:
        return 0;
    }
}

// Adds the job bonus to the stored value with no cap; the effect sum plays no part in skills.
int KVEGameCharacterModel::getSkill(int id) const {
    if (!isSkillId(id)) return 0;
    return getStoredSkill(id) + m_jobBonus->skillBonus(id);
}

// Id 7 reads entry 6, the pilot column. Without the check, id 0 would read before the start of the
// table.
int KVEGameCharacterModel::getStoredSkill(int id) const {
    return isSkillId(id) ? (this->*kCharacterSkillColumns[id - 1].get)() : 0;
}

// An unknown id is ignored without notice, and the value is stored unclamped.
void KVEGameCharacterModel::setStoredSkill(int id, int value) {
    if (!isSkillId(id)) return;
    // Through a copy: GCC warns falsely when the table's setter is called in place.
    const auto set = kCharacterSkillColumns[id - 1].set;
    (this->*set)(value);
}

// Matches the key against the table and returns the effective skill of that id; an unknown key
// gives 0.
int KVEGameCharacterModel::getSkillByKey(const std::string& key) const {
    for (int skill = 1; skill <= 17; ++skill) {
        if (key == kSkillKeys[skill - 1]) return getSkill(skill);
    }
    // Grenades have no column of their own and use the best of three weapon skills: 4, 9 and 6
    // give 9.
    if (key == "SKILLS_GRENADES") {
        return std::max({getSkill(kLightFirearms), getSkill(kHeavyFirearms), getSkill(kMelee)});
    }
    return 0;
}

int KVEGameCharacterModel::skillForTalent(const KVETalentModel* talent) const {
    return talent != nullptr ? getSkillByKey(talent->getSkillType()) : 0;
}

// ---- related rows

void KVEGameCharacterModel::setWeapon1(KVEWeaponModel* weapon) {
    // Changes the linked row only; the weapon id column keeps its value. The other setters in this
    // group work the same way, so a caller that needs both must set both.
    assignRetained(m_weapon1, weapon);
}
void KVEGameCharacterModel::setWeapon2(KVEWeaponModel* weapon) {
    assignRetained(m_weapon2, weapon);
}
void KVEGameCharacterModel::setArmor(KVEArmorModel* armor) {
    assignRetained(m_armor, armor);
}
void KVEGameCharacterModel::setGear1(KVEGearModel* gear) {
    assignRetained(m_gear1, gear);
}
void KVEGameCharacterModel::setGear2(KVEGearModel* gear) {
    assignRetained(m_gear2, gear);
}
void KVEGameCharacterModel::setGear3(KVEGearModel* gear) {
    assignRetained(m_gear3, gear);
}
void KVEGameCharacterModel::setCharacterType(KVECharacterTypeModel* type) {
    assignRetained(m_characterType, type);
}
void KVEGameCharacterModel::setEffectSum(KVEEffectModel* sum) {
    // Must not be given null, since the attribute getters, loseSpirit and addEffect use the sum
    // unchecked.
    assignRetained(m_effectSum, sum);
}
void KVEGameCharacterModel::setTraits(engine::CCArray* traits) {
    assignRetained(m_traits, traits);
}
void KVEGameCharacterModel::setCurrentLevel(KVECharacterLevelModel* level) {
    assignRetained(m_currentLevel, level);
}
void KVEGameCharacterModel::setNextLevel(KVECharacterLevelModel* level) {
    assignRetained(m_nextLevel, level);
}
void KVEGameCharacterModel::setTalents(engine::CCArray* talents) {
    assignRetained(m_talents, talents);
}
void KVEGameCharacterModel::setEffects(engine::CCArray* effects) {
    assignRetained(m_effects, effects);
}
void KVEGameCharacterModel::setJobBonus(KVEJobModel* jobBonus) {
    // Must not be given null, since getSkill and equipDefaultGear use the job bonus unchecked.
    assignRetained(m_jobBonus, jobBonus);
}

// Gives the points counted by the last computeOptimalSlot call; a slot outside 0-3 gives 0.
int KVEGameCharacterModel::getSlotScore(int slot) const {
    return slot >= 0 && slot < 4 ? m_slotScores[slot] : 0;
}

// ---- loading and effects

void KVEGameCharacterModel::loadDataModels(KWGDataDb& dataDb) {
    // The id, level and crew type columns must be filled before this runs. Character type, traits,
    // talents and job bonus are not loaded here and have to be set separately.
    setWeapon1(dataDb.readWeapon(getWeapon1Id()));
    setWeapon2(dataDb.readWeapon(getWeapon2Id()));
    setArmor(dataDb.readArmor(getArmorId()));
    // The three gear ids are kept in the move columns.
    setGear1(dataDb.readGear(getMove1Id()));
    setGear2(dataDb.readGear(getMove2Id()));
    setGear3(dataDb.readGear(getMove3Id()));
    setCurrentLevel(dataDb.readCharacterLevel(getLevel(), getCrewTypeId()));
    setNextLevel(dataDb.readCharacterLevel(getLevel() + 1, getCrewTypeId()));
    // List and sum start empty together. What the armor and gear just loaded grant is added by
    // rebuildEffects, not here.
    setEffects(engine::CCArray::create());
    setEffectSum(KVEEffectModel::create());
}

// Works from the linked armor and gear, so they must be set first. Effects that came from
// elsewhere through addEffect are dropped and must be added again afterwards.
void KVEGameCharacterModel::rebuildEffects(KWGDataDb& dataDb) {
    // Accumulating only adds, so without a fresh sum a second rebuild would count the equipment
    // twice.
    setEffectSum(KVEEffectModel::create());
    setEffects(engine::CCArray::create());
    // Items not loaded yet grant nothing; -1 names no effect row.
    const int armorEffect = m_armor != nullptr ? m_armor->getEffectId() : -1;
    const int gear1Effect = m_gear1 != nullptr ? m_gear1->getEffectId() : -1;
    const int gear2Effect = m_gear2 != nullptr ? m_gear2->getEffectId() : -1;
    const int gear3Effect = m_gear3 != nullptr ? m_gear3->getEffectId() : -1;
    // Only armor and the three gear slots are asked for; the weapons take no part.
    engine::CCArray* rows = dataDb.readEffects(armorEffect, gear1Effect, gear2Effect, gear3Effect);
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(rows, object) {
        // An object of another type casts to null, which addEffect skips.
        addEffect(dynamic_cast<KVEEffectModel*>(object));
    }
}

// Keeps the list and the sum in step. Adding the same row twice counts it twice. An effect can't
// be taken out by subtracting, because the sum caps stun and keeps only the highest morale code;
// removal needs a rebuild.
void KVEGameCharacterModel::addEffect(KVEEffectModel* effect) {
    if (effect == nullptr) return;
    if (m_effects == nullptr) setEffects(engine::CCArray::create());
    m_effects->addObject(effect);
    m_effectSum->accumulate(effect);
}

// ---- health and morale

int KVEGameCharacterModel::getMaxHealth() const {
    // Without a character type the limit is 0, so heal would then bring health down to 0. Link the
    // type before healing.
    if (m_characterType == nullptr) return 0;
    return crewLimit(getAttFortitude(), getAttStrength(), m_characterType->getHPFactor(),
                     m_characterType->getHPFactor2());
}

// Weighs resilience 3.5 and wisdom 2, both with effects, so a change in the effect sum moves the
// limit at once.
int KVEGameCharacterModel::getMaxSpirit() const {
    if (m_characterType == nullptr) return 0;
    return crewLimit(getAttResilience(), getAttWisdom(), m_characterType->getMPFactor(),
                     m_characterType->getMPFactor2());
}

// Stores the new health, never below 0, and may pass part of the blow on to morale. The result is
// the morale loss as rolled, before loseSpirit applies the morale code.
int KVEGameCharacterModel::takeDamage(int amount, KVECrewDice& dice) {
    const int left = getHealth() - amount;
    setHealth(std::max(left, 0));
    // Only a survived wound of some size shakes the member.
    if (amount >= 6 && left >= 1) {
        // The die gives at least 1, so the divisor is never 0, and amounts from 6 up lose at least
        // 1. A wound of 9 with a roll of 2 costs 4.
        const int loss = amount / dice.from1(4);
        loseSpirit(loss, dice);
        return loss;
    }
    return 0;
}

// The effect sum holds a single morale code, the highest among its effects, so one rule at most
// applies. Returns the adjusted amount, which can exceed the real drop: spirit 3 losing 10 ends at
// 0 and returns 10.
int KVEGameCharacterModel::loseSpirit(int amount, KVECrewDice& dice) {
    switch (m_effectSum->getMoraleCode()) {
    case 31:
        // Heads doubles the loss by a shift of one, tails leaves it: 5 becomes 10 or stays 5.
        amount <<= dice.coin() ? 1 : 0;
        break;
    case 38:
        // Integer division favours the member: a loss of 5 becomes 2, and a loss of 1 becomes 0.
        amount /= 2;
        break;
    case 90:
        amount *= 2;
        break;
    case 97:
        if (dice.coin()) amount = 0;
        break;
    case 101:
        // Unshakeable: morale never falls below half.
        if (getSpirit() - amount <= 49) {
            // From 55, a loss of 10 would leave 45, so spirit is set to 50. Zeroing the amount
            // keeps the subtraction after the switch from lowering it again and reports no loss.
            setSpirit(50);
            amount = 0;
        }
        break;
    case 151:
        // The fraction is cut off: a loss of 10 becomes 7.
        amount = static_cast<int>(0.75f * static_cast<float>(amount));
        break;
    default:
        break;
    }
    setSpirit(std::max(getSpirit() - amount, 0));
    return amount;
}

// Returns the limit, not the new health. Health already above the limit, for instance after a
// fortitude bonus ended, is lowered to it: 40 healed by 5 with limit 35 ends at 35.
int KVEGameCharacterModel::heal(int amount) {
    const int limit = getMaxHealth();
    setHealth(std::min(getHealth() + amount, limit));
    return limit;
}

// Works as heal does, with the morale limit, and also returns that limit.
int KVEGameCharacterModel::restoreSpirit(int amount) {
    const int limit = getMaxSpirit();
    setSpirit(std::min(getSpirit() + amount, limit));
    return limit;
}

// ---- initiative

int KVEGameCharacterModel::getInitiativeMax() const {
    // Describes the attribute part of the roll without the bonus: quickness 11 and wisdom 8 give
    // 19 / 2 = 9.
    return (getAttQuickness() + getAttWisdom()) / 2;
}

int KVEGameCharacterModel::getInitiativeMin() const {
    // The same 19 gives 19 / 4 + 1 = 5. Clamping at 0 before adding 1 keeps the minimum at 1 even
    // when effects push the attributes below zero.
    return std::max((getAttQuickness() + getAttWisdom()) / 4, 0) + 1;
}

int KVEGameCharacterModel::getInitiativeBonus() const {
    // Reads the linked armor row, so an armor id that has not been loaded adds nothing.
    return m_effectSum->getInitBonus() + (m_armor != nullptr ? m_armor->getInitScore() : 0);
}

void KVEGameCharacterModel::rollInitiative(KVECrewDice& dice) {
    // The bonus comes on top of the random part, so the score can pass getInitiativeMax.
    int roll = dice.halfPlusRandomHalf((getAttQuickness() + getAttWisdom()) / 2) + getInitiativeBonus();
    roll = std::max(roll, 1);
    // Overspending last round leaves the member slow to act this round.
    if (getInitiativePenalty()) roll = std::min(roll, 8);
    // Cleared once it has been applied, so one overspend slows one roll.
    setInitiativePenalty(false);
    setInitScore(roll);
}

// Takes the cost from the score, which stops at 0, and returns the cost unchanged even when the
// score could not cover it.
int KVEGameCharacterModel::spendInitiative(int cost) {
    const int left = getInitScore() - cost;
    if (left >= 0) {
        setInitScore(left);
    } else {
        setInitScore(0);
        // Small overspending is free: score 5 and cost 12 leaves -7 and no penalty, while cost 15
        // leaves -10 and sets it.
        setInitiativePenalty(left <= -10);
    }
    return cost;
}

int KVEGameCharacterModel::criticalRoll(KVECrewDice& dice) const {
    // Gives 21 to 40, each equally likely.
    return dice.from1(20) + 20;
}

std::string KVEGameCharacterModel::naturalWeaponName() const {
    // Only character ids 3 and 6 have a natural weapon; the others get an empty name.
    if (getCharacterId() != 3 && getCharacterId() != 6) return std::string();
    static const char* const kByJob[] = {"Raking Claws",    "Slavering Jaws", "Deadly Barbs",
                                         "Shredding Claws", "Slavering Jaws", "Raking Claws",
                                         "Deadly Barbs",    "Slavering Jaws", "Raking Claws"};
    // Job types 1005 to 1013 map to entries 0 to 8, so 1007 gives "Deadly Barbs". A job outside
    // that range uses the fallback name.
    const int index = getJobType() - 1005;
    return index >= 0 && index <= 8 ? kByJob[index] : "Shredding Claws";
}

// ---- jobs and traits

bool KVEGameCharacterModel::hasJob(int jobType) const {
    // A free second or third job column holds 0, so asking for job 0 is true while one is free.
    return jobType == getJobType() || jobType == getJob2Type() || jobType == getJob3Type() ||
           jobType == getJobBaseType();
}

// Fills the second job before the third. Taking the base job again changes nothing, and with both
// columns filled the new job is dropped without notice.
void KVEGameCharacterModel::takeFurtherJob(int jobType, int baseJob) {
    if (jobType == baseJob) return;
    if (getJob2Type() == 0) {
        setJob2Type(jobType);
    } else if (getJob3Type() == 0) {
        setJob3Type(jobType);
    }
}

bool KVEGameCharacterModel::hasTrait(int traitId) const {
    return findTrait(traitId) != nullptr;
}

// Returns the first match or null. The trait list keeps ownership, so a caller that holds the row
// longer must retain it.
KVEGameCharacterTraitModel* KVEGameCharacterModel::findTrait(int traitId) const {
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(m_traits, object) {
        if (object == nullptr) break;
        auto* trait = dynamic_cast<KVEGameCharacterTraitModel*>(object);
        if (trait != nullptr && trait->getTraitId() == traitId) return trait;
    }
    return nullptr;
}

// ---- combat position and automatic equipment

bool KVEGameCharacterModel::isFrontJob() const {
    // Job 1012 counts as a front job only in the first job column; the lists for the second and
    // third leave it out.
    if (inList(getJobType(), {6, 8, 9, 10, 11, 15, 25, 39, 1012})) return true;
    return inList(getJob2Type(), {6, 8, 9, 10, 11, 15, 25, 39}) || inList(getJob3Type(), {6, 8, 9, 10, 11, 15, 25, 39});
}

// Gives each slot a point for every suitable talent usable from it and for the weapons that fit
// it, then picks the highest. Talents and weapons must be linked first.
int KVEGameCharacterModel::computeOptimalSlot() {
    // Starts from zero so that repeated calls don't pile up points.
    std::fill(std::begin(m_slotScores), std::end(m_slotScores), 0);
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(m_talents, object) {
        if (object == nullptr) break;
        const auto* talent = dynamic_cast<const KVETalentModel*>(object);
        // Only talents with action type -1, 27 or 29 count towards a position, and combat stims
        // are left out even then.
        if (talent == nullptr || !inList(talent->getActionType(), {-1, 29, 27}) ||
            talent->getTalentType() == KVTalentIds::kCombatStims) {
            continue;
        }
        const int from = talent->getUseMinPos();
        const int to = talent->getUseMaxPos();
        // Skips ranges that start past the last slot or are reversed; a range that runs beyond
        // slot 3 is clipped.
        if (from <= 3 && from <= to) addToSlots(m_slotScores, from, to);
    }
    bool front = false;
    if (isRealRow(m_weapon1)) {
        switch (m_weapon1->getWeaponType()) {
        case KVWeaponBlade:
            addToSlots(m_slotScores, 0, 1);
            front = true;
            break;
        case KVWeaponPistol:
        case KVWeaponSnubGun:
            addToSlots(m_slotScores, 1, 2);
            front = true;
            break;
        case KVWeaponRifle:
            addToSlots(m_slotScores, 2, 3);
            break;
        case KVWeaponSniper:
            addToSlots(m_slotScores, 3, 3);
            break;
        default:
            break;
        }
    } else {
        // With no real main weapon no slot earns weapon points, and the jobs only decide which end
        // wins ties.
        front = isFrontJob();
    }
    if (isRealRow(m_weapon2) && m_weapon2->getWeaponType() == KVWeaponOffHand) {
        // An off-hand weapon pulls the member forward even when the main weapon is a rifle or
        // sniper.
        addToSlots(m_slotScores, 1, 2);
        front = true;
    }
    // The starting slot and the comparison settle ties together: front members take the lowest of
    // equal slots, others the highest. Scores 1, 2, 2, 1 give slot 1 in front and slot 2
    // otherwise; all zeros give 0 or 3.
    int best = front ? 0 : 3;
    for (int slot = 0; slot < 4; ++slot) {
        const bool better = front ? m_slotScores[slot] > m_slotScores[best] : m_slotScores[slot] >= m_slotScores[best];
        if (better) best = slot;
    }
    // equipDefaultGear reads this stored slot when it chooses a heavy firearm, so compute it
    // beforehand.
    setOptimalSlot(best);
    return best;
}

// Picks weapons and armor for slots whose id column is 0, then puts matching basic attacks at the
// head of `talents`. The chosen rows are linked, but their ids are not written to the id columns.
// The job bonus must be set first because the skills include it. The result is 0 on every path.
int KVEGameCharacterModel::equipDefaultGear(KWGDataDb& dataDb, engine::CCArray* talents, int groupId) {
    // Machines get the same weapon and armor whatever they carry, and their talent list is left
    // alone.
    if (getCharacterId() == kMachine) {
        setWeapon1(dataDb.readWeapon(204));
        setWeapon2Id(0);
        // Id -1 is the one isRealRow rejects, so the second hand counts as empty.
        setWeapon2(dataDb.readWeapon(-1));
        setArmor(dataDb.readArmor(102));
        return 0;
    }
    const int light = getSkill(kLightFirearms);
    const int heavy = getSkill(kHeavyFirearms);
    const int melee = getSkill(kMelee);
    // Judged by the job's bonuses alone, not by trained skill; it later rules out heavy armor.
    const bool noCombatJob = m_jobBonus->skillBonus(kLightFirearms) < 1 && m_jobBonus->skillBonus(kHeavyFirearms) < 1 &&
                             m_jobBonus->skillBonus(kMelee) < 1;
    int lightScore = 0, meleeScore = 0, heavyScore = 0;
    // The best weapon skill gets a head start of 5. Light wins ties with either of the others, and
    // heavy wins a tie with melee: 4 light, 6 heavy, 6 melee gives heavy the points.
    if (light < melee) {
        (melee > heavy ? meleeScore : heavyScore) = 5;
    } else {
        (light < heavy ? heavyScore : lightScore) = 5;
    }
    bool areaAttacker = false;
    engine::CCObject* object = nullptr;
    CCARRAY_FOREACH(talents, object) {
        if (object == nullptr) break;
        const auto* talent = dynamic_cast<const KVETalentModel*>(object);
        // Only talents with action type -1 that belong to a job count. Each adds 3, so two of them
        // outweigh the head start for the best skill.
        if (talent == nullptr || talent->getActionType() != -1 || talent->getJobType() == 0) continue;
        const std::string skill = talent->getSkillType();
        if (skill == "SKILLS_LIGHT_FIREARMS") lightScore += 3;
        if (skill == "SKILLS_MELEE") meleeScore += 3;
        if (skill == "SKILLS_HEAVY_FIREARMS") heavyScore += 3;
        const bool attackSkill = skill == "SKILLS_LIGHT_FIREARMS" || skill == "SKILLS_MELEE" ||
                                 skill == "SKILLS_HEAVY_FIREARMS" || skill == "SKILLS_RANGED";
        // Remembered because weaponForTalent refuses a sniper weapon for talents with two or more
        // targets; such a member is given another gun below.
        if (attackSkill && talent->getTargets() == 2) areaAttacker = true;
    }
    int topScore = heavyScore;
    // Equal scores go to light firearms first, then melee, then heavy. The top score is recorded
    // even if a weapon is already held, because the armor choice uses it.
    if (lightScore >= meleeScore && lightScore >= heavyScore) {
        topScore = lightScore;
        if (getWeapon1Id() == 0) {
            setWeapon1(dataDb.readWeaponByGroupType(groupId, KVWeaponPistol));
            // A pistol user with some melee score gets an off-hand weapon too: light 5 and melee 3
            // give both. A second weapon already held stays.
            if (meleeScore >= 1 && getWeapon2Id() == 0) {
                setWeapon2(dataDb.readWeaponByGroupType(groupId, KVWeaponOffHand));
            } else if (getWeapon2Id() == 0) {
                setWeapon2(dataDb.readWeapon(-1));
            }
        }
    } else if (meleeScore >= lightScore && meleeScore >= heavyScore) {
        topScore = meleeScore;
        if (getWeapon1Id() == 0) {
            setWeapon1(dataDb.readWeaponByGroupType(groupId, KVWeaponBlade));
            setWeapon2Id(0);
            setWeapon2(dataDb.readWeapon(-1));
        }
    } else if (getWeapon1Id() == 0) {
        int kind = KVWeaponRifle;
        // The two front slots call for a snub gun. Further back it stays a rifle, unless one of
        // the jobs is type 7, the job adds to heavy firearms and no talent attacks an area; then
        // it is a sniper.
        if (getOptimalSlot() == 0 || getOptimalSlot() == 1) {
            kind = KVWeaponSnubGun;
        } else if (!areaAttacker && (getJobType() == 7 || getJob2Type() == 7 || getJob3Type() == 7)) {
            kind = m_jobBonus->skillBonus(kHeavyFirearms) > 0 ? KVWeaponSniper : KVWeaponRifle;
        }
        setWeapon1(dataDb.readWeaponByGroupType(groupId, kind));
        setWeapon2Id(0);
        setWeapon2(dataDb.readWeapon(-1));
    }
    if (getArmorId() == 0) {
        KVEArmorModel* basic = dataDb.readArmorByTypeGroup(1, groupId);
        KVEArmorModel* worn = basic;
        bool stealthy = false;
        // Stealth armor is tried when stealth beats three quarters of the basic armor's dodge:
        // dodge 12 gives 9, so stealth 10 qualifies. A row with id -1 means the group has none,
        // and the basic armor stays.
        if (0.75f * static_cast<float>(basic->getDodge()) < static_cast<float>(getSkill(kStealth))) {
            KVEArmorModel* stealthArmor = dataDb.readArmorByTypeGroup(4, groupId);
            if (stealthArmor->getId() != -1) {
                worn = stealthArmor;
                stealthy = true;
            }
        }
        // Heavy armor suits fighters who rarely evade, and only if no stealth armor was found. It
        // compares the weapon score, not the skill: score 14 gives 4.9, so evasion 4 qualifies and
        // 5 does not.
        if (!stealthy && !noCombatJob &&
            0.35f * static_cast<float>(topScore) > static_cast<float>(getSkill(kEvasion))) {
            KVEArmorModel* heavyArmor = dataDb.readArmorByTypeGroup(2, groupId);
            if (heavyArmor->getId() != -1) worn = heavyArmor;
        }
        setArmor(worn);
    }
    int basicTalent = 0;
    // Goes by the weapon now linked, whether just chosen or held before, so the basic attack
    // matches what is in hand.
    switch (kindOf(m_weapon1)) {
    case KVWeaponBlade:
        basicTalent = getCharacterId() == kVatGrown ? 333 : 18;
        break;
    case KVWeaponRifle:
        basicTalent = 20;
        break;
    case KVWeaponPistol:
        basicTalent = 19;
        break;
    case KVWeaponSniper:
        basicTalent = 309;
        break;
    case KVWeaponSnubGun:
        basicTalent = 308;
        break;
    default:
        break;
    }
    if (talents != nullptr) {
        if (basicTalent != 0) talents->insertObject(dataDb.readTalent(basicTalent), 0);
        // An off-hand weapon brings the basic blade attack as well, ahead of the gun's: pistol and
        // off-hand start the list with 18, then 19. With a blade in the main hand it is skipped,
        // since that hand has already added its own.
        if (kindOf(m_weapon2) == KVWeaponOffHand && kindOf(m_weapon1) != KVWeaponBlade) {
            talents->insertObject(dataDb.readTalent(18), 0);
        }
    }
    return 0;
}

// Finds the weapon a talent would be used with, or null if the member can't use it as equipped.
// The caller doesn't own the row.
KVEWeaponModel* KVEGameCharacterModel::weaponForTalent(const KVETalentModel* talent, KWGDataDb& dataDb) const {
    if (talent == nullptr) return nullptr;
    // A talent with its own weapon ignores what is equipped; if that row is missing there is no
    // fallback to the hands.
    if (talent->getWeapon() >= 1) {
        KVEWeaponModel* own = dataDb.readWeapon(talent->getWeapon());
        return isRealRow(own) ? own : nullptr;
    }
    const std::string skill = talent->getSkillType();
    if (skill == "SKILLS_MELEE") {
        // The main hand is preferred; the second hand serves only if the first holds no real melee
        // weapon.
        if (isRealRow(m_weapon1) && !m_weapon1->isFirearm()) return m_weapon1;
        if (isRealRow(m_weapon2) && !m_weapon2->isFirearm()) return m_weapon2;
        return nullptr;
    }
    if (skill == "SKILLS_LIGHT_FIREARMS") {
        // Light firearm talents need a pistol in the main hand; one in the second hand doesn't
        // count.
        return isRealRow(m_weapon1) && m_weapon1->getWeaponType() == KVWeaponPistol ? m_weapon1 : nullptr;
    }
    if (skill == "SKILLS_HEAVY_FIREARMS") {
        // A pistol in the main hand rules out heavy talents altogether, even with another firearm
        // in the second hand.
        if (isRealRow(m_weapon1) && m_weapon1->getWeaponType() == KVWeaponPistol) return nullptr;
        // A sniper weapon can't serve a talent with two or more targets, and the second hand isn't
        // tried instead.
        if (talent->getTargets() >= 2 && kindOf(m_weapon1) == KVWeaponSniper) return nullptr;
        if (isRealRow(m_weapon1) && m_weapon1->isFirearm()) return m_weapon1;
        if (isRealRow(m_weapon2) && m_weapon2->isFirearm()) return m_weapon2;
    }
    // Talents with any other skill key, grenades included, end here without a weapon.
    return nullptr;
}

int KVEGameCharacterModel::attributeValueForWeapon(const KVEWeaponModel* weapon) const {
    switch (kindOf(weapon)) {
    case KVWeaponBlade:
        // Among blades the mass column decides: nonzero uses quickness, 0 uses strength. Both
        // include effects.
        return weapon->getMass() != 0 ? getAttQuickness() : getAttStrength();
    case KVWeaponRifle:
    case KVWeaponSnubGun:
        return getAttStrength();
    case KVWeaponPistol:
    case KVWeaponSniper:
    case KVWeaponOffHand:
    case 7:
        return getAttQuickness();
    default:
        return 0;
    }
}
