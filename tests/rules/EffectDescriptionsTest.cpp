/*
 * Checks how the fields of ship and crew effects turn into one line of text, and the small tests
 * on the same fields for launch bans, stealth and counter-attacks. A case sets a few fields on a
 * new model and compares the whole line, so the order of pieces, separators and signs are pinned
 * along with the words. Models are autoreleased, so they have to be created while the fixture's
 * pool is in place, that is, inside the test body. Several fields hold codes and not amounts, and
 * the effect type can change the wording of another field.
 */
#include "rules/EffectDescriptions.h"

#include "models/KVEEffectModel.h"
#include "models/KVEShipEffectModel.h"

#include "FramePool.h"

#include <functional>

namespace {

// Gives a test one ship effect to change step by step. Fields set earlier in a test stay set, so
// later expectations include them; the next test starts with a new fixture and a new effect.
class ShipEffectText : public FrameTest {
protected:
    // Created on first use and not in the constructor: gtest constructs the fixture before it
    // calls SetUp, so an effect made there would miss the pool pushed for this test.
    KVEShipEffectModel* effect() {
        if (m_effect == nullptr) {
            m_effect = KVEShipEffectModel::create();
        }
        return m_effect;
    }
    const char* text() { return shipEffectDescription(*effect()); }

private:
    KVEShipEffectModel* m_effect = nullptr;  // autoreleased with the test's frame
};

TEST_F(ShipEffectText, CatalogueAndTimedCopy) {
    effect()->setReactorBonus(2);
    effect()->setArmorBonus(-10);
    EXPECT_STREQ(text(), "+2 Reactor Pts, -10% Armor");
    // The duration is added to the end of the same line, with the singular for one turn; until
    // turns are set there is no such ending.
    effect()->setActiveTurns(3);
    EXPECT_STREQ(text(), "+2 Reactor Pts, -10% Armor for 3 Turns");
    effect()->setActiveTurns(1);
    EXPECT_STREQ(text(), "+2 Reactor Pts, -10% Armor for 1 Turn");
}

TEST_F(ShipEffectText, NothingToShow) {
    EXPECT_STREQ(text(), "");
    effect()->setActiveTurns(2);
    // The duration brings its own leading space, which stays even when no piece stands before it.
    EXPECT_STREQ(text(), " for 2 Turns");
    // Id -1 marks an absent effect and wins over the rest: the reactor bonus of 4 and the 2 turns
    // still set give no text.
    effect()->setId(-1);
    effect()->setReactorBonus(4);
    EXPECT_STREQ(text(), "");
}

TEST_F(ShipEffectText, PiecesFollowTheFixedOrder) {
    // Set in reverse of the reading order.
    effect()->setDotCrew(4);
    effect()->setVoidRes(-1);
    effect()->setArmorBonus(3);
    effect()->setInitBonus(2);
    effect()->setReactorBonus(1);
    effect()->setTargetRule(1);
    effect()->setActiveTurns(1);
    // The reading order is target rule, reactor, initiative, armor, resist, damage per turn and
    // last the duration, whatever the order of the setters.
    EXPECT_STREQ(text(),
                 "Protection from Damage to Engine component, +1 Reactor Pts, +2 Initiative, +3% Armor, "
                 "-1 Void Resist, +4 Crew Dmg/Turn for 1 Turn");
}

// set fills a new effect with the fields of the case, and name is printed when the case fails.
struct ShipCase {
    const char* name;
    std::function<void(KVEShipEffectModel*)> set;
    const char* expected;
};

TEST_F(ShipEffectText, SignsAndWording) {
    // A sign may change the wording instead of being printed: -20 jump time reads "Reduces ... by
    // 20%", -15 cloak as more encounters and -5 critical as +5% vulnerability. Target rules are
    // read digit by digit, so 111 gives three pieces and 10 only the launch ban.
    const ShipCase cases[] = {
        {"safety down", [](KVEShipEffectModel* e) { e->setEngineSafety(-3); }, "3 Engine Safety"},
        {"safety up", [](KVEShipEffectModel* e) { e->setEngineSafety(3); }, "+3 Engine Safety (+6 bonus max)"},
        {"jump faster", [](KVEShipEffectModel* e) { e->setJumpTime(-20); },
         "Reduces Hyperwarp Jump time by 20% (50% max)"},
        {"jump slower", [](KVEShipEffectModel* e) { e->setJumpTime(15); },
         "Increases Hyperwarp Jump time by 15% (50% max)"},
        {"cloak down", [](KVEShipEffectModel* e) { e->setCloakBonus(-15); },
         "Increases Ship Encounters by +15% (60% max)"},
        {"craft status", [](KVEShipEffectModel* e) { e->setCraftMoveStatus(-5); },
         "5% to all Launched Craft (Dmg, Hit %, Boarding)"},
        {"crit down", [](KVEShipEffectModel* e) { e->setCritBonus(-5); }, "+5% Crit Vulnerability"},
        {"crit up", [](KVEShipEffectModel* e) { e->setCritBonus(5); }, "+5% Critical"},
        {"reactor down", [](KVEShipEffectModel* e) { e->setReactorBonus(-2); }, "-2 Reactor Pts"},
        {"rad damage down", [](KVEShipEffectModel* e) { e->setRadDamage(-3); }, ""},
        {"void damage", [](KVEShipEffectModel* e) { e->setVoidDamage(3); }, "+3 Void Dmg"},
        {"craft hit, craft effect",
         [](KVEShipEffectModel* e) {
             // Effect type 5 turns the attack bonus into a chance to hit craft; the next case sets
             // the same 10 with type 2 and gets the general hit chance.
             e->setEffectType(5);
             e->setCraftAttackBonus(10);
         },
         "+10% to Hit Craft"},
        {"craft hit, ship effect",
         [](KVEShipEffectModel* e) {
             e->setEffectType(2);
             e->setCraftAttackBonus(10);
         },
         "+10% Hit Chance"},
        {"craft dodge, type 4",
         [](KVEShipEffectModel* e) {
             // The type also words the defense bonus: type 4 speaks of dodging craft attacks, type
             // 6 in the next case of craft evasion.
             e->setEffectType(4);
             e->setCraftDefenseBonus(-5);
         },
         "-5% to Dodge Craft Attacks"},
        {"craft evasion",
         [](KVEShipEffectModel* e) {
             e->setEffectType(6);
             e->setCraftDefenseBonus(5);
         },
         "+5% Craft Evasion"},
        {"all rules", [](KVEShipEffectModel* e) { e->setTargetRule(111); },
         "Protection from Damage to Engine component, Inability to Launch Craft, GAT Defenses can shoot down 1 "
         "Missile or Torpedo"},
        {"launch ban only", [](KVEShipEffectModel* e) { e->setTargetRule(10); }, "Inability to Launch Craft"},
        {"negative rule", [](KVEShipEffectModel* e) { e->setTargetRule(-111); }, ""},
        {"all dots protected",
         [](KVEShipEffectModel* e) {
             // Three equal negative values merge into one piece, and the minus becomes the word
             // "Protection".
             e->setDotComponent(-25);
             e->setDotMorale(-25);
             e->setDotCrew(-25);
         },
         "25% Protection against Crew, Morale and Component Dmg/Turn"},
        {"crew and morale protected",
         [](KVEShipEffectModel* e) {
             // Crew and morale still merge when only those two are equal and negative.
             e->setDotComponent(5);
             e->setDotMorale(-10);
             e->setDotCrew(-10);
         },
         "10% Protection against Crew and Morale Dmg/Turn"},
        {"self-inflicted",
         [](KVEShipEffectModel* e) {
             // Type 5 puts "Self-inflicts" before the damage, which reads plainly as "+4 Crew
             // Dmg/Turn" in the test of the order above.
             e->setEffectType(5);
             e->setDotCrew(3);
         },
         "Self-inflicts +3 Crew Dmg/Turn"},
        {"separate dots",
         [](KVEShipEffectModel* e) {
             // -10 and -5 differ, so morale and crew keep a piece each, after the component.
             e->setDotComponent(2);
             e->setDotMorale(-10);
             e->setDotCrew(-5);
         },
         "+2 Component Dmg/Turn, 10% Protection against Morale Dmg, 5% Protection against Crew Dmg"},
    };
    for (const ShipCase& c : cases) {
        // A new effect for each case, as fields left from the case before would add pieces to the
        // text.
        KVEShipEffectModel* e = KVEShipEffectModel::create();
        c.set(e);
        EXPECT_STREQ(shipEffectDescription(*e), c.expected) << c.name;
    }
}

TEST_F(ShipEffectText, OwnerLabelAndLaunchBan) {
    // The label takes its ending from the effect type: 1 adds "(Crew)", 2 adds "(Ship)", and 5
    // leaves the bare name.
    effect()->setEffectName("Reactor Leak");
    effect()->setEffectType(1);
    EXPECT_STREQ(shipEffectOwnerLabel(*effect()), "Reactor Leak (Crew)");
    effect()->setEffectType(2);
    EXPECT_STREQ(shipEffectOwnerLabel(*effect()), "Reactor Leak (Ship)");
    effect()->setEffectType(5);
    EXPECT_STREQ(shipEffectOwnerLabel(*effect()), "Reactor Leak");
    // The ban is the tens digit of the rule: 110 and 1010 have a 1 there and 99 a 9, so a digit
    // above zero is enough.
    for (int rule : {10, 110, 99, 1010}) {
        effect()->setTargetRule(rule);
        EXPECT_TRUE(effectBlocksCraftLaunch(*effect())) << rule;
    }
    // 100 and 101 are larger than 10 but have a zero in the tens, so comparing the whole rule with
    // 10 would be wrong. -50 has a 5 there, but a negative rule bans nothing.
    for (int rule : {0, 9, 100, 101, -50}) {
        effect()->setTargetRule(rule);
        EXPECT_FALSE(effectBlocksCraftLaunch(*effect())) << rule;
    }
}

// As ShipCase, with omitPinAndStun handed on as the second argument of characterEffectDescription.
struct CrewCase {
    const char* name;
    std::function<void(KVEEffectModel*)> set;
    bool omitPinAndStun;
    const char* expected;
};

class CrewEffectText : public FrameTest {};

TEST_F(CrewEffectText, SignsOrderAndSpecialAbilities) {
    const CrewCase cases[] = {
        {"pin and stun",
         [](KVEEffectModel* e) {
             // Pinned works as a mark and stunned as a percentage; set together they make one
             // sentence. The next case sets the same fields and expects nothing, as the flag drops
             // both.
             e->setPinned(1);
             e->setStunned(40);
         },
         false, "Pins Target and causes 40% Stun"},
        {"pin and stun omitted",
         [](KVEEffectModel* e) {
             e->setPinned(1);
             e->setStunned(40);
         },
         true, ""},
        {"split accuracy",
         [](KVEEffectModel* e) {
             // The plain attack bonus is the melee one. When it equals the ranged bonus, as with
             // -7 in the next case, the two become one "All Accuracy" piece.
             e->setAttackBonus(10);
             e->setRangedAttackBonus(5);
         },
         false, "+10% Melee Accuracy, +5% Ranged Accuracy"},
        {"all accuracy",
         [](KVEEffectModel* e) {
             e->setAttackBonus(-7);
             e->setRangedAttackBonus(-7);
         },
         false, "-7% All Accuracy"},
        {"all damage",
         [](KVEEffectModel* e) {
             // Here the plain bonus is the ranged one, the reverse of the accuracy fields: a
             // damage bonus of 4 alone reads "+4% Ranged Damage" further down.
             e->setDamageBonus(-3);
             e->setDamageMelee(-3);
         },
         false, "-3% All Damage"},
        {"ranged damage only", [](KVEEffectModel* e) { e->setDamageBonus(4); }, false, "+4% Ranged Damage"},
        {"crit down", [](KVEEffectModel* e) { e->setCritBonus(-5); }, false, "-5% Critical Chance"},
        {"attributes in order",
         [](KVEEffectModel* e) {
             // Set out of reading order on purpose of the check: the text runs quickness,
             // strength, resilience, initiative.
             e->setAttResilience(1);
             e->setAttStrength(-2);
             e->setAttQuickness(3);
             e->setInitBonus(-1);
         },
         false, "+3 Quickness, -2 Strength, +1 Resilience, -1 Initiative"},
        {"negative-only rows hidden",
         [](KVEEffectModel* e) {
             // Negative fire, fire resist and purge chance are left out, while a negative plasma
             // resist is shown, so whether a minus appears depends on the field.
             e->setFire(-2);
             e->setFireRes(-4);
             e->setPurgeChance(-9);
             e->setPlasmaRes(-4);
         },
         false, "-4 Energy (Plas/Rad) Resist"},
        {"resists pin even when omitted", [](KVEEffectModel* e) { e->setPinned(-1); }, true,
         "Resists Pinned and Forced Movement"},
        {"xp morale code", [](KVEEffectModel* e) { e->setMoraleCode(108); }, false, "25% chance of not gaining XP"},
        {"death save with break chance",
         [](KVEEffectModel* e) {
             // The stealth bonus is a code here, not an amount, and the effect type supplies the
             // break chance: 25 is printed, while type 3 in the next case leaves that part out.
             e->setStealthBonus(1500);
             e->setEffectType(25);
         },
         false, "Guaranteed to pass Death Save, 25 chance to break after each use"},
        {"death save without break chance",
         [](KVEEffectModel* e) {
             e->setStealthBonus(1500);
             e->setEffectType(3);
         },
         false, "Guaranteed to pass Death Save"},
        {"first-slot block",
         [](KVEEffectModel* e) {
             // The 30% in the text is again the effect type; the code 150 selects the first-slot
             // block.
             e->setStealthBonus(150);
             e->setEffectType(30);
         },
         false, "When in first slot Auto-blocks 50% of all attacks, 30% chance to break after each use"},
        {"block mark of a sum", [](KVEEffectModel* e) { e->setCanBlock(true); }, false,
         "Auto-Blocks 75% of all attacks, 50% chance to end after each block"},
        {"stealth code", [](KVEEffectModel* e) { e->setStealthBonus(10); }, false,
         "Engages Stealth Mode, +(10% + Stealth) Critical"},
        {"counter code", [](KVEEffectModel* e) { e->setStealthBonus(1); }, false,
         "Counter-attacks enemy attacker in front 2 rows, 50% chance to end after each counter"},
        {"craft rows after the duration",
         [](KVEEffectModel* e) {
             // Craft pieces come after the duration, so "for 2 Turns" stands in the middle of the
             // line.
             e->setCraftAttackBonus(10);
             e->setAttQuickness(5);
             e->setActiveTurns(2);
         },
         false, "+5 Quickness for 2 Turns, +10% Craft Hit Chance"},
        {"only craft rows on a timed effect",
         [](KVEEffectModel* e) {
             // With craft pieces alone the line opens with the duration and its leading space,
             // followed by the separator.
             e->setMaintPointAvoid(-20);
             e->setActiveTurns(1);
         },
         false, " for 1 Turn, -20% to Prevent Craft Maintenance Points"},
    };
    for (const CrewCase& c : cases) {
        KVEEffectModel* e = KVEEffectModel::create();
        c.set(e);
        EXPECT_STREQ(characterEffectDescription(*e, c.omitPinAndStun), c.expected) << c.name;
    }
}

TEST_F(CrewEffectText, FixedAndAbsentEffects) {
    KVEEffectModel* e = KVEEffectModel::create();
    // Id 189 has a fixed sentence, so the quickness and the turns set below do not show. Changing
    // the id to -1 then empties the text, as for ship effects.
    e->setId(189);
    e->setAttQuickness(4);
    e->setActiveTurns(3);
    EXPECT_STREQ(characterEffectDescription(*e, false), "Suffer Initiative Penalty next Turn (due to -10 spend)");
    e->setId(-1);
    EXPECT_STREQ(characterEffectDescription(*e, false), "");
}

TEST_F(CrewEffectText, StealthAndCounterTests) {
    KVEEffectModel* e = KVEEffectModel::create();
    EXPECT_FALSE(isInStealth(*e));
    EXPECT_FALSE(hasCounterAttack(*e));
    // Stealth and counter-attack are two codes in one field, 10 and 1, so setting one replaces the
    // other.
    e->setStealthBonus(10);
    EXPECT_TRUE(isInStealth(*e));
    EXPECT_FALSE(hasCounterAttack(*e));
    e->setStealthBonus(1);
    EXPECT_TRUE(hasCounterAttack(*e));
    EXPECT_FALSE(isInStealth(*e));
    // 99 is above both codes and matches neither, so the tests must not be read as "at least".
    e->setStealthBonus(99);
    EXPECT_FALSE(isInStealth(*e));
    EXPECT_FALSE(hasCounterAttack(*e));
}

}  // namespace
