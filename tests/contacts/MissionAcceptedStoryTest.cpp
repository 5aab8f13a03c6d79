// What accepting a special mission type does to the story, on a launched
// captain's save without a stage: the states each type sets and clears
// (some by which states were set before), the blocks it plants, drops and
// puts off, the story contact it takes away, and the era event one raises.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/contacts/KVMissionAcceptedStory.h"
#include "db/KWGGameDb.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// The running game; it notes the era events raised.
class AcceptanceRegionMap : public CrewServicesRegionMap {
public:
    std::vector<std::pair<int, int>> eraEvents;
    void runEraEvent(int code, int argument) override { eraEvents.emplace_back(code, argument); }
};

class MissionAcceptedStoryTest : public LaunchedGameFixture<AcceptanceRegionMap> {
protected:
    void accept(int missionType, int endTurn = 0) {
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->setMissionType(missionType);
        mission->setEndTurn(endTurn);
        KVMissionAcceptedStory::apply(*map, mission);
    }
    void setState(int type) {
        changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (" + std::to_string(type) + ", 1);");
    }
    bool stateSet(int type) {
        return committed("SELECT COUNT(*) FROM GameState WHERE stateType = " + std::to_string(type) + ";") > 0;
    }
};

}  // namespace

TEST_F(MissionAcceptedStoryTest, EachTypeSetsAndClearsItsStates) {
    struct Case {
        int missionType;
        std::vector<int> before;  // states set before the acceptance
        std::vector<int> set;     // states set after it
        std::vector<int> clear;   // states clear after it
    };
    const Case cases[] = {
        {5101, {}, {5115}, {}},
        {5120, {}, {5166}, {}},
        {5310, {}, {5322}, {}},
        {6602, {}, {6603}, {}},
        {2022, {}, {2033, 10109}, {}},
        {5001, {}, {5010}, {}},
        {5312, {5307}, {}, {5307}},
        {5316, {5307}, {}, {5307}},
        {5311, {5307}, {}, {5307}},
        {5110, {5143, 5101, 5322}, {5112, 5321, 5411}, {5143, 5101, 5324, 5410}},
        {5110, {5101, 5138, 5414}, {5112, 5101, 5324, 5410}, {5321, 5411}},
        {5313, {5307, 5115}, {5323, 5168, 5411}, {5307, 5170, 5410}},
        {5313, {5414}, {5323, 5170, 5410}, {5168, 5411}},
        {5402, {5138, 5101, 5345}, {5167, 5101, 5324, 5170}, {5138, 5321, 5168}},
        {5402, {5101, 5322, 5115}, {5167, 5321, 5168}, {5101, 5324, 5170}},
    };
    for (const Case& c : cases) {
        changeSave("DELETE FROM GameState;");
        for (int type : c.before) setState(type);
        accept(c.missionType);
        for (int type : c.set) EXPECT_TRUE(stateSet(type)) << "type " << c.missionType << " sets " << type;
        for (int type : c.clear) EXPECT_FALSE(stateSet(type)) << "type " << c.missionType << " clears " << type;
    }
}

TEST_F(MissionAcceptedStoryTest, OnlyItsTypeRaisesTheEraEvent) {
    accept(4242);
    accept(5101);
    EXPECT_TRUE(map->eraEvents.empty());
    accept(1101);
    EXPECT_EQ(map->eraEvents, (std::vector<std::pair<int, int>>{{21, 109}}));
}

// The rows a type leaves in the save, each counted after the acceptance:
// the blocks it plants (where, and for which turn), drops and puts off,
// and the rescued prince's contact, whose standing it keeps in a state and
// whose row it takes out of the galaxy while the missions he gave stay.
TEST_F(MissionAcceptedStoryTest, EachTypePlantsDropsAndPutsOffItsBlocks) {
    KVEMapZoneModel* galaxyZone = map->getGameDb()->readMapZoneRandom();
    ASSERT_GT(galaxyZone->getId(), 0);
    ASSERT_GT(galaxyZone->getPlanetId(), 0);
    const std::string zone = std::to_string(galaxyZone->getId());
    const std::string planet = std::to_string(galaxyZone->getPlanetId());
    const std::string contact = "INSERT INTO GameContact (_id, storyContactId, contactRep, mapZoneId) VALUES ";
    const std::string prince = contact + "(9101, 6000, 37, " + zone +
                               "); INSERT INTO GameMission (contactId, missionType) VALUES (9101, 6026);";
    struct Case {
        int missionType;
        std::string before;  // the save's rows before the acceptance
        std::string count;   // a count of rows after it
        int expected;
    };
    const Case cases[] = {
        {5000, "", "SELECT count(*) FROM GameBlockZone WHERE blockId = 5021 AND mapZoneId = -1 AND turn = -1;", 1},
        {5311, "", "SELECT count(*) FROM GameBlock WHERE blockId = 5339 AND regionId = -1 AND turn = 50;", 1},
        {3201, "INSERT INTO GameBlock (blockId, regionId, turn) VALUES (3227, -1, 0);",
         "SELECT count(*) FROM GameBlock WHERE blockId = 3227;", 0},
        {2022, "INSERT INTO GameBlockZone (mapZoneId, blockId, turn) VALUES (-1, 2031, 10);",
         "SELECT turn FROM GameBlockZone WHERE blockId = 2031;", 2610},
        {2024, "INSERT INTO GameBlockPlanet (mapPlanetId, blockId, turn) VALUES (-1, 2034, 10);",
         "SELECT count(*) FROM GameBlockPlanet WHERE blockId = 2034;", 0},
        {5001, "INSERT INTO GameState (stateType, stateStatus) VALUES (5030, " + zone + ");",
         "SELECT count(*) FROM GameBlockPlanet WHERE blockId = 5056 AND turn = -1 AND mapPlanetId = " + planet + ";",
         1},
        {5001, "", "SELECT count(*) FROM GameBlockPlanet WHERE blockId = 5056;", 0},
        {5001, contact + "(9102, 5001, 0, " + zone + ");",
         "SELECT count(*) FROM GameBlockZone WHERE blockId = 5072 AND turn = 4321 AND mapZoneId = -" + zone + ";", 1},
        {5001, "", "SELECT count(*) FROM GameBlockZone WHERE blockId = 5072;", 0},
        {6026, prince, "SELECT stateStatus FROM GameState WHERE stateType = 10051;", 37},
        {6026, prince, "SELECT count(*) FROM GameContact WHERE storyContactId = 6000;", 0},
        {6026, prince, "SELECT count(*) FROM GameMission WHERE contactId = 9101;", 1},
    };
    for (const Case& c : cases) {
        changeSave(
            "DELETE FROM GameState; DELETE FROM GameBlock; DELETE FROM GameBlockZone; DELETE FROM "
            "GameBlockPlanet; DELETE FROM GameContact WHERE _id > 9100 OR storyContactId IN (5001, 6000); DELETE FROM "
            "GameMission WHERE "
            "contactId > 9100;");
        if (!c.before.empty()) changeSave(c.before);
        accept(c.missionType, 4321);
        EXPECT_EQ(committed(c.count), c.expected)
            << "type " << c.missionType << " after " << c.before << ": " << c.count;
    }
}
