// The story under way in a new game, in this process over the real region
// map scene and the packaged story: a new captain's opening is read through;
// the game's clock is put at the director's first run; the map, shown
// again after a landing, plays the director's block, whose first run sets
// the story under way and picks the pirate queen from the data's era row;
// the next landing plays the queen's first stage, which sends her fleet out
// (its quadrant rumor, its blocks, era 10) and writes its log line. The
// courts: the herald's vignette, made due as the director's pick makes it,
// opens the prince's court on the next landing; the verdict chosen there
// starts the feud and brings the elder heir to court, guarding him brings
// his sister, and her duel starts the first crew fight of the heirs. The
// crimson pox, once the director picks it, sends a client fleeing it to a
// port contact, whose plea is a mission; the brood's awakening opens its era
// and only its sleep at the headquarters declares it defeated; the fighting
// pits' trial bout waits for its crew; and the Moklumnue contact of a new
// game walks the captain to the matriarch, whose errand is the Prince's
// Favour's first mission. Played on over both galaxies, each road then saved and continued
// on the real binary: the court's verdict; the pox's client carried to his
// refuge, his fare paid and his new home in the log; the pits' trial bout
// and the first festival bout won by keys and taps and the purse paid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/KVMissionMakers.h"
#include "app/KVOpponentMakers.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVCinemaCourtBase.h"
#include "game/story/KVESelectBlockBox.h"
#include "game/zone/KVZone.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/KVStoryIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/CrewFightByKeys.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/run/GameRun.h"
#include "tests/support/run/HomeHandover.h"
#include "tests/support/run/MissionRunApproach.h"
#include "tests/support/run/RoadMaps.h"
#include "tests/support/run/StoryStageRun.h"
#include "ui/base/KVEDialogBox.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// The director's block comes due at this turn of a new game.
constexpr int kDirectorTurn = 1560;

class StoryEraRun : public StoryStageRun {
protected:
    // The heirs' duels open the crew fight's screens.
    StoryEraRun() : StoryStageRun("story-era-", {"sheets/crewcombatbatch.plist"}) {}

    // Lands at the zone and reads through what it plays until a court opens;
    // the court, or null when the landing ended without one.
    KVCinemaCourtBase* landAtCourt(KVRegionMapScene* map, int zoneId) {
        if (landAt(map, zoneId) == nullptr) return nullptr;
        for (int step = 0; step < 120; ++step) {
            advance(0.6f);
            if (auto* court = runningScreen<KVCinemaCourtBase>()) return court;
            if (auto* box = runningScreen<KVEDialogBox>()) {
                box->skipAll(nullptr);
                continue;
            }
            if (runningScreen<KVBlockPlayer>() == nullptr && runningScreen<KVESelectBlockBox>() == nullptr &&
                test_support::stageQuiet()) {
                break;
            }
        }
        return nullptr;
    }

    // The director's pick of the herald's vignette (a block due at any zone)
    // and the prince's court it opens at a landing at the stop; null when
    // none opened.
    KVCinemaCourtBase* openThePrincesCourt(KVRegionMapScene* map, int stop) {
        plantDirectorPick(map, 5260);
        KVCinemaCourtBase* court = landAtCourt(map, stop);
        if (court == nullptr) {
            // The herald's summons makes the court due from this landing on.
            leaveScreen();
            court = landAtCourt(map, stop);
        }
        return court;
    }

    // Taps the court member who offers the block, as the player does.
    void visitMember(KVCinemaCourtBase* court, int blockId) {
        for (engine::CCMenu* menu : {court->getLeftMenu(), court->getRightMenu()}) {
            for (unsigned int i = 0; menu->getChildren() != nullptr && i < menu->getChildren()->count(); ++i) {
                auto* item = static_cast<engine::CCNode*>(menu->getChildren()->objectAtIndex(i));
                if (static_cast<engine::CCInteger*>(item->getUserObject())->getValue() == blockId) {
                    tapNode(item, 1.0f);
                    return;
                }
            }
        }
        ADD_FAILURE() << "nobody at court offers block " << blockId;
    }

