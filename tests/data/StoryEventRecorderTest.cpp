// What the event codes' handlers start, as the story check records them:
// handlers of one's own run every way through the recorder show what a
// start needs, which argument it is known for and what a fight, a flag and
// an era come to; the game's own handlers are recorded as they are, so a
// change to how a handler is written that changes nothing it does changes
// no fact. The orbital cards' rules and the cinematics' story rules are
// recorded the same way.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryEventRecorder.h"
#include "game/cinema/KVCinemaCatalog.h"
#include "game/orbitops/KVOrbitalStoryCards.h"
#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryFlags.h"

namespace {

constexpr int kEventCaptainLevel = 30;

// "kind:id@arg at place[ removed] arg A[ pick P] needs F..." a start, one a
// line.
std::string eventStartsText(const std::set<CodeStart>& starts) {
    std::string text;
    for (const CodeStart& start : starts) {
        text += std::to_string(static_cast<int>(start.node.kind)) + ":" + std::to_string(start.node.id) + "@" +
                (start.node.arg == kStoryAnyArg ? "any" : std::to_string(start.node.arg)) + " at " +
                std::to_string(static_cast<int>(start.place)) + (start.removesFlag ? " removed" : "") + " arg " +
                (start.arg == kStoryAnyArg ? "any" : std::to_string(start.arg)) +
                (start.pick == kStoryAnyArg ? "" : " pick " + std::to_string(start.pick)) + " needs";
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

// The director's ways: a start made after the era's roll is the pick's,
// one made before it (or on a way without one) is none's; a roll of the
// data's rows may take none of them.
void eraRoll(KVStoryEventPort& story, int) {
    story.addBlock(KVStoryBlockPlace::Region, -1, 15, 0);
    std::vector<KVStoryRollRow> eras;
    for (int row : story.readyStoryRows("EraEvent")) eras.push_back({row, 100, 0, {}});
    if (story.flagSet(8034)) eras.push_back({3, 100, 0, {}});
    const int pick = story.rollEra(eras);
    if (pick == 0) story.setFlag(27, 1);
    if (pick == 3) story.addBlock(KVStoryBlockPlace::Zone, -1, 8000, -1);
    if (pick == 10) story.addBlock(KVStoryBlockPlace::Zone, -1, 2301, 0);
    story.addBlock(KVStoryBlockPlace::Region, -1, 15, 0);
}

TEST(StoryEventRecorderTest, WhatTheEraRollStartsIsItsPicks) {
    StoryEventRecorder recorder(kEventCaptainLevel);
    recorder.storyRows({{"EraEvent", {10}}});
    std::set<int> tested;
    const std::string flag = std::to_string(static_cast<int>(StoryNodeKind::Flag));
    EXPECT_EQ(eventStartsText(recorder.startsOf(&eraRoll, kStoryAnyArg, tested)),
              eventBlock(15, StoryPlace::Region, "any", "") + eventBlock(2301, StoryPlace::Zone, "any pick 10", "") +
                  eventBlock(8000, StoryPlace::Zone, "any pick 3", " 8034") + flag +
                  ":27@0 at 0 arg any pick 0 needs -8034\n")
        << "the pause flag's absence leaves only the data's row, which may not hold";
}

// The vignettes' rows: each is rolled where its turn and flags can hold,
// needing them; one whose flag the way has written already never is.
void vignetteRoll(KVStoryEventPort& story, int) {
    story.setFlag(4040, 1);
    const int picked = story.rollStoryRows(
        {{163, 100, 1001, {24, -132}}, {164, 50, 1001, {24, 132, -131}}, {4040, 10, 2501, {-4040}}});
    if (picked != 0) story.addBlock(KVStoryBlockPlace::Zone, -1, picked, 0);
}

TEST(StoryEventRecorderTest, AVignetteRowIsRolledWhereItsFlagsCanHold) {
    const std::string flag = std::to_string(static_cast<int>(StoryNodeKind::Flag));
    EXPECT_EQ(eventStartsText(recordedStarts(&vignetteRoll)),
              eventBlock(163, StoryPlace::Zone, "any", " -132 24") +
                  eventBlock(164, StoryPlace::Zone, "any", " -131 24 132") + flag + ":4040@0 at 0 arg any needs\n");
}

TEST(StoryEventRecorderTest, TheDirectorIsRecordedWithTheDataRows) {
    // The pirate queen's data row 10 picked starts the first stage of her
    // chain; the crimson pox's pick draws one of its three flags; the
    // Coalition's second vignette needs the first played; the director
    // comes back whatever it picks.
    const StoryEventFacts facts =
        recordStoryEvents(kEventCaptainLevel, {}, {{"EraEvent", {10}}, {"VignetteEvent", {158}}});
    std::string director;
    for (const CodeStart& start : facts.starts.at(1)) {
        const int id = start.node.id;
        if (start.node.kind == StoryNodeKind::Block && (id == 15 || id == 158 || id == 164 || id == 2301))
            director += eventStartsText({start});
    }
    EXPECT_EQ(director, eventBlock(15, StoryPlace::Region, "any", "") + eventBlock(158, StoryPlace::Zone, "any", "") +
                            eventBlock(164, StoryPlace::Zone, "any", " -131 24 132") +
                            eventBlock(2301, StoryPlace::Zone, "any pick 10", " -10002 -2320 -2306 -2301 26"));
    EXPECT_EQ(facts.exclusiveFlags.count({8002, 8003, 8004}), 1u) << "the crimson pox's branch";
    EXPECT_EQ(facts.exclusiveFlags.count({9002, 9003}), 1u) << "the brood's branch";
}

// The siblings' coin: either flag is set where it is absent, and the two
// are a group of which a game holds one; code 4040 draws it.
void siblingCoin(KVStoryEventPort& story, int) {
    story.flipBranchFlag(4046, 4047);
}

TEST(StoryEventRecorderTest, ACoinBetweenTwoFlagsSetsEitherAndAGameHoldsOne) {
    StoryEventRecorder recorder(kEventCaptainLevel);
    std::set<int> tested;
    const std::string flag = std::to_string(static_cast<int>(StoryNodeKind::Flag));
    EXPECT_EQ(eventStartsText(recorder.startsOf(&siblingCoin, kStoryAnyArg, tested)),
              flag + ":4046@0 at 0 arg any needs\n" + flag + ":4047@0 at 0 arg any needs\n");
    EXPECT_EQ(recorder.exclusiveFlags(), (std::set<std::vector<int>>{{4046, 4047}}));
    EXPECT_EQ(recordStoryEvents(kEventCaptainLevel, {}).exclusiveFlags.count({4046, 4047}), 1u)
        << "the fixer's and the siblings' vignette";
}

TEST(StoryEventRecorderTest, TheEraTransitionOpensEachEraOfItsArgumentAndClosesTheOneFlagged) {
    // The brood's era plants its blocks and leaves its awakening and its
    // sightings over quadrants drawn at random; the consolidation's records
    // that it has been (flag 93); closing the plague's era with the cure
    // helped needs that era flagged and the doctor's progress.
    const StoryEventFacts facts = recordStoryEvents(kEventCaptainLevel, {{99, {4, 11}}});
    std::string eras;
    for (const CodeStart& start : facts.starts.at(99)) {
        const bool opened = start.arg != kStoryAnyArg &&
                            (start.node.kind == StoryNodeKind::Block || start.node.kind == StoryNodeKind::Rumor ||
                             (start.node.kind == StoryNodeKind::Flag && start.node.id == 93));
        const bool cured = start.node.kind == StoryNodeKind::Flag && start.node.id == 30;
        if (opened || cured) eras += eventStartsText({start});
    }
    const std::string rumor = std::to_string(static_cast<int>(StoryNodeKind::Rumor));
    const std::string flag = std::to_string(static_cast<int>(StoryNodeKind::Flag));
    EXPECT_EQ(eras, eventBlock(9010, StoryPlace::Zone, "4", "") + eventBlock(9026, StoryPlace::Region, "4", "") +
                        eventBlock(9083, StoryPlace::Region, "4", "") + eventBlock(10002, StoryPlace::Zone, "11", "") +
                        eventBlock(10008, StoryPlace::Zone, "11", "") + flag + ":30@0 at 0 arg any needs 23 8020\n" +
                        flag + ":93@0 at 0 arg 11 needs\n" + rumor + ":8@0 at 0 arg 4 needs\n" + rumor +
                        ":9@0 at 0 arg 4 needs\n");
}

// A new game's story, recorded every way: the game's rows of the opening
// and of the intro played or skipped (with the intro's flags), each story
// contact's block, the two zone rows, the first prince's goal, either
// opening of the feud (a group a game holds one of), the rival's flag for
// the independents and each of the nine houses, and its second zone's.
TEST(StoryEventRecorderTest, ANewGamesStoryIsRecordedEveryWayItsLaunchCanGo) {
    StoryEventRecorder recorder(kEventCaptainLevel);
    std::set<int> tested;
    const std::set<CodeStart> starts = recorder.newGameStarts(tested);
    std::string expected;
    for (int block : {15, 5001, 5257}) expected += eventBlock(block, StoryPlace::Region, "any", "");
    for (int block : {5003, 6064}) expected += eventBlock(block, StoryPlace::Zone, "any", "");
    for (int block : {5000, 5002, 6100, 6200, 6300, 6400, 6500, 6600, 6700, 6800, 6900}) {
        expected += eventBlock(block, StoryPlace::Contact, "any", "");
    }
    const auto node = [](StoryNodeKind kind, int id) {
        return std::to_string(static_cast<int>(kind)) + ":" + std::to_string(id) + "@0 at 0 arg any needs\n";
    };
    expected += node(StoryNodeKind::Goal, 5012);
    for (int flag : {19, 3001, 5007, 5008, 5020, 5021, 5022, 5023, 5024, 5025, 5026, 5027, 5028, 5029, 5030}) {
        expected += node(StoryNodeKind::Flag, flag);
    }
    std::set<std::string> lines, expectedLines;
    std::stringstream have(eventStartsText(starts)), want(expected);
    for (std::string line; std::getline(have, line);) lines.insert(line);
    for (std::string line; std::getline(want, line);) expectedLines.insert(line);
    EXPECT_EQ(lines, expectedLines);
    EXPECT_EQ(recorder.exclusiveFlags(), (std::set<std::vector<int>>{{5007, 5008}}));
    EXPECT_EQ(tested, (std::set<int>{5007, 5008})) << "the coin adds its flag where it is absent, and asks no other";
}

// The bounty hunters' step, recorded every way: each hunter's block at any
// zone, and at the warrant's giver for the two who come for it, needs its
// own mark absent (a hunter is hired once); the marks, the warrant's giver
// and the cooldown are set by any hire, needing nothing.
TEST(StoryEventRecorderTest, EachBountyHunterIsHiredOnlyWhileItsMarkIsAbsent) {
    StoryEventRecorder recorder(kEventCaptainLevel);
    std::set<int> tested;
    const std::string flag = std::to_string(static_cast<int>(StoryNodeKind::Flag));
    std::string expected =
        eventBlock(4101, StoryPlace::Zone, "any", " -4103") + eventBlock(4102, StoryPlace::Zone, "any", " -4104") +
        eventBlock(4103, StoryPlace::Zone, "any", " -4105") + eventBlock(4104, StoryPlace::Zone, "any", " -4106") +
        eventBlock(4118, StoryPlace::Contact, "any", " -4103") + eventBlock(4142, StoryPlace::Contact, "any", " -4104");
    for (int set = 4101; set <= 4106; ++set) expected += flag + ":" + std::to_string(set) + "@0 at 0 arg any needs\n";
    EXPECT_EQ(eventStartsText(recorder.hunterStarts(tested)), expected);
    EXPECT_EQ(tested, (std::set<int>{4101, 4103, 4104, 4105, 4106}));
}

// A contact's first-entry triggers, recorded in each era every way: the
// first era's opening at a guild contact needs it not yet begun, the
// plague's doctors and conditioners offer their blocks in its era only, and
// the underworld's goals open in any era (from a new game on) where flag 25
// stands and they have not begun; what a trigger opens or has the contact
// offer starts at the contact.
TEST(StoryEventRecorderTest, AContactsFirstEntryStartsWhatItsEraAndItsFlagsCallFor) {
    StoryEventRecorder recorder(kEventCaptainLevel);
    std::set<int> tested;
    const std::map<int, std::set<CodeStart>> starts = recorder.contactEntryStarts(tested);
    const std::string flag = std::to_string(static_cast<int>(StoryNodeKind::Flag));
    const auto flags = [&flag](std::initializer_list<int> ids, const std::string& needs) {
        std::string text;
        for (int id : ids) text += flag + ":" + std::to_string(id) + "@0 at 0 arg any needs" + needs + "\n";
        return text;
    };
    std::map<int, std::string> recorded;
    for (const auto& [era, ofEra] : starts) recorded[era] = eventStartsText(ofEra);
    EXPECT_EQ(
        recorded,
        (std::map<int, std::string>{
            {kStoryAnyArg, eventBlock(2081, StoryPlace::Contact, "any", " -2081 25") +
                               eventBlock(2082, StoryPlace::Contact, "any", " -2081 25") +
                               flags({2082, 2083, 2088, 2089, 2090, 2091}, " -2081 25")},
            {1, eventBlock(2001, StoryPlace::Contact, "any", " -2001") +
                    eventBlock(2002, StoryPlace::Contact, "any", " -2001") +
                    eventBlock(2010, StoryPlace::Zone, "any", " -2001") + flags({2007, 2009}, " -2001")},
            {3, eventBlock(8026, StoryPlace::Contact, "any", "") + eventBlock(8027, StoryPlace::Contact, "any", "")},
        }));
}

// Each cinematic of the catalogue is recorded through its row's story rule,
// every way: the raids' decision block handed to the block player, the
// vault's escape only for a freed safecracker who did not stay loyal, the
// arrival's branch flags, contacts and their waiting blocks on the flags
// that bring them, the election's follow-up block of its winner played once;
// a scene that changes nothing has no rule.
TEST(StoryEventRecorderTest, EachCinematicStartsWhatItsCatalogueRowsRuleDoes) {
    StoryEventRecorder recorder(kEventCaptainLevel);
    std::map<int, std::string> recorded;
    for (const KVCinemaStoryRow& row : KVCinemaCatalog::stories()) {
        std::set<int> tested;
        if (row.rule != nullptr) recorded[row.eventId] = eventStartsText(recorder.cinemaStarts(row.rule, tested));
    }
    const auto node = [](StoryNodeKind kind, int id, StoryPlace place, const std::string& needs) {
        return std::to_string(static_cast<int>(kind)) + ":" + std::to_string(id) + "@0 at " +
               std::to_string(static_cast<int>(place)) + " arg any needs" + needs + "\n";
    };
    struct Case {
        int cinema;
        std::string start;
    };
    const Case cases[] = {
        {4000, node(StoryNodeKind::Block, 4016, StoryPlace::BlockPlayer, "")},
        {4008, node(StoryNodeKind::Block, 4016, StoryPlace::BlockPlayer, "")},
        {2022, node(StoryNodeKind::Flag, 10014, StoryPlace::BlockPlayer, " -2109 2121")},
        {9000, node(StoryNodeKind::Flag, 9049, StoryPlace::BlockPlayer, " -6213 -6210")},
        {9000, node(StoryNodeKind::Contact, 9027, StoryPlace::BlockPlayer, " 99")},
        {9000, node(StoryNodeKind::Block, 9059, StoryPlace::Contact, " 99")},
        {9000, node(StoryNodeKind::Block, 9035, StoryPlace::Zone, "")},
        {9000, node(StoryNodeKind::Block, 9065, StoryPlace::Planet, "")},
        {9001, node(StoryNodeKind::Flag, 9019, StoryPlace::BlockPlayer, "")},
        {10001, node(StoryNodeKind::Block, 2181, StoryPlace::Zone, " -110001 96 10012")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cinema);
        EXPECT_NE(recorded[c.cinema].find(c.start), std::string::npos) << c.start << "among\n" << recorded[c.cinema];
    }
    EXPECT_EQ(recorded.count(4100), 0u) << "the title scene of the opening changes nothing";
}

}  // namespace
