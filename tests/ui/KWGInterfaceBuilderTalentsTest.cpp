// Talent and trait sentences against a table of talents: each row sets the
// columns that matter and names the sentence the crew screens must show.
// Effect descriptions come from the effect texts themselves, so these tests
// only pin how the talent sentence assembles them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/CCPoolManager.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "rules/EffectDescriptions.h"
#include "rules/GameLabels.h"
#include "ui/builder/KWGInterfaceBuilder.h"

namespace {

// Puts talent and trait sentences together from models alone, through an empty subclass, so the
// calls run KWGInterfaceBuilder's own code. Each table row holds a function that sets columns on a
// fresh talent, the effects to pass in and the whole sentence expected. The loops build a talent,
// apply the row and compare the returned string; no node or screen takes part.
class BuilderInterfaceBuilderTalents : public KWGInterfaceBuilder {};

class KWGInterfaceBuilderTalentsTest : public ::testing::Test {
protected:
    // The models made with create() are never released by hand. Purging the pool before and after
    // each test frees them and keeps one test's objects out of the next.
    void SetUp() override { engine::CCPoolManager::purgePoolManager(); }
    void TearDown() override { engine::CCPoolManager::purgePoolManager(); }

    // A found talent with nothing set beyond its id.
    static KVETalentModel* talent() {
        // These are neutral values, so that a row only names the columns it is about. Id 40 counts
        // as a found talent, while -1 is the absent one tested further down.
        KVETalentModel* t = KVETalentModel::create();
        t->setId(40);
        t->setSkillType("SKILLS_NONE");
        t->setHealsType("HEALS_NONE");
        t->setTargets(1);
        return t;
    }
    // Shapes t as a crew-combat talent (job 2) of the action type aimed at
    // the target type.
    static void crewTalent(KVETalentModel* t, int actionType, const char* targetType) {
        // With action type -1 these talents open with "In crew combat, ". Another action type
        // brings an opening of its own, as 22 does with "Fires on Killing Enemy Crew; ".
        t->setActionType(actionType);
        t->setJobType(2);
        t->setTargetType(targetType);
    }
    // The id is the number a row writes into its effect or target effect column. The bonus only
    // serves to give the effect a description.
    static KVEShipEffectModel* shipEffect(int id, int damageBonus) {
        KVEShipEffectModel* e = KVEShipEffectModel::create();
        e->setId(id);
        e->setDamageBonus(damageBonus);
        return e;
    }
    static KVEEffectModel* crewEffect(int id, int attackBonus) {
        KVEEffectModel* e = KVEEffectModel::create();
        e->setId(id);
        e->setAttackBonus(attackBonus);
        return e;
    }
    static std::string ship(KVEShipEffectModel* e) { return shipEffectDescription(*e); }
    static std::string crew(KVEEffectModel* e, bool omit = false) { return characterEffectDescription(*e, omit); }

