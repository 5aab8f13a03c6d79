// The crew fight's model alone, without a stage: hand-made fighters over the
// packaged game data and an empty save, seeded dice, and a view that writes
// down what the rules report. A hit, a miss and a tie by the dice; a
// critical hit; the fall of a side's last fighter ending the fight; heals
// stopping at the fighter's limits; an ending buff taking the health above
// the lowered maximum with it; an escape leaving the line and the save;
// the computer's choice of what a fighter does with its turn; the checks
// that refuse a player's attack; the fate of a fighter who falls.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/crewcombat/KVCrewCombatAction.h"
#include "game/crewcombat/KVCrewFight.h"
#include "game/crewcombat/KVCrewFightView.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "tests/support/SmallGalaxySave.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/combat/StandInGame.h"

namespace {

// The galaxy handed to openSmallGalaxySave when SetUp opens the two databases for a test.
constexpr int kModelGalaxy = 3;
// The fight id shared by the rows makeFighter inserts, the row counts in the escape test and the
// pending row given to fall. They must agree, or the counts would look at a different fight from
// the one being changed.
constexpr int kModelPending = 1;
constexpr int kTacticsSkill = 5;  // the critical chance of a hit
// Serves both as the type's flat health factor and as the default health in FighterSetup, so a
// fighter made without a health value starts exactly at its maximum. The spirit constant below
// works the same way.
constexpr int kMaxHealth = 40;
constexpr int kMaxSpirit = 30;

// What the rules told the screen, in order.
class RecordingView : public KVCrewFightView {
public:
    // The name goes in front so a test can tell whose float it was, as in "Wren: Critical!". Tone
    // and the float argument are dropped, so no test can depend on them.
    void fighterFloat(KVEGameCharacterModel* fighter, const std::string& text, Tone, float) override {
        floats.push_back(fighter->getDisplayName() + ": " + text);
    }
    void logDetail(const std::string& text) override { details.push_back(text); }
    void logLine(const std::string& text, int) override { lines.push_back(text); }

    std::vector<std::string> floats;
    std::vector<std::string> details;
    std::vector<std::string> lines;
};

// The game around a fight, answering with a set death save and writing
// down what the fight asked of it.
class RecordingGame : public StandInGame {
public:
    // Hands the fight a fixed percentage. The fall cases use just 0 and 100, the two ends of the
    // scale, because that test sets no seed and its results must not hang on a roll.
    int deathSave(KVEGameCharacterModel*) override { return save; }
    // Each request adds one word to a single string, so comparing that string checks which
    // requests were made, how often and in what order.
    void storyCharacterFell(KVEGameCharacterModel*) override { calls += "story "; }
    void captainDied() override { calls += "captain "; }
    void recoverGear(int) override { calls += "gear "; }
    void leaveCrew(KVEGameCharacterModel*) override { calls += "leave "; }
    void checkAwards(KVEGameScoreModel*) override { calls += "score "; }
    void memberSurvived(KVEGameCharacterModel*) override { calls += "survived "; }
    // Has no trailing space, unlike the others, because the expected strings end with the commit.
    // A request made after it would run on as "commitscore " and fail the comparison.
    void commit() override { calls += "commit"; }

