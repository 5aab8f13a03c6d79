// The turn engine's rules on an open crew fight, action by action: a stun
// or a morale break whose configured cost is 0 still ends the fighter's
// turn, two fighters who both counter do not answer each other for ever,
// and a fighter row naming a member who has left the ship is dropped.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVXGameDataModel.h"
#include "engine/CCLabelBMFont.h"
#include "game/combat/KVCombatRouter.h"
#include "models/RowText.h"

namespace {

// The counter mark (Effect.stealthBonus 1) of the game data.
constexpr int kCounterMarkEffect = 1410;
// The talent's id in the game data. The counter test also expects the talent's type to be this
// same number.
constexpr int kBladeStrikeTalent = 18;

// These tests work on the rules below the screen's show: they call a step of the turn engine
// directly or serve the queues by hand, then compare the members' values and the saved rows. SetUp
// opens only the game, because each test chooses its own number of fighters, and one has to change
// the rows after addCrewFight and before openCrewFight loads them.
class CrewFightRulesTest : public CrewFightStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr)); }

    // Serves the queues by hand (no waits) until action 12 comes up or
    // `limit` entries were served; answers the entries of `type` served.
    int serveUntilTurnEffects(KVCombatCrew* screen, int type, int limit, bool& reached) {
        int served = 0;
        reached = false;
        KVCrewCombatAction entry;
        // The limit is tested before the pop, so no entry is taken from the queues and lost once
        // the limit is reached.
        for (int i = 0; i < limit && screen->getQueues().popAction(entry); ++i) {
            // The entry that marks the next turn is taken off but not dispatched, so the caller
            // sees the state as the exchange left it.
            if (entry.type == KVCrewActionTurnEffects) {
                reached = true;
                return served;
            }
            served += entry.type == type ? 1 : 0;
            // Dispatching may queue further entries, counters among them, which this same loop
            // then serves. That is why an endless exchange needs the limit.
            screen->dispatchAction(entry);
        }
        // reached is still false here: the queues ran dry or the limit was used up before a new
        // turn came.
        return served;
    }
};

// One way to lose a turn, with the config value that prices it. The stun row has full morale and
// the morale row no stun, so only one cause can be at work.
struct FreeTurnCase {
    const char* name;
    int configId;
    int stunned;  // the fighter's stun total
    int spirit;   // its morale
};

TEST_F(CrewFightRulesTest, AStunOrAMoraleBreakCostingNothingStillEndsTheFightersTurn) {
    const FreeTurnCase cases[] = {
        {"stun", 100, 1000, 100},
        {"morale break", 101, 0, 0},
    };
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->getQueues().clear();
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
    KVCombatCharacterSprite* theirs = screen->fighterAt(1, 0);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    // The raider acts: a copy without traits that would steady it.
    for (const FreeTurnCase& c : cases) {
        // With a cost of 0, subtracting it alone would leave the raider at 12 against our 3, and
        // he would be up again at once. The test therefore expects his score to drop to 0.
        map->configValues[c.configId] = 0;
        theirs->getMember()->setInitScore(12);
        ours->getMember()->setInitScore(3);
        theirs->getMember()->getEffectSum()->setStunned(c.stunned);
        theirs->getMember()->setSpirit(c.spirit);
        // A seed whose morale roll (after the stun roll) breaks a fighter
        // without morale.
        int seed = 1;
        // Tries seeds until the second draw is below 65. The first draw is thrown away because the
        // stun roll uses it up before the morale roll is made.
        for (;; ++seed) {
            setRandomSeed(seed);
            randomFrom1(100);
            if (randomFrom1(100) < 65) {
                break;
            }
        }
        // The search has consumed two draws of this seed, so it is set again to let the step see
        // the same two from the start.
        setRandomSeed(seed);
        screen->getSteps().runTurnEffects(KVCrewCombatAction::bare(KVCrewActionTurnEffects));
        EXPECT_EQ(theirs->getMember()->getInitScore(), 0) << c.name << ": the turn passes on";
        KVCrewCombatAction next;
        // The step must leave a new turn-effects entry at the front, which hands the turn on;
        // without it the fight would stand still.
        ASSERT_TRUE(screen->getQueues().popAction(next)) << c.name;
        EXPECT_EQ(next.type, KVCrewActionTurnEffects) << c.name;
        screen->getQueues().clear();
    }
}

