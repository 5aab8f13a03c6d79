// The ship's arrival at a zone with the shared generator seeded: the
// epidemic's draws, desertion (at most five leave, the score counts them,
// nobody deserts at a wilderness) and the automatic refuelling, which never
// runs where the starport is shut.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ServiceZoneDelegate.h"
#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/zone/KVZoneArrival.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/activity/KVMapGameActivity.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

constexpr int kArrivalZoneId = 4444;
// Added crewmen are numbered upwards from here; the number serves both as character id and as key
// in the crew dictionary, which lets a test look one of them up.
constexpr int kFirstDeserterId = 9001;

// Launches a game and puts a KVZoneArrival on top of a zone, the map and an activity. Random
// draws, crew and save rows are then arranged by each test.
class ZoneArrivalTest : public LaunchedGameFixture<> {
protected:
    void SetUp() override {
        LaunchedGameFixture<>::SetUp();
        // Talents and traits of the launched crew could sway who leaves, so they are removed; the
        // test of the raise adds back the one talent it needs.
        changeSave("DELETE FROM GameTalent; DELETE FROM GameCharacterTrait;");
        map->checkTraitsForReal = false;
        zone = std::make_unique<ServiceZoneDelegate>(*map);
        zone->setUpZone(kArrivalZoneId);
        // The activity takes over the map's game state before the arrival is built on it.
        activity.adoptGameState(map.get());
        arrival = std::make_unique<KVZoneArrival>(*zone, *map, activity);
    }
    void TearDown() override {
        // Taken down in reverse order of building, since the arrival was given references to the
        // zone and the map.
        arrival.reset();
        zone.reset();
        LaunchedGameFixture<>::TearDown();
    }

    // Settles the crew aboard and adds plain crewmen at risk: spirit 10,
    // of the zone's faction, aboard since this turn; the first has the least
    // experience.
    void addCrewAtRisk(int count) {
        engine::CCDictionary* crew = map->getShipSprite()->getCrew();
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(crew, element) {
            // A spirit of 80 takes the launched crew out of the risk group, so the number at risk
            // is exactly the count asked for.
            static_cast<KVEGameCharacterModel*>(element->getObject())->setSpirit(80);
        }
        for (int i = 0; i < count; ++i) {
            KVEGameCharacterModel* member = KVEGameCharacterModel::create();
            member->setGameCharacterId(kFirstDeserterId + i);
            member->setCrewTypeId(KVCrewTypeCrew);
            member->setStoryCharacterId(0);
            member->setSpirit(10);
            member->setFactionId(1);
            member->setCreatedTurn(map->getGameData()->getTurn());
            member->setLevel(5);
            // Experience rises by 100 a member: six of them hold 100 to 600. These distinct values
            // decide who is left over when more are at risk than may leave.
            member->setExperience(100 * (i + 1));
            member->setDisplayName("Deserter " + std::to_string(i + 1));
            // The keys start again at 9001 on each call, so a test that calls this twice gets the
            // same ids again.
            crew->setObjectForIntKey(member, kFirstDeserterId + i);
        }
        map->getGameData()->setBaseDeathChance(0);
    }
    // Reads the score row of type 33 from the save, the one the tests expect to grow by one for
    // each deserter.
    int desertionScore() { return committed("SELECT scoreValue FROM GameScore WHERE scoreType = 33;"); }

    KVMapGameActivity activity;
    std::unique_ptr<ServiceZoneDelegate> zone;
    std::unique_ptr<KVZoneArrival> arrival;
};

}  // namespace

