// The crew rules that live on the row classes: effect sums, equipment and
// talent texts, job bonuses, and the crew member's effective values, limits,
// wounds, morale, initiative and combat position.
#include <deque>
#include <string>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "models/KVEArmorModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVECrewDice.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEJobModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"

namespace {

// Dice that answer from a script; an exhausted script fails the test.
class ScriptedDice : public KVECrewDice {
public:
    // Results handed out by from1, front first. A test loads them in the order the model will
    // roll, so a changed order of rolls in the model changes which value each roll gets.
    std::deque<int> draws;
    std::deque<bool> coins;
    std::deque<int> halves;
    // Checks the scripted value against the range the caller asked for, so a script of 20 also
    // proves that the die has at least 20 sides. With nothing left it records a failure and
    // returns 1, because front() on an empty deque is undefined behaviour.
    int from1(int n) override {
        EXPECT_FALSE(draws.empty());
        if (draws.empty()) return 1;
        const int value = draws.front();
        draws.pop_front();
        EXPECT_GE(value, 1);
        EXPECT_LE(value, n);
        return value;
    }
    bool coin() override {
        EXPECT_FALSE(coins.empty());
        if (coins.empty()) return false;
        const bool value = coins.front();
        coins.pop_front();
        return value;
    }
    // Unlike from1, the scripted value is not compared with x. That lets the initiative test feed
    // in -6 to push a score under its floor. An exhausted script records a failure and returns x
    // unchanged.
    int halfPlusRandomHalf(int x) override {
        EXPECT_FALSE(halves.empty());
        if (halves.empty()) return x;
        const int value = halves.front();
        halves.pop_front();
        return value;
    }
};

// The tests keep raw pointers from create() and never release them. The pool is purged before and
// after each test so that pooled objects do not carry over, which means no pointer may be kept
// from one test to the next.
class CrewModelsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::purgePoolManager(); }
    void TearDown() override { engine::CCPoolManager::purgePoolManager(); }

    // An id of -1 makes a placeholder row, which the model treats as no weapon. Fields that are
    // not set here keep their defaults, and the text tests rely on those being zero.
    static KVEWeaponModel* weapon(int id, int kind) {
        KVEWeaponModel* w = KVEWeaponModel::create();
        w->setId(id);
        w->setWeaponType(kind);
        return w;
    }
    static KVEEffectModel* effect() { return KVEEffectModel::create(); }
    // The positions are passed on unchecked, so tests can hand in ranges that start below slot 0,
    // run past the last slot or are reversed.
    static KVETalentModel* talent(int actionType, int minPos, int maxPos) {
        KVETalentModel* t = KVETalentModel::create();
        t->setActionType(actionType);
        t->setUseMinPos(minPos);
        t->setUseMaxPos(maxPos);
        return t;
    }
    // The first number of each pair is a percentage applied to the attribute total, and the second
    // is the least the limit may be. The hp pair governs health and the mp pair morale.
    static KVECharacterTypeModel* kind(double hp, double hp2, double mp, double mp2) {
        KVECharacterTypeModel* type = KVECharacterTypeModel::create();
        type->setHPFactor(hp);
        type->setHPFactor2(hp2);
        type->setMPFactor(mp);
        type->setMPFactor2(mp2);
        return type;
    }
};

// ---- effect sums