    int save = 0;
    std::string calls;
};

// The tests fill this by position, as in {"Raider", side, 0, 0, parry}, and leave the tail to the
// defaults. A new field belongs at the end, since one put in the middle would shift the values of
// existing setups.
struct FighterSetup {
    const char* name = "";
    int side = kCrewSideOurs;
    int slot = 0;
    int accuracy = 0;  // the blade's
    int parry = 0;     // the blade's
    int tactics = 0;
    int health = kMaxHealth;
    int spirit = kMaxSpirit;
};

class CrewFightModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests hold raw pointers from create() and never release them. This pool spans the
        // whole test and is popped last in TearDown, after both databases are closed.
        engine::CCPoolManager::sharedPoolManager()->push();
        openSmallGalaxySave(data, game, kModelGalaxy);
        // The context is built from the two databases, so it is handed over only after they have
        // been opened.
        fight.useRows(smallSaveContext(data, game));
        fight.setView(&view);
    }
    void TearDown() override {
        game.close();
        data.close();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // A fighter with a blade, kept in the save's fight rows.
    KVEGameCharacterModel* makeFighter(const FighterSetup& setup) {
        // Builds the model and its save row but puts nobody on a line. Tests of a single rule use
        // the fighter as it is, while tests that need a line call addFighter on the fixture's
        // fight or on one of their own.
        KVEGameCharacterModel* member = KVEGameCharacterModel::create();
        // The counter runs on through all the cases of a test, so fighters made in later rounds
        // get fresh ids beside the rows that earlier rounds left in the same save.
        member->setGameCharacterId(++lastId);
        member->setDisplayName(setup.name);
        // Kind 1 is what the attack checks treat as human; the xeno case there overwrites it with
        // 3.
        member->setCharacterId(1);
        member->setCharacterPlayerId(setup.side);
        member->setSlot(setup.slot);
        member->setStoredSkill(kTacticsSkill, setup.tactics);
        KVECharacterTypeModel* type = KVECharacterTypeModel::create();
        // With only this factor set and no attributes, the maximum is a flat 40, which the heal
        // cases rely on. The ending buff test swaps in another type to make attributes count.
        type->setHPFactor2(kMaxHealth);
        type->setMPFactor2(kMaxSpirit);
        member->setCharacterType(type);
        member->setHealth(setup.health);
        member->setSpirit(setup.spirit);
        KVEWeaponModel* blade = KVEWeaponModel::create();
        blade->setId(1);
        blade->setWeaponName("Blade");
        blade->setWeaponType(1);
        blade->setAccuracy(setup.accuracy);
        blade->setParry(setup.parry);
        blade->setDamage(4);
        blade->setDamageDice(6);
        member->setWeapon1(blade);
        // The row repeats the model's id, side and slot, so line and save start out in agreement.
        // The escape test counts these rows to see that one has gone.
        KVEGameCombatCharacterModel* row = KVEGameCombatCharacterModel::create();
        row->setGameCombatPendingId(kModelPending);
        row->setGameCharacterId(member->getGameCharacterId());
        row->setCharacterPlayerId(setup.side);
        row->setSlot(setup.slot);
        game.insertGameCombatCharacter(row);
        // Runs last, when type, skill and weapon are in place. A test that changes the type or
        // attributes afterwards has to call it again before it reads the maximums.
        fight.reloadEffects(member);
        return member;
    }
    KVEGameCharacterModel* addFighter(const FighterSetup& setup) {
        KVEGameCharacterModel* member = makeFighter(setup);
        fight.addFighter(member);
        return member;
    }

    // A plain melee attack on one target that heals nothing. It sets no target type or reach, so
    // the test of the computer's choice adds those before the talent can be picked.
    static KVETalentModel* slash() {
        KVETalentModel* talent = KVETalentModel::create();
        talent->setTalentName("Slash");
        talent->setSkillType("SKILLS_MELEE");
        talent->setHealsType("HEALS_NONE");
        talent->setTargets(1);
        return talent;
    }

    TemporaryHome home{"crewfight-model"};  // first: the databases below live in it
    KWGDataDb data;
    KWGGameDb game;
    RecordingView view;
    // Declared after the view and the databases because members are destroyed in reverse order:
    // the fight goes first, while what it was given pointers to still exists.
    KVCrewFight fight;
    int lastId = 0;
};

TEST_F(CrewFightModelTest, TheDiceDecideAHitAMissOrATie) {
    struct Case {
        const char* what;
        int accuracy;
        int parry;
        int expected;
    };
    // The gap of 30 between accuracy and parry is wide enough that each seed below gives the same
    // answer. The result's sign carries the meaning: 1 a hit, 0 a tie, -1 a miss.
    const Case cases[] = {
        {"a sure eye against no guard hits", 30, 0, 1},
        {"no skill against a sure guard misses", 0, 30, -1},
        {"nothing against nothing ties", 0, 0, 0},
    };
    for (const Case& c : cases) {
        for (int seed : {5, 42, 977}) {
            // Empties the record so that the count of one detail line below covers this roll
            // alone. Assigning keeps the object at its address, so the pointer the fight holds
            // still fits.
            view = RecordingView();
            FighterSetup attackerSetup{"Wren", kCrewSideOurs, 0, c.accuracy};
            FighterSetup defenderSetup{"Raider", kCrewSideEnemy, 0, 0, c.parry};
            KVEGameCharacterModel* attacker = makeFighter(attackerSetup);
            KVEGameCharacterModel* defender = makeFighter(defenderSetup);
            // Seeded right before the roll, so nothing drawn while the fighters were being made
            // can shift the result.
            setRandomSeed(seed);
            EXPECT_EQ(fight.rollHit(attacker, slash(), defender), c.expected) << c.what << ", seed " << seed;
            ASSERT_EQ(view.details.size(), 1u) << c.what;
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix. The numbers after the bracket are left open.
            EXPECT_EQ(view.details[0].rfind("  >Attack [", 0), 0u) << view.details[0];
            // Compared in both directions: a miss must write this line, and a hit or a tie must
            // not.
            const bool missLine = !view.lines.empty() && view.lines[0] == "Wren misses Raider with Blade";
            EXPECT_EQ(missLine, c.expected < 0) << c.what << ", seed " << seed;
        }
    }
}