    BuilderInterfaceBuilderTalents builder;
};

TEST_F(KWGInterfaceBuilderTalentsTest, EffectTextsFollowTheTalentTable) {
    KVEShipEffectModel* buff = shipEffect(3, 10);
    KVEShipEffectModel* debuff = shipEffect(4, -5);
    // With an empty description the expected sentences would still be built, but they could no
    // longer show where the effect text belongs.
    ASSERT_FALSE(ship(buff).empty());
    ASSERT_FALSE(ship(debuff).empty());

    struct Case {
        const char* name;
        // A function and not a finished talent, so that each row is applied to a new one inside
        // the loop.
        std::function<void(KVETalentModel*)> set;
        KVEShipEffectModel* effect;
        KVEShipEffectModel* targetEffect;
        std::string expected;
    };
    const Case cases[] = {
        {"self ship buff for one turn",
         [](KVETalentModel* t) {
             t->setTargetType("SELF_SHIP");
             t->setEffect(3);
             // Duration 1 covers just the current turn, so no number is printed.
             t->setDuration(1);
         },
         buff, nullptr, "Buffs Ship with " + ship(buff) + " for this Turn Only"},
        {"self ship buff for four turns counts the turns after this one",
         [](KVETalentModel* t) {
             t->setTargetType("SELF_SHIP");
             t->setEffect(3);
             // The current turn is taken off here: 4 turns read as "for next 3 Turns".
             t->setDuration(4);
         },
         buff, nullptr, "Buffs Ship with " + ship(buff) + " for next 3 Turns"},
        {"a lone purge loses its trailing separator",
         [](KVETalentModel* t) {
             t->setTargetType("SELF_SHIP");
             // Result types depend on the sentence they stand in. Here 6 purges crippling effects
             // from the ship, while in a crew attack it removes the target's buffs.
             t->setResultType(6);
         },
         nullptr, nullptr, "Purges Ship of any Crippling Ship Effects"},
        {"engine repair names the skill",
         [](KVETalentModel* t) {
             t->setTargetType("SELF_SHIP");
             t->setHealsType("HEALS_HP");
             t->setSkillType("SKILLS_REPAIR");
             // The row sets no heal amount, so the 10% belongs to the repair sentence itself and
             // not to a column.
             t->setResultType(20);
         },
         nullptr, nullptr, "Repairs Ship Engine up to 10% + Repair Skill"},
        {"doctor healing aboard",
         [](KVETalentModel* t) {
             t->setTargetType("SELF_SHIP");
             t->setHealsType("HEALS_HP");
             t->setSkillType("SKILLS_DOCTOR");
             // Only the 7 comes from the row. The second name leads as a sentence of its own,
             // closed by a stop.
             t->setHeals(7);
             t->setTalentName2("Field Surgeon");
         },
         nullptr, nullptr,
         "Field Surgeon. Heals 3 crew, or up to (Medical Rating x 3) on ships with advanced medical facilities. "
         "Each patient gains 7 + Doctor Skill in HP"},
        {"enemy ship sentence is kept whole",
         [](KVETalentModel* t) {
             t->setTargetType("ENEMY_SHIP");
             t->setTargetEffect(4);
             // Target durations are printed whole: 2 stays 2, unlike the self buff above, which
             // loses the current turn.
             t->setTargetDuration(2);
         },
         nullptr, debuff,
         "If any ship weapons hit, this Crippling Attack causes " + ship(debuff) + " for the next 2 Turns"},
        {"enemy ship with a cost to our ship",
         [](KVETalentModel* t) {
             t->setTargetType("ENEMY_SHIP");
             t->setTargetEffect(4);
             t->setTargetDuration(2);
             t->setEffect(3);
             // Inside the enemy ship sentence our own duration isn't reduced either, so 1 reads
             // "next 1 Turns". The wording follows the column and not the sign: a bonus of +10 is
             // still called debuffing.
             t->setDuration(1);
         },
         buff, debuff,
         "If any ship weapons hit, this Crippling Attack causes " + ship(debuff) +
             " for the next 2 Turns while debuffing our ship with " + ship(buff) + " for next 1 Turns"},
        {"piloted craft debuffing enemy craft",
         [](KVETalentModel* t) {
             t->setTargetType("ENEMY_CRAFT");
             // The required craft type adds the piloting opening. The friendly craft row below
             // leaves it unset and starts straight with the purge.
             t->setReqCraftType(1);
             t->setTargetEffect(4);
             t->setTargetDuration(3);
         },
         nullptr, debuff,
         std::string("When piloting a launched ") + smallCraftTypeName(1) +
             " in ship combat, Debuffs launched enemy Craft with " + ship(debuff) + " for next 3 Turns"},
        {"friendly craft purge",
         [](KVETalentModel* t) {
             t->setTargetType("FRIEND_CRAFT");
             t->setResultType(33);
         },
         nullptr, nullptr, "Purges launched friendly Craft of any Crippling Crew Effects"},
        {"boarding without a target effect",
         [](KVETalentModel* t) {
             // Action types 77 and 121 share the boarding opening, with the second name following
             // it. No target type is needed, and a target effect is joined on by a semicolon.
             t->setActionType(77);
             t->setTalentName2("crew seizes the bridge");
         },
         nullptr, nullptr, "After a successful Boarding, crew seizes the bridge"},
        {"boarding with a target effect",
         [](KVETalentModel* t) {
             t->setActionType(121);
             t->setTalentName2("Sabotage");
             t->setTargetEffect(4);
             t->setTargetDuration(2);
         },
         nullptr, debuff, "After a successful Boarding, Sabotage; " + ship(debuff) + " for next 2 Turns"},
        {"flight plan launch buff and attack run",
         [](KVETalentModel* t) {
             t->setActionType(113);
             t->setTalentName2("Escort");
             t->setTargetType("SELF_SHIP");
             t->setEffect(3);
             // The launch half prints its 2 turns whole, although the same target type without
             // this action type would take one off.
             t->setDuration(2);
             t->setResultType(36);
             t->setTargetEffect(4);
             // A target duration of zero is printed as it is; the attack half is not dropped for
             // it.
             t->setTargetDuration(0);
         },
         buff, debuff,
         "Escort. On launch, Buffs Ship with " + ship(buff) + " for 2 Turns. If the attack run hits, causes " +
             ship(debuff) + " for the next 0 Turns"},
    };
    for (const Case& c : cases) {
        KVETalentModel* t = talent();
        c.set(t);
        EXPECT_EQ(builder.talentEffectText(t, c.effect, c.targetEffect), c.expected) << c.name;
    }
}

TEST_F(KWGInterfaceBuilderTalentsTest, DescriptionsFollowTheTalentTable) {
    KVEEffectModel* effect = crewEffect(5, 2);
    // The attack bonus is 0, so the stun is the part of this effect that its row is about.
    KVEEffectModel* stun = crewEffect(6, 0);
    stun->setStunned(50);
    KVEEffectModel* plain = crewEffect(7, -1);
    ASSERT_FALSE(crew(effect).empty());
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    // These skills appear as numbers in the sentences: "5 + 4 Doctor" for healing and "2 + 3
    // Pistols" for the pistol attack.
    member->setSkDoctor(4);
    member->setSkLightFirearms(3);
    KVEWeaponModel* grenade = KVEWeaponModel::create();
    grenade->setId(9);
    // Damage 6 with 4 dice reads "6-10", from the plain damage up to damage plus dice. The small
    // craft card counts differently and starts one higher, so the two ranges can't share an
    // expectation.
    grenade->setDamage(6);
    grenade->setDamageDice(4);

    struct Case {
        const char* name;
        std::function<void(KVETalentModel*)> set;
        KVEEffectModel* effect;
        KVEEffectModel* targetEffect;
        std::string expected;
    };
    const Case cases[] = {
        {"an automatic pass ignores every other column",
         [](KVETalentModel* t) {
             // The effect, the stun, the job and the target are all filled in to show that this
             // action type returns its fixed sentence before it looks at them.
             t->setActionType(6);
             t->setJobType(3);
             t->setTargetType("ENEMY_CREW");
         },
         effect, stun,
         "Automatically passes a failed Repair test in any situation, including wild zone repairs or deep space "
         "travel"},
        {"job type 0 is the opening and the effect",
         [](KVETalentModel* t) {
             // Action type -2 gives the ship combat opening. Job type 0 then adds the effect's
             // description and nothing about targets or turns.
             t->setActionType(-2);
             t->setJobType(0);
         },
         effect, nullptr, "In ship combat, " + crew(effect)},
        {"unknown action type above the table",
         [](KVETalentModel* t) {
             // A number past the known action types is announced in the text, and the effect still
             // follows.
             t->setActionType(500);
             t->setJobType(0);
         },
         effect, nullptr, "UNKNOWN ACTION TYPE; " + crew(effect)},
        {"an unlisted action type is the phrase alone",
         [](KVETalentModel* t) {
             // Here the second name is the whole result, even though an effect is passed and the
             // job is crew combat.
             t->setActionType(40);
             t->setTalentName2("Lucky");
             t->setJobType(2);
         },
         effect, nullptr, "Lucky"},
        {"healing the whole line",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "FRIEND_CREW");
             t->setHealsType("HEALS_HP");
             t->setSkillType("SKILLS_DOCTOR");
             t->setHeals(5);
             t->setTargets(4);
             t->setMinPos(1);
             // Slots 1 to 4 cover the full line, so the text says "entire team" and not "4
             // targets".
             t->setMaxPos(4);
         },
         nullptr, nullptr, "In crew combat, Heals entire team for (5 + 4 Doctor) HP"},
        {"healing two slots",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "FRIEND_CREW");
             t->setHealsType("HEALS_HP");
             t->setSkillType("SKILLS_DOCTOR");
             t->setHeals(5);
             t->setTargets(4);
             t->setMinPos(1);
             // The slots limit the count: four targets are allowed, but slots 1 to 2 hold only 2 -
             // 1 + 1 = 2.
             t->setMaxPos(2);
         },
         nullptr, nullptr, "In crew combat, Heals 2 targets for (5 + 4 Doctor) HP"},
        {"a buff of the team with a push and a blade",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "FRIEND_CREW");
             t->setEffect(5);
             t->setDuration(2);
             // A negative change of position moves forward and a positive one back: -1 pushes the
             // target forward, and 2 in the next row retreats.
             t->setTargetPosChange(-1);
             // On a friendly buff the melee skill turns into a weapon requirement at the end, not
             // into an attack.
             t->setSkillType("SKILLS_MELEE");
             t->setResultType(5);
         },
         effect, nullptr,
         "In crew combat, Removes all Debuffs; Buffs with " + crew(effect) +
             " for 2 Turns, pushes target forward 1 slot (requires blade)"},
        {"self buff and heal",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "TARGET_SELF");
             t->setEffect(5);
             t->setDuration(3);
             t->setHealsType("HEALS_HP");
             // Without a skill the heal is a flat "+4 HP"; there is no sum in brackets as in the
             // doctor rows.
             t->setHeals(4);
             t->setPosChange(2);
         },
         effect, nullptr,
         "In crew combat, Buff yourself with " + crew(effect) + " for 3 Turns, Heals +4 HP, retreats 2 slot"},
        {"a plain pistol attack on three slots with morale damage",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "ENEMY_CREW");
             t->setSkillType("SKILLS_LIGHT_FIREARMS");
             t->setTargets(3);
             t->setMinPos(0);
             t->setMaxPos(2);
             // A negative heal on an enemy is damage to morale, printed without its sign and added
             // to the skill: "2 + 3 Pistols".
             t->setHeals(-2);
             t->setResultType(10);
         },
         nullptr, nullptr,
         "In crew combat, Pistol Attack hits 3 targets with (2 + 3 Pistols) extra Morale Dmg; Requires but ends "
         "Stealth "
         "Mode to use"},
        {"a blade attack carrying an effect",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "ENEMY_CREW");
             t->setSkillType("SKILLS_MELEE");
             t->setEffect(5);
             // An effect of duration 1 on a blade attack is named without any turns.
             t->setDuration(1);
             t->setResultType(6);
         },
         effect, nullptr, "In crew combat, Blade Attack with " + crew(effect) + " and removes all Buffs from target"},
        {"a crew talent's own line ends in a stop before the attack",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "ENEMY_CREW");
             t->setSkillType("SKILLS_MELEE");
             // The talent's own line takes the place of "In crew combat, " and gets a stop,
             // because it ends in none. The next row ends in a semicolon and must not get a second
             // mark.
             t->setTalentName2("Answer every attack with a counter-strike");
         },
         nullptr, nullptr, "Answer every attack with a counter-strike. Blade Attack"},
        {"a crew talent's own line with its stop keeps it",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "ENEMY_CREW");
             t->setSkillType("SKILLS_MELEE");
             t->setTalentName2("Strike first;");
         },
         nullptr, nullptr, "Strike first; Blade Attack"},
        {"a stunning crippling rifle attack",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "ENEMY_CREW");
             t->setSkillType("SKILLS_HEAVY_FIREARMS");
             // A target effect makes the attack "Crippling". A stun is introduced by "successful
             // hit causes", the grenade's plain effect by "and".
             t->setTargetEffect(6);
             t->setTargetDuration(2);
         },
         nullptr, stun, "In crew combat, Crippling Rifle Attack; successful hit causes " + crew(stun) + " for 2 Turns"},
        {"a grenade",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "ENEMY_CREW");
             t->setSkillType("SKILLS_GRENADES");
             t->setTargetEffect(7);
             t->setTargetDuration(1);
             // The grenade model is passed for each row, but only this talent names a weapon, so
             // the damage range shows up only here.
             t->setWeapon(9);
         },
         nullptr, plain, "In crew combat, Crippling Grenade Attack with 6-10 Dmg and " + crew(plain) + " for 1 Turns"},
        {"an unknown attack skill is named",
         [](KVETalentModel* t) {
             crewTalent(t, -1, "ENEMY_CREW");
             // A skill that is no attack is printed by its raw name, so a wrong table entry can be
             // seen on screen.
             t->setSkillType("SKILLS_PILOT");
         },
         nullptr, nullptr, "In crew combat, Unknown Type of Attack (SKILLS_PILOT)"},
        {"a self debuff after a successful attack",
         [](KVETalentModel* t) {
             crewTalent(t, 22, "ENEMY_CREW");
             t->setSkillType("SKILLS_MELEE");
             // The minus sign turns the effect back on the attacker: id 7 is looked up, the attack
             // isn't called crippling, and the effect moves into a closing sentence about
             // yourself.
             t->setTargetEffect(-7);
             t->setTargetDuration(2);
             t->setPosChange(-1);
         },
         nullptr, plain,
         "Fires on Killing Enemy Crew; Blade Attack, advances 1 slot. Successful attack Buffs yourself with " +
             crew(plain) + " for 2 Turns"},
    };
    for (const Case& c : cases) {
        KVETalentModel* t = talent();
        c.set(t);
        EXPECT_EQ(builder.talentDescription(t, member, c.effect, c.targetEffect, grenade), c.expected) << c.name;
    }
}

