// Crew fights on a launched captain's game, opened by the combat router
// through the screen registry: a seeded fight played by the computer on
// both sides to its end, with every fall settled once in the save; the same
// seed giving the same fight; a captain killed in a crew fight ending the
// game with the captain's rows kept; and the back key's way to the combat
// system menu.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCString.h"
#include "game/combat/KVCombatSystemMenu.h"
#include "game/map/KVScreens.h"
#include "engine/CCParticleSystemQuad.h"
#include "engine/CCSprite.h"
#include "game/story/KVBlockPlayer.h"
#include "ui/widgets/KWGTextWriterWidget.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/AdvanceUntil.h"

namespace {

// What a finished fight left in the save.
struct FightOutcome {
    int state = -99;               // the pending row's combatState
    int raidersLeft = -99;         // enemy GameCharacter rows left
    int enemyKills = -99;          // GameScore 35
    int ourLosses = -99;           // GameScore 5
    int ourDeathLogs = -99;        // captain's log lines of our dead
    int ourCrewLeft = -99;         // our ship's members
    int fightersLeft = -99;        // GameCombatCharacter rows of the fight
    std::vector<std::string> log;  // the crew combat log at the end
};

class CrewFightTest : public CrewFightStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr)); }

    int shipId() { return committed("SELECT _id FROM GameShip WHERE shipPlayerId = -1 LIMIT 1;"); }

    // The computer plays both sides of a seeded 2-against-2 fight.
    FightOutcome playSeededFight(int seed) {
        FightOutcome outcome;
        const int crewBefore =
            committed(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = %d;", shipId()));
        addCrewFight(2, 2, 1);
        setRandomSeed(seed);
        std::srand(static_cast<unsigned>(seed));  // the engine's own picks among fighters
        map->setCrewCombatFast(true);
        KVCombatCrew* screen = openCrewFight();
        EXPECT_NE(screen, nullptr);
        if (screen == nullptr) {
            return outcome;
        }
        screen->toggleAutoCombat(nullptr);
        EXPECT_TRUE(playToEnd(screen, 1200)) << "the fight did not end";
        outcome.state = committed(rowFormat("SELECT combatState FROM GameCombatPending WHERE _id = %d;", pendingId));
        outcome.raidersLeft = saved("SELECT COUNT(*) FROM GameCharacter WHERE displayName LIKE 'Raider %';");
        outcome.enemyKills = saved("SELECT IFNULL(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 35;");
        outcome.ourLosses = saved("SELECT IFNULL(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 5;");
        outcome.ourDeathLogs =
            saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%has died during a combat.';");
        outcome.ourCrewLeft = saved(rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE gameShipId = %d;", shipId()));
        outcome.fightersLeft =
            saved(rowFormat("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCombatPendingId = %d;", pendingId));
        engine::CCArray* lines = map->getCrewCombatLog();
        for (unsigned int i = 0; lines != nullptr && i < lines->count(); ++i) {
            outcome.log.push_back(static_cast<engine::CCString*>(lines->objectAtIndex(i))->getCString());
        }
        EXPECT_EQ(crewBefore - outcome.ourCrewLeft, outcome.ourLosses) << "each of our dead leaves the crew once";
        return outcome;
    }
};

TEST_F(CrewFightTest, ASeededFightPlaysToItsEndAndSettlesEachFallOnce) {
    const FightOutcome outcome = playSeededFight(7);
    ASSERT_TRUE(outcome.state == 1 || outcome.state == 2) << "state " << outcome.state;
    // Every fallen raider is gone from the save and counted once.
    EXPECT_EQ(2 - outcome.raidersLeft, outcome.enemyKills);
    EXPECT_EQ(outcome.ourDeathLogs, outcome.ourLosses);
    if (outcome.state == 2) {
        EXPECT_EQ(outcome.raidersLeft, 0);
        EXPECT_EQ(outcome.enemyKills, 2);
    } else {
        EXPECT_EQ(committed(rowFormat("SELECT resTypeId FROM GameCombatPending WHERE _id = %d;", pendingId)), 5);
    }
    // The fight's log tells the turns and who acted first.
    bool turnLine = false;
    for (const std::string& line : outcome.log) {
        turnLine = turnLine || line.rfind("** Starting Turn ", 0) == 0;
    }
    EXPECT_TRUE(turnLine || outcome.log.size() > 10) << ::testing::PrintToString(outcome.log);
}

TEST_F(CrewFightTest, TheSameSeedGivesTheSameFight) {
    const FightOutcome first = playSeededFight(11);
    // A fresh captain's game, the same fight, the same seed.
    TearDown();
    ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr));
    const FightOutcome second = playSeededFight(11);
    EXPECT_EQ(first.state, second.state);
    EXPECT_EQ(first.enemyKills, second.enemyKills);
    EXPECT_EQ(first.ourLosses, second.ourLosses);
    EXPECT_EQ(first.log, second.log);
    EXPECT_FALSE(first.log.empty());
}

