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
// port contact, whose plea is a mission; the fighting pits' trial bout
// waits for its crew; and the Moklumnue contact of a new game walks the
// captain to the matriarch, whose errand is the Prince's Favour's first
// mission.
#include <gtest/gtest.h>

#include <string>

#include "app/KVMissionMakers.h"
#include "app/KVOpponentMakers.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCMenu.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVCinemaCourtBase.h"
#include "game/story/KVESelectBlockBox.h"
#include "game/zone/KVZone.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/StoryStageRun.h"
#include "ui/base/KVEDialogBox.h"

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
    // The director's pick of the herald's vignette: a block due at any zone.
    plantDirectorPick(map, 5260);

    KVCinemaCourtBase* court = landAtCourt(map, stop);
    if (court == nullptr) {
        // The herald's summons makes the court due from this landing on.
        leaveScreen();
        court = landAtCourt(map, stop);
    }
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
    takeChoice(map, 5413);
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
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE contactId = -4 AND acceptState = 0;"), 1)
        << "the client's flight is a mission, taken on at once";
    EXPECT_GT(saved("SELECT COUNT(*) FROM GameMissionStep WHERE missionId = (SELECT _id FROM GameMission WHERE "
                    "contactId = -4);"),
              0)
        << "with its steps";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%carry him away from the pox%';"), 1);
}

TEST_F(StoryEraRun, ThePitsTrialBoutWaitsForItsCrew) {
    KVMissionMakers::install();
    KVOpponentMakers::install();
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);
    // The director opens the pits when its roll picks them.
    plantDirectorPick(map, 2200);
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