    // The director's pick of the crimson pox played at the stop, and the
    // client fleeing it met at a port contact there and heard out; saved.
    void hearThePoxClient(KVRegionMapScene* map, int stop) {
        // The director's era roll is random: its pick of the crimson pox is
        // planted as it plants the block it picks.
        plantDirectorPick(map, 8000);
        bool told = false;
        ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "06-crimson-pox"));
        map->commitGame();
        ASSERT_EQ(flag(23), 3) << "the pox is the era";

        // The pox's client waits at the port contacts of its kind; a new galaxy
        // need not have one at hand, so one is made at the stop as the game
        // makes contacts.
        int client =
            saved("SELECT _id FROM GameContact WHERE contactId IN (18, 51) AND storyContactId = 0 AND mapZoneId = " +
                  std::to_string(stop) + " LIMIT 1;");
        if (client <= 0) {
            KVEMapZoneModel* zone = map->getGameDb()->readMapZone(stop);
            client = map->createContact(18, zone->getFactionId(), stop, "", -1);
            map->commitGame();
        }
        ASSERT_GT(client, 0);
        KVZone* hub = landAt(map, stop);
        ASSERT_NE(hub, nullptr);
        readThroughStory();
        KVZoneContactDetails* details = meetContact(hub, client);
        ASSERT_NE(details, nullptr);
        keepScreenshot("07-pox-client");
        openContactStory(details);
        readThroughStory("08-client-fleeing");
        map->commitGame();
    }

    // A new game's map with its opening read through, and a zone to stop at.
    void openTheStory(KVRegionMapScene*& map, int& stop) {
        map = runRegionMap();
        ASSERT_NE(map, nullptr);
        readThroughStory();
        stop = anyZoneStop(map);
        ASSERT_GT(stop, 0);
    }

    TemporaryHome home{"story-era"};
};

TEST_F(StoryEraRun, TheDirectorsFirstEraSendsThePirateQueenOut) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    ASSERT_EQ(saved("SELECT COUNT(*) FROM GameState WHERE stateType = 26;"), 0) << "the story waits for the director";

    const int stop = anyZoneStop(map);
    map->getGameData()->setTurn(kDirectorTurn);
    map->commitGame();
    bool told = false;
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told));
    map->commitGame();
    EXPECT_EQ(flag(26), 1) << "the director's block set the story under way";
    EXPECT_EQ(
        saved("SELECT COUNT(*) FROM GameBlock WHERE blockId = 15 AND turn > " + std::to_string(kDirectorTurn) + ";"), 1)
        << "the director comes back";
    EXPECT_EQ(flag(2301), 1) << "the era roll picked the pirate queen's first stage";
    ASSERT_EQ(saved("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 2301;"), 1);

    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "01-first-stage"));
    EXPECT_TRUE(told) << "the stage told its lines";
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 2301;"), 0) << "the stage played";
    EXPECT_EQ(flag(23), 10) << "the fleet is out";
    EXPECT_EQ(flag(2306), 1);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM RumorQuadrant WHERE rumorType = 7;"), 1) << "its quadrant is terrorized";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = 2311;"), 1) << "the fleet will go home";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlock WHERE blockId = 2326;"), 1) << "its raid waits in the quadrant";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%queen has chosen a quadrant%';"), 1)
        << "the stage's log line";
    keepScreenshot("02-fleet-out");
}

TEST_F(StoryEraRun, TheCourtOpensAndItsHeirsFightTheirFirstDuel) {
    KVMissionMakers::install();  // as the game installs them at launch
    KVOpponentMakers::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);
    KVCinemaCourtBase* court = openThePrincesCourt(map, stop);
    ASSERT_NE(court, nullptr) << "the herald's summons opened the prince's court";
    EXPECT_EQ(court->getMembers()->count(), 2u) << "the prince and Lady Cadence";
    keepScreenshot("03-prince-court");
    visitMember(court, 5201);
    takeChoice(map, 5111);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameConflict WHERE conflictType = 7;"), 1) << "the verdict starts the feud";
    EXPECT_EQ(flag(5005), 1) << "the elder heir comes to court";
    leaveScreen();

    passTurns(map, 261);
    court = landAtCourt(map, stop);
    ASSERT_NE(court, nullptr) << "the court opens again after the verdict";
    EXPECT_EQ(court->getMembers()->count(), 3u);
    visitMember(court, 5373);
    takeChoice(map, 5334);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameContact WHERE storyContactId = 5003;"), 1) << "the heir is a contact";
    EXPECT_EQ(flag(5006), 1) << "his sister comes to court";
    leaveScreen();

    passTurns(map, 201);
    court = landAtCourt(map, stop);
    ASSERT_NE(court, nullptr) << "the court opens once more";
    keepScreenshot("04-full-court");
    visitMember(court, 5407);
    takeChoice(map, 5457);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending;"), 1) << "the first duel waits to be fought";
    EXPECT_NE(runningScreen<KVCombatCrewSelect>(), nullptr) << "the duel's crew fight opens";
    keepScreenshot("05-first-duel");
}

