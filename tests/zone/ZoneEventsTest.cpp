// The zone hub's events with the shared generator seeded: pending combat
// before the story blocks, the blocks due here (applied at once, one player
// per pass, never replayed once played, kept due while the game cannot play
// them), where a block may play; the
// contact tiles under Civil Unrest (the Tactics draw, the rioters' attack);
// the mission-step tiles; and overdue missions, which all cost their
// penalty however many ran out together.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ZoneHubStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCInteger.h"
#include "game/map/KVMapShipSprite.h"
#include "game/story/KVStoryActOffers.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/map/ShipCrewSize.h"

namespace {

// Story blocks that leave their own rows alone: three that pay and one
// that needs the block player; and three whose fight or mission the game
// cannot play yet.
const char* const kZoneEventBlocks =
    "INSERT INTO Block2 (_id, blockName, eventType, eventId, postGold) VALUES"
    " (900, 'Dock Tip', 'Event', 0, 10), (901, 'Harbour Gift', 'Event', 0, 20),"
    " (902, 'Dock Talk', 'DialogEvent', 0, 0), (903, 'Late Gift', 'Event', 0, 40),"
    " (905, 'Fleet Ambush', 'ShipCombatEvent', 1, 5), (906, 'Brood Raid', 'CrewCombatEvent', 29, 5),"
    " (907, 'Courier Run', 'MissionEvent', 3, 5);";

// Runs every test on a newly launched game whose hub is open in the town zone. A test writes rows
// straight into the save, drives one hub pass with runZoneEvents, a tap or a dialog result, then
// compares money, committed rows and the hub's own records of what it opened (combatRouters,
// blockPlayers, contactVisits, missionRuns, expeditions). Those records add up over a test, so
// loops reset the ones they check.
class ZoneEventsTest : public ZoneHubStage {
public:
    void SetUp() override {
        ZoneHubStage::SetUp();
        // A fatal assertion inside a helper only leaves that helper. The wrapper makes SetUp stop
        // too, so the lines below never run on a game that failed to open.
        ASSERT_NO_FATAL_FAILURE(openGame(1920, 1080, nullptr, kZoneEventBlocks));
        zoneId = townZoneId();
        ASSERT_GT(zoneId, 0);
        hub = openHub(zoneId);
        ASSERT_NE(hub, nullptr);
        settleZone();
        // Cleared last, once the hub is open and settled, so that rows written by those steps
        // cannot play in a test or upset its exact row counts.
        changeSave("DELETE FROM GameBlockZone; DELETE FROM GameCombatPending;");
    }
    int money() { return map->getGameData()->getMoney(); }
    int turn() { return map->getGameData()->getTurn(); }
    std::string zone() { return std::to_string(zoneId); }
    // A tile's sender carrying an id.
    static engine::CCNode* tileFor(int id) {
        engine::CCNode* tile = engine::CCNode::create();
        tile->setUserObject(engine::CCInteger::create(id));
        return tile;
    }
    // A seed whose first draw below 100 is draw.
    static int seedDrawing(int draw) {
        // Tries seeds upward from 1 and returns the first that fits; about one seed in a hundred
        // does, so the bound is generous. The matching draw has already been taken when this
        // returns, so the caller must set the seed again to meet it. The -1 for no match is why
        // callers assert a positive seed.
        for (int seed = 1; seed < 1000000; ++seed) {
            setRandomSeed(seed);
            if (randomBelow(100) == draw) return seed;
        }
        return -1;
    }
};

}  // namespace

// A fight and a block worth 20 are due together. The first pass hands over the fight and stops,
// leaving money unchanged; with the fight's row gone, the second pass reaches the block.
TEST_F(ZoneEventsTest, APendingCombatComesBeforeTheBlocks) {
    changeSave(
        "INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (2, 1);"
        "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (" +
        zone() + ", 901, 1);");
    const int before = money();
    hub->runZoneEvents();
    EXPECT_EQ(hub->combatRouters, 1);
    EXPECT_EQ(money(), before) << "no block plays in that pass";
    changeSave("DELETE FROM GameCombatPending;");
    hub->runZoneEvents();
    EXPECT_EQ(money(), before + 20);
}