// Counts random draws without looking inside the arrival: if the generator afterwards gives the
// number expected after n draws, then n draws were made.
TEST_F(ZoneArrivalTest, AnEpidemicDrawsOnceForItsExposureAndOnlyWhereItRages) {
    struct EpidemicCase {
        int zoneType;
        int rumor;
        int draws;
    };
    // Rumors 15 and 16 each cost one draw at zone type 1. At type 9 rumor 16 costs none while 15
    // still does.
    const std::vector<EpidemicCase> cases = {{1, 0, 0}, {1, 16, 1}, {1, 15, 1}, {9, 16, 0}, {9, 15, 1}};
    for (const EpidemicCase& c : cases) {
        zone->getZone()->setZoneType(c.zoneType);
        zone->setZoneRumorType(c.rumor);
        // First pass: from seed 11, throw away as many draws as the case allows and note the
        // number that follows.
        setRandomSeed(11);
        for (int i = 0; i < c.draws; ++i) randomBelow(100);
        const int expected = randomBelow(1000);
        // Second pass from the same seed, with the arrival making the draws. One draw too many or
        // too few shifts the sequence, and the next number below 1000 would then hardly ever
        // match.
        setRandomSeed(11);
        arrival->exposeToEpidemic();
        EXPECT_EQ(randomBelow(1000), expected) << "zone type " << c.zoneType << ", rumor " << c.rumor;
    }
}

TEST_F(ZoneArrivalTest, SixCrewAtRiskLeaveFiveAndTheScoreCountsFive) {
    addCrewAtRisk(6);
    // Floored at 0, so that a negative answer from the query before any desertion is scored
    // doesn't upset the sum below.
    const int before = std::max(desertionScore(), 0);
    const unsigned int crewBefore = map->getShipSprite()->getCrew()->count();
    // Five is the cap. Members with 600 down to 200 experience go, and the sixth, with 100, stays
    // aboard.
    EXPECT_EQ(arrival->runDesertion(), 5);
    EXPECT_EQ(map->getShipSprite()->getCrew()->count(), crewBefore - 5);
    // Sorted by experience, the least experienced member is the sixth.
    EXPECT_NE(map->getShipSprite()->getCrew()->objectForIntKey(kFirstDeserterId), nullptr);
    EXPECT_EQ(desertionScore(), before + 5);
    int leaving = 0;
    // Each leaver has an entry among the zone's events, and separately a line of other wording in
    // the captain's log, so both are counted.
    for (KVEShipsLogModel* entry : zone->events) {
        if (entry->getLogEntry().find("left and did not return.") != std::string::npos) ++leaving;
    }
    EXPECT_EQ(leaving, 5);
    EXPECT_EQ(saved("SELECT COUNT(*) FROM CaptainsLog WHERE logEntry LIKE '%has quit the crew.';"), 5);
}

TEST_F(ZoneArrivalTest, ARaiseThatHoldsADeserterIsKeptOnTheirOwnRow) {
    // Adds nobody; it is called only to settle the launched crew, from whom one deserter is then
    // picked.
    addCrewAtRisk(0);
    KVEGameCharacterModel* deserter = nullptr;
    KVEGameCharacterModel* captain = nullptr;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // Takes the first plain crewman found and keeps him, while the loop goes on to look for
        // the captain, who has crew type 1.
        if (member->getCrewTypeId() == KVCrewTypeCrew && deserter == nullptr) deserter = member;
        if (member->getCrewTypeId() == 1) captain = member;
    }
    ASSERT_NE(deserter, nullptr);
    ASSERT_NE(captain, nullptr);
    // The row's own id and the character it plays differ, as they do in any
    // save once crew have come and gone.
    changeSave("UPDATE GameCharacter SET payRate = 7 WHERE _id IN (" + std::to_string(deserter->getId()) + ", " +
               std::to_string(deserter->getId() + 500) + ");");
    // The save now holds pay 7 under both candidate ids, if both rows exist. A raise written by
    // character id and not by row id would miss the deserter's row, and the last check would still
    // read 7.
    deserter->setGameCharacterId(deserter->getId() + 500);
    deserter->setStoryCharacterId(0);
    deserter->setSpirit(10);
    // Desertion risk is set up by hand here: low spirit, the zone's own faction and a start aboard
    // this very turn.
    deserter->setFactionId(zone->getZone()->getFactionId());
    deserter->setCreatedTurn(map->getGameData()->getTurn());
    deserter->setPayRate(7);
    // "Prevent Desertion" held by the captain, ready to use.
    changeSave("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) VALUES (" +
               std::to_string(captain->getId()) + ", 541, 1, -1000);");
    // The talent holds the only member at risk, so nobody leaves; the price is a raise of two,
    // from 7 to 9, in memory and in the save.
    EXPECT_EQ(arrival->runDesertion(), 0);
    EXPECT_EQ(deserter->getPayRate(), 9);
    EXPECT_EQ(committed("SELECT payRate FROM GameCharacter WHERE _id = " + std::to_string(deserter->getId())), 9);
}