TEST_F(CrewModelsTest, AccumulateAddsCapsStunAndKeepsLargestMoraleCode) {
    // The three rules differ by field: stun adds up but stops at 75 (50 + 40 would be 90), the
    // morale code takes the larger of 101 and 31 instead of their sum, and ordinary bonuses add
    // with their sign (2 - 5 = -3).
    KVEEffectModel* sum = effect();
    KVEEffectModel* a = effect();
    a->setId(7);
    a->setEffectType(3);
    a->setEffectName("Armor");
    a->setStunned(50);
    a->setMoraleCode(101);
    a->setAttackBonus(2);
    a->setAttResilience(-1);
    a->setCraftDefenseBonus(4);
    KVEEffectModel* b = effect();
    b->setStunned(40);
    b->setMoraleCode(31);
    b->setAttackBonus(-5);
    b->setAttResilience(-1);
    sum->accumulate(a)->accumulate(b);
    EXPECT_EQ(sum->getStunned(), 75);
    EXPECT_EQ(sum->getMoraleCode(), 101);
    EXPECT_EQ(sum->getAttackBonus(), -3);
    EXPECT_EQ(sum->getAttResilience(), -2);
    EXPECT_EQ(sum->getCraftDefenseBonus(), 4);
    // Id, type and name identify a single row, so they stay at their defaults in a sum even though
    // the added row had 7, 3 and "Armor".
    EXPECT_EQ(sum->getId(), 0);
    EXPECT_EQ(sum->getEffectType(), 0);
    EXPECT_EQ(sum->getEffectName(), "");
    EXPECT_EQ(a->getStunned(), 50);  // the added row is left alone

    // Adding the same rows in reverse rules out both "first code wins" and "last code wins"; only
    // the larger code gives 101 both ways.
    KVEEffectModel* other = effect();
    other->accumulate(b)->accumulate(a);
    EXPECT_EQ(other->getMoraleCode(), 101);
}

TEST_F(CrewModelsTest, StealthNinetyNineMarksBlockAndStillAdds) {
    // A stealth bonus of 99 doubles as a marker: it turns on the block flag and is still added as
    // a number, so the sum reads 99 as well.
    KVEEffectModel* sum = effect();
    KVEEffectModel* block = effect();
    block->setStealthBonus(99);
    sum->accumulate(block);
    EXPECT_TRUE(sum->getCanBlock());
    EXPECT_EQ(sum->getStealthBonus(), 99);
    // Adding a plain row afterwards must not clear the flag. Once one row has granted blocking,
    // the sum keeps it.
    sum->accumulate(effect());
    EXPECT_TRUE(sum->getCanBlock());
}

// ---- equipment texts

TEST_F(CrewModelsTest, WeaponTexts) {
    KVEWeaponModel* rifle = weapon(3, 2);
    rifle->setAccuracy(2);
    rifle->setRange(5);
    rifle->setAutoBlock(10);
    rifle->setDamage(2);
    rifle->setDamageDice(6);
    rifle->setPenetration(25);
    rifle->setInitScore(4);
    EXPECT_EQ(rifle->summaryText(), "+2 Accuracy at up to 5 Range, +10% Auto-Block");
    // The range is the fixed damage plus the lowest and highest face of the die: 2 + 1 = 3 up to 2
    // + 6 = 8.
    EXPECT_EQ(rifle->damageText(), "3-8 Damage");
    EXPECT_EQ(rifle->piercingText(), "25% Piercing");
    EXPECT_EQ(rifle->initiativeText("Strength"), "Uses 4 Initiative; Accuracy from Strength and Rifle Skill");
    // The number is an index for getAttribute, where 1 is strength and 2 is quickness. The word in
    // initiativeText comes from the caller, so the two have to be kept in step by whoever calls
    // it.
    EXPECT_EQ(rifle->accuracyAttribute(), 1);

    KVEWeaponModel* blade = weapon(4, 1);
    blade->setAccuracy(1);
    blade->setParry(3);
    // Mass decides which attribute a blade uses: above zero it is quickness (2), at zero it is
    // strength (1). The lines below check both sides by resetting the mass on the same row.
    blade->setMass(2);
    EXPECT_EQ(blade->summaryText(), "+1 Accuracy, +3 Parry");
    EXPECT_EQ(blade->accuracyAttribute(), 2);
    EXPECT_EQ(blade->initiativeText("Quickness"), "Uses 0 Initiative; Accuracy from Quickness and Blade Skill");
    blade->setMass(0);
    EXPECT_EQ(blade->accuracyAttribute(), 1);

    KVEWeaponModel* clumsy = weapon(5, 3);
    clumsy->setAccuracy(-2);
    EXPECT_EQ(clumsy->summaryText(), "+-2 Accuracy");
    // Parts whose value is zero are left out, so a row with no bonuses has an empty summary. The
    // placeholder id -1 empties the damage text whatever the weapon kind.
    EXPECT_EQ(weapon(6, 3)->summaryText(), "");
    EXPECT_EQ(weapon(-1, 2)->damageText(), "");
}

