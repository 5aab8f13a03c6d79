// The death court and the hidden laboratory: the judge the court arc seats
// (once), her traits, block and enmity with the rival house; the court and
// the orbital remembered in GameState rows and the zones that stand in for
// them; the witnesses' variants, the agents' items, the ambush purses and
// the laboratory's fee and double-agent ending; the informant's and the
// assault's own blocks, and the second duel fought beside the assault.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "game/story/KVBlockCrewCombat.h"
#include "game/story/KVBlockPlayer.h"
#include "game/story/KVBlockRules.h"
#include "game/world/era/KVEraRequests.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEBlockCrewCombatModel.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVStoryIds.h"
#include "platform/KeyCodeTable.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/world/StoryMissionFixture.h"

namespace {

class DeathCourtStoryMissionsTest : public StoryMissionFixture {
protected:
    void SetUp() override {
        StoryMissionFixture::SetUp();
        // The launched save holds the rival house's contact; a save without
        // one gets it.
        if (count("GameContact WHERE storyContactId = 5004") == 0) addStoryContact(5004, own % 9 + 1);
        rival = number("SELECT _id FROM GameContact WHERE storyContactId = 5004 ORDER BY _id LIMIT 1;");
        rivalFaction = contactField(rival, "factionId");
        captainFaction = map->getShipSprite()->getCaptain()->getFactionId();
    }
    int stepAt(const std::string& column, int missionId, int index) {
        return numbers(column, "GameMissionStep", missionId).at(static_cast<size_t>(index));
    }
    int zoneFaction(int zoneId) { return map->getGameDb()->readMapZone(zoneId)->getFactionId(); }
    // A civil zone of the quadrant on screen other than the broker's.
    int otherCivilZone() {
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        for (unsigned i = 0; i < zones->count(); ++i) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
            if (zone->getZoneType() != 9 && zone->getId() != homeZone) return zone->getId();
        }
        return homeZone;
    }
    // The sponsor's story contact, moved to the zone; the zone.
    int sponsorAt(int zoneId) {
        if (count("GameContact WHERE storyContactId = 5001") == 0) addContact(zoneId, own, 20, 0, 1, 5001);
        changeSave("UPDATE GameContact SET mapZoneId = " + std::to_string(zoneId) + " WHERE storyContactId = 5001;");
        return zoneId;
    }
    void remember(int stateType, int zoneId) {
        changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (" + std::to_string(stateType) + ", " +
                   std::to_string(zoneId) + ");");
    }
    void forget(int stateType) {
        changeSave("DELETE FROM GameState WHERE stateType = " + std::to_string(stateType) + ";");
    }
    std::string linkBetween(int from, int to) {
        const std::vector<std::string> rows = texts(
            "SELECT linkTypeId || ':' || createdTurn || ':' || linkScore FROM GameContactLink WHERE "
            "gameContactId1 = " +
            std::to_string(from) + " AND gameContactId2 = " + std::to_string(to) + ";");
        return rows.size() == 1 ? rows[0] : "links: " + std::to_string(rows.size());
    }

    int rivalFaction = 0;
    int rival = 0;
    int captainFaction = 0;
};

// The same save with the story block player on a headless stage: the
// choices of a contact's group played as the game plays them, lines first.
class DeathCourtStoryStageTest : public DeathCourtStoryMissionsTest, protected HeadlessStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openStage(1600, 900, true));
        setAdvanceUnseen(true);
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        ASSERT_NO_FATAL_FAILURE(DeathCourtStoryMissionsTest::SetUp());
        // The parties are the opponents' business: any maker will do here.
        KVBlockCrewCombat::installPartyMaker([](KVRegionMapBase*, int, int, int, int, int) {});
        KVEraRequests::installCombatCrewMaker([](KVRegionMap&, int, int, int, int) {});
    }
    void TearDown() override {
        KVBlockCrewCombat::installPartyMaker(nullptr);
        KVEraRequests::installCombatCrewMaker(nullptr);
        if (director != nullptr && director->getRunningScene() != nullptr) {
            finishTransition();
            director->popToRootScene();
            frames(2);
        }
        closeStage();
        DeathCourtStoryMissionsTest::TearDown();
    }
    // Plays the block as a chosen member of its group: its lines read
    // through, then its event and effects, up to the player's close.
    void playChosen(int blockId) {
        KVBlockPlayer* player = KVBlockPlayer::create(map.get(), map.get(), blockId, nullptr);
        ASSERT_NE(player, nullptr);
        engine::CCScene* holder = engine::CCScene::create();
        holder->addChildKeepZ(player);
        director->pushScene(holder);
        frame();
        for (int line = 0; line < 4 && director->getRunningScene() == holder; ++line) {
            advance(0.6f);
            if (player->getCurrentDialogBox() != nullptr) pressKey(platform::KeyCodeTable::kSpace);
        }
        advance(1.5f);
        EXPECT_EQ(director->getRunningScene(), scene) << "the player goes on and closes";
    }
};

