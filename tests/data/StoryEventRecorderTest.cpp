// What the event codes' handlers start, as the story check records them:
// handlers of one's own run every way through the recorder show what a
// start needs, which argument it is known for and what a fight, a flag and
// an era come to; the game's own handlers are recorded as they are, so a
// change to how a handler is written that changes nothing it does changes
// no fact. The orbital cards' rules are recorded the same way.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "StoryEventRecorder.h"
#include "game/orbitops/KVOrbitalStoryCards.h"
#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryFlags.h"

namespace {

constexpr int kEventCaptainLevel = 30;

// "kind:id@arg at place[ removed] arg A needs F..." a start, one a line.
std::string eventStartsText(const std::set<CodeStart>& starts) {
    std::string text;
    for (const CodeStart& start : starts) {
        text += std::to_string(static_cast<int>(start.node.kind)) + ":" + std::to_string(start.node.id) + "@" +
                (start.node.arg == kStoryAnyArg ? "any" : std::to_string(start.node.arg)) + " at " +
                std::to_string(static_cast<int>(start.place)) + (start.removesFlag ? " removed" : "") + " arg " +
                (start.arg == kStoryAnyArg ? "any" : std::to_string(start.arg)) + " needs";
        for (int flag : start.needs) text += " " + std::to_string(flag);
        text += "\n";
    }
    return text;
}

std::set<CodeStart> recordedStarts(KVStoryEvents::Handler handler, int argument = kStoryAnyArg) {
    StoryEventRecorder recorder(kEventCaptainLevel);
    std::set<int> tested;
    return recorder.startsOf(handler, argument, tested);
}

std::string eventBlock(int id, StoryPlace place, const std::string& arg, const std::string& needs) {
    return std::to_string(static_cast<int>(StoryNodeKind::Block)) + ":" + std::to_string(id) + "@0 at " +
           std::to_string(static_cast<int>(place)) + " arg " + arg + " needs" + needs + "\n";
}

void afterAnEarlyReturn(KVStoryEventPort& story, int) {
    if (!story.flagSet(700)) return;
    if (story.flagSet(701)) {
        story.addBlock(KVStoryBlockPlace::Zone, -1, 70, 0);
    } else {
        story.addBlock(KVStoryBlockPlace::Zone, -1, 70, 5);
        story.addBlock(KVStoryBlockPlace::Planet, 3, 71, 0);
    }
}

TEST(StoryEventRecorderTest, AStartNeedsWhatEveryWayToItAsked) {
    // 70 starts whether 701 is set or not: it needs 700 only; 71 needs 701
    // absent as well.
    EXPECT_EQ(eventStartsText(recordedStarts(&afterAnEarlyReturn)),
              eventBlock(70, StoryPlace::Zone, "any", " 700") + eventBlock(71, StoryPlace::Planet, "any", " -701 700"));
}

void drawnBranch(KVStoryEventPort& story, int) {
    const int branch = story.randomBelow(3);
    // A long draw first: it is an amount, and the branch is still taken
    // every way.
    const int turn = story.now() + story.randomFrom1(1024);
    story.addBlock(KVStoryBlockPlace::Region, 1, 80 + branch, turn);
}

TEST(StoryEventRecorderTest, EveryValueOfABranchingDrawIsTaken) {
    EXPECT_EQ(eventStartsText(recordedStarts(&drawnBranch)), eventBlock(80, StoryPlace::Region, "any", "") +
                                                                 eventBlock(81, StoryPlace::Region, "any", "") +
                                                                 eventBlock(82, StoryPlace::Region, "any", ""));
}

void byVariant(KVStoryEventPort& story, int variant) {
    story.addBlock(KVStoryBlockPlace::Contact, 4, 90, 0);
    if (variant == 2) story.addBlock(KVStoryBlockPlace::Zone, -1, 92, 0);
}

TEST(StoryEventRecorderTest, AStartOfOneArgumentIsKnownForThatArgumentOnly) {
    EXPECT_EQ(eventStartsText(recordedStarts(&byVariant, 2)),
              eventBlock(90, StoryPlace::Contact, "2", "") + eventBlock(92, StoryPlace::Zone, "2", ""));
    EXPECT_EQ(eventStartsText(recordedStarts(&byVariant)), eventBlock(90, StoryPlace::Contact, "any", ""));
}

void fightsFlagsAndEra(KVStoryEventPort& story, int era) {
    story.startShipFight(3, 4226, 0, 4227);
    story.removeFlag(2306);
    story.recruitStoryCrew(6201, 4, 2, false, story.storyContactZone(6200));
    story.leaveQuadrantRumor(1, 7, 1, -1);
    story.setFlag(kCurrentEraFlag, era);
}

TEST(StoryEventRecorderTest, FightsFlagsCrewRumorsAndErasAreStarts) {
    const std::string kind = [](StoryNodeKind k) { return std::to_string(static_cast<int>(k)); }(StoryNodeKind::Flag);
    const std::string expected =
        eventBlock(4226, StoryPlace::FightResult, "any", "") + eventBlock(4227, StoryPlace::FightResult, "any", "") +
        std::to_string(static_cast<int>(StoryNodeKind::Era)) + ":" + std::to_string(kStoryAnyArg) +
        "@0 at 0 arg any needs\n" + kind + ":23@0 at 0 arg any needs\n" + kind +
        ":2306@0 at 0 removed arg any needs\n" + std::to_string(static_cast<int>(StoryNodeKind::Crew)) +
        ":6201@0 at 0 arg any needs\n" + std::to_string(static_cast<int>(StoryNodeKind::Rumor)) +
        ":7@0 at 0 arg any needs\n";
    EXPECT_EQ(eventStartsText(recordedStarts(&fightsFlagsAndEra)), expected)
        << "a fight's result blocks, a flag taken away, a recruit, a rumor and the era the argument opens";
}

// The same ambush written three ways: with numbers, with the blocks named
// in a table of its own and started by a helper of another name, and with
// the fight started in a loop over the table.
void ambushWithNumbers(KVStoryEventPort& story, int) {
    if (story.flagSet(4231)) story.startShipFight(story.flagStatus(4231), 4226, 4227, 4227);
}

struct AmbushBlocks {
    static constexpr int kWin = 4226;
    static constexpr int kLoss = 4227;
};

void setOffTheNavy(KVStoryEventPort& story, int faction) {
    story.startShipFight(faction, AmbushBlocks::kWin, AmbushBlocks::kLoss, AmbushBlocks::kLoss);
}

void ambushThroughAHelper(KVStoryEventPort& story, int) {
    constexpr int kNavyFlag = 4231;
    if (!story.flagSet(kNavyFlag)) return;
    setOffTheNavy(story, story.flagStatus(kNavyFlag));
}

void ambushInALoop(KVStoryEventPort& story, int) {
    const int fights[][3] = {{AmbushBlocks::kWin, AmbushBlocks::kLoss, AmbushBlocks::kLoss}};
    for (const auto& fight : fights) {
        if (story.flagSet(4231)) story.startShipFight(story.flagStatus(4231), fight[0], fight[1], fight[2]);
    }
}

TEST(StoryEventRecorderTest, AHandlerWrittenAnotherWayStartsTheSame) {
    const std::string plain = eventStartsText(recordedStarts(&ambushWithNumbers));
    EXPECT_EQ(plain, eventBlock(4226, StoryPlace::FightResult, "any", " 4231") +
                         eventBlock(4227, StoryPlace::FightResult, "any", " 4231"));
    EXPECT_EQ(eventStartsText(recordedStarts(&ambushThroughAHelper)), plain);
    EXPECT_EQ(eventStartsText(recordedStarts(&ambushInALoop)), plain);
}

TEST(StoryEventRecorderTest, TheGameHandlersAreRecordedWithTheirArguments) {
    // The Vozezeri's return plants its variant's blocks only; the warrants'
    // ambush sets its fight's blocks off; the clans' specialist joins with
    // the zone blocks that follow.
    const StoryEventFacts facts = recordStoryEvents(kEventCaptainLevel, {{2301, {3}}});
    std::string vozezeri;
    for (const CodeStart& start : facts.starts.at(2301)) {
        if (start.node.kind == StoryNodeKind::Block) vozezeri += eventStartsText({start});
    }
    EXPECT_EQ(vozezeri, eventBlock(2313, StoryPlace::Zone, "3", "") + eventBlock(2328, StoryPlace::Region, "3", ""));
    EXPECT_EQ(eventStartsText(facts.starts.at(4221)), eventBlock(4226, StoryPlace::FightResult, "any", "") +
                                                          eventBlock(4227, StoryPlace::FightResult, "any", ""));
    EXPECT_EQ(facts.testedFlags.count(10011), 1u) << "the Vozezeri leader's deadline asks flag 10011";
}

TEST(StoryEventRecorderTest, APostponedBlockStartsNothingAnew) {
    // Putting off a block moves the row it waits in: it is reached where it
    // was planted, not where the postponement leaves it.
    const StoryEventFacts facts = recordStoryEvents(kEventCaptainLevel, {{21, {5100}}, {23, {2153}}});
    EXPECT_EQ(eventStartsText(facts.starts.at(21)), "");
    EXPECT_EQ(eventStartsText(facts.starts.at(23)), "");
}

// The crimson pox's ways: an event run at once starts its code with the
// argument given, and a branch drawn among three flags sets each where the
// other two are absent.
void plagueTurn(KVStoryEventPort& story, int) {
    story.runEvent(8024, 0);
    story.chooseBranchFlag(8005, 3);
}

TEST(StoryEventRecorderTest, AnEventRunAtOnceStartsItsCodeAndABranchFlagNeedsTheOthersAbsent) {
    const std::string flag = std::to_string(static_cast<int>(StoryNodeKind::Flag));
    EXPECT_EQ(eventStartsText(recordedStarts(&plagueTurn)),
              std::to_string(static_cast<int>(StoryNodeKind::Code)) + ":8024@0 at 0 arg any needs\n" + flag +
                  ":8005@0 at 0 arg any needs -8007 -8006\n" + flag + ":8006@0 at 0 arg any needs -8007 -8005\n" +
                  flag + ":8007@0 at 0 arg any needs -8006 -8005\n");
}

// The underworld goals' ways: a pick among values takes each of them, and
// a contact's goal taken away starts no goal.
void pickedBlock(KVStoryEventPort& story, int) {
    story.addBlock(KVStoryBlockPlace::Region, 1, story.randomPick({60, 61, 62}), 0);
    story.giveContactGoal(5, 4, 2081);
    story.giveContactGoal(5, 0, 0);
}

TEST(StoryEventRecorderTest, APickTakesEachValueAndAGoalTakenAwayStartsNone) {
    EXPECT_EQ(eventStartsText(recordedStarts(&pickedBlock)),
              eventBlock(60, StoryPlace::Region, "any", "") + eventBlock(61, StoryPlace::Region, "any", "") +
                  eventBlock(62, StoryPlace::Region, "any", "") +
                  std::to_string(static_cast<int>(StoryNodeKind::Goal)) + ":2081@0 at 0 arg any needs\n");
}

// The vignettes' ways: a story character is aboard or not.
void friendAboard(KVStoryEventPort& story, int) {
    story.addBlock(KVStoryBlockPlace::Zone, -1, story.storyCrewAboard(202) ? 3201 : 3202, 0);
}

TEST(StoryEventRecorderTest, AStoryCharacterIsTakenAboardAndNot) {
    EXPECT_EQ(eventStartsText(recordedStarts(&friendAboard)),
              eventBlock(3201, StoryPlace::Zone, "any", "") + eventBlock(3202, StoryPlace::Zone, "any", ""));
}

void twoBranches(KVStoryEventPort& story, int) {
    story.chooseBranchFlag(9005, 2);
}

TEST(StoryEventRecorderTest, ABranchDrawSetsOneFlagOfItsGroupOnce) {
    // Each flag of the draw is set where neither is, and the two are a
    // group of which a game holds one.
    StoryEventRecorder recorder(kEventCaptainLevel);
    std::set<int> tested;
    const std::string flag = std::to_string(static_cast<int>(StoryNodeKind::Flag));
    EXPECT_EQ(eventStartsText(recorder.startsOf(&twoBranches, kStoryAnyArg, tested)),
              flag + ":9005@0 at 0 arg any needs -9006\n" + flag + ":9006@0 at 0 arg any needs -9005\n");
    EXPECT_EQ(recorder.exclusiveFlags(), (std::set<std::vector<int>>{{9005, 9006}}));
}

TEST(StoryEventRecorderTest, TheBroodsLastBlockWaitsAtTheZoneItsFlagMarks) {
    // The brood missions' endings place block 9109 at the zone flag 9013
    // holds, so only where it is set; the flight's ending plants 9106 too.
    const StoryEventFacts facts = recordStoryEvents(kEventCaptainLevel, {});
    const std::string last = eventBlock(9109, StoryPlace::Zone, "any", " 9013");
    EXPECT_EQ(eventStartsText(facts.starts.at(13024)), last);
    EXPECT_EQ(eventStartsText(facts.starts.at(13025)), last);
    EXPECT_EQ(eventStartsText(facts.starts.at(13026)), eventBlock(9106, StoryPlace::Zone, "any", "") + last);
    EXPECT_EQ(facts.exclusiveFlags.count({9005, 9006}), 1u) << "the brood's branch draw";
}

TEST(StoryEventRecorderTest, TheFixersLeavingLeavesAPirateFleetRumor) {
    // The rumor starts over the quadrant of the fixer's world when that
    // world is known; his world's block is planted there.
    const StoryEventFacts facts = recordStoryEvents(kEventCaptainLevel, {});
    EXPECT_EQ(eventStartsText(facts.starts.at(4047)),
              std::to_string(static_cast<int>(StoryNodeKind::Rumor)) + ":1@0 at 0 arg any needs\n");
    EXPECT_EQ(eventStartsText(facts.starts.at(4049)), eventBlock(4051, StoryPlace::Planet, "any", ""));
}

// The orbital cards' rules, recorded as the game's.
std::set<CodeStart> recordedCard(int card) {
    StoryEventRecorder recorder(kEventCaptainLevel);
    std::set<int> tested;
    return recorder.startsOf(KVOrbitalStoryCards::rules().at(card), tested);
}

TEST(StoryEventRecorderTest, ThePinnedSmugglersNavyIsAnyFactionAndHisBlockPlaysOnlyAtTheFirstMeeting) {
    // He is met once: his block plays over the card, and his states are
    // written, where 4220 is absent; the navy's state is 4220 and its
    // faction (none, or any of the twelve).
    const std::string flag = std::to_string(static_cast<int>(StoryNodeKind::Flag));
    std::string expected =
        eventBlock(4220, StoryPlace::OrbitCard, "any", " -4220") + flag + ":4220@0 at 0 arg any needs\n";
    for (int state = 4221; state <= 4235; ++state) {
        if (state != 4233) expected += flag + ":" + std::to_string(state) + "@0 at 0 arg any needs -4220\n";
    }
    EXPECT_EQ(eventStartsText(recordedCard(KVOrbitalStoryCards::kPinnedSmugglerCard)), expected);
}

TEST(StoryEventRecorderTest, ADeliveryCardStartsItsMissionWhereAContactForcesIt) {
    const std::string mission = std::to_string(static_cast<int>(StoryNodeKind::Mission));
    EXPECT_EQ(eventStartsText(recordedCard(KVOrbitalStoryCards::kHighYieldDeliveryCard)),
              mission + ":630@0 at 0 arg any needs\n");
    EXPECT_EQ(eventStartsText(recordedCard(KVOrbitalStoryCards::kDisasterReliefCard)),
              mission + ":631@0 at 0 arg any needs\n");
}

}  // namespace