TEST_F(CrewModelsTest, WeaponKindTests) {
    // Of these kinds only 6 goes in the second hand, and it does not fit the main one. Kind 7 is a
    // main-hand firearm but no pistol. Hand 3 does not exist and is refused for each kind.
    struct Case {
        int kind;
        bool firearm, main, second, pistol;
    } cases[] = {
        {1, false, true, false, false}, {2, true, true, false, false}, {3, true, true, false, true},
        {6, false, false, true, false}, {7, true, true, false, false},
    };
    for (const Case& c : cases) {
        KVEWeaponModel* w = weapon(1, c.kind);
        EXPECT_EQ(w->isFirearm(), c.firearm) << c.kind;
        EXPECT_EQ(w->fitsHand(1), c.main) << c.kind;
        EXPECT_EQ(w->fitsHand(2), c.second) << c.kind;
        EXPECT_FALSE(w->fitsHand(3));
        EXPECT_EQ(w->isPistol(), c.pistol) << c.kind;
    }
}

TEST_F(CrewModelsTest, ArmorAndGearTexts) {
    KVEArmorModel* armor = KVEArmorModel::create();
    armor->setId(2);
    // A negative dodge is not a penalty here: its sign selects the stealth wording, and the text
    // shows the size, so -3 reads as +3 Stealth Dodge.
    armor->setDodge(-3);
    // Each soak range runs from half the value, rounded down, to the full value: 15 gives 7-15 for
    // ballistic damage and 9 gives 4-9 for melee.
    armor->setProtection(15);
    armor->setAbsorption(9);
    armor->setHardness(20);
    EXPECT_EQ(armor->dodgeText(), "+3 Stealth Dodge\n (reqs Skill)");
    EXPECT_EQ(armor->ballisticSoakText(), "Soaks 7-15% Ballistic Dmg");
    EXPECT_EQ(armor->meleeSoakText(), "Soaks 4-9% Melee Dmg");
    EXPECT_EQ(armor->deflectionText(), "20% Deflection");
    armor->setDodge(2);
    EXPECT_EQ(armor->dodgeText(), "+2 Dodge");
    // The dodge is still 2 at this point, so the empty text comes from the placeholder id alone.
    armor->setId(-1);
    EXPECT_EQ(armor->dodgeText(), "");

    KVEGearModel* gear = KVEGearModel::create();
    // Indexed by gear type. Types 0 and 4 lie outside the three named kinds and fall back to the
    // plain word.
    const char* names[] = {"Gear", "Offensive Mod", "Defensive Mod", "Personal Enhancer", "Gear"};
    for (int type = 0; type <= 4; ++type) {
        gear->setGearType(type);
        EXPECT_EQ(gear->gearTypeName(), names[type]);
    }
}