TEST_F(CrewFightModelTest, ACertainCriticalIsShownAndCountedInTheDamage) {
    FighterSetup attackerSetup{"Wren", kCrewSideOurs, 0, 30};
    // A critical chance of 100 percent, so the test does not need a lucky seed.
    attackerSetup.tactics = 100;
    KVEGameCharacterModel* attacker = makeFighter(attackerSetup);
    KVEGameCharacterModel* defender = makeFighter({"Raider", kCrewSideEnemy});
    setRandomSeed(11);
    // The three flags are filled in by hitOnTarget. They start as false so that the check on
    // moraleDone at the end would notice if the call set it.
    bool fell = false;
    bool pierced = false;
    bool moraleDone = false;
    const int dealt = fight.hitOnTarget(attacker, slash(), defender, fell, pierced, moraleDone);
    ASSERT_FALSE(view.floats.empty());
    // Pins only the first float: the critical is announced before anything else the hit may show.
    EXPECT_EQ(view.floats.front(), "Wren: Critical!");
    bool critLine = false;
    // The mark may stand in any of the detail lines, so the order of the breakdown can change
    // without breaking the test.
    for (const std::string& line : view.details) {
        critLine = critLine || line.find(" Crit]") != std::string::npos;
    }
    EXPECT_TRUE(critLine);
    // Ties the returned number to the health really lost: if 12 is returned, the defender must
    // stand at 28. The exact damage is not fixed here.
    EXPECT_EQ(defender->getHealth(), kMaxHealth - dealt);
    EXPECT_FALSE(moraleDone);
}

TEST_F(CrewFightModelTest, TheFallOfASidesLastFighterEndsTheFight) {
    struct Case {
        int fallingSide;
        KVCrewFight::Outcome expected;
    };
    for (const Case& c : {Case{kCrewSideOurs, KVCrewFight::Lost}, Case{kCrewSideEnemy, KVCrewFight::Won}}) {
        // A fresh fight for each case, since the previous one has already been decided. No view is
        // set, so these rules also have to run without a screen.
        KVCrewFight one;
        one.useRows(smallSaveContext(data, game));
        FighterSetup ourSetup{"Wren", kCrewSideOurs};
        FighterSetup theirSetup{"Raider", kCrewSideEnemy};
        (c.fallingSide == kCrewSideOurs ? ourSetup : theirSetup).health = 5;
        KVEGameCharacterModel* ours = makeFighter(ourSetup);
        KVEGameCharacterModel* theirs = makeFighter(theirSetup);
        one.addFighter(ours);
        one.addFighter(theirs);
        KVEGameCharacterModel* falling = c.fallingSide == kCrewSideOurs ? ours : theirs;
        // The falling side starts with 5 health. Damage of 4 leaves 1 and the fight goes on; the 9
        // that follows is more than the 1 left, and dealDamage answers true for the fall.
        EXPECT_FALSE(one.dealDamage(falling, 4, false));
        EXPECT_EQ(one.outcome(), KVCrewFight::Going);
        EXPECT_TRUE(one.dealDamage(falling, 9, false));
        // dealDamage only reports the fall; taking the fighter off the line is a separate step for
        // the caller. The outcome is read after it, once the side counts no fighters.
        one.takeOff(falling);
        EXPECT_FALSE(one.onField(falling));
        EXPECT_EQ(one.fighterCount(c.fallingSide), 0);
        EXPECT_EQ(one.outcome(), c.expected);
    }
}

