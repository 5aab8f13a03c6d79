// The story's contact arcs played two at a time in this process over the
// real region map scene and the packaged story, each from the block that
// opens it through its first story mission or fight to a later block, each
// step kept as e2e-story-arc-<name>.png. The Free Captains' envoy and the
// dock vignettes' merchant hire the captain; the arbiter's tour and a bounty
// hunter's warrant end at the hunters' first ship; the Coalition's vote and
// the clans' favours send the captain on errands and through the muster to
// its peace, which the Rezaz fleet remembers; the spice-hall stranger's
// errands and the news's small vignettes close with a deadline and a trade
// concord. Steps that would cost a player many turns are set in the save
// where each run says so.
#include <gtest/gtest.h>

#include <string>

#include "app/KVMissionMakers.h"
#include "app/KVOpponentMakers.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/story/cinematics/KVCinemaBase.h"
#include "game/world/KVContactLife.h"
#include "game/zone/KVZone.h"
#include "models/KVEContactModel.h"
#include "models/KVEDialog2Model.h"
#include "models/KVEGameContactModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/StoryStageRun.h"

namespace {

// The new game's amendment vote comes due at this turn.
constexpr int kAmendmentVoteTurn = 7280;

class StoryArcRun : public StoryStageRun {
protected:
    StoryArcRun() : StoryStageRun("story-arc-") {}

    void SetUp() override {
        StoryStageRun::SetUp();
        KVMissionMakers::install();  // as the game installs them at launch
        KVOpponentMakers::install();
        KVCinemaCatalog::install();
    }

    // Makes the contact known (see knowContact), lands where it sits and
    // opens its story; its screen, or null (a failure) when none opened.
    KVZoneContactDetails* visitContact(KVRegionMapScene* map, int gameContactId, const std::string& shot) {
        if (gameContactId <= 0) {
            ADD_FAILURE() << "no such contact";
            return nullptr;
        }
        knowContact(map, gameContactId);
        KVZone* hub = landAt(map, contactZone(gameContactId));
        if (hub == nullptr) {
            ADD_FAILURE() << "no hub at the zone of contact " << gameContactId;
            return nullptr;
        }
        readThroughStory();
        return hearContactStory(hub, gameContactId, shot);
    }

    // Lands at the zone where the block waits, or at the stop when it
    // waits at any zone.
    KVZone* landWhereBlockWaits(KVRegionMapScene* map, int blockId, int stop) {
        const int zone = saved("SELECT mapZoneId FROM GameBlockZone WHERE blockId = " + std::to_string(blockId) + ";");
        if (zone == -99) {
            ADD_FAILURE() << "block " << blockId << " waits at no zone";
            return nullptr;
        }
        return landAt(map, zone > 0 ? zone : stop);
    }

    // Lands and waits for a cinematic to come up; the text of its lines
    // (empty, a failure, when none came).
    std::string landAtCinema(KVRegionMapScene* map, int zoneId, const std::string& shot) {
        if (landAt(map, zoneId) == nullptr) return std::string();
        for (int wait = 0; wait < 40; ++wait) {
            advance(0.5f);
            if (auto* cinema = runningScreen<KVCinemaBase>()) {
                std::string lines;
                engine::CCArray* queue = cinema->getLineQueue();
                for (unsigned int i = 0; queue != nullptr && i < queue->count(); ++i) {
                    lines += static_cast<KVEDialog2Model*>(queue->objectAtIndex(i))->getDiagText() + "\n";
                }
                advance(4.0f);  // the place's title is written first
                keepScreenshot(shot);
                return lines;
            }
        }
        ADD_FAILURE() << "no cinematic came up";
        return std::string();
    }

    // A contact who may pay a hunter once the captain is its enemy: no story
    // contact, not of the Steel Song (whose hunters keep their own code), and
    // of a type with power; -1 when the galaxy has none.
    int hunterClient(KVRegionMapScene* map) const {
        const int last = saved("SELECT MAX(_id) FROM GameContact;");
        for (int id = 1; id <= last; ++id) {
            KVEGameContactModel* contact = map->getGameDb()->readGameContact(id);
            if (contact->getId() == id && contact->getStoryContactId() == 0 && contact->getFactionId() != 6 &&
                map->getDataDb()->readContact(contact->getContactId())->getPowerLevel() > 0) {
                return id;
            }
        }
        return -1;
    }

    int missions(int type) const {
        return saved("SELECT COUNT(*) FROM GameMission WHERE missionType = " + std::to_string(type) + ";");
    }

    int waitingAtContact(int blockId) const {
        return saved("SELECT COUNT(*) FROM GameBlockContact WHERE blockId = " + std::to_string(blockId) + ";");
    }