TEST_F(CrewModelsTest, TalentInitiativeCosts) {
    KVEWeaponModel* gun = weapon(1, 3);
    gun->setInitScore(5);
    KVETalentModel* attack = talent(-1, 0, 3);
    attack->setTargetType("ENEMY_CREW");
    attack->setSkillType("SKILLS_LIGHT_FIREARMS");
    struct Case {
        int cooldown, cost;
        const char* longText;
        const char* shortText;
    } cases[] = {
        {1, 5, "Costs Weapon's Initiative to use (5 Total)", "Weapon's Initiative"},
        {2, 10, "Costs 2X Weapon's Initiative to use (10 Total)", "2X Weapon's Initiative"},
        {3, 7, "Costs 1.5X Weapon's Initiative to use (7 Total)", "1.5X Weapon's Initiative"},
        {4, 20, "Costs 4 Initiative to use", "4 Initiative"},
    };
    for (const Case& c : cases) {
        // For a weapon attack the cooldown field works as a code for the price: 1 is the weapon's
        // initiative, 2 is double and 3 is one and a half times. With a weapon score of 5, code 3
        // gives 7.5, which is cut to 7.
        attack->setCooldown(c.cooldown);
        EXPECT_TRUE(attack->isWeaponAttack());
        EXPECT_EQ(attack->initiativeCost(gun), c.cost) << c.cooldown;
        EXPECT_EQ(attack->initiativeCostText(gun, false), c.longText);
        EXPECT_EQ(attack->initiativeCostText(gun, true), c.shortText);
    }
    attack->setCooldown(2);
    // Without a weapon there is no total to show, so the text says so, and the cost falls back to
    // the raw cooldown value, 2.
    EXPECT_EQ(attack->initiativeCostText(nullptr, false), "Costs 2X Weapon's Initiative to use (No Valid Weapon)");
    EXPECT_EQ(attack->initiativeCost(nullptr), 2);

    // A doctor talent aimed at the own ship is no weapon attack, so its cooldown of 6 is the cost
    // itself and the gun passed in has no influence.
    KVETalentModel* heal = talent(-1, 0, 3);
    heal->setTargetType("SELF_SHIP");
    heal->setSkillType("SKILLS_DOCTOR");
    heal->setCooldown(6);
    heal->setPngPath("medkit");
    EXPECT_FALSE(heal->isWeaponAttack());
    EXPECT_EQ(heal->initiativeCost(gun), 6);
    EXPECT_EQ(heal->initiativeCostText(gun, false), "Costs 6 Initiative to use");
    EXPECT_EQ(heal->iconPath(), "medkit_normal.png");
}

TEST_F(CrewModelsTest, JobBonusesInCrewSkillNumbering) {
    KVEJobModel* job = KVEJobModel::create();
    job->setSkPilot(1);
    job->setSkGunnery(2);
    job->setSkShipOps(-1);
    // The job's fields are reached through the crew skill numbers: pilot 7, ship operations 8,
    // gunnery 9. Numbers outside the skill list, such as 0 and 18, give 0 and not an error.
    EXPECT_EQ(job->skillBonus(7), 1);
    EXPECT_EQ(job->skillBonus(8), -1);
    EXPECT_EQ(job->skillBonus(9), 2);
    EXPECT_EQ(job->skillBonus(0), 0);
    EXPECT_EQ(job->skillBonus(18), 0);
    // The callback supplies the skill names. It answers "?" for skill 8, so the expected text also
    // shows that the -1 there is left out: only positive bonuses are listed, in order of skill
    // number.
    auto word = [](int skill) -> const char* { return skill == 7 ? "Pilot" : skill == 9 ? "Gunnery" : "?"; };
    EXPECT_EQ(job->skillBonusText(word), "+1 Pilot, +2 Gunnery");
    EXPECT_EQ(KVEJobModel::create()->skillBonusText(word), "");
}

// ---- crew member

TEST_F(CrewModelsTest, EffectiveAttributesCapStoredValueOnly) {
    // The cap of 30 applies when the stored value is read, before effects are added. A stored 35
    // therefore becomes 30, and a boost of 3 lifts it to 33, above the cap. Capping after the sum
    // would lose the boost.
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setAttStrength(35);
    member->setAttQuickness(12);
    EXPECT_EQ(member->getAttStrength(), 30);
    EXPECT_EQ(member->getAttribute(1), 30);
    KVEEffectModel* boost = effect();
    boost->setAttStrength(3);
    boost->setAttQuickness(-2);
    member->addEffect(boost);
    EXPECT_EQ(member->getAttribute(1), 33);
    EXPECT_EQ(member->getAttribute(2), 10);
    // Attribute numbers start at 1, and numbers outside the range read as 0.
    EXPECT_EQ(member->getAttribute(0), 0);
    EXPECT_EQ(member->getAttribute(7), 0);
    EXPECT_EQ(member->KVEGameCharacterModelBase::getAttStrength(), 35);  // what gets written back
}