TEST_F(CrewFightModelTest, HealsStopAtTheFightersLimits) {
    struct Case {
        const char* kind;
        int heals;
        int health;
        int spirit;
        int expectedHealth;
        int expectedSpirit;
        const char* words;
    };
    // The first row starts at 30 of 40: 25 more would make 55, so health stops at 40, yet the
    // words still say +25. The text names the talent's amount, not the part that took effect.
    const Case cases[] = {
        {"HEALS_HP", 25, 30, 10, kMaxHealth, 10, "+25 HP"},
        {"HEALS_HP", 6, 20, 10, 26, 10, "+6 HP"},
        {"HEALS_MP", 25, 30, 20, 30, kMaxSpirit, "+25 Morale"},
        {"HEALS_BOTH", 50, 1, 1, kMaxHealth, kMaxSpirit, "Restores +50"},
        {"HEALS_NONE", 50, 1, 1, 1, 1, ""},
    };
    KVEGameCharacterModel* medic = makeFighter({"Medic", kCrewSideOurs, 1});
    for (const Case& c : cases) {
        FighterSetup woundedSetup{"Wren", kCrewSideOurs, 0};
        woundedSetup.health = c.health;
        woundedSetup.spirit = c.spirit;
        KVEGameCharacterModel* wounded = makeFighter(woundedSetup);
        KVETalentModel* stim = KVETalentModel::create();
        stim->setHealsType(c.kind);
        stim->setHeals(c.heals);
        stim->setSkillType("SKILLS_DOCTOR");
        // A new wounded fighter is made for each row, so no heal builds on the one before; the
        // medic is shared because nothing here changes it.
        EXPECT_EQ(fight.heal(medic, stim, wounded, 1), c.words) << c.kind << " " << c.heals;
        EXPECT_EQ(wounded->getHealth(), c.expectedHealth) << c.kind << " " << c.heals;
        EXPECT_EQ(wounded->getSpirit(), c.expectedSpirit) << c.kind << " " << c.heals;
    }
}

// Adrenaline's Strength raises the most health a fighter has; when it ends
// the health above the lowered maximum goes with it, and health below it
// stays.
TEST_F(CrewFightModelTest, AnEndingBuffLeavesNoHealthAboveTheMaximum) {
    // The effect's id in the packaged game data, so the step from 94 to 96 below rests on that
    // data.
    constexpr int kAdrenalineEffect = 1413;
    struct Case {
        int health;  // with the buff on, whose maximum is 96
        int expected;
    };
    // Health of 96 or 95 is cut to 94, a value exactly at the lowered maximum stays, and 60 shows
    // that the end of the buff does not take a fixed 2 points away.
    const Case cases[] = {{96, 94}, {95, 94}, {94, 94}, {60, 60}};
    for (const Case& c : cases) {
        KVEGameCharacterModel* member = addFighter({"Wren", kCrewSideOurs, 0});
        KVECharacterTypeModel* type = KVECharacterTypeModel::create();
        // Replaces the flat 40 from makeFighter with a factor that works on attributes. Without
        // it, a change in Strength would not move the maximum.
        type->setHPFactor(100);
        type->setMPFactor2(kMaxSpirit);
        member->setCharacterType(type);
        member->setAttFortitude(20);
        member->setAttStrength(12);
        fight.reloadEffects(member);
        // Asserted before and after the buff, because the cases mean nothing unless the maximum
        // really goes from 94 to 96.
        ASSERT_EQ(member->getMaxHealth(), 94);
        fight.applyEffect(kAdrenalineEffect, 1, member);
        ASSERT_EQ(member->getMaxHealth(), 96);
        // Set while the buff is on, since a value such as 96 fits only under the raised maximum.
        member->setHealth(c.health);
        fight.expireEffects();
        EXPECT_EQ(member->getMaxHealth(), 94) << c.health;
        EXPECT_EQ(member->getHealth(), c.expected) << c.health;
        EXPECT_EQ(member->getSpirit(), kMaxSpirit) << c.health;
        // The cases share the fixture's fight and slot 0, so this fighter has to leave before the
        // next one takes the same place.
        fight.takeOff(member);
    }
}