TEST_F(StoryEraRun, TheCrimsonPoxSendsAClientFleeingItAsAMission) {
    KVMissionMakers::install();  // as the game installs them at launch
    KVOpponentMakers::install();
    KVCinemaCatalog::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);
    ASSERT_NO_FATAL_FAILURE(hearThePoxClient(map, stop));
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE contactId = -4 AND acceptState = 0;"), 1)
        << "the client's flight is a mission, taken on at once";
    EXPECT_GT(saved("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = (SELECT _id FROM GameMission WHERE "
                    "contactId = -4);"),
              0)
        << "with its steps";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%carry him away from the pox%';"), 1);
}

// The director's pick of the brood opens its era with the news of its
// awakening; the address that declares it defeated waits for the brood's
// end, at the headquarters where it goes back to sleep.
TEST_F(StoryEraRun, TheBroodAwakensAndIsDeclaredDefeatedOnlyWhereItSleeps) {
    KVCinemaCatalog::install();
    KVRegionMapScene* map = nullptr;
    int stop = 0;
    ASSERT_NO_FATAL_FAILURE(openTheStory(map, stop));
    const std::string defeatNews = "SELECT COUNT(*) FROM SystemLog WHERE logEntry LIKE '%defeated the roviru brood%';";

    plantDirectorPick(map, 9001);
    // The director's pick sets the brood's flags before its block plays.
    map->getGameDb()->insertGameState(9011, map->getCurrentQuadrant()->getRegionId());
    map->commitGame();
    bool told = false;
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "13-brood-awakens"));
    map->commitGame();
    ASSERT_EQ(flag(23), 4) << "the brood is the era";
    EXPECT_TRUE(readLine("Nobody laughs at them now")) << "the awakening's own lines";
    EXPECT_EQ(saved(defeatNews), 0) << "nobody declares the brood defeated as it wakes";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM SystemLog WHERE logEntry LIKE '%roviru xeno have awoken%';"), 1);

    // The arrival made the stop the headquarters; the brood mission's last
    // report makes the brood's sleep due there.
    map->getGameDb()->insertGameState(9013, stop);
    map->runEraEvent(13026, 0);
    map->commitGame();
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "14-brood-sleeps"));
    map->commitGame();
    EXPECT_EQ(flag(23), 9) << "the brood's era is over";
    EXPECT_EQ(saved(defeatNews), 1) << "the address declared the brood defeated";
}

// The director's pick of the crimson pox opens its era with the news of the
// outbreak; the plaza address that announces the cure, and thanks the
// captains who backed the doctors, waits for the cure to be shared.
TEST_F(StoryEraRun, ThePoxBreaksOutAndItsCureIsAnnouncedOnlyWhenShared) {
    KVCinemaCatalog::install();
    KVRegionMapScene* map = nullptr;
    int stop = 0;
    ASSERT_NO_FATAL_FAILURE(openTheStory(map, stop));
    const std::string thanked = "SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 124;";
    // A captain who has backed the doctors all the way: the address, when it
    // plays, thanks the captains by a score.
    map->getGameDb()->insertGameState(KVStoryIds::kPlagueScoreFlag, 100);
    plantDirectorPick(map, 8000);
    bool told = false;
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "15-pox-breaks-out"));
    map->commitGame();
    ASSERT_EQ(flag(23), 3) << "the pox is the era";
    EXPECT_TRUE(readLine("healers of every order are out of beds")) << "the outbreak's own lines";
    EXPECT_EQ(saved(thanked), 0) << "nobody announces the cure as the pox breaks out";

    plantDirectorPick(map, 8060);
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "16-cure-shared"));
    map->commitGame();
    EXPECT_TRUE(readLine("broadcast the cure's formula")) << "the sharing's own lines";
    EXPECT_EQ(flag(23), 9) << "the pox's era is over";
    EXPECT_EQ(saved(thanked), 1) << "the address announced the cure and thanked the captains";
}