TEST_F(CrewModelsTest, EffectiveSkillsAddJobBonusAndReadKeys) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setSkPilot(4);
    member->setSkGunnery(1);
    member->setSkHeavyFirearms(6);
    member->setSkMelee(2);
    member->getJobBonus()->setSkPilot(2);
    member->getJobBonus()->setSkMelee(5);
    EXPECT_EQ(member->getSkill(7), 6);
    EXPECT_EQ(member->getSkill(9), 1);
    EXPECT_EQ(member->getSkillByKey("SKILLS_PILOT"), 6);
    EXPECT_EQ(member->getSkillByKey("SKILLS_GUNNERY"), 1);
    // The grenade key yields 7, which equals melee with its job bonus (2 + 5) and not the heavy
    // firearms value of 6. Keys are case-sensitive, so the lower-case spelling below finds nothing
    // and reads 0.
    EXPECT_EQ(member->getSkillByKey("SKILLS_GRENADES"), 7);
    EXPECT_EQ(member->getSkillByKey("SKILLS_RANGED"), 0);
    EXPECT_EQ(member->getSkillByKey("skills_pilot"), 0);
    EXPECT_EQ(member->getSkill(18), 0);
}

TEST_F(CrewModelsTest, MaximumHealthAndMorale) {
    // The limit is (3.5 x first + 2 x second) x factor / 100, raised to the floor if lower, then
    // cut to a whole number. For 3 and 1 that is 12.5, above the floor of 10.9, so 12; for 0 and 0
    // the floor itself is cut to 10.
    struct Case {
        int first, second;
        double factor, floor;
        int expected;
    } cases[] = {
        {10, 10, 100, 0, 55},  {10, 10, 100, 60, 60}, {7, 5, 85, 0, 29},  // (24.5 + 10) * 0.85 = 29.325
        {3, 1, 100, 10.9, 12}, {0, 0, 100, 10.9, 10},
    };
    for (const Case& c : cases) {
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        // The same pair goes into fortitude and strength for health and into resilience and wisdom
        // for morale, so one expected number covers both limits.
        member->setAttFortitude(c.first);
        member->setAttStrength(c.second);
        member->setAttResilience(c.first);
        member->setAttWisdom(c.second);
        member->setCharacterType(kind(c.factor, c.floor, c.factor, c.floor));
        EXPECT_EQ(member->getMaxHealth(), c.expected) << c.first << "/" << c.second;
        EXPECT_EQ(member->getMaxSpirit(), c.expected) << c.first << "/" << c.second;
    }
}

TEST_F(CrewModelsTest, DamageCostsMoraleOnlyForSurvivedHeavyWounds) {
    // The morale loss is the damage divided by the draw, rounded down: 13 / 3 = 4 and 6 / 4 = 1. A
    // draw of 0 means that no die may be rolled, either because the wound is light (5 of 20) or
    // because the member dies. Health stops at 0.
    struct Case {
        int health, amount, draw, healthAfter, loss;
    } cases[] = {
        {20, 5, 0, 15, 0}, {6, 6, 0, 0, 0}, {7, 6, 1, 1, 6},    {7, 6, 2, 1, 3},
        {7, 6, 4, 1, 1},   {3, 9, 0, 0, 0}, {30, 13, 3, 17, 4},
    };
    for (const Case& c : cases) {
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setHealth(c.health);
        member->setSpirit(80);
        ScriptedDice dice;
        // Rolling without need fails inside the dice, and leaving a scripted draw unused fails at
        // the end of the loop, so the number of rolls is checked in both directions.
        if (c.draw != 0) dice.draws.push_back(c.draw);
        EXPECT_EQ(member->takeDamage(c.amount, dice), c.loss);
        EXPECT_EQ(member->getHealth(), c.healthAfter);
        EXPECT_EQ(member->getSpirit(), 80 - c.loss);
        EXPECT_TRUE(dice.draws.empty());
    }
}