TEST_F(CrewFightModelTest, AnEscapeLeavesTheLineAndTheSave) {
    addFighter({"Wren", kCrewSideOurs});
    KVEGameCharacterModel* first = addFighter({"Raider 1", kCrewSideEnemy, 0});
    KVEGameCharacterModel* second = addFighter({"Raider 2", kCrewSideEnemy, 1});
    ASSERT_EQ(game.countGameCombatCharacter(kModelPending, kCrewSideEnemy), 2);
    fight.escape(first);
    EXPECT_FALSE(fight.onField(first));
    // An escape leaves a gap: slot 0 stays empty and the second raider keeps slot 1 until
    // closeLines is called.
    EXPECT_EQ(fight.fighterAt(kCrewSideEnemy, 0), nullptr);
    EXPECT_EQ(fight.fighterAt(kCrewSideEnemy, 1), second);
    EXPECT_EQ(game.countGameCombatCharacter(kModelPending, kCrewSideEnemy), 1);
    EXPECT_EQ(fight.outcome(), KVCrewFight::Going);
    // The line closes up behind the one who left.
    const std::vector<KVEGameCharacterModel*> moved = fight.closeLines();
    // Only fighters whose slot changed are returned. Wren already stands at slot 0 and so is not
    // among them.
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0], second);
    EXPECT_EQ(second->getSlot(), 0);
    EXPECT_EQ(fight.fighterAt(kCrewSideEnemy, 0), second);
    fight.escape(second);
    EXPECT_EQ(game.countGameCombatCharacter(kModelPending, kCrewSideEnemy), 0);
    // A side emptied by escapes counts as beaten just like one that fell, so the fight is won
    // without any damage dealt.
    EXPECT_EQ(fight.outcome(), KVCrewFight::Won);
}

TEST_F(CrewFightModelTest, TheComputerAttacksStepsTakesItsStimsOrWaits) {
    struct Case {
        const char* what;
        bool blade;  // a slash that reaches the enemy's front
        bool stims;  // its stims
        int slot;    // the actor's, with a friend in the other front slot
        int best;    // the actor's best slot
        KVCrewFight::Choice::Kind expected;
    };
    // The rows show the order of preference. The first actor has both a blade and stims and
    // attacks; the second could take stims but steps first; the third already stands at its best
    // slot and falls back on them; the last has neither.
    const Case cases[] = {
        {"a blade in reach is used", true, true, 0, 0, KVCrewFight::Choice::Use},
        {"without an attack it steps toward its best slot", false, true, 1, 0, KVCrewFight::Choice::Step},
        {"in its best slot it takes its stims", false, true, 0, 0, KVCrewFight::Choice::Fallback},
        {"with nothing to do it waits", false, false, 0, 0, KVCrewFight::Choice::Wait},
    };
    for (const Case& c : cases) {
        KVCrewFight one;
        one.useRows(smallSaveContext(data, game));
        FighterSetup actorSetup{"Wren", kCrewSideOurs, c.slot};
        KVEGameCharacterModel* actor = makeFighter(actorSetup);
        // Takes whichever of slots 0 and 1 the actor does not hold. In the step case the actor is
        // at 1, so the mate is at 0, the very place the actor wants.
        KVEGameCharacterModel* mate = makeFighter({"Mate", kCrewSideOurs, 1 - c.slot});
        KVEGameCharacterModel* raider = makeFighter({"Raider", kCrewSideEnemy, 0});
        actor->setOptimalSlot(c.best);
        // The mate's best slot is the one the actor stands in, so a swap suits both of them.
        mate->setOptimalSlot(c.slot);
        engine::CCArray* talents = engine::CCArray::create();
        if (c.blade) {
            KVETalentModel* cut = slash();
            cut->setTargetType("ENEMY_CREW");
            cut->setUseMaxPos(3);
            talents->addObject(cut);
        }
        if (c.stims) {
            KVETalentModel* stims = KVETalentModel::create();
            // The number by which the fallback case below recognises the talent that was chosen.
            stims->setTalentType(295);
            stims->setTargetType("TARGET_SELF");
            stims->setUseMaxPos(3);
            talents->addObject(stims);
        }
        actor->setTalents(talents);
        for (KVEGameCharacterModel* fighter : {actor, mate, raider}) {
            one.addFighter(fighter);
        }
        setRandomSeed(7);
        const KVCrewFight::Choice choice = one.chooseFor(actor);
        EXPECT_EQ(choice.kind, c.expected) << c.what;
        // Branches on the expected kind, as each kind fills different fields: an attack has a
        // talent and a target, while a step has a partner and a slot.
        switch (c.expected) {
        case KVCrewFight::Choice::Use:
            EXPECT_EQ(choice.target, raider) << c.what;
            EXPECT_EQ(KVCrewFight::actionTypeOf(choice.talent), KVCrewActionBeginAttack) << c.what;
            break;
        case KVCrewFight::Choice::Step:
            // The step's target is the friend standing in the wanted slot, which makes the move a
            // swap.
            EXPECT_EQ(choice.target, mate) << c.what;
            EXPECT_EQ(choice.slot, c.best) << c.what;
            break;
        case KVCrewFight::Choice::Fallback:
            EXPECT_EQ(choice.target, actor) << c.what;
            EXPECT_EQ(choice.talent->getTalentType(), 295) << c.what;
            break;
        case KVCrewFight::Choice::Wait:
            EXPECT_EQ(choice.talent, nullptr) << c.what;
            break;
        }
    }
}