    int waitingAtZone(int blockId) const {
        return saved("SELECT COUNT(*) FROM GameBlockZone WHERE blockId = " + std::to_string(blockId) + ";");
    }

    int logged(const std::string& words) const {
        return saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%" + words + "%';");
    }

    TemporaryHome home{"story-arc"};
};

TEST_F(StoryArcRun, TheFreeCaptainsEnvoyAndTheDockMerchantHireTheCaptain) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);

    // The Free Captains: Imra Tolvek, the Steel Song contact of a new game,
    // names the envoy; the envoy's contract is the first prisoner transport.
    ASSERT_NE(visitContact(map, storyContact(6400), "fc-01-imra"), nullptr);
    readThroughStory("fc-02-imra-tip");
    map->commitGame();
    const int envoy = storyContact(302);
    ASSERT_GT(envoy, 0) << "Imra named Envoy Teodric Vane";
    EXPECT_EQ(waitingAtContact(302), 1) << "the envoy's contract waits";
    EXPECT_EQ(waitingAtZone(326), 1) << "the broker waits on the envoy's dock";
    returnToMap(map);
    // Landing on the envoy's dock, the broker speaks and follows the captain
    // from the envoy's office; as soon as he has, he offers the other side of
    // the Warden's trade, before the envoy is met.
    knowContact(map, envoy);
    KVZone* dock = landWhereBlockWaits(map, 326, stop);
    ASSERT_NE(dock, nullptr);
    choose(314);
    readThroughStory();
    map->commitGame();
    EXPECT_TRUE(readLine("the envoy's prisoners are his friends")) << "the broker speaks before he follows";
    EXPECT_EQ(waitingAtZone(326), 0) << "the broker's block played on the dock";
    EXPECT_GT(storyContact(301), 0) << "Mireth Kassolan is a contact";
    EXPECT_EQ(logged("follows you from the envoy"), 1);
    EXPECT_EQ(logged("take Gethin Holt home instead"), 1);
    ASSERT_NE(hearContactStory(dock, envoy, "fc-05-envoy"), nullptr);
    takeChoice(map, 340);
    EXPECT_EQ(missions(1300), 1) << "the consul's transport";
    returnToMap(map);

    // Zudor: the director's pick of the local friend (a block due at any
    // lawful port of a great faction) brings the merchant and a smuggler;
    // signing her on makes her flight a mission, and the merchant's favour
    // asks for the corsair.
    plantDirectorPick(map, 4040);
    const int friendsPort = zoneStopFor(map, 4040);
    ASSERT_GT(friendsPort, 0) << "a port where a local friend is made";
    ASSERT_NE(landAt(map, friendsPort), nullptr);
    keepScreenshot("zu-01-local-friend");
    takeChoice(map, 4033);
    const int merchant = storyContact(4042);
    ASSERT_GT(merchant, 0) << "Brannoc Vell is a contact";
    EXPECT_EQ(waitingAtContact(4061), 1) << "his favour waits";
    returnToMap(map);  // the map plays the smuggler's favour
    map->commitGame();
    EXPECT_EQ(missions(4036), 1) << "the smuggler's flight";
    ASSERT_NE(visitContact(map, merchant, "zu-02-merchant"), nullptr);
    takeChoice(map, 4039);
    keepScreenshot("zu-03-corsair-hunt");
    EXPECT_EQ(missions(4041), 1) << "the corsair's hunt";
    EXPECT_EQ(waitingAtContact(4061), 0);
}