TEST_F(CrewFightRulesTest, TwoFightersWhoBothCounterStopAnsweringEachOther) {
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->getQueues().clear();
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
    KVCombatCharacterSprite* theirs = screen->fighterAt(1, 0);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    KVETalentModel* blade = map->getDataDb()->readTalent(kBladeStrikeTalent);
    ASSERT_EQ(blade->getTalentType(), kBladeStrikeTalent);
    for (KVCombatCharacterSprite* fighter : {ours, theirs}) {
        // The mark is written to the save first because the reload below reads the member's
        // effects from there. Its five turns keep it alive through the exchange.
        changeSave(
            rowFormat("INSERT INTO CharacterEffect (gameCharacterId, effectType, activeTurns) "
                      "VALUES (%d, %d, 5);",
                      fighter->getMember()->getGameCharacterId(), kCounterMarkEffect));
        screen->reloadCharacterEffects(fighter);
        // Both get the same blade, so each has a talent to counter with.
        fighter->getMember()->getTalents()->addObject(blade);
        // Far more health than the blows can take, so the exchange cannot end merely because
        // somebody falls.
        fighter->getMember()->setHealth(100000);
        fighter->getMember()->setInitScore(20);
    }
    KVCrewCombatAction attack = KVCrewCombatAction::bare(KVCrewActionBeginAttack);
    attack.actor = ours->getMember();
    attack.target = theirs->getMember();
    attack.talent = blade;
    attack.slot = 0;
    attack.side = 1;
    screen->pushAction(KVCrewCombatQueues::Main, attack);
    setRandomSeed(4);
    bool reached = false;
    // 400 served entries are the guard against an endless exchange; if they run out, reached stays
    // false and the test fails instead of hanging.
    const int attacks = serveUntilTurnEffects(screen, KVCrewActionBeginAttack, 400, reached);
    EXPECT_TRUE(reached) << "the exchange of counters never ended";
    EXPECT_GE(attacks, 2) << "the first attack was countered";
    // One opening attack and up to three counters make 4. At least 2 are asked for above, since
    // without any counter the limit would not have been tested.
    EXPECT_LE(attacks, 4) << "the attack and at most three counters";
}

TEST_F(CrewFightRulesTest, AFighterWhoLeftTheShipIsDroppedFromTheFight) {
    addCrewFight(2, 2, 1);
    // The second raider's row claims a place on our side; no crew member of
    // ours stands behind it.
    changeSave(
        rowFormat("UPDATE GameCombatCharacter SET characterPlayerId = -1, slot = 2 "
                  "WHERE gameCombatPendingId = %d AND characterPlayerId = 1 AND slot = 1;",
                  pendingId));
    // The id is read before the fight opens, because opening it deletes the row. Slot 2 finds it
    // alone: our two fighters and the raiders were written to slots 0 and 1.
    const int stray =
        committed(rowFormat("SELECT gameCharacterId FROM GameCombatCharacter WHERE "
                            "gameCombatPendingId = %d AND slot = 2;",
                            pendingId));
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    // Our two real members stay, and the raiders are down to one since the other's row changed
    // sides.
    EXPECT_EQ(screen->fighterCount(-1), 2);
    EXPECT_EQ(screen->fighterCount(1), 1);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCharacterId = %d;", stray)), 0);
}

}  // namespace

namespace {

// Looks through the screen's direct children for one holding a label with the toast title's tag
// and answers the first found. A child without such a label gives null from the cast and is passed
// over; with no toast the answer is an empty string.
std::string toastTitle(KVCombatCrew* screen) {
    engine::CCArray* layers = screen->getChildren();
    for (unsigned int i = 0; layers != nullptr && i < layers->count(); ++i) {
        auto* layer = static_cast<engine::CCNode*>(layers->objectAtIndex(i));
        if (auto* title = dynamic_cast<engine::CCLabelBMFont*>(layer->getChildByTag(kCrewToastTitleTag))) {
            return title->getString();
        }
    }
    return "";
}

TEST_F(CrewFightRulesTest, StagedAndVaultFightsRefuseASurrenderWithAToast) {
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    for (int aiType : {8, 9}) {
        router->getCombatPending()->setAiType(aiType);
        // Each pass starts with a screen that is not busy, whatever the opening or the pass before
        // left behind.
        screen->setBusy(false);
        screen->askSurrender(nullptr);
        EXPECT_EQ(toastTitle(screen), "Cannot Surrender") << aiType;
        EXPECT_EQ(screen->getDialogNode(), nullptr) << "no question is asked";
    }
}

TEST_F(CrewFightRulesTest, ASurrenderToXenosCostsEveryFighterAndLosesTheFight) {
    addCrewFight(2, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    // Faction 50 is what makes this a surrender to xenos, so it has to be in the row before the
    // answer is given.
    router->getCombatPending()->setCombatFactionId(50);
    map->getGameData()->setDefeatMode(0);  // our captain and officers live through it
    // Gives the answer directly, without the question being shown first.
    screen->onDialogResult(1, 1);
    EXPECT_TRUE(playToEnd(screen, 120));
    EXPECT_EQ(committed(rowFormat("SELECT combatState FROM GameCombatPending WHERE _id = %d;", pendingId)), 1);
    EXPECT_EQ(saved(rowFormat("SELECT resTypeId FROM GameCombatPending WHERE _id = %d;", pendingId)), 5);
    // A fallen fighter's row is deleted, so no row left with player -1 means that none of ours
    // survived. The raiders' rows do not enter the count.
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = %d AND "
                              "characterPlayerId = -1;",
                              pendingId)),
              0)
        << "every one of our fighters fell";
}

}  // namespace