TEST_F(StoryEraRun, ThePitsTrialBoutWaitsForItsCrew) {
    KVMissionMakers::install();
    KVOpponentMakers::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    // The director opens the pits when its roll picks them, and they open
    // in a civil port rich in spice halls.
    plantDirectorPick(map, 2200);
    const int stop = zoneStopFor(map, 2200);
    ASSERT_GT(stop, 0);
    ASSERT_NE(landAt(map, stop), nullptr);
    takeChoice(map, 2221);
    EXPECT_GT(storyContact(2202), 0) << "the pit master is a contact";
    EXPECT_EQ(saved("SELECT mapZoneId FROM GameContact WHERE storyContactId = 2202;"), stop) << "where the pits are";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlockContact WHERE blockId = 2201;"), 1) << "she has an offer waiting";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE winBlockId = 2222;"), 1)
        << "the trial bout (crew fight 19) waits to be fought";
    EXPECT_NE(runningScreen<KVCombatCrewSelect>(), nullptr) << "the bout's crew fight opens";
    keepScreenshot("09-trial-bout");
}

TEST_F(StoryEraRun, ThePrincesFavourAsksForTheHuntersDefeat) {
    KVMissionMakers::install();
    KVOpponentMakers::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int jorun = storyContact(6600);
    ASSERT_GT(jorun, 0) << "the Moklumnue contact of a new game";
    const int zone = saved("SELECT mapZoneId FROM GameContact WHERE _id = " + std::to_string(jorun) + ";");
    // A story contact the captain has not heard of turns visitors away; the
    // captain learns of him as an introduction makes him known.
    knowContact(map, jorun);
    KVZone* hub = landAt(map, zone);
    ASSERT_NE(hub, nullptr);
    readThroughStory();
    keepScreenshot("10-jorun-hub");
    KVZoneContactDetails* details = meetContact(hub, jorun);
    ASSERT_NE(details, nullptr);
    openContactStory(details);
    takeChoice(map, 6603);
    const int matriarch = storyContact(100);
    ASSERT_GT(matriarch, 0) << "Jorun walked us to the matriarch";
    EXPECT_EQ(saved("SELECT mapZoneId FROM GameContact WHERE _id = " + std::to_string(matriarch) + ";"), zone);

    backKey();
    advance(1.0f);
    details = meetContact(hub, matriarch);
    ASSERT_NE(details, nullptr);
    keepScreenshot("11-matriarch");
    openContactStory(details);
    takeChoice(map, 111);
    keepScreenshot("12-errand-taken");
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE contactId = " + std::to_string(matriarch) + ";"), 1)
        << "the hunter's defeat is asked for";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlockContact WHERE blockId = 114;"), 1) << "the matriarch waits";
}

}  // namespace

// ---- The story's roads played on past their openings, over both galaxies,
// each saved, quit and continued from the main menu on the real binary,
// whose save still holds what the road did: a court's verdict; the pox's
// client carried to his refuge; and the pits' trial bout won, the festival
// bout taken on, its xeno beaten in the ring and its purse paid.
namespace {

// The gold the pox client's new home gives on top of his fare.
constexpr int kNewHomeGold = 2000;

// The purse of the pits' first festival bout.
constexpr int kFirstPurse = 65000;

class StoryRoadRun : public StoryEraRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    StoryRoadRun() {
        setShotPrefix(shotPrefix());
        launchMapId = GetParam().mapId;
    }

    static std::string shotPrefix() { return std::string("story-road-") + GetParam().name + "-"; }

    void expectContinued(KVRegionMapScene* map, const std::string& shot, const std::vector<SavedFact>& facts) {
        StoryStageRun::expectContinued(map, home.home(), shot, facts);
    }

    // The screen of this class once it is up; null after a few seconds without it.
    template <class T>
    T* awaitScreen(float seconds = 6.0f) {
        for (float waited = 0; waited < seconds; waited += 0.5f) {
            if (T* screen = runningScreen<T>()) return screen;
            advance(0.5f);
        }
        return runningScreen<T>();
    }

    // Lands at the step's zone and taps the step's tile on the hub, as the
    // player opens a mission's step; whether there was a hub to tap on.
    bool tapMissionStep(KVRegionMapScene* map, int stepId) {
        const int zoneId = saved("SELECT mapZoneId FROM GameMissionStep WHERE _id = " + std::to_string(stepId) + ";");
        KVZone* hub = landAt(map, zoneId);
        if (hub == nullptr) {
            ADD_FAILURE() << "no hub at the step's zone " << zoneId;
            return false;
        }
        readThroughStory();
        engine::CCNode* tile = engine::CCNode::create();
        tile->setUserObject(engine::CCInteger::create(stepId));
        hub->onMissionStepTapped(tile);
        return true;
    }