void expectStoryLink(const std::string& link) {
    ASSERT_EQ(link.rfind("1:1:", 0), 0u) << link;
    const int score = std::stoi(link.substr(4));
    EXPECT_GE(score, -59) << link;
    EXPECT_LE(score, -30) << link;
}

}  // namespace

TEST_F(DeathCourtStoryMissionsTest, EveryDeathCourtAndLaboratoryMissionReadsWholeOverFiveSeeds) {
    for (int mission : {5310, 5311, 5312, 5313, 5314, 5315, 5316, 5317, 5402, 5403, 5404}) {
        expectWholeOverSeeds(mission);
    }
}

TEST_F(DeathCourtStoryMissionsTest, TheJudgeIsSeatedOnceWithHerTraitsBlockAndEnmity) {
    const int id = buildStory(5310, 3);
    ASSERT_GT(id, 0);
    ASSERT_EQ(count("GameContact WHERE storyContactId = 5302"), 1);
    const int judge = number("SELECT _id FROM GameContact WHERE storyContactId = 5302;");
    const int bench = stepAt("mapZoneId", id, 0);
    EXPECT_EQ(contactField(judge, "contactId"), 24);
    EXPECT_EQ(contactField(judge, "createdTurn"), 1);
    EXPECT_EQ(contactField(judge, "factionId"), captainFaction);
    EXPECT_EQ(contactField(judge, "faceId"), 5302);
    EXPECT_EQ(contactField(judge, "contactRep"), 5);
    EXPECT_EQ(contactField(judge, "characterKnows"), 1);
    EXPECT_EQ(contactField(judge, "mapZoneId"), bench);
    EXPECT_GT(contactField(judge, "influenceScore"), 0);
    const std::string j = std::to_string(judge);
    EXPECT_EQ(texts("SELECT group_concat(traitId) FROM (SELECT traitId FROM GameContactTrait WHERE gameContactId = " +
                    j + " ORDER BY _id);")
                  .at(0),
              "15,20,33," + std::to_string(rivalFaction));
    EXPECT_EQ(count("GameContactTrait WHERE gameContactId = " + j + " AND characterKnows NOT IN (0, 1)"), 0);
    EXPECT_EQ(count("GameBlockContact WHERE gameContactId = " + j + " AND blockId = 5312 AND turn = -1"), 1);
    // Whatever the faction's linking gave the pair, one story link of enmity
    // stands each way.
    expectStoryLink(linkBetween(judge, rival));
    expectStoryLink(linkBetween(rival, judge));
    // The court sits near the rival house and is remembered for the witnesses.
    const int court = stepAt("mapZoneId", id, 1);
    EXPECT_EQ(zoneFaction(court), rivalFaction);
    EXPECT_EQ(flag(5305), court);
    EXPECT_EQ(stepAt("mapZoneId", id, 2), homeZone);

    // Asked for again, the court finds the judge it has.
    const int again = buildStory(5310, 4);
    ASSERT_GT(again, 0);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 5302"), 1);
    EXPECT_EQ(count("GameBlockContact WHERE blockId = 5312"), 1);
    EXPECT_EQ(count("GameState WHERE stateType = 5305"), 1);
    EXPECT_EQ(flag(5305), stepAt("mapZoneId", again, 1));
}