TEST_F(CrewFightModelTest, AnAttackTheRulesForbidIsRefusedWithItsReason) {
    struct Case {
        const char* what;
        bool armed;
        int result;  // the talent's
        int targetKind;
        const char* refusal;  // empty: allowed
    };
    // Rows two and three use the same talent and differ only in the target's kind, 1 against 3, so
    // the refusal must come from the target. The last row takes the weapon away instead.
    const Case cases[] = {
        {"a blade on a raider", true, 0, 1, ""},
        {"a xeno-only talent on a human", true, 26, 1, "Xeno Only"},
        {"a xeno-only talent on a xeno", true, 26, 3, ""},
        {"a blade talent without a blade", false, 0, 1, "No Valid Weapon"},
    };
    for (const Case& c : cases) {
        KVEGameCharacterModel* actor = makeFighter({"Wren", kCrewSideOurs});
        if (!c.armed) {
            actor->setWeapon1(nullptr);
        }
        KVEGameCharacterModel* target = makeFighter({"Raider", kCrewSideEnemy});
        target->setCharacterId(c.targetKind);
        KVETalentModel* talent = slash();
        talent->setResultType(c.result);
        // New for each case, so a title left by a refused attack cannot carry over into an allowed
        // one.
        KVCrewFight::Refusal refusal;
        EXPECT_EQ(fight.mayAttack(actor, talent, target, refusal), std::string(c.refusal).empty()) << c.what;
        EXPECT_EQ(refusal.title, c.refusal) << c.what;
    }
}

