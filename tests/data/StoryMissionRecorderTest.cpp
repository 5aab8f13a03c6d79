// The story missions' builds as the story check records them: what a
// build's stored steps start, every way a build through the port can go,
// and what the game's own definitions start on a launched captain's save.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryMissionRecorder.h"
#include "models/KVEGameContactModel.h"

namespace {

// Writes a start as kind:id@place, then a space and each needed flag, a negative number being a
// flag that must be absent: block 5427 needing flag 5413 ends in " 5413". The node's argument is
// left out, so a code run with another argument gives the same text.
std::string textOf(const CodeStart& start) {
    std::string text = std::to_string(static_cast<int>(start.node.kind)) + ":" + std::to_string(start.node.id) + "@" +
                       std::to_string(static_cast<int>(start.place));
    for (int flag : start.needs) text += " " + std::to_string(flag);
    return text;
}

std::set<std::string> textsOf(const std::set<CodeStart>& starts) {
    std::set<std::string> texts;
    for (const CodeStart& start : starts) texts.insert(textOf(start));
    return texts;
}

// Builds an expected text in the format of textOf, so the two must change together. `needs` is
// appended as given and has to bring its own leading space, as in " -5413".
std::string node(StoryNodeKind kind, int id, StoryPlace place, const std::string& needs = "") {
    return std::to_string(static_cast<int>(kind)) + ":" + std::to_string(id) + "@" +
           std::to_string(static_cast<int>(place)) + needs;
}

const StoryPlace kAt = StoryPlace::BlockPlayer;

// The braces of `step` fill action, altId, preBlock, winBlock and lossBlock in that order. A zero
// altId or block starts nothing, and an altId counts as a fight only beside action 7 or 8: {8, 47}
// adds crew fight 47, while {31, 45} adds nothing to step 31.
struct StepCase {
    const char* what;
    StoryBuiltStep step;
    std::set<std::string> starts;
};

}  // namespace

TEST(StoryMissionRecorderTest, AStoredStepStartsItsActionItsBlocksAndItsBattleFight) {
    const StepCase cases[] = {
        {"a plain step", {17, 0, 0, 0, 0}, {node(StoryNodeKind::Step, 17, kAt)}},
        {"blocks at their places",
         {205, 0, 329, 330, 331},
         {node(StoryNodeKind::Step, 205, kAt), node(StoryNodeKind::Block, 329, StoryPlace::MissionPre),
          node(StoryNodeKind::Block, 330, StoryPlace::MissionWin),
          node(StoryNodeKind::Block, 331, StoryPlace::MissionLoss)}},
        {"a ship battle's fight",
         {7, 18, 0, 0, 0},
         {node(StoryNodeKind::Step, 7, kAt), node(StoryNodeKind::ShipFight, 18, kAt)}},
        {"a crew battle's fight",
         {8, 47, 0, 0, 0},
         {node(StoryNodeKind::Step, 8, kAt), node(StoryNodeKind::CrewFight, 47, kAt)}},
        {"a battle with no row of its own", {8, 0, 0, 0, 0}, {node(StoryNodeKind::Step, 8, kAt)}},
        {"a resource's altId is no fight", {31, 45, 0, 0, 0}, {node(StoryNodeKind::Step, 31, kAt)}},
    };
    for (const StepCase& one : cases) {
        SCOPED_TRACE(one.what);
        // With no needs passed in, no flag appears in the texts. Whole sets are compared, so an
        // extra start fails as a missing one does.
        EXPECT_EQ(textsOf(storyStepStarts({one.step}, {})), one.starts);
    }
}

// A build through the port: a flag decides a plant, a draw decides a step, a
// story contact absent is made with its goal, a rumor's zone known or not
// decides the last step; what every way starts, needing what its ways did.
TEST(StoryMissionRecorderTest, RecordsEveryWayOfABuildWithTheFlagsItAsked) {
    StoryMissionRecorder recorder;
    bool offered = false;
    std::set<int> tested;
    // The lambda runs again for each combination of answers (2 for the flag, 3 for the draw, 2 for
    // the contact, 2 for the rumor, so 24), and so builds its steps afresh and keeps nothing
    // between runs.
    const std::set<CodeStart> starts = recorder.startsOf(
        [](KVStoryBuildPort& port) {
            std::vector<StoryBuiltStep> steps{{17, 0, 0, 0, 0}};
            if (port.hasState(5413)) {
                port.plantBlock(KVStoryBuildPlace::Zone, 4, 5427, -1);
            } else {
                port.writeState(5422, 7, true);
            }
            // Draws 0 and 1 both give step 1, and only draw 2 gives step 8.
            steps.push_back({port.drawBelow(3) == 2 ? 8 : 1, 0, 0, 0, 0});
            // The port answers this by a plain choice, not as a flag, so 8007 is not among the
            // tested flags.
            if (!port.hasStoryContact(8007)) {
                KVEGameContactModel* doctor = KVEGameContactModel::create();
                doctor->setStoryContactId(8007);
                doctor->setMissionGoalId(8014);
                // As an argument, insertStoryContact runs before plantBlock, so the contact has
                // its story id and goal by then, and the row id it returns is the one block 8025
                // is planted at.
                port.plantBlock(KVStoryBuildPlace::Contact, port.insertStoryContact(doctor), 8025, -1);
            }
            if (port.addRumorZone(15)) steps.push_back({31, 0, 0, 0, 0});
            port.runEraEvent(100, 0);
            return steps;
        },
        offered, tested);
    EXPECT_TRUE(offered);
    EXPECT_EQ(tested, (std::set<int>{5413}));
    // Only block 5427 and flag 5422 carry a need. The others turn up both with flag 5413 set and
    // with it absent, so their ways have no flag in common.
    EXPECT_EQ(
        textsOf(starts),
        (std::set<std::string>{
            node(StoryNodeKind::Step, 17, kAt), node(StoryNodeKind::Step, 1, kAt), node(StoryNodeKind::Step, 8, kAt),
            node(StoryNodeKind::Step, 31, kAt), node(StoryNodeKind::Block, 5427, StoryPlace::Zone, " 5413"),
            node(StoryNodeKind::Flag, 5422, kAt, " -5413"), node(StoryNodeKind::Contact, 8007, kAt),
            node(StoryNodeKind::Goal, 8014, kAt), node(StoryNodeKind::Block, 8025, StoryPlace::Contact),
            node(StoryNodeKind::Code, 100, kAt)}));
}