    // The row of the run's approach of that title; -1 when none.
    static int approachTitled(KVZoneMissionRun* run, const std::string& title) {
        for (unsigned int i = 0; i < run->getCommands()->count(); ++i) {
            if (static_cast<KVEGenericTableItem*>(run->getCommands()->objectAtIndex(i))->getTitle() == title) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // The crew fight of the selection won: its enemies left at the end of
    // their strength (the keys play the first talent that aims, with no
    // tactics), the fight played by keys and taps, and the win's block read
    // through (it plays before the victory shows; its first line kept as
    // <shot>-won); the victory, kept as <shot>-victory, or null.
    KVCombatResolutionVictoryCrew* winTheCrewFight(KVRegionMapScene* map, KVCombatCrewSelect* select,
                                                   const std::string& shot) {
        changeRunningSave(map,
                          rowFormat("UPDATE Character SET health = 1 WHERE _id IN (SELECT gameCharacterId FROM "
                                    "GameCombatCharacter WHERE characterPlayerId = 1 AND gameCombatPendingId = %d);",
                                    select->getPendingCombatId()));
        if (!fightTheCrewFight(select)) {
            ADD_FAILURE() << "the crew fight never ended";
            return nullptr;
        }
        readThroughStory(shot + "-won");
        auto* victory = awaitScreen<KVCombatResolutionVictoryCrew>(10.0f);
        keepScreenshot(shot + "-victory");
        return victory;
    }

    // The crew picked on the crew selection as the player picks it (Fight,
    // an understaffed team filled from the crew) and the crew fight played
    // by keys and taps to its end; whether it ended.
    bool fightTheCrewFight(KVCombatCrewSelect* select) {
        const int pendingId = select->getPendingCombatId();  // the screen goes as the fight opens
        auto* fightMenu = dynamic_cast<engine::CCMenu*>(select->getChildByTag(kCrewSelectFightMenuTag));
        if (fightMenu == nullptr) {
            ADD_FAILURE() << "the crew selection has no Fight button";
            return false;
        }
        tapNode(static_cast<engine::CCNode*>(fightMenu->getChildren()->objectAtIndex(0)), 0.5f);
        if (select->getDialogNode() != nullptr) {
            select->onDialogResult(kCrewSelectUnderstaffedDialog, 1);
        }
        advance(2.5f);
        if (runningCrewFight() == nullptr) {
            ADD_FAILURE() << "the crew fight did not open";
            return false;
        }
        keepScreenshot("bout-" + std::to_string(pendingId));
        CrewFightByKeys player([this](int key) { pressKey(key); },
                               [this](const engine::CCPoint& at) { tap(at.x * kShotScale, at.y * kShotScale); });
        return player.playUntilItEnds([this](float seconds) { advance(seconds); });
    }
};

TEST_P(StoryRoadRun, TheCourtsVerdictOutlivesAContinue) {
    KVMissionMakers::install();
    KVOpponentMakers::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);
    KVCinemaCourtBase* court = openThePrincesCourt(map, stop);
    ASSERT_NE(court, nullptr) << "the herald's summons opened the prince's court";
    ASSERT_EQ(court->getMembers()->count(), 2u) << "the prince and Lady Cadence";
    keepScreenshot("court-01-members");
    visitMember(court, 5201);
    choose(5111);
    readThroughStory("court-02-verdict");
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameConflict WHERE conflictType = 7;"), 1) << "the verdict starts the feud";
    EXPECT_EQ(flag(5005), 1) << "the elder heir comes to court";
    leaveScreen();

    expectContinued(map, "court-03-continued",
                    {{"SELECT COUNT(*) FROM GameConflict WHERE conflictType = 7;", 1, "the feud goes on"},
                     {"SELECT stateStatus FROM GameState WHERE stateType = 5005;", 1, "the heir is still due"}});
}

TEST_P(StoryRoadRun, ThePitsBoutsAreWonAndTheFestivalPurseIsPaid) {
    KVMissionMakers::install();
    KVOpponentMakers::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    map->setCrewCombatFast(true);
    // The pit master looks for a captain in a civil port rich in spice halls.
    const int stop = zoneStopFor(map, 2200);
    ASSERT_GT(stop, 0);
    plantDirectorPick(map, 2200);
    ASSERT_NE(landAt(map, stop), nullptr);
    takeChoice(map, 2221);
    KVCombatCrewSelect* select = awaitScreen<KVCombatCrewSelect>();
    ASSERT_NE(select, nullptr) << "the trial bout opens its crew selection";
    advance(1.0f);
    keepScreenshot("pits-01-crew-select");
    const int moneyBefore = map->getGameData()->getMoney();
    KVCombatResolutionVictoryCrew* victory = winTheCrewFight(map, select, "pits-03");
    ASSERT_NE(victory, nullptr) << "the trial bout is won";
    map->commitGame();
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE winBlockId = 2222 AND combatState = %d;",
                              KVCombatStateVictory)),
              1)
        << "the bout is won in the save";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%asks for you by name%';"), 1)
        << "Marrec took notice";
    EXPECT_EQ(map->getGameData()->getMoney(), moneyBefore) << "the trial bout pays no purse";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlockContact WHERE blockId = 2201;"), 1)
        << "her offer of the festival bouts waits";

    // Depart, back on the map: her offer holds the next bout.
    backKey();
    advance(2.0f);
    readThroughStory();
    EXPECT_EQ(runningScreen<KVCombatResolutionVictoryCrew>(), nullptr) << "the victory is left";
    map->commitGame();
    const int marrec = storyContact(2202);
    ASSERT_GT(marrec, 0);
    KVZone* hub = landAt(map, stop);
    ASSERT_NE(hub, nullptr);
    readThroughStory();
    KVZoneContactDetails* details = meetContact(hub, marrec);
    ASSERT_NE(details, nullptr);
    openContactStory(details);
    keepScreenshot("pits-05-offer");
    choose(2205);
    readThroughStory();
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE contactId = " + std::to_string(marrec) + ";"), 1)
        << "the festival bout is taken on";
    director->popToRootScene();
    advance(1.5f);

    // The festival bout: the arena step opened where it waits, its block
    // read through, its approach taken, and the xeno beaten in the ring.
    const std::string festival =
        std::to_string(saved("SELECT _id FROM GameMission WHERE contactId = " + std::to_string(marrec) + ";"));
    const int arenaStep = saved("SELECT _id FROM GameMissionStep WHERE missionId = " + festival +
                                " AND mapZoneId > 0 ORDER BY missionSegmentId, _id LIMIT 1;");
    ASSERT_GT(arenaStep, 0);
    ASSERT_TRUE(tapMissionStep(map, arenaStep));
    readThroughStory("pits-07-xeno");
    auto* arena = awaitScreen<KVZoneMissionRun>();
    ASSERT_NE(arena, nullptr) << "the arena's approaches follow the xeno's block";
    advance(1.0f);
    keepScreenshot("pits-08-arena");
    ASSERT_GE(approachTitled(arena, "Sheer Bravado"), 0);
    arena->chooseCommand(approachTitled(arena, "Sheer Bravado"));
    advance(3.0f);
    keepScreenshot("pits-09-bravado");
    arena->continueTapped(nullptr);
    readThroughStory("pits-10-festival");
    // The xeno's bout, set up by its block, is fought as the map opens it.
    director->popToRootScene();
    advance(1.5f);
    KVCombatCrewSelect* xenoBout = awaitScreen<KVCombatCrewSelect>(8.0f);
    keepScreenshot("pits-11-xeno-bout");
    ASSERT_NE(xenoBout, nullptr) << "the xeno's bout waits for its crew";
    ASSERT_NE(winTheCrewFight(map, xenoBout, "pits-12"), nullptr) << "the xeno is beaten";
    backKey();
    advance(2.0f);
    readThroughStory();
    // The arena's skill save is a seeded roll of the whole game so far: where
    // it fails, security breaks up the festival and the mission ends there,
    // before the purse this road is written for. Each galaxy's seed holds it.
    ASSERT_GT(saved("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = " + festival + ";"), 0)
        << "the arena's skill save failed on this galaxy: the road must be routed again";
    EXPECT_GT(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%first festival bout%';"), 0);

    // Back at Marrec's with the news: the purse paid, the next festival offered.
    const int homeStep = saved("SELECT _id FROM GameMissionStep WHERE missionId = " + festival +
                               " AND mapZoneId > 0 ORDER BY missionSegmentId, _id LIMIT 1;");
    ASSERT_GT(homeStep, 0) << "the way back to Marrec";
    map->commitGame();
    const int beforePurse = saved("SELECT money FROM GameData;");
    ASSERT_TRUE(tapMissionStep(map, homeStep));
    auto* news = awaitScreen<KVZoneMissionRun>();
    ASSERT_NE(news, nullptr);
    advance(1.0f);
    keepScreenshot("pits-13-news");
    const int way = firstOfferedApproach(news);
    ASSERT_GE(way, 0);
    news->chooseCommand(way);
    advance(2.0f);
    keepScreenshot("pits-14-purse");
    const int purse = news->getOutcome().paymentTotal;
    news->continueTapped(nullptr);
    readThroughStory("pits-15-paid-in-full");
    director->popToRootScene();
    advance(1.5f);
    map->commitGame();
    EXPECT_EQ(purse, kFirstPurse) << "the first festival's purse";
    EXPECT_EQ(saved("SELECT money FROM GameData;"), beforePurse + purse) << "the purse in the money";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE _id = " + festival + ";"), 0) << "the bout is done";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlockContact WHERE blockId = 2206;"), 1) << "the next festival offered";

    expectContinued(
        map, "pits-16-continued",
        {{"SELECT COUNT(*) FROM GameCombatPending WHERE combatState = 0;", 0, "no won bout is fought again"},
         {"SELECT COUNT(*) FROM GameMission WHERE _id = " + festival + ";", 0, "the festival bout stays done"},
         {"SELECT money FROM GameData;", beforePurse + purse, "with its purse"},
         {"SELECT COUNT(*) FROM GameBlockContact WHERE blockId = 2206;", 1, "the next festival still offered"}});
}