TEST_F(KWGInterfaceBuilderTalentsTest, AbsentTalentReadsEmptyInBothForms) {
    KVETalentModel* missing = KVETalentModel::create();
    missing->setId(-1);
    // Action type 6 would give its fixed sentence for a found talent, so an empty result shows
    // that the id is checked first.
    missing->setActionType(6);
    EXPECT_EQ(builder.talentEffectText(missing, nullptr, nullptr), "");
    // The member, the effects and the weapon may all be null when the talent is absent.
    EXPECT_EQ(builder.talentDescription(missing, nullptr, nullptr, nullptr, nullptr), "");
    EXPECT_EQ(builder.talentEffectText(nullptr, nullptr, nullptr), "");
}

TEST_F(KWGInterfaceBuilderTalentsTest, TraitTextJoinsDescriptionAndEffect) {
    KVEEffectModel* effect = crewEffect(5, 2);
    const std::string desc = crew(effect);
    // Id -1 marks an effect that was not found. It must be treated like a null pointer, not
    // described.
    KVEEffectModel* missing = crewEffect(-1, 0);
    struct Case {
        const char* traitDesc;
        int effectId;
        int group;
        KVEEffectModel* effect;
        std::string expected;
    };
    // The effect is joined only if the trait names one, the model was found and the group is not
    // 22. An empty description leaves the effect alone, without a leading comma.
    const Case cases[] = {
        {"Brave", 5, 1, effect, "Brave, " + desc},
        {"", 5, 1, effect, desc},
        {"Brave", 5, 22, effect, "Brave"},
        {"Brave", 0, 1, effect, "Brave"},
        {"Brave", 5, 1, missing, "Brave"},
        {"Brave", 5, 1, nullptr, "Brave"},
        // A sentence's stop gives way to the joined effect; alone it stays.
        {"Shots strike true.", 5, 1, effect, "Shots strike true, " + desc},
        {"Shots strike true.", 5, 1, nullptr, "Shots strike true."},
    };
    for (const Case& c : cases) {
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setTraitDesc(c.traitDesc);
        trait->setCharacterEffectId(c.effectId);
        trait->setTraitGroupId(c.group);
        EXPECT_EQ(builder.traitWithEffectText(trait, c.effect), c.expected) << c.traitDesc << " " << c.group;
    }
}

}  // namespace