TEST_F(DeathCourtStoryMissionsTest, TheWitnessesGoToTheRememberedCourtOrNearTheRivalHouse) {
    struct Leg {
        int mission;
        int courtStep;  // the index of the step at the court
    };
    const int court = otherCivilZone();
    for (const Leg& leg : {Leg{5312, 1}, Leg{5313, 1}, Leg{5314, 0}}) {
        SCOPED_TRACE(leg.mission);
        forget(5305);
        const int stray = buildStory(leg.mission, 6);
        ASSERT_GT(stray, 0);
        EXPECT_EQ(zoneFaction(stepAt("mapZoneId", stray, leg.courtStep)), rivalFaction);
        remember(5305, court);
        const int id = buildStory(leg.mission, 6);
        ASSERT_GT(id, 0);
        EXPECT_EQ(stepAt("mapZoneId", id, leg.courtStep), court);
    }
}

TEST_F(DeathCourtStoryMissionsTest, TheQuartermasterPaysHerFixedFareAndWaitsAtAWatchedZone) {
    for (float payFactor : {0.0f, 3.0f}) {
        changeSave("DELETE FROM GameBlockZone WHERE blockId = 5318;");
        const int id = buildStory(5312, 8, payFactor);
        ASSERT_GT(id, 0);
        EXPECT_EQ(stepAt("payment", id, 0), 12400) << payFactor;
        const int pickup = stepAt("mapZoneId", id, 0);
        EXPECT_EQ(zoneFaction(pickup), captainFaction);
        EXPECT_EQ(count("GameBlockZone WHERE blockId = 5318 AND turn = -1 AND mapZoneId = " + std::to_string(pickup)),
                  1);
    }
}

TEST_F(DeathCourtStoryMissionsTest, TheWitnessesDeathsChangeWhatIsAsked) {
    struct Variant {
        int mission;
        int flagType;
        const char* segmentsWithout;
        const char* segmentsWith;
    };
    const Variant variants[] = {
        {5313, 5308, "Officer's Tale,Safe Delivery", "Officer's Tale,Into the Waiting Jaws"},
        {5312, 5342, "Quartermaster,Quartermaster Delivered", "Quartermaster,Quartermaster Delivered"},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.mission);
        forget(v.flagType);
        const int without = buildStory(v.mission, 9);
        remember(v.flagType, 1);
        const int with = buildStory(v.mission, 9);
        ASSERT_GT(without, 0);
        ASSERT_GT(with, 0);
        EXPECT_EQ(joined("segmentTitle", "GameMissionSegment", without), v.segmentsWithout);
        EXPECT_EQ(joined("segmentTitle", "GameMissionSegment", with), v.segmentsWith);
        EXPECT_NE(missionText("missionDesc", without), missionText("missionDesc", with));
        if (v.mission == 5313) {
            EXPECT_EQ(joined("preBlockId", "GameMissionStep", without), "0,5320");
            EXPECT_EQ(joined("preBlockId", "GameMissionStep", with), "0,5320");
        }
    }
}

TEST_F(DeathCourtStoryMissionsTest, TheAgentsTravelAsGuestsOfTheContactsFaction) {
    struct Agents {
        int mission;
        int guests;
        int against;  // -1: the rival house's faction
    };
    for (const Agents& a : {Agents{5311, 2, -1}, Agents{5316, 1, 0}}) {
        SCOPED_TRACE(a.mission);
        const int id = buildStory(a.mission, 10);
        ASSERT_GT(id, 0);
        EXPECT_EQ(missionNumber("requiresGuest", id), a.guests);
        const int against = a.against == -1 ? rivalFaction : a.against;
        const std::string m = std::to_string(id);
        EXPECT_EQ(count("GameMissionItem WHERE missionId = " + m +
                        " AND itemType = 2 AND legal = 2 AND factionId = " + std::to_string(own) +
                        " AND againstFactionId = " + std::to_string(against) + " AND itemName LIKE 'Agent %'"),
                  2);
        EXPECT_EQ(joined("segmentTitle", "GameMissionSegment", id), joined("segmentDesc", "GameMissionSegment", id));
    }
}