// The fight's row stays in the save throughout, so the hub has to remember which fight it has
// handed over. If it went by the row alone, each return from the router would open the router
// again and block 901 would never pay its 20.
TEST_F(ZoneEventsTest, AFightTheRouterLeftWaitingIsNotHandedOverAgain) {
    changeSave(
        "INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (2, 1);"
        "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (" +
        zone() + ", 901, 1);");
    const int before = money();
    hub->runZoneEvents();
    ASSERT_EQ(hub->combatRouters, 1);
    // The router came back with the fight unserved: the hub is played again.
    hub->runZoneEvents();
    EXPECT_EQ(hub->combatRouters, 1);
    // The pass that steps over the waiting fight must also leave touches on, or the player would
    // be back on a hub that answers nothing.
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(money(), before + 20);
    // The first fight is still pending, so there are now two rows. The hub must recognise the new
    // one rather than stop looking once some fight has been handed over.
    changeSave("INSERT INTO GameCombatPending (combatType, combatTurn) VALUES (1, 1);");
    hub->runZoneEvents();
    EXPECT_EQ(hub->combatRouters, 2) << "a newer fight is handed over";
}

TEST_F(ZoneEventsTest, DueBlocksPlayOnceWithOnePlayerAPass) {
    // Turns 1 to 4 put the dialogue third. The first pass pays 10 + 20 = 30, opens the player for
    // 902 and stops; the second pays the 40 of 903, which makes 70. A replay of 900 or 901 would
    // push the total past that.
    changeSave("INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (" + zone() + ", 900, 1), (" + zone() +
               ", 901, 2), (" + zone() + ", 902, 3), (" + zone() + ", 903, 4);");
    const int before = money();
    hub->runZoneEvents();
    EXPECT_EQ(money(), before + 30) << "both events before the dialogue apply";
    EXPECT_EQ(hub->blockPlayers, std::vector<int>({902}));
    EXPECT_FALSE(hub->isContactsBuilt());

    // The player's scene is popped and the hub's next pass runs.
    hub->runZoneEvents();
    EXPECT_EQ(money(), before + 70) << "the waiting block plays; the played ones do not play again";
    EXPECT_EQ(hub->blockPlayers, std::vector<int>({902}));
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockZone;"), 0);
    // With nothing left due, a pass runs through to the arrival remark and pays nothing more.
    hub->runZoneEvents();
    EXPECT_EQ(money(), before + 70);
    EXPECT_TRUE(hub->isArrivalRemarkMade());
}

// Each of the three blocks would pay 5 if its effects were applied, and 903 behind it pays 40. A
// gain of exactly 40 over two passes therefore shows that 903 played once and that the 5 was held
// back.
TEST_F(ZoneEventsTest, ABlockTheGameCannotPlayYetStaysDueAndBlocksNothing) {
    for (int blockId : {905, 906, 907}) {
        changeSave("DELETE FROM GameBlockZone; INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (" + zone() +
                   ", " + std::to_string(blockId) + ", 1), (" + zone() + ", 903, 2);");
        hub->blockPlayers.clear();
        const int before = money();
        hub->runZoneEvents();
        hub->runZoneEvents();
        EXPECT_TRUE(hub->blockPlayers.empty()) << blockId << ": no player opens only to pass it over";
        EXPECT_EQ(money(), before + 40) << blockId << ": the blocks after it still play, its effects wait";
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = " + std::to_string(blockId)), 1)
            << blockId << ": still due";
    }
}

// The same block is scheduled for this zone, the next zone id, a planet and a region. Only this
// zone's row may go, so the delete has to match the zone as well as the block. Block 901 covers
// the kind applied at once and 902 the kind that opens the player.
TEST_F(ZoneEventsTest, APlayedBlockLeavesItsOtherSchedulesAlone) {
    for (int blockId : {901, 902}) {
        const std::string block = std::to_string(blockId);
        changeSave(
            "DELETE FROM GameBlockZone; DELETE FROM GameBlockPlanet; DELETE FROM GameBlock;"
            "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (" +
            zone() + ", " + block + ", 1), (" + std::to_string(zoneId + 1) + ", " + block +
            ", 1);"
            "INSERT INTO GameBlockPlanet (mapPlanetId, blockId, turn) VALUES (7, " +
            block + ", 1); INSERT INTO GameBlock (regionId, blockId, turn) VALUES (2, " + block + ", 1);");
        hub->runZoneEvents();
        hub->runZoneEvents();
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockZone WHERE mapZoneId = " + zone()), 0) << block;
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockZone"), 1) << block << ": another zone's schedule stays";
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlockPlanet"), 1) << block;
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameBlock"), 1) << block;
    }
}

