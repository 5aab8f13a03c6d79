// What accepting a special mission type does to the story, on a launched
// captain's save without a stage: the states each type sets and clears
// (some by which states were set before), and the era event one raises.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/contacts/KVMissionAcceptedStory.h"
#include "models/KVEGameMissionModel.h"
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
    void accept(int missionType) {
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->setMissionType(missionType);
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