TEST_F(CrewModelsTest, MoraleCodesAdjustLosses) {
    // On a winning coin, 31 doubles the loss and 97 cancels it. Code 38 halves it, rounding down
    // (7 to 3), and 90 doubles it. Code 101 at morale 40 gains 10 instead, even for an amount of
    // 0, but at 80 loses normally. The last row shows that morale stops at 0 while the full
    // adjusted 10 is returned, not the 5 really lost.
    struct Case {
        int code, spirit, amount;
        bool coin;  // only drawn for codes 31 and 97
        int spiritAfter, returned;
    } cases[] = {
        {0, 80, 10, false, 70, 10},  {31, 80, 10, true, 60, 20},  {31, 80, 10, false, 70, 10},
        {38, 80, 7, false, 77, 3},   {90, 80, 10, false, 60, 20}, {97, 80, 10, true, 80, 0},
        {97, 80, 10, false, 70, 10}, {101, 40, 5, false, 50, 0},  {101, 80, 20, false, 60, 20},
        {101, 40, 0, false, 50, 0},  {151, 80, 7, false, 75, 5},  {0, 5, 10, false, 0, 10},
    };
    for (const Case& c : cases) {
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->getEffectSum()->setMoraleCode(c.code);
        member->setSpirit(c.spirit);
        ScriptedDice dice;
        // Only these two codes may flip a coin; a flip for another code meets an empty script and
        // fails.
        if (c.code == 31 || c.code == 97) dice.coins.push_back(c.coin);
        EXPECT_EQ(member->loseSpirit(c.amount, dice), c.returned) << c.code;
        EXPECT_EQ(member->getSpirit(), c.spiritAfter) << c.code;
        EXPECT_TRUE(dice.coins.empty()) << c.code;
    }
}

TEST_F(CrewModelsTest, HealingStopsAtTheLimits) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setAttFortitude(10);
    member->setAttStrength(10);
    member->setAttResilience(10);
    member->setAttWisdom(10);
    member->setCharacterType(kind(100, 0, 100, 0));
    member->setHealth(50);
    member->setSpirit(20);
    // The return value is the limit, not the new health or the amount healed: health is 53 after
    // this call, yet 55 comes back. With all attributes at 10, both limits are 35 + 20 = 55.
    EXPECT_EQ(member->heal(3), 55);
    EXPECT_EQ(member->getHealth(), 53);
    EXPECT_EQ(member->heal(30), 55);
    EXPECT_EQ(member->getHealth(), 55);
    EXPECT_EQ(member->restoreSpirit(100), 55);
    EXPECT_EQ(member->getSpirit(), 55);
}