// A positive mapZoneId names one zone. -1 means any zone except a wilderness, and another negative
// number means any zone except the one with that id. A turn of -1 is due at once; a turn still
// ahead keeps the block waiting. Block 901 pays 20, so the money tells whether it played.
TEST_F(ZoneEventsTest, ABlockPlaysOnlyWhereAndWhenItsRowSays) {
    struct PlaceCase {
        const char* name;
        std::function<int(ZoneEventsTest&)> place;
        std::function<int(ZoneEventsTest&)> due;
        int zoneType;
        bool plays;
    };
    // Only a marker for leaving the zone's own type in place; the 1 is never written to the zone.
    // The one type the cases do set is 9, the wilderness.
    const int town = 1;
    const std::vector<PlaceCase> cases = {
        {"any zone", [](ZoneEventsTest&) { return -1; }, [](ZoneEventsTest&) { return 1; }, town, true},
        {"any zone but a wilderness", [](ZoneEventsTest&) { return -1; }, [](ZoneEventsTest&) { return 1; }, 9, false},
        {"any zone but this one", [](ZoneEventsTest& t) { return -t.zoneId; }, [](ZoneEventsTest&) { return 1; }, town,
         false},
        {"any zone but another", [](ZoneEventsTest& t) { return -(t.zoneId + 1); }, [](ZoneEventsTest&) { return 1; },
         town, true},
        {"at once", [](ZoneEventsTest& t) { return t.zoneId; }, [](ZoneEventsTest&) { return -1; }, town, true},
        {"not before its turn", [](ZoneEventsTest& t) { return t.zoneId; },
         [](ZoneEventsTest& t) { return t.turn() + 5; }, town, false},
    };
    const int zoneType = hub->getZone()->getZoneType();
    for (const PlaceCase& c : cases) {
        changeSave("DELETE FROM GameBlockZone; INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (" +
                   std::to_string(c.place(*this)) + ", 901, " + std::to_string(c.due(*this)) + ");");
        hub->getZone()->setZoneType(c.zoneType == town ? zoneType : c.zoneType);
        const int before = money();
        hub->runZoneEvents();
        EXPECT_EQ(money(), before + (c.plays ? 20 : 0)) << c.name;
    }
    hub->getZone()->setZoneType(zoneType);
}

// Rumor 7 is the unrest. Rep -10 is the highest that is refused and -9 the lowest that gets the
// dialog, so the pair pins the limit. A pending contact of -1 means none is waiting for an answer.
TEST_F(ZoneEventsTest, CivilUnrestAsksFirstAndRefusesLowRep) {
    setZoneRumor(7);
    hub->getFactionRank()->setRep(-10);
    hub->onContactTapped(tileFor(77));
    EXPECT_EQ(hub->notice(), std::string("Local security refuses to approve our Contact meeting due to low Rep and "
                                         "ongoing riots (-10 ") +
                                 factionShortName(hub->getZone()->getFactionId()) + " Rep).");
    EXPECT_EQ(hub->getPendingUnrestContact(), -1);
    EXPECT_TRUE(hub->contactVisits.empty());

    hub->getFactionRank()->setRep(-9);
    hub->onContactTapped(tileFor(77));
    EXPECT_EQ(hub->getPendingUnrestContact(), 77) << "the dialog asks first";
    EXPECT_EQ(hub->getDialogId(), 11);
    // Result 2 declines: the waiting contact is dropped without a visit. Result 1, used in the
    // next test, goes ahead.
    hub->onDialogResult(11, 2);
    EXPECT_EQ(hub->getPendingUnrestContact(), -1);
    EXPECT_TRUE(hub->contactVisits.empty());

    setZoneRumor(0);
    hub->getFactionRank()->setRep(-50);
    hub->onContactTapped(tileFor(78));
    EXPECT_EQ(hub->contactVisits, std::vector<int>({78})) << "without unrest the contact opens whatever the Rep";
}