// The first desertion stores a state row of type 3019 and returns true. That row then keeps later
// desertions from asking again.
TEST_F(ZoneArrivalTest, TheFirstDesertionOfTheGameAsksForTheOfficersAdviceOnce) {
    addCrewAtRisk(2);
    EXPECT_TRUE(arrival->processNewArrival());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 3019;"), 1);
    // A new pair at risk makes the second arrival like the first, so the stored row is what
    // changes the answer to false.
    addCrewAtRisk(2);
    EXPECT_FALSE(arrival->processNewArrival());
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType = 3019;"), 1);
}

// The lambdas carry a leading plus to become plain function pointers; each lambda has a type of
// its own, and the braced list needs a single one.
TEST_F(ZoneArrivalTest, NobodyDesertsAtAWildernessOrAPoorZone) {
    for (auto change :
         {+[](KVEMapZoneModel* z) { z->setZoneType(9); }, +[](KVEMapZoneModel* z) { z->setEconRating(4); },
          +[](KVEMapZoneModel* z) { z->setStarportRating(3); }}) {
        // Sets the zone up afresh, so each change is tested alone: zone type 9, then economy 4,
        // then starport 3.
        zone->setUpZone(kArrivalZoneId);
        change(zone->getZone());
        addCrewAtRisk(3);
        EXPECT_EQ(arrival->runDesertion(), 0);
    }
    EXPECT_TRUE(zone->events.empty());
}

// The closures are the ones the access rules know; a refuelling must leave both fuel and money
// untouched whenever one applies.
TEST_F(ZoneArrivalTest, AutomaticRefuellingRunsOnlyWhenSwitchedOnAndTheStarportWorks) {
    struct RefuelCase {
        const char* name;
        bool switchedOn;
        int zoneType;
        int zoneRumor;
        int systemRumor;
        bool refuels;
    };
    const std::vector<RefuelCase> cases = {
        {"switched off", false, 1, 0, 0, false},
        {"a working starport", true, 1, 0, 0, true},
        {"a closed starport", true, 1, 5, 0, false},
        {"a station under construction", true, 10, 0, 12, false},
        {"a station after a disaster", true, 10, 0, 11, false},
        {"a city under a construction elsewhere", true, 1, 0, 12, true},
    };
    changeSave("DELETE FROM GameTalent;");
    for (const RefuelCase& c : cases) {
        // Each round rebuilds zone, fuel and money, because a round that refuels leaves a full
        // tank and a lighter purse behind.
        zone->setUpZone(kArrivalZoneId);
        zone->fuelPrice = 2;
        zone->getZone()->setZoneType(c.zoneType);
        zone->setZoneRumorType(c.zoneRumor);
        zone->setPlanetRumorType(c.systemRumor);
        // State 34 is the switch. It is removed first and inserted only if wanted, so an earlier
        // round can't leave it on.
        map->getGameDb()->deleteGameState(34);
        if (c.switchedOn) map->getGameDb()->insertGameState(34, 1);
        KVEGameShipModel* ship = map->getShipSprite()->getShip();
        ship->setFuelMax(100);
        ship->setFuel(40);
        map->getGameData()->setMoney(5000);
        arrival->autoRefuel();
        EXPECT_EQ(ship->getFuel(), c.refuels ? 100 : 40) << c.name;
        // 60 units are missing at a price of 2, so 120 credits go and 4880 remain.
        EXPECT_EQ(map->getGameData()->getMoney(), c.refuels ? 5000 - 120 : 5000) << c.name;
        if (c.refuels) {
            EXPECT_EQ(saved("SELECT money FROM GameData;"), 5000 - 120) << c.name << ": committed at once";
        }
    }
}
