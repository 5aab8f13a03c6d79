// Our last fighter falls while an action naming it still waits in the
// queue: an attack on it, its own attack, the hit of an attack on it, its
// own talent, its own step. The fallen figure is long gone from the field
// when the action comes up (the frames between let the pool drain); the
// action passes, the fight ends in our defeat and the result is in the save,
// and the fallen fighter is never put back in the line.
#include <string>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

struct QueuedCase {
    const char* name;
    int type;          // KVCrewCombatActionType
    bool oursActs;     // our fallen fighter is the actor, else the enemy is
    bool targetsOurs;  // our fallen fighter is the target, else the enemy is
};

const QueuedCase kQueuedCases[] = {
    {"EnemyAttacksTheFallen", KVCrewActionBeginAttack, false, true},
    {"TheFallenAttacks", KVCrewActionBeginAttack, true, false},
    {"AHitOnTheFallen", KVCrewActionResolveAttack, false, true},
    {"TheFallenHealsItself", KVCrewActionBeginFriendlyTalent, true, true},
    {"TheFallenStepsBack", KVCrewActionStartMove, true, false},
};

class CrewFightFallTest : public CrewFightStage, public ::testing::WithParamInterface<QueuedCase> {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr)); }

    static KVETalentModel* firstTalent(KVCombatCharacterSprite* figure) {
        engine::CCArray* talents = figure->getMember()->getTalents();
        return talents != nullptr && talents->count() > 0 ? static_cast<KVETalentModel*>(talents->objectAtIndex(0))
                                                          : nullptr;
    }
};

TEST_P(CrewFightFallTest, AnActionNamingOurFallenLastFighterPassesAndTheFightIsLost) {
    const QueuedCase& c = GetParam();
    map->getGameData()->setDefeatMode(0);  // our captain is spared: the fight, not the game, ends
    addCrewFight(1, 1, 1);
    map->setCrewCombatFast(true);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* ours = screen->fighterAt(kCrewSideOurs, 0);
    KVCombatCharacterSprite* enemy = screen->fighterAt(kCrewSideEnemy, 0);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(enemy, nullptr);
    KVCombatCharacterSprite* actor = c.oursActs ? ours : enemy;
    KVCombatCharacterSprite* target = c.targetsOurs ? ours : enemy;
    ASSERT_NE(firstTalent(actor), nullptr);

    screen->getQueues().clear();
    ours->getMember()->setHealth(0);
    KVCrewCombatAction fall = KVCrewCombatAction::bare(KVCrewActionFallenFighter);
    fall.target = ours->getMember();
    fall.side = kCrewSideOurs;
    screen->pushAction(KVCrewCombatQueues::Urgent, fall);
    KVCrewCombatAction queued = KVCrewCombatAction::bare(c.type);
    queued.actor = actor->getMember();
    queued.target = target->getMember();
    queued.talent = firstTalent(actor);
    queued.firstId = c.type == KVCrewActionResolveAttack ? 1 : -1;
    queued.slot = c.type == KVCrewActionStartMove ? 1 : 0;
    queued.side = target->getSide();
    screen->pushAction(KVCrewCombatQueues::Main, queued);
    // From here on the test holds no figure: the queue alone names them.
    ours = enemy = actor = target = nullptr;

    ASSERT_TRUE(playToEnd(screen, 120)) << "the lost fight did not reach its result";
    EXPECT_EQ(committed(rowFormat("SELECT combatState FROM GameCombatPending WHERE _id = %d;", pendingId)),
              KVCombatStateDefeat);
    EXPECT_EQ(committed(rowFormat(
                  "SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = %d AND characterPlayerId = -1;",
                  pendingId)),
              0)
        << "the fallen fighter stays out of the fight";
}

// A game closed between the last fall and the defeat's banner goes on at
// the result: the fall's own commit already holds the lost fight.
TEST_F(CrewFightFallTest, TheFallOfOurLastFighterCommitsTheLoss) {
    map->getGameData()->setDefeatMode(0);
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* ours = screen->fighterAt(kCrewSideOurs, 0);
    ASSERT_NE(ours, nullptr);
    ours->getMember()->setHealth(0);
    KVCrewCombatAction fall = KVCrewCombatAction::bare(KVCrewActionFallenFighter);
    fall.target = ours->getMember();
    fall.side = kCrewSideOurs;
    screen->retain();
    screen->resolveFallenFighter(fall);
    EXPECT_FALSE(screen->hasEnded()) << "the banner is still to come";
    EXPECT_EQ(committed(rowFormat("SELECT combatState FROM GameCombatPending WHERE _id = %d;", pendingId)),
              KVCombatStateDefeat);
    EXPECT_EQ(committed(rowFormat("SELECT resTypeId FROM GameCombatPending WHERE _id = %d;", pendingId)), 5);
    screen->release();
}

// A turn's friendly talent that names no talent, or a fighter who is no
// longer there, still hands the turn on: input is off while it waits.
TEST_F(CrewFightFallTest, AFriendlyTalentWithNothingToDoHandsTheTurnOn) {
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* ours = screen->fighterAt(kCrewSideOurs, 0);
    ASSERT_NE(ours, nullptr);
    for (KVCombatCharacterSprite* actor : {ours, static_cast<KVCombatCharacterSprite*>(nullptr)}) {
        screen->getQueues().clear();
        KVCrewCombatAction talent = KVCrewCombatAction::bare(KVCrewActionBeginFriendlyTalent);
        talent.actor = actor != nullptr ? actor->getMember() : nullptr;
        talent.target = ours->getMember();
        screen->dispatchAction(talent);
        KVCrewCombatAction next;
        ASSERT_TRUE(screen->getQueues().popAction(next)) << "nothing waits: the fight stalls";
        EXPECT_EQ(next.type, KVCrewActionTurnEffects);
    }
}

// A member with no health left (wounded to nothing in the ship fight) is not
// put in the line: nobody stands there at HP 0.
TEST_F(CrewFightFallTest, AFighterWithNoHealthLeftDoesNotStandInTheLine) {
    addCrewFight(2, 2, 1);
    changeSave(
        rowFormat("UPDATE Character SET health = 0 WHERE _id = (SELECT gameCharacterId FROM "
                  "GameCombatCharacter WHERE gameCombatPendingId = %d AND characterPlayerId = 1 AND slot = 1);",
                  pendingId));
    KVCombatCharacterSprite* wounded = nullptr;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (committed(rowFormat("SELECT slot FROM GameCombatCharacter WHERE gameCombatPendingId = %d AND "
                                "gameCharacterId = %d AND characterPlayerId = -1;",
                                pendingId, member->getGameCharacterId())) == 1) {
            member->setHealth(0);
        }
    }
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    for (int side : {kCrewSideOurs, kCrewSideEnemy}) {
        EXPECT_EQ(screen->fighterCount(side), 1) << "side " << side;
        for (int slot = 0; slot < 4; ++slot) {
            if ((wounded = screen->fighterAt(side, slot)) != nullptr) {
                EXPECT_GE(wounded->getMember()->getHealth(), 1) << "side " << side << " slot " << slot;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Queued, CrewFightFallTest, ::testing::ValuesIn(kQueuedCases),
                         [](const ::testing::TestParamInfo<QueuedCase>& info) { return std::string(info.param.name); });

}  // namespace