TEST_F(DeathCourtStoryMissionsTest, TheAmbushesPayTheWarrantAndTheirOwnPurse) {
    struct Ambush {
        int mission;
        const char* payments;
        const char* preBlocks;
        const char* altCounts;
    };
    const Ambush ambushes[] = {
        {5315, "0,0,100000,10000", "0,0,5330,0", "-1,-1,4,-1"},
        {5317, "0,0,100000,0", "0,0,5370,0", "-1,-1,4,-1"},
    };
    for (const Ambush& a : ambushes) {
        SCOPED_TRACE(a.mission);
        const int id = buildStory(a.mission, 11, 0.0f);
        ASSERT_GT(id, 0);
        EXPECT_EQ(joined("payment", "GameMissionStep", id), a.payments);
        EXPECT_EQ(joined("preBlockId", "GameMissionStep", id), a.preBlocks);
        EXPECT_EQ(joined("altCount", "GameMissionStep", id), a.altCounts);
        const int hideout = stepAt("mapZoneId", id, 0);
        EXPECT_EQ(zoneFaction(hideout), rivalFaction);
        EXPECT_EQ(stepAt("mapZoneId", id, 2), hideout);
        EXPECT_EQ(stepAt("mapZoneId", id, 3), homeZone);
        EXPECT_EQ(missionNumber("endTurn", id), now() + 1560);
    }
}

TEST_F(DeathCourtStoryMissionsTest, TheInformantsChannelIsTheRememberedOrbitalOrNearTheRivalHouse) {
    const int orbital = otherCivilZone();
    const int planet = map->getGameDb()->readMapZone(orbital)->getPlanetId();
    for (int mission : {5402, 5403}) {
        SCOPED_TRACE(mission);
        forget(5030);
        changeSave("DELETE FROM GameBlockZone; DELETE FROM GameBlockPlanet;");
        const int stray = buildStory(mission, 12);
        ASSERT_GT(stray, 0);
        const int standIn = stepAt("mapZoneId", stray, 0);
        EXPECT_EQ(zoneFaction(standIn), rivalFaction);
        // Blocks never go to every zone at once: they wait at the stand-in.
        EXPECT_EQ(count("GameBlockZone WHERE mapZoneId < 0"), 0);
        EXPECT_EQ(count("GameBlockPlanet WHERE mapPlanetId <= 0"), 0);
        remember(5030, orbital);
        changeSave("DELETE FROM GameBlockZone; DELETE FROM GameBlockPlanet;");
        const int id = buildStory(mission, 12);
        ASSERT_GT(id, 0);
        EXPECT_EQ(stepAt("mapZoneId", id, 0), orbital);
        const int zoneBlocks =
            count("GameBlockZone WHERE blockId = 5427 AND turn = -1 AND mapZoneId = " + std::to_string(orbital));
        const int planetBlocks =
            count("GameBlockPlanet WHERE blockId = 5414 AND turn = -1 AND mapPlanetId = " + std::to_string(planet));
        EXPECT_EQ(zoneBlocks, mission == 5403 ? 1 : 0);
        EXPECT_EQ(planetBlocks, mission == 5403 ? 1 : 0);
    }
}

TEST_F(DeathCourtStoryMissionsTest, ThePullingMissionEndsAtTheSponsor) {
    const int sponsorZone = sponsorAt(otherCivilZone());
    const int id = buildStory(5402, 13);
    ASSERT_GT(id, 0);
    EXPECT_EQ(stepAt("mapZoneId", id, 3), sponsorZone);
    EXPECT_EQ(stepAt("lossBlockId", id, 3), 5415);
    EXPECT_EQ(joined("preBlockId", "GameMissionStep", id), "0,0,5413,0");
    EXPECT_NE(map->getGameDb()->readMapZone(stepAt("mapZoneId", id, 2))->getZoneType(), 9);
}