TEST_F(CrewFightModelTest, AFallenFightersFateFollowsTheGamesRules) {
    constexpr int kRevenant = 93;
    struct Case {
        const char* name;
        int side;
        int crewType;  // 1 the captain, 2 an officer, 3 a crew member
        int defeatMode;
        int save;
        bool revenant;
        bool died;
        bool gameOver;
        const char* line;   // the fight's log; empty: none
        const char* calls;  // what the game around the fight was asked
        int logEntry;       // the captain's log entry's type; 0 none
    };
    // A captain under mode 1 and an officer under mode 0 survive with no save, although theirs is
    // 0. A crew member under mode 0 and the captain under mode 2 depend on it: 100 passes and 0
    // fails. Ed would fail like Di, but the trait turns his 0 into a pass. Only the dead crew
    // member has gear recovered and leaves the crew; the captain's death ends the game instead.
    const Case cases[] = {
        {"Raider", kCrewSideEnemy, 0, 0, 0, false, true, false, "", "score commit", 0},
        {"Ada", kCrewSideOurs, 1, 1, 0, false, false, false,
         "Ada was defeated in combat but survived to fight another day.", "survived commit", 2},
        {"Bo", kCrewSideOurs, 2, 0, 0, false, false, false,
         "Bo was defeated in combat but survived to fight another day.", "survived commit", 3},
        {"Cy", kCrewSideOurs, 3, 0, 100, false, false, false,
         "Cy passed 100% Death Chance and survived to fight another day.", "survived commit", 2},
        {"Di", kCrewSideOurs, 3, 0, 0, false, true, false, "Di failed 0% Death Save and has died from grievous wounds.",
         "gear leave score commit", 2},
        {"Ed", kCrewSideOurs, 3, 0, 0, true, false, false,
         "Ed passed 0% Death Chance and survived to fight another day.", "survived commit", 15},
        {"Flo", kCrewSideOurs, 1, 2, 0, false, true, true,
         "Flo failed 0% Death Save and has died from grievous wounds.", "captain score commit", 2},
    };
    for (const Case& c : cases) {
        KVXGameDataModel* rules = KVXGameDataModel::create();
        // The defeat mode reaches the fight through its row context, so each case needs a fight
        // and a context of its own.
        rules->setDefeatMode(c.defeatMode);
        KVCrewFight one;
        one.useRows(smallSaveContext(data, game, rules));
        RecordingView seen;
        one.setView(&seen);
        KVEGameCharacterModel* fighter = makeFighter({c.name, c.side, 0});
        fighter->setCrewTypeId(c.crewType);
        if (c.revenant) {
            KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
            trait->setId(lastId + 500);
            trait->setTraitId(kRevenant);
            engine::CCArray* traits = engine::CCArray::create();
            traits->addObject(trait);
            fighter->setTraits(traits);
        }
        one.addFighter(fighter);
        KVEGameCombatPendingModel* row = KVEGameCombatPendingModel::create();
        row->setId(kModelPending);
        RecordingGame around;
        around.save = c.save;

        // Called directly on a fighter at full health: the test is about what follows a fall, not
        // about the damage leading to it.
        const KVCrewFight::Fall fall = one.fall(fighter, c.side, row, around);
        EXPECT_EQ(fall.died, c.died) << c.name;
        EXPECT_EQ(fall.gameOver, c.gameOver) << c.name;
        // The fighter leaves the line whether it died or not; a survivor is out of this fight too.
        EXPECT_FALSE(one.onField(fighter)) << c.name;
        EXPECT_EQ(around.calls, c.calls) << c.name;
        EXPECT_EQ(seen.lines, c.line[0] != '\0' ? std::vector<std::string>{c.line} : std::vector<std::string>{})
            << c.name;
        if (!c.died) {
            EXPECT_GE(fighter->getHealth(), 1) << c.name << " stands up again";
        }
        EXPECT_FALSE(fighter->hasTrait(kRevenant)) << c.name << ": a Revenant's save is used up";
        // Our only fighter's fall loses the fight, unless it ended the game.
        const bool lost = c.side == kCrewSideOurs && !c.gameOver;
        // Survival does not save the fight: Ada lives, but as our only fighter she still leaves
        // the row in defeat. Flo's case differs because the game is over.
        EXPECT_EQ(row->getCombatState() == KVCombatStateDefeat, lost) << c.name;
        std::vector<int> logged;
        // The cases share one save, so the log also holds entries from earlier rows. They are told
        // apart by the name at the start, and no name here begins another.
        engine::CCArray* logs = game.readCaptainsLogs();
        for (unsigned int i = 0; logs != nullptr && i < logs->count(); ++i) {
            auto* entry = static_cast<KVECaptainsLogModel*>(logs->objectAtIndex(i));
            const std::string& text = entry->getLogEntry();
            // An officer's entry may put the rank before the name, as in "Officer Bo", so both
            // openings are accepted.
            if (text.rfind(c.name, 0) == 0 || text.rfind("Officer " + std::string(c.name), 0) == 0) {
                logged.push_back(entry->getEntryTypeId());
            }
        }
        EXPECT_EQ(logged.empty(), c.logEntry == 0) << c.name;
        // It is enough that one of the fighter's entries has the expected type; a fall may write
        // others beside it.
        EXPECT_TRUE(c.logEntry == 0 || std::find(logged.begin(), logged.end(), c.logEntry) != logged.end()) << c.name;

        // Cleared so that the second call is judged alone. The fighter is off the line by now, so
        // the repeat must report no death and ask nothing of the game, not even a commit.
        around.calls.clear();
        EXPECT_FALSE(one.fall(fighter, c.side, row, around).died) << c.name << " falls only once";
        EXPECT_EQ(around.calls, "") << c.name;
    }
}

}  // namespace