TEST_F(ZoneEventsTest, TacticsDecideBetweenTheContactAndTheRioters) {
    struct DrawCase {
        int tactics;
        int draw;
        bool visits;
    };
    // The cases fit a limit of 50 plus Tactics, held at 80, with draws below it reaching the
    // contact. Tactics 0 passes on 49 and fails on 50; Tactics 30 passes on 79. Tactics 45 would
    // give 95, yet a draw of 80 still fails, which shows the cap.
    const std::vector<DrawCase> cases = {{0, 49, true}, {0, 50, false}, {30, 79, true}, {45, 80, false}};
    // Holds the zone's faction id, which is the key of CharacterRank and of the rioters' rows
    // below.
    const int rankId = hub->getZone()->getFactionId();
    for (const DrawCase& c : cases) {
        setZoneRumor(7);
        hub->getFactionRank()->setRep(20);
        map->getShipSprite()->getShipJobSkills()->setSkTactics(c.tactics);
        hub->contactVisits.clear();
        hub->combatRouters = 0;
        hub->onContactTapped(tileFor(77));
        ASSERT_EQ(hub->getPendingUnrestContact(), 77);
        const int seed = seedDrawing(c.draw);
        ASSERT_GT(seed, 0);
        // Rehearses the hub's draws: the first decides the meeting, the next sets the Rep loss.
        // Seeding again afterwards makes the hub draw the same values, so the loss can be checked
        // exactly. This relies on the hub drawing in that order; an extra draw between the two
        // would break the expected loss.
        setRandomSeed(seed);
        randomBelow(100);
        const int loss = halfPlusRandomHalf(6);
        setRandomSeed(seed);
        const int combats = committed("SELECT COUNT(*) FROM GameCombatPending;");
        // The score grows from one attack to the next within the loop, so each case compares with
        // the value just before it. MAX gives null when there is no such row yet, and COALESCE
        // turns that into 0.
        const int fights = committed("SELECT COALESCE(MAX(scoreValue), 0) FROM GameScore WHERE scoreType = 19;");
        hub->onDialogResult(11, 1);
        EXPECT_EQ(hub->getPendingUnrestContact(), -1) << "draw " << c.draw;
        if (c.visits) {
            EXPECT_EQ(hub->contactVisits, std::vector<int>({77})) << "draw " << c.draw;
            EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending;"), combats);
            continue;
        }
        EXPECT_TRUE(hub->contactVisits.empty()) << "draw " << c.draw;
        EXPECT_GE(loss, 4);
        EXPECT_LE(loss, 6);
        // The loss must reach both the rank held in memory and its row in the save. With a loss of
        // 4 to 6, Rep 20 ends between 14 and 16.
        EXPECT_EQ(hub->getFactionRank()->getRep(), 20 - loss);
        EXPECT_EQ(committed("SELECT rep FROM CharacterRank WHERE factionId = " + std::to_string(rankId) + ";"),
                  20 - loss);
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2 AND aiType = 2;"),
                  combats + 1);
        // Four rioters of the zone's faction wait in the fight.
        EXPECT_EQ(committed("SELECT COUNT(*) FROM GameCombatCharacter f JOIN GameCharacter g ON g.gameCharacterId = "
                            "f.gameCharacterId WHERE f.characterPlayerId = 1 AND g.factionId = " +
                            std::to_string(rankId) +
                            " AND f.gameCombatPendingId = (SELECT MAX(_id) FROM GameCombatPending);"),
                  4);
        EXPECT_EQ(committed("SELECT scoreValue FROM GameScore WHERE scoreType = 19;"), fights + 1);
        // Long enough to outlast the banner. The test does not call runZoneEvents here, because
        // the hub has to start that pass itself.
        advance(3.2f);
        EXPECT_EQ(hub->combatRouters, 1) << "the pass after the banner opens the fight";
        // Otherwise this fight would still be pending when the next case runs.
        changeSave("DELETE FROM GameCombatPending;");
    }
}