TEST_F(CrewFightTest, ACaptainKilledInACrewFightEndsTheGameAndKeepsTheCaptainsRows) {
    // The captain rolls for its life and cannot pass.
    map->getGameData()->setDefeatMode(2);
    map->getGameData()->setBaseDeathChance(-1000);
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* captain = screen->fighterAt(-1, 0);
    ASSERT_NE(captain, nullptr);
    ASSERT_EQ(captain->getMember()->getCrewTypeId(), 1);
    const int captainId = captain->getMember()->getGameCharacterId();
    captain->getMember()->setHealth(0);
    KVCrewCombatAction fall = KVCrewCombatAction::bare(KVCrewActionFallenFighter);
    fall.target = captain->getMember();
    fall.side = -1;
    screen->retain();
    screen->resolveFallenFighter(fall);
    // A second fall of the same figure settles nothing more.
    screen->resolveFallenFighter(fall);
    EXPECT_EQ(map->getCoreData()->getStatus(), 1) << "the game is over";
    EXPECT_EQ(committed(rowFormat("SELECT status FROM Character WHERE _id = %d;", captainId)), 5);
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM Character WHERE _id = %d;", captainId)), 1);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry = 'Killed in crew combat.';"), 1);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%has died during a combat.';"), 1);
    EXPECT_EQ(saved("SELECT IFNULL(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 5;"), 1);
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM GameCombatCharacter WHERE gameCharacterId = %d;", captainId)), 0);
    EXPECT_EQ(screen->fighterAt(-1, 0), nullptr);
    screen->release();
}

TEST_F(CrewFightTest, ACaptainSparedByTheDefeatModeSurvivesWithoutARoll) {
    map->getGameData()->setDefeatMode(0);
    addCrewFight(1, 1, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVCombatCharacterSprite* captain = screen->fighterAt(-1, 0);
    ASSERT_NE(captain, nullptr);
    const int captainId = captain->getMember()->getGameCharacterId();
    captain->getMember()->setHealth(0);
    KVCrewCombatAction fall = KVCrewCombatAction::bare(KVCrewActionFallenFighter);
    fall.target = captain->getMember();
    fall.side = -1;
    screen->retain();
    screen->resolveFallenFighter(fall);
    EXPECT_EQ(map->getCoreData()->getStatus() == 1, false);
    EXPECT_GE(committed(rowFormat("SELECT health FROM Character WHERE _id = %d;", captainId)), 6);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%was defeated during a combat but "
                    "survived.';"),
              1);
    bool line = false;
    for (unsigned int i = 0; i < map->getCrewCombatLog()->count(); ++i) {
        const std::string text =
            static_cast<engine::CCString*>(map->getCrewCombatLog()->objectAtIndex(i))->getCString();
        line = line || text.find("was defeated in combat but survived to fight another day.") != std::string::npos;
    }
    EXPECT_TRUE(line);
    screen->release();
}

engine::CCNode* makeMenuStub(const KVScreenArgs&) {
    engine::CCLayer* menu = engine::CCLayer::create();
    menu->setTag(4242);
    return menu;
}

TEST_F(CrewFightTest, EscapeOpensTheCombatSystemMenu) {
    addCrewFight(2, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVScreens::install(KVScreenId::CombatSystemMenu, makeMenuStub, KVScreens::Show::ReplaceWithFade);
    screen->setBusy(false);
    screen->keyBackClicked();
    ASSERT_TRUE(test_support::advanceUntil(
        *this, [this, screen] { return topScreen() != screen && test_support::sceneChangeOver(); }, 5.0f,
        "the fight's screen to be replaced"));
    engine::CCNode* top = topScreen();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getTag(), 4242) << "the combat system menu is in the fight's place";
    KVScreens::uninstall(KVScreenId::CombatSystemMenu);
}

