// A new captain's long road into the story, over both galaxies, in this
// process on the real region map scene: she flies to and fro in her home
// quadrant (every turn passed by the map's own voyage steps, every ship met
// left) until the story director's first run comes due, puts in at her
// town, where the map shows again and the director rolls its first era
// stage, which plays at the next world she lands on. She flies on to the
// director's second run, whose vignette roll brings a merchant and a
// smuggler; the smuggler's flight is carried to her friend's world and paid.
// With her fare she has her worn holds mended at her town, fills them at its
// exchange and sells the cargo at the next world's, then asks the contacts
// she knows for work until one offers a delivery, which she carries out
// and is paid for. Nothing of the story is planted: each pick is the director's roll under
// the run's seed. The game is then continued on the real binary, whose save
// still holds the road.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "app/KVMissionMakers.h"
#include "app/KVOpponentMakers.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/contacts/KVZoneContactDetails.h"
#include "engine/CCArray.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include <vector>
#include "game/map/KVMapShipSprite.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEShipComponentModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/road/VoyageRoadRun.h"
#include "tests/support/run/RoadMaps.h"
#include "tests/support/zone/TownZone.h"

namespace {

// The director's first run: the game block a new game schedules.
constexpr int kDirectorTurn = 1560;
constexpr int kDirectorBlock = 15;
// The flag of the story under way.
constexpr int kStoryUnderWayFlag = 26;
// The pirate queen's first stage, the era it opens (the flag of the era
// under way) and the flag of her fleet out.
constexpr int kFirstStage = 2301;
constexpr int kEraFlag = 23;
constexpr int kQueensEra = 10;
constexpr int kFleetOutFlag = 2306;
// The captain template launched, by its row: on galaxy 1 the Traveler (a
// smuggler), on galaxy 2 the Tracker (a bounty hunter). Each galaxy's draws
// along the road differ, and with these two the director's first vignette
// roll picks the local friend on both (no one template does).
constexpr int kTraveler = 3;
constexpr int kTracker = 2;
int roadTemplate(int mapId) {
    return mapId == 1 ? kTraveler : kTracker;
}

// The vignette the director's first vignette roll picks under the run's
// seed on both galaxies: a local friend, the merchant Brannoc Vell, whose
// table holds a smuggler; signing her on makes her flight a story mission
// that pays on delivery, and the merchant stays a contact.
constexpr int kFirstVignette = 4040;
constexpr int kSignTheSmugglerOn = 4033;
constexpr int kSmugglersFlight = 4036;
constexpr int kMerchant = 4042;
constexpr int kFlightFare = 25000;
// An ordinary mission a contact offers: a delivery, a case carried to a
// world and the word of it brought back.
constexpr int kDelivery = 9;
// The way she is set down: slipping away in the spice hall, the captain's
// charm her cover.
constexpr const char* kQuietWay = "Spice Hall Sneak";

class LongRoadRun : public VoyageRoadRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    LongRoadRun() : VoyageRoadRun(std::string("long-road-") + GetParam().name + "-") {
        launchMapId = GetParam().mapId;
        launchTemplate = roadTemplate(GetParam().mapId);
    }

    void SetUp() override {
        VoyageRoadRun::SetUp();
        KVMissionMakers::install();  // as the game installs them at launch
        KVOpponentMakers::install();
        KVCinemaCatalog::install();
    }

    int directorTurn() const { return saved(rowSql("SELECT turn FROM GameBlock WHERE blockId = %d;", kDirectorBlock)); }

    static std::string rowSql(const char* format, int value) {
        char sql[256];
        std::snprintf(sql, sizeof sql, format, value);
        return sql;
    }

    // The blocks due at any zone, as the save holds them.
    std::set<int> blocksAnywhere() const {
        std::set<int> blocks;
        for (int row = 0;; ++row) {
            const int block =
                saved(rowSql("SELECT blockId FROM GameBlockZone WHERE mapZoneId = -1 LIMIT 1 OFFSET %d;", row));
            if (block == -99) return blocks;
            blocks.insert(block);
        }
    }