TEST_F(StoryArcRun, TheArbitersTourAndAHuntersWarrantComeToTheirFirstShip) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);

    // Highwind: the prince's commission asks for the arbiter's tour; the
    // orbital's own block waits at the rival's world.
    ASSERT_NE(visitContact(map, storyContact(5001), "hw-01-prince"), nullptr);
    takeChoice(map, 5012);
    EXPECT_EQ(missions(5001), 1) << "the arbiter's tour";
    returnToMap(map);
    ASSERT_NE(landWhereBlockWaits(map, 5003, stop), nullptr);
    keepScreenshot("hw-02-orbital");
    takeChoice(map, 5008);
    EXPECT_EQ(flag(5008), 1) << "the orbital was warned";
    EXPECT_EQ(logged("shield schedule"), 1);
    returnToMap(map);

    // Warrants: late in a game (from turn 8041) the contact step may let an
    // enemy hire a hunter. Its hunter step is run here as the contact step
    // runs it, on the clock as it stands (years on, the rest of the story
    // would come due too), with the other three hunters marked hired
    // already, so that its roll falls to Mirra Kask and her gang.
    for (int hired : {4103, 4105, 4106}) map->getGameDb()->insertGameState(hired, 1);
    const int enemy = hunterClient(map);
    ASSERT_GT(enemy, 0);
    KVEGameContactModel* accuser = map->getGameDb()->readGameContact(enemy);
    accuser->setContactRep(-40);
    accuser->setInfluenceScore(40);
    map->getGameDb()->updateGameContact(accuser);
    map->commitGame();
    KVContactLife(*map).runHunterStep();
    map->commitGame();
    ASSERT_EQ(flag(4104), 1) << "Mirra Kask took the warrant";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM SystemLog WHERE logEntry LIKE '%Mirra Kask%';"), 1) << "the news names her";
    const std::string hail = landAtCinema(map, stop, "wa-01-hail");
    EXPECT_NE(hail.find("Mirra Kask"), std::string::npos) << "the crew name the hunter the news names:\n" << hail;
    EXPECT_EQ(hail.find("Varrow"), std::string::npos) << hail;
    readThroughStory();
    returnToMap(map);
    map->commitGame();
    EXPECT_EQ(waitingAtZone(4102), 0) << "the hail played";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlock WHERE blockId = 4149;"), 1) << "her first ship is on its way";

    // The accuser waits in a room full of her hunters.
    ASSERT_NE(visitContact(map, enemy, "wa-02-accuser"), nullptr);
    takeChoice(map, 4117);
    EXPECT_EQ(logged("room full of hunters"), 1);
    returnToMap(map);

    // Her first ship comes 40 turns after the hail, when the map shows.
    passTurns(map, 41);
    ASSERT_NE(landAt(map, stop), nullptr);
    readThroughStory();
    director->popScene();
    const std::string outrider =
        "SELECT COUNT(*) FROM GameCombatPending WHERE winBlockId = 4160 AND lossBlockId = 4106;";
    for (int wait = 0; wait < 30 && saved(outrider) != 1; ++wait) {
        advance(0.5f);
        map->commitGame();
    }
    EXPECT_EQ(saved(outrider), 1) << "her outrider's fight (ship fight 3) waits to be fought";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameBlock WHERE blockId = 4149;"), 0);
    advance(2.0f);
    keepScreenshot("wa-03-outrider");
}

TEST_F(StoryArcRun, TheCoalitionVoteAndTheClansSendTheCaptainOnErrands) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);

    // The Coalition vote. Ysolde Marenne, the arbiter of a new game, books her
    // passage with the prince and leaves (the orbital's own block waits on
    // her world and plays first on landing there).
    const int passenger = storyContact(6000);
    ASSERT_GT(passenger, 0);
    knowContact(map, passenger);
    KVZone* hub = landAt(map, contactZone(passenger));
    ASSERT_NE(hub, nullptr);
    if (waitingAtZone(5003) > 0) takeChoice(map, 5008);
    ASSERT_NE(hearContactStory(hub, passenger, "cv-01-passage"), nullptr);
    readThroughStory();
    map->commitGame();
    EXPECT_EQ(storyContact(6000), -99) << "Ysolde Marenne left the dock";
    EXPECT_EQ(missions(5000), 1) << "the prince took her escort over";
    returnToMap(map);
    // The Coalition's era then seats its own arbiter, whose speech names
    // this quadrant's Senate.
    map->runEraEvent(6011, 0);
    map->commitGame();
    const int arbiter = storyContact(6000);
    ASSERT_GT(arbiter, 0) << "the Coalition's arbiter";
    ASSERT_NE(visitContact(map, arbiter, "cv-02-arbiter"), nullptr);
    readThroughStory();
    map->commitGame();
    EXPECT_EQ(flag(6002), 0) << "the Senate named";
    returnToMap(map);
    // Two Senates have voted before this one (each costs a player a tour of
    // the quadrants), and the amendment vote comes due at its turn.
    map->getGameDb()->insertGameState(6018, 2);
    map->getGameData()->setTurn(kAmendmentVoteTurn);
    map->commitGame();
    ASSERT_NE(landWhereBlockWaits(map, 6064, stop), nullptr);
    keepScreenshot("cv-03-amendment");
    takeChoice(map, 6001);
    EXPECT_EQ(flag(6018), 3) << "the third vote held";
    EXPECT_EQ(waitingAtZone(6057), 1) << "the votes are counted at the arbiter's world";
    returnToMap(map);
    hub = landWhereBlockWaits(map, 6057, stop);
    ASSERT_NE(hub, nullptr);
    takeChoice(map, 6012);
    EXPECT_EQ(waitingAtContact(6058), 1) << "the arbiter has errands";
    ASSERT_NE(hearContactStory(hub, arbiter, "cv-04-errands"), nullptr);
    takeChoice(map, 6059);
    EXPECT_EQ(missions(6025), 1) << "the Dadirer missive";
    returnToMap(map);

    // The clans: Bastian Kell's favour is the augur's mission; Dace Holloran's
    // muster signs a specialist on, whose first muster block comes due.
    ASSERT_NE(visitContact(map, storyContact(6100), "cl-01-orrin"), nullptr);
    takeChoice(map, 6101);
    EXPECT_EQ(missions(6105), 1) << "the prince carried to the augur";
    returnToMap(map);
    ASSERT_NE(visitContact(map, storyContact(6200), "cl-02-dace"), nullptr);
    takeChoice(map, 6202);
    EXPECT_EQ(waitingAtZone(6218), 1) << "the recruiters come";
    returnToMap(map);
    passTurns(map, 151);
    bool told = false;
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "cl-03-recruiters"));
    map->commitGame();
    EXPECT_EQ(waitingAtZone(6218), 0) << "the recruiters' block played";
    EXPECT_EQ(logged("Rezaz recruiters work the spice halls"), 1);
    EXPECT_TRUE(told);
    EXPECT_TRUE(readLine("Half the names on it owe him money")) << "the specialist points them out";

    // The muster marches, fights its war beside a Rezaz officer and signs its
    // peace; the fleet remembers the captain who flew with it. The war comes
    // 1040 turns after the signing, the peace 1580 (the clock stands at 151).
    const struct {
        int block;
        int turns;
    } muster[] = {{6221, 890}, {6222, 540}};
    for (auto [block, turns] : muster) {
        passTurns(map, turns);
        for (int landing = 0; landing < 4 && waitingAtZone(block) > 0; ++landing) {
            ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "cl-04-muster-" + std::to_string(block)));
            map->commitGame();
        }
        EXPECT_EQ(waitingAtZone(block), 0) << "block " << block << " played";
    }
    EXPECT_TRUE(readLine("held by Garrick Dane")) << "the officer the brood's front will bring back";
    EXPECT_EQ(flag(6213), 1) << "the captain fought in the clan's war";
    EXPECT_EQ(flag(6210), 1) << "the captain flew with the clan until the peace";
}