TEST_F(CrewModelsTest, InitiativeRollsSpendsAndPenalty) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setAttQuickness(1);
    member->setAttWisdom(1);
    EXPECT_EQ(member->getInitiativeMin(), 1);
    member->setAttQuickness(5);
    member->setAttWisdom(3);
    EXPECT_EQ(member->getInitiativeMin(), 3);
    EXPECT_EQ(member->getInitiativeMax(), 4);
    KVEArmorModel* armor = KVEArmorModel::create();
    armor->setInitScore(-2);
    member->setArmor(armor);
    member->getEffectSum()->setInitBonus(5);
    // Armour and effects both feed the bonus: -2 + 5 = 3. The rolls below add this 3 to the
    // scripted value.
    EXPECT_EQ(member->getInitiativeBonus(), 3);

    ScriptedDice dice;
    // One value is used per rollInitiative call, so the four entries match the four rolls in this
    // test.
    dice.halves = {9, 9, 9, -6};
    member->rollInitiative(dice);
    EXPECT_EQ(member->getInitScore(), 12);
    member->setInitScore(3);
    // Spending more than is left is allowed: the full 13 is returned and the score stops at 0.
    // Being short by 10 sets the penalty, which makes the next roll 8 instead of 9 + 3 = 12 and is
    // then used up.
    EXPECT_EQ(member->spendInitiative(13), 13);
    EXPECT_EQ(member->getInitScore(), 0);
    EXPECT_TRUE(member->getInitiativePenalty());
    member->rollInitiative(dice);
    EXPECT_EQ(member->getInitScore(), 8);
    EXPECT_FALSE(member->getInitiativePenalty());

    // Here the shortfall is only 9, which does not earn the penalty, and spending also clears the
    // one set by hand. The next roll is therefore a full 12.
    member->setInitiativePenalty(true);
    member->setInitScore(3);
    member->spendInitiative(12);
    EXPECT_EQ(member->getInitScore(), 0);
    EXPECT_FALSE(member->getInitiativePenalty());
    member->rollInitiative(dice);
    EXPECT_EQ(member->getInitScore(), 12);
    member->spendInitiative(4);
    EXPECT_EQ(member->getInitScore(), 8);
    member->rollInitiative(dice);
    EXPECT_EQ(member->getInitScore(), 1);  // never below 1
}

TEST_F(CrewModelsTest, OptimalSlotScoresTalentsAndWeapons) {
    struct Case {
        int weapon1Kind, weapon2Kind, jobType, job2Type;
        bool withTalents;
        int expected;
    } cases[] = {
        {3, 0, 0, 0, false, 1},                             // pistol ties 1 and 2, front fighter takes 1
        {2, 0, 0, 0, false, 3},                             // rifle ties 2 and 3, takes 3
        {0, 0, 1012, 0, false, 0},                          // no weapon, front job: lowest tie
        {0, 0, 0, 1012, false, 3},                          // 1012 counts only as the primary job
        {0, 0, 0, 8, false, 0},    {2, 6, 0, 0, false, 2},  // off-hand makes a rifleman a front fighter
        {4, 0, 0, 0, true, 3},     {1, 0, 0, 0, true, 0},   // talents give 1 1 1 1, the blade 0..1: lowest of the tie
    };
    // Slots run from 0 to 3. When scores tie, a front fighter takes the lowest slot and others the
    // highest, so most of these cases test how the weapons and jobs sort a member into one of the
    // two groups.
    for (const Case& c : cases) {
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        member->setJobType(c.jobType);
        member->setJob2Type(c.job2Type);
        // An empty hand is given as a row with id -1 and not as a null pointer, so the scoring has
        // to look at the id before it counts a weapon.
        member->setWeapon1(weapon(c.weapon1Kind == 0 ? -1 : 10, c.weapon1Kind));
        member->setWeapon2(weapon(c.weapon2Kind == 0 ? -1 : 11, c.weapon2Kind));
        if (c.withTalents) {
            engine::CCArray* talents = engine::CCArray::create();
            // The range 1 to 5 is cut to slots 1 to 3, and the next talent's -2 to 0 is cut to
            // slot 0. Together they give each slot one point, which leaves the tie for the weapon
            // and the tie rule to settle.
            talents->addObject(talent(-1, 1, 5));
            talents->addObject(talent(29, -2, 0));  // a negative start must not write outside the slots
            KVETalentModel* skipped = talent(-1, 0, 3);
            skipped->setTalentType(295);
            talents->addObject(skipped);
            talents->addObject(talent(12, 0, 3));
            // A reversed range covers no slot and must add nothing.
            talents->addObject(talent(27, 3, 2));
            member->setTalents(talents);
        }
        EXPECT_EQ(member->computeOptimalSlot(), c.expected) << c.weapon1Kind << "/" << c.jobType;
        // The result is also stored on the member, so later readers get it without a new
        // computation.
        EXPECT_EQ(member->getOptimalSlot(), c.expected);
    }
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    engine::CCArray* talents = engine::CCArray::create();
    talents->addObject(talent(-1, 1, 5));
    talents->addObject(talent(29, -2, 0));
    member->setTalents(talents);
    member->computeOptimalSlot();
    // Reading the scores directly shows that the two clipped ranges meet without overlapping: slot
    // 0 has its point from the second talent, slots 1 and 3 from the first.
    EXPECT_EQ(member->getSlotScore(0), 1);
    EXPECT_EQ(member->getSlotScore(1), 1);
    EXPECT_EQ(member->getSlotScore(3), 1);
}

