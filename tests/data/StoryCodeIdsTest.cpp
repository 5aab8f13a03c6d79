// The story ids the game's code starts, as its recorded facts hold them,
// against the packaged game data: every fight row, block and story mission
// the code starts exists, and every story fight row of the data has
// something that starts it.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PackagedGameData.h"
#include "StoryCodeFacts.h"
#include "StoryGraphRows.h"
#include "models/KVStoryIds.h"

namespace {

std::set<int> idSet(PackagedGameData& data, const std::string& sql) {
    const std::vector<int> ids = data.numbers(sql);
    return {ids.begin(), ids.end()};
}

// The ids of one kind the game's facts start, each with the first node that
// starts it.
std::map<int, std::string> startedBy(const StoryCode& code, StoryNodeKind kind) {
    std::map<int, std::string> started;
    for (const StoryFact& fact : code.facts) {
        for (const StoryNode& node : fact.yields) {
            if (node.kind == kind && node.id > 0) {
                started.emplace(node.id,
                                std::to_string(static_cast<int>(fact.when.kind)) + ":" + std::to_string(fact.when.id));
            }
        }
    }
    return started;
}

std::string absent(const std::map<int, std::string>& started, const std::set<int>& present) {
    std::string text;
    for (const auto& [id, by] : started) {
        if (present.count(id) == 0) text += "\n  " + std::to_string(id) + " started by " + by;
    }
    return text;
}

class StoryCodeIdsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PackagedGameData data("story_source_facts");
        if (data.isOpen()) code = new StoryCode(storyCodeFacts(loadStoryRows(data)));
    }
    static void TearDownTestSuite() {
        delete code;
        code = nullptr;
    }
    static StoryCode* code;
};

StoryCode* StoryCodeIdsTest::code = nullptr;

TEST_F(StoryCodeIdsTest, EveryFightRowBlockAndStoryMissionTheCodeStartsIsInTheData) {
    PackagedGameData data("story_source_ids");
    ASSERT_TRUE(data.isOpen()) << data.error();
    ASSERT_NE(code, nullptr);
    const std::map<int, std::string> crew = startedBy(*code, StoryNodeKind::CrewFight);
    const std::map<int, std::string> ships = startedBy(*code, StoryNodeKind::ShipFight);
    const std::map<int, std::string> blocks = startedBy(*code, StoryNodeKind::Block);
    std::printf("story ids the code starts: %zu crew fights, %zu ship fights, %zu blocks, %zu story missions\n",
                crew.size(), ships.size(), blocks.size(), code->storyMissions.size());
    ASSERT_FALSE(crew.empty() || ships.empty() || blocks.empty());
    EXPECT_EQ(absent(crew, idSet(data, "SELECT _id FROM BlockCrewCombat;")), "") << "crew fight rows";
    EXPECT_EQ(absent(ships, idSet(data, "SELECT _id FROM BlockShipCombat;")), "") << "ship fight rows";
    EXPECT_EQ(absent(blocks, idSet(data, "SELECT _id FROM Block2;")), "") << "blocks";
    // A block that asks for a story mission asks for one the factory builds.
    const std::set<int> built(code->storyMissions.begin(), code->storyMissions.end());
    std::string unbuilt;
    for (int mission : data.numbers("SELECT eventId FROM Block2 WHERE eventType = 'MissionEvent';")) {
        if (built.count(storyMissionOfEvent(mission)) == 0) unbuilt += " " + std::to_string(mission);
    }
    EXPECT_EQ(unbuilt, "") << "story missions blocks ask for that the mission factory does not build";
}

// A story fight of the data is started by the code (as its facts hold it),
// by a block of the data, or by an era code that computes its row from the
// code's own number (the ones the story ids list: the pits and the duels).
TEST_F(StoryCodeIdsTest, EveryStoryFightOfTheDataHasAStart) {
    PackagedGameData data("story_source_starts");
    ASSERT_TRUE(data.isOpen()) << data.error();
    ASSERT_NE(code, nullptr);
    std::set<int> crewStarts = idSet(data, "SELECT eventId FROM Block2 WHERE eventType = 'CrewCombatEvent';");
    std::set<int> shipStarts = idSet(data, "SELECT eventId FROM Block2 WHERE eventType = 'ShipCombatEvent';");
    for (const auto& [id, by] : startedBy(*code, StoryNodeKind::CrewFight)) crewStarts.insert(id);
    for (const auto& [id, by] : startedBy(*code, StoryNodeKind::ShipFight)) shipStarts.insert(id);
    std::printf("assumed: the era codes start the crew fights the story ids list (%zu rows)\n",
                std::size(KVStoryIds::kCrewCombats));
    crewStarts.insert(std::begin(KVStoryIds::kCrewCombats), std::end(KVStoryIds::kCrewCombats));
    std::string unstarted;
    for (int id : data.numbers("SELECT _id FROM BlockCrewCombat;")) {
        if (crewStarts.count(id) == 0) unstarted += " crew " + std::to_string(id);
    }
    for (int id : data.numbers("SELECT _id FROM BlockShipCombat;")) {
        if (shipStarts.count(id) == 0) unstarted += " ship " + std::to_string(id);
    }
    EXPECT_EQ(unstarted, "") << "story fights nothing starts";
}

}  // namespace