TEST_F(DeathCourtStoryMissionsTest, TheLaboratorysFeeFollowsTheHeldOutIdAndTheDoubleAgent) {
    struct Ending {
        int mission;
        bool doubleAgent;
        int lastAction;
        int lastPayment;
        const char* segments;
    };
    const Ending endings[] = {
        {5403, false, 5415, 0, "1,1,9,1,1"},
        {5404, false, 5415, 100000, "1,1,9,1,1"},
        {5403, true, 5416, 100000, "1,1,9,1,5"},
        {5404, true, 5416, 100000, "1,1,9,1,5"},
    };
    const int sponsorZone = sponsorAt(otherCivilZone());
    for (const Ending& e : endings) {
        SCOPED_TRACE(std::to_string(e.mission) + (e.doubleAgent ? " double agent" : ""));
        changeSave("DELETE FROM GameState WHERE stateType IN (5413, 5448, 5453);");
        if (e.doubleAgent) remember(5413, 1);
        const int id = buildStory(e.mission, 14, 0.0f);
        ASSERT_GT(id, 0);
        EXPECT_EQ(missionNumber("missionType", id), 5403);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), e.segments);
        const std::vector<int> actions = numbers("missionActionId", "GameMissionStep", id);
        EXPECT_EQ(actions.back(), e.lastAction);
        EXPECT_EQ(numbers("payment", "GameMissionStep", id).back(), e.lastPayment);
        const int lab = stepAt("mapZoneId", id, 1);
        EXPECT_EQ(map->getGameDb()->readMapZone(lab)->getZoneType(), 9);
        EXPECT_EQ(flag(5448), lab);
        const int meeting = numbers("mapZoneId", "GameMissionStep", id).back();
        if (e.doubleAgent) {
            EXPECT_EQ(meeting, sponsorZone);
            EXPECT_EQ(count("GameState WHERE stateType = 5453"), 0);
        } else {
            EXPECT_EQ(zoneFaction(meeting), captainFaction);
            EXPECT_EQ(flag(5453), meeting);
        }
        const bool heldOut = missionText("missionDesc", id).find("100,000") != std::string::npos;
        EXPECT_EQ(heldOut, e.mission == 5404);
    }
}

// The laboratory's mission built again (offered anew) moves the places the
// story reads to the new build's: one row each, never the first build's.
TEST_F(DeathCourtStoryMissionsTest, ABuildAgainMovesTheLaboratoryAndTheMeetingItRemembers) {
    sponsorAt(otherCivilZone());
    changeSave("DELETE FROM GameState WHERE stateType IN (5413, 5448, 5453);");
    int lab = -1;
    int meeting = -1;
    for (int build = 0; build < 3; ++build) {
        SCOPED_TRACE(build);
        const int id = buildStory(5403, 14 + build, 0.0f);
        ASSERT_GT(id, 0);
        lab = stepAt("mapZoneId", id, 1);
        meeting = numbers("mapZoneId", "GameMissionStep", id).back();
    }
    EXPECT_EQ(count("GameState WHERE stateType = 5448"), 1);
    EXPECT_EQ(count("GameState WHERE stateType = 5453"), 1);
    EXPECT_EQ(flag(5448), lab);
    EXPECT_EQ(flag(5453), meeting);
}