// Mission 5001 has 50 turns left and 5002 ends this turn. Of their four steps, 7001 (action 18)
// leads to an expedition, 7002 (action 3) runs as a mission step, and 7004 stays off the list.
TEST_F(ZoneEventsTest, MissionStepTilesRunTheStepOrAnExpedition) {
    const std::string t = std::to_string(turn());
    changeSave(
        "INSERT INTO GameMission (_id, contactId, missionType, acceptState, missionTitle, createdTurn, endTurn) "
        "VALUES (5001, -1, 1, 0, 'Quiet Cargo', " +
        t + ", " + t + " + 50), (5002, -1, 1, 0, 'Last Call', " + t + ", " + t +
        ");"
        "INSERT INTO GameMissionStep (_id, missionId, missionActionId, mapZoneId, characterKnows, stepTitle) "
        "VALUES (7001, 5001, 18, " +
        zone() + ", 2, 'Search the ruins'), (7002, 5001, 3, " + zone() +
        ", 2, 'Deliver the crates'), (7003, 5002, 3, " + zone() + ", 2, 'Meet the buyer'), (7004, 5001, 10, " + zone() +
        ", 2, 'Hidden');");
    // Taking back the built mark lets buildInfoPanel lay out the pane again, now with the missions
    // just inserted.
    hub->setContactsBuilt(false);
    hub->buildInfoPanel();
    EXPECT_EQ(hub->getMissionStepCount(), 3) << "action 10 is not listed";
    std::vector<std::string> texts = labelTextsUnder(hub->getContactsPane());
    // Step 7003 is counted among the three above as well, so a mission in its last turn is
    // labelled overdue but not yet removed.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Overdue"), texts.end()) << "a step due this turn is overdue";

    hub->onMissionStepTapped(tileFor(7002));
    EXPECT_EQ(hub->missionRuns, std::vector<int>({7002}));

    const bool enoughCrew = map->getShipSprite()->getCrew()->count() > 5;
    hub->onMissionStepTapped(tileFor(7001));
    // The step moves from action 18 to 17 whether or not the crew is large enough, so this check
    // stands outside the crew condition.
    EXPECT_EQ(committed("SELECT missionActionId FROM GameMissionStep WHERE _id = 7001;"), 17);
    EXPECT_EQ(hub->expeditions, enoughCrew ? 1 : 0);
    if (!enoughCrew) {
        EXPECT_EQ(hub->notice(), "We lack the crew to both protect the ship and lead an expedition.");
    }
}