TEST(StoryMissionRecorderTest, NoWayOfferingAMissionIsNoMission) {
    StoryMissionRecorder recorder;
    bool offered = false;
    std::set<int> tested;
    // An empty step list is how a build says that it offered no mission.
    recorder.startsOf([](KVStoryBuildPort&) { return std::vector<StoryBuiltStep>{}; }, offered, tested);
    EXPECT_FALSE(offered);
}

// One start expected of a mission; a mission checked for two, such as 5310 or 651, takes two rows.
struct BuiltCase {
    int mission;
    const char* what;
    std::string start;
};

// The game's own definitions built on a launched captain's save.
TEST(StoryMissionRecorderTest, RecordsWhatTheGamesStoryMissionsStart) {
    const StoryMissionFacts& recorded = recordStoryMissions();
    EXPECT_EQ(recorded.missions.count(660), 0u) << "a row the table only reserves builds no mission";
    const BuiltCase cases[] = {
        {1300, "a hand-over's row chosen by the mission", node(StoryNodeKind::Block, 330, StoryPlace::MissionWin)},
        {1301, "the other row of the same definition", node(StoryNodeKind::Block, 335, StoryPlace::MissionWin)},
        {1101, "an event code run as the mission is built", node(StoryNodeKind::Code, 100, kAt)},
        {5310, "the judge seated where the save has none", node(StoryNodeKind::Block, 5312, StoryPlace::Contact)},
        {5310, "the judge is a story contact", node(StoryNodeKind::Contact, 5302, kAt)},
        {650, "the plague doctor made with her goal", node(StoryNodeKind::Goal, 8014, kAt)},
        {5403, "a step only while the double agent's flag is absent", node(StoryNodeKind::Step, 5415, kAt, " -5413")},
        {651, "a sample retrieval where no stricken world is known", node(StoryNodeKind::Step, 104, kAt)},
        {651, "the drop where one is", node(StoryNodeKind::Step, 31, kAt)},
        {4041, "the homeworld's purse written", node(StoryNodeKind::Flag, 4050, kAt)},
        {6020, "a tour's steps from its table", node(StoryNodeKind::Step, 302, kAt)},
    };
    for (const BuiltCase& one : cases) {
        SCOPED_TRACE(std::to_string(one.mission) + ": " + one.what);
        auto starts = recorded.starts.find(one.mission);
        // Leaves the test when the mission has no recorded starts, since the end iterator must not
        // be dereferenced below.
        ASSERT_NE(starts, recorded.starts.end());
        // Other starts of the mission do not fail the case, but the needs must match exactly: step
        // 5415 recorded without " -5413" would not be found.
        EXPECT_EQ(textsOf(starts->second).count(one.start), 1u);
    }
    EXPECT_EQ(recorded.testedFlags.count(5413), 1u);
}

// The flags the game's story missions ask as they are built, each recorded
// where its build asks it (the reading of their sources no longer sees them).
TEST(StoryMissionRecorderTest, RecordsTheFlagsTheGamesStoryMissionsAsk) {
    const StoryMissionFacts& recorded = recordStoryMissions();
    const std::pair<int, const char*> asked[] = {
        {4045, "the pirate's vengeance bait, on the merchant's surcharge"},
        {4047, "the vengeance's prince or princess"},
        {5308, "the death court's last target"},
        {5342, "the death court's first witness dead"},
    };
    // Only the flag's presence is checked; the mission recorded as asking it is not compared, and
    // `what` serves the failure message.
    for (const auto& [flag, what] : asked) EXPECT_EQ(recorded.testedFlags.count(flag), 1u) << flag << ": " << what;
}