// The informant's mission plays its own blocks as its steps are won and as
// the captain walks into the spice hall, and the laboratory's assault wins
// with its own. None is a choice of Lady Cassia's at the duels (group 5407)
// or the second duel's win: played, they name no champion, start no duel,
// drop no laboratory mission, and her four choices stay on offer.
TEST_F(DeathCourtStoryMissionsTest, TheInformantsStepsAndTheAssaultPlayTheirOwnBlocks) {
    // The duel's party is the opponents' business: any maker will do here.
    KVEraRequests::installCombatCrewMaker([](KVRegionMap&, int, int, int, int) {});
    sponsorAt(otherCivilZone());
    const int lab = buildStory(5403, 14);
    const int informant = buildStory(5402, 13);
    ASSERT_GT(lab, 0);
    ASSERT_GT(informant, 0);
    std::vector<int> blocks = numbers("winBlockId", "GameMissionStep", informant);
    blocks.pop_back();  // the last step's report to the sponsor offers the laboratory
    for (int pre : numbers("preBlockId", "GameMissionStep", informant)) {
        if (pre > 0) blocks.push_back(pre);
    }
    const int assaultWin = numbers("winBlockId", "GameMissionStep", lab).at(3);
    blocks.push_back(assaultWin);
    EXPECT_NE(assaultWin, map->getDataDb()->readBlockCrewCombat(16)->getWinBlockId())
        << "the assault wins with the second duel's victory";
    KVEBlockGroupModel* duels = map->getDataDb()->readBlockGroup(5407);
    std::set<int> cassiasChoices;
    for (int i = 0; i < 8; ++i) cassiasChoices.insert(blockGroupMember(duels, i));
    for (int id : blocks) {
        SCOPED_TRACE("block " + std::to_string(id));
        EXPECT_EQ(cassiasChoices.count(id), 0u) << "a choice of Lady Cassia's";
        KVEBlock2Model* row = map->getDataDb()->readBlock2(id);
        ASSERT_EQ(row->getId(), id) << "in the game data";
        const int lines = row->getEventType() == "DialogEvent" ? row->getEventId() : row->getPreDialogId();
        EXPECT_GT(map->getGameDb()->readDialogs(lines)->count(), 0u) << "told in lines";
        applyBlockPostEffects(row, map->gameContext(), map.get(), nullptr, nullptr);
    }
    KVEraRequests::installCombatCrewMaker(nullptr);
    EXPECT_EQ(count("GameContact WHERE storyContactId = 5002"), 0) << "a champion is named: Lady Cassia is seated";
    EXPECT_EQ(count("GameCombatPending"), 0) << "a duel is fought";
    EXPECT_EQ(count("GameState WHERE stateType = 10102"), 0) << "Lady Cassia goes before the regent";
    EXPECT_EQ(count("GameMission WHERE _id = " + std::to_string(lab)), 1) << "the laboratory mission is dropped";
    std::set<int> codes;
    for (int choice : cassiasChoices) {
        if (choice > 0) codes.insert(map->getDataDb()->readBlock2(choice)->getPostCode1());
    }
    for (int code : {5410, 5411, 5412, 5413}) {
        EXPECT_EQ(codes.count(code), 1u) << "Lady Cassia's choice with code " << code;
    }
}

// Lady Cassia offers the second duel (group 5407) beside the laboratory
// missions, so a captain can fight it while the laboratory's assault waits.
// The duel's fight is its own: won, it ends in the duel's victory and
// storms no laboratory, and the assault's step waits for its own fight.
TEST_F(DeathCourtStoryStageTest, TheSecondDuelFoughtBesideTheAssaultIsNotTheAssaultsFight) {
    sponsorAt(otherCivilZone());
    const int lab = buildStory(5403, 14);
    ASSERT_GT(lab, 0);
    const int assault = stepAt("_id", lab, 3);
    ASSERT_EQ(stepAt("winBlockId", lab, 3), KVStoryIds::kLabAssaultWinBlock);
    // The captain has reached the assault, as the mission run leaves it.
    changeSave("UPDATE GameMissionStep SET characterKnows = 2 WHERE _id = " + std::to_string(assault) + ";");
    KVEBlockGroupModel* duels = map->getDataDb()->readBlockGroup(5407);
    bool offered = false;
    for (int i = 0; i < 8; ++i) offered = offered || blockGroupMember(duels, i) == 5428;
    ASSERT_TRUE(offered) << "Lady Cassia offers the second duel";

    ASSERT_NO_FATAL_FAILURE(playChosen(5428));
    ASSERT_EQ(count("GameCombatPending"), 1) << "the second duel is one fight";
    EXPECT_EQ(number("SELECT missionStepId FROM GameCombatPending;"), 0) << "the duel is joined to the assault";
    EXPECT_EQ(number("SELECT winBlockId FROM GameCombatPending;"),
              map->getDataDb()->readBlockCrewCombat(16)->getWinBlockId())
        << "the duel's win";
    EXPECT_EQ(count("GameMissionStep WHERE _id = " + std::to_string(assault) + " AND characterKnows = 2"), 1)
        << "the assault still waits";
}