// A surface expedition goes, from the hub's button or a mission step's
// tile, where the guards of its offer (KVStoryActOffers) hold, and the
// crew says the words of the first that fails: the screen decides by the
// table the story check reads.
TEST_F(ZoneEventsTest, AnExpeditionGoesWhereItsOffersGuardsHold) {
    struct ExpeditionCase {
        const char* name;
        unsigned int crew;  // 0: the launched crew
        int runs;
        int rumor;
        const char* refusal;  // null: it goes
    };
    const ExpeditionCase cases[] = {
        {"a wilderness with an expedition left", 0, 2, 0, nullptr},
        {"the surface scoured", 0, 0, 0, "For the time being, we've scoured the surface and can find nothing more."},
        {"stripped barren", 0, 2, 11,
         "This wilderness has been stripped barren and cannot be explored until it recovers."},
        {"five crew are too few", 5, 2, 0, "We lack the crew to both protect the ship and lead an expedition."},
    };
    ASSERT_GT(map->getShipSprite()->getCrew()->count(), 5u) << "the launched crew is large enough for an expedition";
    const std::string t = std::to_string(turn());
    changeSave(
        "INSERT INTO GameMission (_id, contactId, missionType, acceptState, missionTitle, createdTurn, endTurn) "
        "VALUES (5001, -1, 1, 0, 'Quiet Cargo', " +
        t + ", " + t + " + 50);");
    hub->getZone()->setZoneType(9);
    const KVActOffer& button = KVStoryActOffers::offer(KVActButton::Expedition);
    const KVActOffer& tile = KVStoryActOffers::offer(KVActButton::ExpeditionStep);
    for (const ExpeditionCase& c : cases) {
        // The crew is not restored between cases, so the case that cuts it to five has to stay
        // last.
        if (c.crew != 0) keepShipCrew(map->getShipSprite(), c.crew);
        hub->getZoneState()->setExplorerRuns(c.runs);
        setZoneRumor(c.rumor);
        // Taken after the runs, rumor and crew are set, since it describes the hub at this moment.
        // Both the button and the tile are judged by this one state.
        KVActOfferState state = hub->expeditionOfferState();
        const KVActGuard* failed = KVStoryActOffers::failing(button, state);
        // EXPECT_STREQ accepts two null pointers as equal and fails when just one is null, so it
        // also covers the case where no guard fails.
        EXPECT_STREQ(failed == nullptr ? nullptr : failed->refusal, c.refusal) << c.name << ": the table's words";
        hub->forgetNotice();
        hub->expeditions = 0;
        hub->tryExpedition(nullptr);
        EXPECT_EQ(hub->expeditions, c.refusal == nullptr ? 1 : 0) << c.name;
        EXPECT_EQ(hub->notice(), c.refusal == nullptr ? "" : c.refusal) << c.name;

        // The tile is held to the first failing guard of its own offer, not to the button's
        // expected words, so the two offers may differ.
        const KVActGuard* tileFailed = KVStoryActOffers::failing(tile, state);
        // A tap changes the step's action from 18 to 17, so each case needs a new step to tap.
        changeSave(
            "DELETE FROM GameMissionStep; INSERT INTO GameMissionStep (_id, missionId, missionActionId, "
            "mapZoneId, characterKnows, stepTitle) VALUES (7001, 5001, 18, " +
            zone() + ", 2, 'Search the ruins');");
        hub->forgetNotice();
        hub->expeditions = 0;
        hub->onMissionStepTapped(tileFor(7001));
        EXPECT_EQ(hub->expeditions, tileFailed == nullptr ? 1 : 0) << c.name << " by a mission step";
        EXPECT_EQ(hub->notice(), tileFailed == nullptr ? "" : tileFailed->refusal) << c.name << " by a mission step";
    }
    setZoneRumor(0);
}

// One story mission and fifteen ordinary ones, all past their end turn, belong to the same
// contact, so every loss lands on one faction and one contact. Charging only the first, or
// charging once per contact, would fall far short of the limits below.
TEST_F(ZoneEventsTest, EveryOverdueMissionCostsItsPenalty) {
    const int contactId = committed("SELECT _id FROM GameContact WHERE factionId > 0 ORDER BY _id LIMIT 1;");
    ASSERT_GT(contactId, 0) << "the launched game knows contacts of the factions";
    const std::string contact = std::to_string(contactId);
    const int faction = committed("SELECT factionId FROM GameContact WHERE _id = " + contact + ";");
    const int personal = committed("SELECT contactRep FROM GameContact WHERE _id = " + contact + ";");
    std::string missions =
        "INSERT INTO GameMission (contactId, missionType, acceptState, missionTitle, createdTurn, "
        "endTurn) VALUES (" +
        contact + ", 1000, 0, 'Story', 0, 1)";
    for (int i = 0; i < 15; ++i) {
        missions += ", (" + contact + ", 1, 0, 'Lapsed', 0, 1)";
    }
    changeSave(missions + ";");
    // Read before buildInfoPanel, because building the panel is what expires the missions and
    // takes the Rep.
    const int rep = map->getCharacterRank(faction)->getRep();
    setRandomSeed(4242);
    hub->setContactsBuilt(false);
    hub->buildInfoPanel();
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMission WHERE missionType < 1000;"), 0);
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameMission WHERE missionType = 1000;"), 1)
        << "story missions are not expired here";
    const int lost = rep - map->getCharacterRank(faction)->getRep();
    // Each mission costs the faction 4 to 7 Rep, so fifteen cost between 60 and 105. The contact's
    // own Rep must fall by at least 7 for each, 105 in all.
    EXPECT_GE(lost, 15 * 4) << "all fifteen cost Rep";
    EXPECT_LE(lost, 15 * 7);
    EXPECT_LE(committed("SELECT contactRep FROM GameContact WHERE _id = " + contact + ";"), personal - 15 * 7);
}