TEST_F(StoryArcRun, TheSpiceHallStrangerAndTheNewsRunToTheirLaterBlocks) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    const int stop = anyZoneStop(map);
    ASSERT_GT(stop, 0);

    // The stranger: the director's pick, met in a Rychart spice port; his
    // second errand is a mission at once, and its deadline comes due 600
    // turns on.
    plantDirectorPick(map, 3101);
    const int spicePort = zoneStopFor(map, 3101);
    ASSERT_GT(spicePort, 0) << "a port where the stranger makes his request";
    ASSERT_NE(landAt(map, spicePort), nullptr);
    keepScreenshot("vi-01-stranger");
    takeChoice(map, 3104);
    EXPECT_GT(storyContact(3100), 0) << "Ivo Thessaly is a contact";
    EXPECT_EQ(missions(3102), 1) << "the scientist lured away";
    EXPECT_EQ(waitingAtZone(3105), 1);
    returnToMap(map);
    passTurns(map, 601);
    ASSERT_NE(landAt(map, spicePort), nullptr);
    keepScreenshot("vi-02-deadline");
    takeChoice(map, 3118);
    EXPECT_EQ(waitingAtZone(3105), 0) << "the deadline played";
    EXPECT_EQ(logged("back before his people move"), 1);
    returnToMap(map);

    // The news has no mission: a small vignette the director picks, then,
    // once the Coalition's first era has set flag 24, a trade alliance. Each
    // speaks as the captain lands, and its log line tells it.
    bool told = false;
    plantDirectorPick(map, 157);
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told, "vi-03-wake"));
    map->commitGame();
    EXPECT_EQ(waitingAtZone(157), 0);
    EXPECT_EQ(logged("wake of a merchant captain"), 1);
    EXPECT_TRUE(told);
    EXPECT_TRUE(readLine("They toast his debts more than his deeds"));
    map->getGameDb()->insertGameState(24, 1);
    plantDirectorPick(map, 163);
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, stop, told));
    map->commitGame();
    EXPECT_EQ(logged("sign the Zuden Tech Trade Concord"), 1);
    EXPECT_TRUE(told);
    EXPECT_TRUE(readLine("their markets boom overnight"));
    EXPECT_GE(saved("SELECT COUNT(*) FROM SystemLog WHERE logEntry LIKE '%Zuden Tech Trade Concord%';"), 1)
        << "the galaxy hears of the concord";
}

}  // namespace