TEST_F(CrewFightTest, TheBackKeyWaitsWhileTheScreenIsBusy) {
    addCrewFight(2, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    KVScreens::install(KVScreenId::CombatSystemMenu, makeMenuStub, KVScreens::Show::ReplaceWithFade);
    screen->setBusy(true);
    screen->keyBackClicked();
    advance(1.0f);
    EXPECT_EQ(topScreen(), screen);
    KVScreens::uninstall(KVScreenId::CombatSystemMenu);
}

// Auto-Combat's key released while the fight is busy (its opening hold of
// three seconds, as when it comes back from its menu) is answered once the
// fight is ready, whenever within the hold it came.
class CrewFightKeyWhileBusy : public CrewFightTest, public ::testing::WithParamInterface<float> {};

TEST_P(CrewFightKeyWhileBusy, AutoCombatPressedWhileBusyIsKept) {
    addCrewFight(2, 2, 1);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    advance(GetParam());
    ASSERT_TRUE(screen->isBusy());
    ASSERT_FALSE(screen->isAutoCombat());
    pressKey('B');
    advance(3.5f);
    EXPECT_TRUE(screen->isAutoCombat()) << "the key came " << GetParam() << " s into the hold";
}

INSTANTIATE_TEST_SUITE_P(Moments, CrewFightKeyWhileBusy, ::testing::Values(0.0f, 1.0f, 2.0f));

// The pending row's pre-combat block plays on the first turn: an "Event"
// block takes effect at once and the fight goes on; another kind plays in
// the block player over the fight; a block that does not exist does nothing.
TEST_F(CrewFightTest, TheOpeningBlockPlaysOnTheFirstTurn) {
    struct Case {
        int blockId;
        bool playerOnTop;
        int stateSet;  // the game state the block sets: 1 set, 0 not
    };
    // 3181 is an "Event" block without lines that sets game state 3149.
    const Case cases[] = {{3181, false, 1}, {1, true, 0}, {987654, false, 0}};
    map->blocksMayPlay = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blockId);
        changeSave("DELETE FROM GameState WHERE stateType = 3149;");
        addCrewFight(2, 2, 1);
        changeSave(rowFormat("UPDATE GameCombatPending SET preBlockId = %d, combatTurn = 1 WHERE _id = %d;", c.blockId,
                             pendingId));
        map->setCrewCombatFast(true);
        KVCombatCrew* screen = openCrewFight();
        ASSERT_NE(screen, nullptr);
        // The block waits its turn in the queue behind the first turn's start.
        bool player = false;
        for (int step = 0; step < 20 && !player; ++step) {
            advance(0.5f);
            player = dynamic_cast<KVBlockPlayer*>(topScreen()) != nullptr;
        }
        EXPECT_EQ(player, c.playerOnTop);
        if (!c.playerOnTop) {
            EXPECT_EQ(topScreen(), screen) << "the fight goes on";
        }
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 3149;"), c.stateSet);
        engine::CCDirector::sharedDirector()->popToRootScene();
        EXPECT_TRUE(test_support::advanceUntil(*this, test_support::sceneChangeOver, 5.0f, "the pop to the root"));
        changeSave("DELETE FROM GameCombatPending; DELETE FROM GameCombatCharacter;");
    }
}

// The end banner: the title typed out, two streaks crossing and two
// particle bursts from the edges, when a fight played by the computer ends.
TEST_F(CrewFightTest, TheEndBannerTypesItsTitleWithStreaksAndBursts) {
    addCrewFight(2, 2, 1);
    setRandomSeed(7);
    std::srand(7u);
    map->setCrewCombatFast(true);
    KVCombatCrew* screen = openCrewFight();
    ASSERT_NE(screen, nullptr);
    screen->retain();
    screen->toggleAutoCombat(nullptr);
    std::string typed;
    int streaks = 0;
    int bursts = 0;
    // The checks read the screen's children: no frame of the fight is
    // painted whole.
    for (int step = 0; step < 12000 && typed.empty(); ++step) {
        advanceUnseen(0.1f);
        engine::CCArray* children = screen->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
            if (auto* writer = dynamic_cast<KWGTextWriterWidget*>(child)) typed = writer->getText();
            streaks += child->getZOrder() == 98 && dynamic_cast<engine::CCSprite*>(child) != nullptr;
            bursts += dynamic_cast<engine::CCParticleSystemQuad*>(child) != nullptr;
        }
        if (typed.empty()) {
            streaks = 0;
            bursts = 0;
        }
    }
    screen->release();
    EXPECT_TRUE(typed == "Victory!" || typed == "Defeated!") << typed;
    EXPECT_EQ(streaks, 2);
    EXPECT_EQ(bursts, 2);
}

}  // namespace