    static std::string namesOf(const std::set<int>& blocks) {
        std::string names;
        for (int block : blocks) names += " " + std::to_string(block);
        return names;
    }

    int missions(int type) const {
        return saved(rowSql("SELECT COUNT(*) FROM GameMission WHERE missionType = %d;", type));
    }

    int logged(const std::string& words) const {
        return saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%" + words + "%';");
    }

    int savedMoney() const { return saved(rowSql("SELECT money FROM GameData WHERE _id = %d;", gameId)); }
    int cargoAboard() const {
        return saved(
            "SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = (SELECT _id FROM GameShip WHERE "
            "active = 1);");
    }

    // The nth contact of the zone the captain knows; -99 when none.
    int knownContactAt(int zoneId, int nth) const {
        return saved(rowSql("SELECT _id FROM GameContact WHERE mapZoneId = %d AND (storyContactId <= 0 OR "
                            "characterKnows > 0) ORDER BY _id LIMIT 1 OFFSET ",
                            zoneId) +
                     std::to_string(nth) + ";");
    }

    // The contacts the captain knows at the zones of her quadrant, met in
    // turn at their hubs and asked for missions until one offers a delivery
    // she can take on; a zone under martial law, where meeting a contact
    // risks a riot, she leaves for the next. The mission's id, the map on
    // top again, or -1.
    int acceptADelivery(KVRegionMapScene* map) {
        std::vector<int> zones;
        engine::CCArray* rows = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            zones.push_back(static_cast<KVEMapZoneModel*>(rows->objectAtIndex(i))->getId());
        }
        auto delivery = [](KVEGameMissionModel* offer) { return offer->getMissionType() == kDelivery; };
        int missionId = -1;
        for (size_t z = 0; missionId < 0 && z < zones.size(); ++z) {
            bool declined = false;
            for (int nth = 0; missionId < 0 && !declined && knownContactAt(zones[z], nth) > 0; ++nth) {
                KVZone* hub = landAt(map, zones[z]);
                if (hub == nullptr) break;
                readThroughStoryTakingTheWayOut();
                KVZoneContactDetails* details =
                    meetContactUnlessRiskAsked(hub, knownContactAt(zones[z], nth), declined);
                std::string refusals;
                missionId = details != nullptr ? acceptAnOffer(map, details, refusals, delivery) : -1;
                returnToMap(map);
                if (!answerUntilMap(map)) return -1;
            }
        }
        return missionId;
    }

    TemporaryHome home{"long-road"};
};