namespace {

struct TalentHealCase {
    const char* healsType;
    int kind;   // the healed fighter's characterId
    int wound;  // health and morale below their maxima before
    int healthGained;
    int spiritGained;
};

TEST_F(CrewFightRulesTest, FriendlyTalentsHealByTheirKindAndTheFightersKind) {
    // Kind 7 gains morale but no health, so HEALS_HP does nothing for it. In the last row the
    // wound of 3 is smaller than the heal of 10, and just 3 come back.
    const TalentHealCase cases[] = {
        {"HEALS_BOTH", 2, 30, 10, 10}, {"HEALS_BOTH", 7, 30, 0, 10}, {"HEALS_HP", 2, 30, 10, 0},
        {"HEALS_HP", 7, 30, 0, 0},     {"HEALS_MP", 2, 30, 0, 10},   {"HEALS_NONE", 2, 30, 0, 0},
        {"HEALS_BOTH", 2, 3, 3, 3},  // never past the maxima
    };
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->getQueues().clear();
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
    ASSERT_NE(ours, nullptr);
    KVEGameCharacterModel* member = ours->getMember();
    const int kind = member->getCharacterId();
    for (const TalentHealCase& c : cases) {
        // Built by hand so that the heal is exactly 10; SKILLS_NONE keeps the fighter's skills out
        // of the sum.
        KVETalentModel* talent = KVETalentModel::create();
        talent->setTalentType(2);
        talent->setTargets(1);
        talent->setTargetType("FRIEND_CREW");
        talent->setSkillType("SKILLS_NONE");
        talent->setHeals(10);
        talent->setHealsType(c.healsType);
        member->setCharacterId(c.kind);
        member->setHealth(member->getMaxHealth() - c.wound);
        member->setSpirit(member->getMaxSpirit() - c.wound);
        // Taken after the wound is set, so that the differences below are the talent's gain alone.
        const int health = member->getHealth();
        const int spirit = member->getSpirit();
        KVCrewCombatAction heal = KVCrewCombatAction::bare(KVCrewActionResolveFriendlyTalent);
        heal.actor = ours->getMember();
        heal.target = ours->getMember();
        heal.talent = talent;
        heal.firstId = kCrewAutomaticTalent;
        heal.slot = 0;
        heal.side = -1;
        screen->getSteps().resolveFriendlyTalent(heal);
        EXPECT_EQ(member->getHealth() - health, c.healthGained) << c.healsType << " on kind " << c.kind;
        EXPECT_EQ(member->getSpirit() - spirit, c.spiritGained) << c.healsType << " on kind " << c.kind;
    }
    member->setCharacterId(kind);
}

TEST_F(CrewFightRulesTest, MoraleTalentsTakeTheirHealsLessTheSkillFromEveryTarget) {
    addCrewFight(1, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->getQueues().clear();
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
    ASSERT_NE(ours, nullptr);
    // A command talent: not a weapon attack, so it costs its cooldown.
    const int skill = ours->getMember()->getSkillByKey("SKILLS_COMMAND");
    // The skill is subtracted from a negative heal, which makes the loss larger: with a skill of
    // 3, heals of -6 take 9 and heals of -1 take 4.
    for (int heals : {-6, -1}) {
        KVETalentModel* talent = KVETalentModel::create();
        talent->setTalentType(9);
        talent->setTargets(2);
        talent->setMinPos(0);
        talent->setMaxPos(1);
        talent->setTargetType("ENEMY_CREW");
        talent->setSkillType("SKILLS_COMMAND");
        talent->setHeals(heals);
        talent->setHealsType("HEALS_MP");
        talent->setCooldown(4);
        int before[2];
        for (int slot = 0; slot < 2; ++slot) {
            KVEGameCharacterModel* raider = screen->fighterAt(1, slot)->getMember();
            raider->setSpirit(raider->getMaxSpirit());
            before[slot] = raider->getSpirit();
        }
        KVCrewCombatAction shout = KVCrewCombatAction::bare(KVCrewActionResolveMoraleTalent);
        shout.actor = ours->getMember();
        // Only the first raider is named as target; positions 0 to 1 and two targets in the talent
        // are what carry the loss to the second as well.
        shout.target = screen->fighterAt(1, 0)->getMember();
        shout.talent = talent;
        shout.slot = 0;
        shout.side = 1;
        // Set again in each pass, so the cooldown of 4 leaves 20 - 4 = 16 both times.
        ours->getMember()->setInitScore(20);
        screen->getSteps().resolveMoraleTalent(shout);
        const int loss = std::abs(heals - skill);
        for (int slot = 0; slot < 2; ++slot) {
            KVEGameCharacterModel* raider = screen->fighterAt(1, slot)->getMember();
            // Morale stops at zero, so a raider with less than the full loss loses just what he
            // had.
            EXPECT_EQ(before[slot] - raider->getSpirit(), std::min(loss, before[slot])) << "heals " << heals;
        }
        EXPECT_EQ(ours->getMember()->getInitScore(), 16) << "the talent's cost";
        screen->getQueues().clear();
    }
}

}  // namespace

namespace {

TEST_F(CrewFightRulesTest, AnEffectCastAgainIsRenewedToTheNewDurationNotAdded) {
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
    ASSERT_NE(ours, nullptr);
    const int id = ours->getMember()->getGameCharacterId();
    // The second cast is shorter on purpose: adding would give 5 turns and keeping the longer
    // would give 3, so only a renewal gives 2.
    screen->applyEffect(kCounterMarkEffect, 3, ours);
    screen->applyEffect(kCounterMarkEffect, 2, ours);
    EXPECT_EQ(committed(rowFormat("SELECT COUNT(*) FROM CharacterEffect WHERE gameCharacterId = %d AND "
                                  "effectType = %d;",
                                  id, kCounterMarkEffect)),
              1);
    EXPECT_EQ(saved(rowFormat("SELECT activeTurns FROM CharacterEffect WHERE gameCharacterId = %d AND "
                              "effectType = %d;",
                              id, kCounterMarkEffect)),
              2);
    // The save was checked above; the member's own list must agree with it and hold the effect
    // once, with the new duration.
    int held = 0;
    engine::CCArray* effects = ours->getMember()->getEffects();
    for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
        auto* effect = static_cast<KVEEffectModel*>(effects->objectAtIndex(i));
        if (effect->getId() == kCounterMarkEffect) {
            ++held;
            EXPECT_EQ(effect->getActiveTurns(), 2);
        }
    }
    EXPECT_EQ(held, 1);
}

struct ScaleCase {
    int attackerSide;
    bool hitsOrTies;  // with a scale of 0 the computer's side rolls nothing
};

TEST_F(CrewFightRulesTest, TheCombatScaleWeighsOnTheComputersSideOfEveryHitRoll) {
    // A scale of 0 takes away the raiders' roll. When we attack, their defence is nothing and the
    // result is 0 or more; when they attack, their attack is nothing and it is 0 or less.
    const ScaleCase cases[] = {{-1, true}, {1, false}};
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* ours = screen->fighterAt(-1, 0);
    KVCombatCharacterSprite* theirs = screen->fighterAt(1, 0);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    KVETalentModel* blade = map->getDataDb()->readTalent(kBladeStrikeTalent);
    map->getGameData()->setCrewCombatScale(0.0);
    for (const ScaleCase& c : cases) {
        KVCombatCharacterSprite* attacker = c.attackerSide == -1 ? ours : theirs;
        KVCombatCharacterSprite* defender = c.attackerSide == -1 ? theirs : ours;
        // A dozen seeds let our side's roll vary, so the sign of the result is shown to follow
        // from the scale and not from one lucky draw.
        for (int seed = 1; seed <= 12; ++seed) {
            setRandomSeed(seed);
            const int result = screen->rollHit(attacker, blade, defender);
            if (c.hitsOrTies) {
                EXPECT_GE(result, 0) << "our attack against no defence, seed " << seed;
            } else {
                EXPECT_LE(result, 0) << "no enemy attack against our defence, seed " << seed;
            }
        }
    }
}

}  // namespace