TEST_P(StoryRoadRun, ThePoxClientIsCarriedToHisNewHome) {
    KVMissionMakers::install();
    KVOpponentMakers::install();
    KVCinemaCatalog::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);
    ASSERT_NO_FATAL_FAILURE(hearThePoxClient(map, stop));
    director->popToRootScene();
    advance(1.5f);
    const std::string mission = std::to_string(saved("SELECT _id FROM GameMission WHERE contactId = -4;"));
    const int stepId = saved("SELECT _id FROM GameMissionStep WHERE missionId = " + mission +
                             " AND mapZoneId > 0 ORDER BY missionSegmentId, _id LIMIT 1;");
    ASSERT_GT(stepId, 0) << "the flight's step waits at the refuge";
    map->commitGame();
    const int moneyBefore = saved("SELECT money FROM GameData;");

    // The ship lands at the refuge, the hub's mission tile opens the step,
    // and the client is dropped off by its first approach.
    ASSERT_TRUE(tapMissionStep(map, stepId));
    auto* run = awaitScreen<KVZoneMissionRun>();
    ASSERT_NE(run, nullptr) << "the mission run opens at the refuge";
    advance(1.0f);
    keepScreenshot("pox-01-drop-off");
    // An approach that ends in a fight closes the screen: keep it to read.
    run->retain();
    struct Release {
        engine::CCObject* kept;
        ~Release() { kept->release(); }
    } release{run};
    const int row = firstOfferedApproach(run);
    ASSERT_GE(row, 0) << "the step offers an approach";
    run->chooseCommand(row);
    advance(2.0f);
    keepScreenshot("pox-02-result");
    ASSERT_FALSE(run->isCombatLaunched());
    EXPECT_FALSE(run->getOutcome().missionFailed);
    const int paid = run->getOutcome().paymentTotal;
    run->continueTapped(nullptr);
    readThroughStory("pox-03-new-home");
    map->commitGame();
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE _id = " + mission + ";"), 0) << "the flight is done";
    EXPECT_GT(paid, 0) << "the client pays";
    // His new home's block adds its own gold to the fare.
    const int earned = paid + kNewHomeGold;
    EXPECT_EQ(saved("SELECT money FROM GameData;"), moneyBefore + earned) << "his fare in the money";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%started again far from the pox%';"), 1)
        << "the arc's next block, his new home, played";
    director->popToRootScene();
    advance(1.5f);

    expectContinued(map, "pox-04-continued",
                    {{"SELECT COUNT(*) FROM GameMission WHERE _id = " + mission + ";", 0, "the flight stays done"},
                     {"SELECT money FROM GameData;", moneyBefore + earned, "with his fare"},
                     {"SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%started again far from the pox%';", 1,
                      "and his new home in the log"}});
}

INSTANTIATE_TEST_SUITE_P(Galaxies, StoryRoadRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