TEST_P(LongRoadRun, ANewCaptainFliesIntoTheFirstEraAndCarriesAVignetteToAPaidMission) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    readThroughStory();
    ASSERT_EQ(flag(kStoryUnderWayFlag), -99) << "the story waits for the director";
    ASSERT_EQ(directorTurn(), kDirectorTurn);

    // The first run, come due by flying: its era roll opens the pirate
    // queen's era, whose first stage waits at any zone.
    ASSERT_TRUE(flyUntilTurn(map, kDirectorTurn));
    EXPECT_GT(shipsMet(), 0) << "the flights met ships";
    ASSERT_TRUE(putInAtTown(map));
    map->commitGame();
    EXPECT_EQ(flag(kStoryUnderWayFlag), 1) << "the director's block set the story under way";
    const int secondRun = directorTurn();
    EXPECT_GT(secondRun, kDirectorTurn) << "the director comes back";
    ASSERT_EQ(blocksAnywhere().count(kFirstStage), 1u) << "the era roll picked the pirate queen's first stage";
    EXPECT_EQ(flag(kFirstStage), 1);

    // The first stage plays at the next world she lands on (not at her
    // town, the galaxy's first zone, where a block due anywhere never plays):
    // the queen's fleet is out, and her era runs.
    bool told = false;
    ASSERT_NO_FATAL_FAILURE(landAndLeave(map, anyZoneStop(map), told, "01-black-sails"));
    ASSERT_TRUE(answerUntilMap(map));
    map->commitGame();
    EXPECT_TRUE(told);
    EXPECT_TRUE(readLine("the Vozezeri fleet has been sighted again"));
    ASSERT_EQ(blocksAnywhere().count(kFirstStage), 0u) << "the first stage played";
    EXPECT_EQ(flag(kEraFlag), kQueensEra);
    EXPECT_EQ(flag(kFleetOutFlag), 1);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM SystemLog WHERE logEntry LIKE '%Vozezeri has re-assembled%';"), 1)
        << "the galaxy hears of the queen";

    // The second run, come due by flying on: with the queen's era under
    // way it rolls no era but a vignette, which the next landing plays.
    ASSERT_EQ(blocksAnywhere().count(kFirstVignette), 0u);
    ASSERT_TRUE(flyUntilTurn(map, secondRun));
    ASSERT_TRUE(putInAtTown(map));
    map->commitGame();
    const int thirdRun = directorTurn();
    EXPECT_GT(thirdRun, secondRun) << "the director comes back again";
    ASSERT_EQ(blocksAnywhere().count(kFirstVignette), 1u)
        << "the vignette roll did not pick " << kFirstVignette << "; due anywhere: " << namesOf(blocksAnywhere());
    EXPECT_EQ(flag(kFirstVignette), 1) << "the director marks its pick";

    // The local friend at the next lawful port of a great faction: the
    // merchant buys the drinks and the captain signs the smuggler on.
    KVZone* stop = landAt(map, zoneStopFor(map, kFirstVignette));
    ASSERT_NE(stop, nullptr);
    choose(kSignTheSmugglerOn);
    readThroughStory("03-local-friend");
    map->commitGame();
    EXPECT_EQ(blocksAnywhere().count(kFirstVignette), 0u) << "the vignette played";
    EXPECT_EQ(logged("Brannoc Vell pays for your drinks"), 1);
    EXPECT_EQ(logged("signs on as crew"), 1);
    EXPECT_GT(storyContact(kMerchant), 0) << "the merchant is a contact";

    // Taking off, the map plays the smuggler's favour: her flight is a
    // mission.
    leaveScreen();
    ASSERT_TRUE(answerUntilMap(map));
    map->commitGame();
    ASSERT_EQ(missions(kSmugglersFlight), 1) << "the smuggler's flight";

    // The flight flown: the smuggler set down at her friend's world, who
    // pays her fare.
    const std::string flight =
        std::to_string(saved(rowSql("SELECT _id FROM GameMission WHERE missionType = %d;", kSmugglersFlight)));
    const int step = saved("SELECT _id FROM GameMissionStep WHERE missionId = " + flight + ";");
    ASSERT_GT(step, 0) << "the flight's step";
    const int before = map->getGameData()->getMoney();
    EXPECT_EQ(carryOutStep(map, step, kQuietWay, "05-smuggler-delivered"), kFlightFare);
    leaveScreen();
    ASSERT_TRUE(answerUntilMap(map));
    map->commitGame();
    EXPECT_EQ(missions(kSmugglersFlight), 0) << "the flight is done";
    EXPECT_EQ(logged("friend pays for her passage"), 1) << "the flight's end played";
    EXPECT_EQ(map->getGameData()->getMoney(), before + kFlightFare) << "her fare in the money";

    // Trade along the road: her holds, worn out by the flights, mended by
    // All Tasks at her town with her fare, then filled with the town's first
    // good, sold at the next world's exchange.
    const int town = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    KVZone* hub = landAt(map, town);
    ASSERT_NE(hub, nullptr);
    readThroughStory();
    EXPECT_EQ(map->getShipSprite()->getComponentSummary()->getHoldsCargo(), 0) << "the holds are worn out";
    tapAs(
        menuItemCaptioned(hub, "All Tasks"), "All Tasks",
        [map] { return map->getShipSprite()->getComponentSummary()->getHoldsCargo() > 0; },
        [hub] { hub->performAllTasks(nullptr); });
    const int beforeTrade = savedMoney();
    const int hold = map->getShipSprite()->getComponentSummary()->getHoldsCargo();
    ASSERT_GT(hold, cargoAboard()) << "room in the hold";
    const std::string good = buyCargo(hub, "07-bought");
    ASSERT_FALSE(good.empty());
    EXPECT_EQ(cargoAboard(), hold) << "the hold filled";
    const int afterPurchase = savedMoney();
    EXPECT_LT(afterPurchase, beforeTrade) << "the cargo paid for";
    leaveScreen();
    ASSERT_TRUE(answerUntilMap(map));
    hub = landAt(map, otherExchangeZone(map, town));
    ASSERT_NE(hub, nullptr);
    readThroughStory();
    ASSERT_TRUE(sellCargo(hub, good, "08-sold"));
    EXPECT_EQ(cargoAboard(), 0) << "the hold sold out";
    EXPECT_GT(savedMoney(), afterPurchase) << "the sale paid";
    leaveScreen();
    ASSERT_TRUE(answerUntilMap(map));

    // An ordinary mission: she asks the contacts she knows in her quadrant
    // for work until one offers a delivery, takes it on, carries it out
    // step by step where its steps wait, and is paid.
    const int missionId = acceptADelivery(map);
    ASSERT_GT(missionId, 0) << "no contact of her quadrant offered a delivery this ship can take";
    returnToMap(map);
    ASSERT_TRUE(answerUntilMap(map));
    const std::string mission = std::to_string(missionId);
    map->commitGame();
    const int beforeMission = savedMoney();
    int paid = 0;
    for (int step = 1; step <= 8 && saved("SELECT COUNT(*) FROM GameMission WHERE _id = " + mission + ";") > 0;
         ++step) {
        const int stepId = saved("SELECT _id FROM GameMissionStep WHERE missionId = " + mission +
                                 " AND characterKnows >= 2 AND mapZoneId > 0 ORDER BY missionSegmentId, _id LIMIT 1;");
        ASSERT_GT(stepId, 0) << "no step of the mission waits at a zone";
        paid += carryOutStep(map, stepId, "", "09-step-" + std::to_string(step));
        ASSERT_FALSE(HasFailure());
        leaveScreen();
        ASSERT_TRUE(answerUntilMap(map));
        map->commitGame();
    }
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameMission WHERE _id = " + mission + ";"), 0) << "the mission is done";
    EXPECT_GT(paid, 0);
    EXPECT_EQ(savedMoney(), beforeMission + paid) << "the mission's pay in the save";
    const int money = map->getGameData()->getMoney();

    expectContinued(
        map, home.home(), "06-continued",
        {{rowSql("SELECT stateStatus FROM GameState WHERE stateType = %d;", kStoryUnderWayFlag), 1,
          "the story is still under way"},
         {rowSql("SELECT stateStatus FROM GameState WHERE stateType = %d;", kEraFlag), kQueensEra,
          "the queen's era still runs"},
         {rowSql("SELECT COUNT(*) FROM GameMission WHERE missionType = %d;", kSmugglersFlight), 0,
          "the flight is kept done"},
         {rowSql("SELECT COUNT(*) FROM GameMission WHERE _id = %d;", missionId), 0, "the delivery is kept done"},
         {rowSql("SELECT money FROM GameData WHERE _id = %d;", gameId), money, "the money kept"},
         {rowSql("SELECT turn FROM GameBlock WHERE blockId = %d;", kDirectorBlock), thirdRun,
          "the director's next run is kept"}});
}

INSTANTIATE_TEST_SUITE_P(Galaxies, LongRoadRun, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