TEST_F(CrewModelsTest, AttributeForWeaponAndNaturalWeapons) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setAttStrength(11);
    member->setAttQuickness(7);
    KVEWeaponModel* blade = weapon(1, 1);
    EXPECT_EQ(member->attributeValueForWeapon(blade), 11);
    blade->setMass(3);
    EXPECT_EQ(member->attributeValueForWeapon(blade), 7);
    // Indexed by weapon kind, with entries 0 and 1 unused because the loop starts at 2. Kinds 2
    // and 5 use strength (11), kinds 3, 4, 6 and 7 quickness (7), and kind 8 has no attribute and
    // gives 0.
    const int expected[] = {0, 0, 11, 7, 7, 11, 7, 7, 0};
    for (int kindId = 2; kindId <= 8; ++kindId) {
        EXPECT_EQ(member->attributeValueForWeapon(weapon(1, kindId)), expected[kindId]) << kindId;
    }
    EXPECT_EQ(member->attributeValueForWeapon(nullptr), 0);

    EXPECT_EQ(member->naturalWeaponName(), "");
    // The natural weapon depends on both values: character id 6 together with the job type, so
    // changing the job alone changes the name.
    member->setCharacterId(6);
    member->setJobType(1007);
    EXPECT_EQ(member->naturalWeaponName(), "Deadly Barbs");
    member->setJobType(1014);
    EXPECT_EQ(member->naturalWeaponName(), "Shredding Claws");
}

TEST_F(CrewModelsTest, JobsAndTraits) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setJobType(4);
    member->setJob3Type(9);
    member->setJobBaseType(2);
    // hasJob looks beyond the primary job: 9 is found in the third job and 2 in the base type.
    EXPECT_TRUE(member->hasJob(4));
    EXPECT_TRUE(member->hasJob(9));
    EXPECT_TRUE(member->hasJob(2));
    EXPECT_FALSE(member->hasJob(5));
    EXPECT_FALSE(member->hasTrait(12));
    EXPECT_EQ(member->findTrait(12), nullptr);
    KVEGameCharacterTraitModel* first = KVEGameCharacterTraitModel::create();
    first->setTraitId(12);
    KVEGameCharacterTraitModel* second = KVEGameCharacterTraitModel::create();
    second->setTraitId(12);
    // getTraits hands out the member's own array, so rows added to it are found at once. Two rows
    // may share a trait id, and findTrait then returns the one added first.
    member->getTraits()->addObject(first);
    member->getTraits()->addObject(second);
    EXPECT_TRUE(member->hasTrait(12));
    EXPECT_EQ(member->findTrait(12), first);
}

TEST_F(CrewModelsTest, CriticalRollRangesFrom21To40) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    ScriptedDice dice;
    // The roll is 20 plus one draw, so the lowest and highest faces give the ends of the range: 20
    // + 1 = 21 and 20 + 20 = 40.
    dice.draws = {1, 20};
    EXPECT_EQ(member->criticalRoll(dice), 21);
    EXPECT_EQ(member->criticalRoll(dice), 40);
}

}  // namespace
