// The story graph check: walks the packaged game data from a new game as
// StoryGraph.h says and fails on any hole that the arcs' known-holes table
// does not list, and on a listed hole that is gone. Small fixtures show that
// each kind of hole is found.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "PackagedGameData.h"
#include "StoryArcs.h"
#include "StoryCodeFacts.h"
#include "StoryGraph.h"
#include "StoryGraphRows.h"
#include "StoryKnownHoles.h"
#include "game/world/KVStoryFlags.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryGoals.h"

namespace {

TEST(StoryGraphTest, ANewGameReachesTheWholeStoryBarTheKnownHoles) {
    PackagedGameData data("story_graph");
    ASSERT_TRUE(data.isOpen()) << data.error();
    const StoryRows rows = loadStoryRows(data);
    const StoryCode code = storyCodeFacts(rows);
    StoryGraph graph(rows, code);
    graph.walk();
    std::printf("story graph: %s\n", graph.counts().c_str());
    for (const std::string& assumed : graph.assumptions()) std::printf("assumed: %s\n", assumed.c_str());
    for (const std::string& ending : graph.arcEndings()) std::printf("arc %s\n", ending.c_str());
    std::map<std::string, std::string> assumedStarts;
    for (const auto& [id, why] : code.assumedStarts) assumedStarts[why] += " " + std::to_string(id);
    for (const auto& [why, ids] : assumedStarts) std::printf("assumed start: %s:%s\n", why.c_str(), ids.c_str());
    // A start taken as given that the reading of the sources now sees is
    // to be read, not assumed.
    std::string read;
    for (const auto& [id, why] : code.assumedStarts) {
        if (code.codeStarts.count(id) != 0) read += " " + std::to_string(id);
    }
    EXPECT_EQ(read, "") << "starts assumed that the sources show: take them out of the assumed starts";
    // Each rumor the goals' table gives a goal by is left over a quadrant by
    // something a new game reaches, as the handlers' rumor calls are read.
    std::string unleft;
    for (const KVStoryGoals::RumorGoal& row : KVStoryGoals::kRumorGoals) {
        if (!graph.reached(storyRumor(row.rumorType))) unleft += " " + std::to_string(row.rumorType);
    }
    EXPECT_EQ(unleft, "") << "rumors that give a goal but that nothing a new game reaches leaves";

    const std::set<StoryHole> known = knownStoryHoleSet();
    std::string unexpected;
    for (const StoryHole& hole : graph.holes()) {
        if (known.count(hole) != 0) continue;
        unexpected += "\n  " + storyHoleText(hole);
        auto tested = code.testedFlags.find(hole.id);
        if (hole.kind == StoryHoleKind::UnsetTestedFlag && tested != code.testedFlags.end()) {
            unexpected += " (tested at " + tested->second + ")";
        }
        if (hole.kind == StoryHoleKind::NeverPassingCondition) {
            unexpected +=
                " (no way of its precondition code " + std::to_string(rows.blocks.at(hole.id).preCode) + " passes)";
        }
    }
    std::string mended;
    for (const StoryHole& hole : known) {
        if (graph.holes().count(hole) == 0) mended += "\n  " + storyHoleText(hole);
    }
    EXPECT_EQ(unexpected, "") << "holes in the story";
    EXPECT_EQ(mended, "") << "known holes that are mended: take them out of the known-holes table";
}

// Each court the block player opens offers what its screen seats: its
// head's block always, every other member's only on the flag that brings
// that member to court, each a group of blocks in the data.
TEST(StoryGraphTest, ACourtOffersItsHeadAlwaysAndEachOtherMemberOnItsFlag) {
    PackagedGameData data("story_courts");
    ASSERT_TRUE(data.isOpen()) << data.error();
    const StoryRows rows = loadStoryRows(data);
    const StoryCode code = storyCodeFacts(rows);
    EXPECT_EQ(code.courts, (std::vector<int>{2, 2020}));
    for (int court : code.courts) {
        SCOPED_TRACE("court " + std::to_string(court));
        int heads = 0;
        std::set<int> memberFlags;
        for (const StoryFact& fact : code.facts) {
            if (!(fact.when == storyCinema(court))) continue;
            for (const StoryNode& offered : fact.yields) {
                ASSERT_EQ(offered.kind, StoryNodeKind::Block);
                ASSERT_EQ(rows.blocks.count(offered.id), 1u) << offered.id;
                EXPECT_EQ(rows.blocks.at(offered.id).eventType, "BlockGroupEvent") << offered.id;
            }
            if (fact.needs.empty()) ++heads;
            if (fact.needs.size() == 1 && fact.needs[0] > 0) memberFlags.insert(fact.needs[0]);
        }
        EXPECT_EQ(heads, 1);
        EXPECT_EQ(memberFlags.size(), 3u) << "the three other members, each on a flag of its own";
    }
}

// The rows the screens and the launch keep their records in are taken as
// set wherever they are tested: none of them may be a flag the story sets
// or a block of its own, or its test would hide what the walk is to find.
TEST(StoryGraphTest, NoRecordTheScreensKeepIsAFlagOfTheStory) {
    PackagedGameData data("story_records");
    ASSERT_TRUE(data.isOpen()) << data.error();
    const StoryRows rows = loadStoryRows(data);
    const StoryCode code = storyCodeFacts(rows);
    ASSERT_FALSE(code.recordedFlags.empty());
    std::string storied;
    for (const auto& [flag, keeper] : code.recordedFlags) {
        bool story = rows.blocks.count(flag) != 0;
        for (const auto& [id, row] : rows.blocks) {
            story = story || std::any_of(row.postStates.begin(), row.postStates.end(),
                                         [flag = flag](int state) { return std::abs(state) == flag; });
        }
        for (const StoryFact& fact : code.facts) {
            story = story || std::find(fact.yields.begin(), fact.yields.end(), storyFlag(flag)) != fact.yields.end();
        }
        if (story) storied += " " + std::to_string(flag) + " (" + keeper + ")";
    }
    EXPECT_EQ(storied, "");
}

// The story flags the services, the missions and the fights read outside
// the story's ports are read from the table they read them by: each is a
// flag the walk tests, with its reader, so one that nothing reached sets is
// a hole of the walk (the brood score's milestones, which nothing sets).
TEST(StoryGraphTest, TheFlagsTheServicesReadAreFlagsTheWalkTests) {
    PackagedGameData data("story_service_flags");
    ASSERT_TRUE(data.isOpen()) << data.error();
    const StoryRows rows = loadStoryRows(data);
    const StoryCode code = storyCodeFacts(rows);
    std::string untested;
    for (const KVServiceStoryFlags::Read& read : KVServiceStoryFlags::kReads) {
        if (code.testedFlags.count(read.flag) == 0)
            untested += " " + std::to_string(read.flag) + " (" + read.reader + ")";
    }
    EXPECT_EQ(untested, "") << "flags the services read that the walk does not test";
    StoryGraph graph(rows, code);
    graph.walk();
    EXPECT_EQ(graph.holes().count({"Roviru brood", StoryHoleKind::UnsetTestedFlag, KVServiceStoryFlags::kBroodQuarter}),
              1u)
        << storyHolesText(graph.holes());
}

// A small story: a start that sets flag 26 and runs the director, whose era
// row leads to a group of a fight and a mission; the fight's win opens the
// court, the mission's step ends the arc.
StoryRows fixtureRows() {
    StoryRows rows;
    auto add = [&rows](int id, const char* type, int eventId) -> StoryBlockRow& {
        StoryBlockRow& row = rows.blocks[id];
        row.id = id;
        row.eventType = type;
        row.eventId = eventId;
        return row;
    };
    StoryBlockRow& start = add(1, "StartingEvent", 0);
    start.postStates = {26};
    start.codes = {{1, 0}};
    add(2, "EraEvent", 0).preStates = {26};
    rows.blocks[2].followUp = 3;
    add(3, "BlockGroupEvent", 3);
    rows.groups[3] = {4, 5};
    add(4, "ShipCombatEvent", 8);
    rows.shipFights[8] = {0, 6, 0, 0};
    add(5, "MissionEvent", 700);
    add(6, "CinemaEvent", 2);
    add(7, "Event", 0);
    return rows;
}

StoryCode fixtureCode() {
    StoryCode code;
    code.facts.push_back({storyMission(700), {}, {storyBlock(7)}});
    // The mission gives a contact goal 50, which the code reads, and its
    // steps offer option 60, whose outcome the code handles.
    code.facts.push_back({storyMission(700), {}, {storyGoal(50)}});
    code.readGoals = {50};
    code.handledOptions = {60};
    code.missionOptions[700] = {60};
    code.storyMissions = {700};
    code.courts = {2};
    // The starting row runs the director, which is no arc with an end.
    code.arcs = {{"director", {{1, 1}}, {}, {}, {}, false, ""},
                 {"fixture", {{2, 99}}, {{700, 799}}, {8}, {4}, true, ""}};
    return code;
}

std::set<StoryHole> fixtureHoles(const std::function<void(StoryRows&, StoryCode&)>& change) {
    StoryRows rows = fixtureRows();
    StoryCode code = fixtureCode();
    change(rows, code);
    StoryGraph graph(rows, code);
    graph.walk();
    return graph.holes();
}

TEST(StoryGraphTest, TheWholeFixtureIsReached) {
    EXPECT_EQ(storyHolesText(fixtureHoles([](StoryRows&, StoryCode&) {})), "");
}

TEST(StoryGraphTest, EachKindOfHoleIsFound) {
    struct HoleCase {
        const char* what;
        std::function<void(StoryRows&, StoryCode&)> change;
        StoryHole hole;
    };
    const HoleCase cases[] = {
        {"a group member without its row",
         [](StoryRows& rows, StoryCode&) { rows.groups[3].push_back(9); },
         {"fixture", StoryHoleKind::AbsentBlock, 9}},
        {"a block code names without its row",
         [](StoryRows&, StoryCode& code) { code.namedBlocks = {12}; },
         {"fixture", StoryHoleKind::AbsentBlock, 12}},
        {"a block nothing starts",
         [](StoryRows& rows, StoryCode&) {
             rows.blocks[8].id = 8;
             rows.blocks[8].eventType = "Event";
         },
         {"fixture", StoryHoleKind::UnreachedBlock, 8}},
        {"an era row whose flag nothing sets",
         [](StoryRows& rows, StoryCode&) { rows.blocks[1].postStates = {}; },
         {"fixture", StoryHoleKind::UnreachedBlock, 2}},
        {"a story mission nothing requests",
         [](StoryRows&, StoryCode& code) { code.storyMissions.push_back(701); },
         {"fixture", StoryHoleKind::UnreachedMission, 701}},
        {"a crew fight nothing starts",
         [](StoryRows& rows, StoryCode&) {
             rows.crewFights[4] = {0, 0, 0};
         },
         {"fixture", StoryHoleKind::UnreachedFight, 4}},
        {"a flag cleared on the way to the block that needs it",
         [](StoryRows& rows, StoryCode&) {
             rows.blocks[3].postStates = {-26};
             rows.blocks[5].preStates = {26};
         },
         {"fixture", StoryHoleKind::UnreachedMission, 700}},
        {"a flag an era code clears before the block that needs it",
         [](StoryRows& rows, StoryCode& code) {
             rows.groups[3] = {4};
             rows.blocks[5].preStates = {26};
             code.clearedFlags[storyCode(1, 0)] = {26};
             code.facts.push_back({storyCode(1), {}, {storyBlock(5)}});
         },
         {"fixture", StoryHoleKind::UnreachedMission, 700}},
        {"two flags of which the code draws one",
         [](StoryRows& rows, StoryCode& code) {
             rows.blocks[1].postStates = {26, 27};
             rows.blocks[5].preStates = {26, 27};
             code.exclusiveFlags = {{26, 27, 28}};
         },
         {"fixture", StoryHoleKind::UnreachedMission, 700}},
        {"a defeat scene a block opens that is no loss",
         [](StoryRows& rows, StoryCode& code) {
             code.defeatScenes = {2};
             rows.blocks[7].eventType = "CinemaEvent";
             rows.blocks[7].eventId = 2;
         },
         {"fixture", StoryHoleKind::DefeatWithoutLoss, 7}},
        {"a block for a developer's build only",
         [](StoryRows& rows, StoryCode&) { rows.blocks[5].devOnly = true; },
         {"fixture", StoryHoleKind::DevOnlyBlock, 5}},
        {"a court nothing opens",
         [](StoryRows&, StoryCode& code) { code.courts.push_back(2020); },
         {"courts", StoryHoleKind::UnreachedCourt, 2020}},
        {"ends that never play",
         [](StoryRows& rows, StoryCode&) {
             rows.blocks[6].preStates = {77};
             rows.blocks[7].preStates = {77};
         },
         {"fixture", StoryHoleKind::NoEnd, 0}},
        {"a block a fact plants that nothing the code runs starts",
         [](StoryRows&, StoryCode& code) { code.startsRead = true; },
         {"fixture", StoryHoleKind::UnbackedStart, 7}},
        {"a flag a block needs that nothing sets",
         [](StoryRows& rows, StoryCode&) {
             rows.blocks[7].preStates = {26, 40};
         },
         {"fixture", StoryHoleKind::UnsetFlag, 40}},
        {"a flag a fact needs that nothing sets, though what the fact starts is reached another way",
         [](StoryRows& rows, StoryCode& code) {
             code.facts[0].needs = {41};
             rows.blocks[6].followUp = 7;
         },
         {"fixture", StoryHoleKind::UnsetFlag, 41}},
        {"a goal that offers a mission reached another way, and nothing gives the goal",
         [](StoryRows&, StoryCode& code) {
             code.facts.push_back({storyGoal(9030), {}, {storyMission(700)}});
         },
         {"fixture", StoryHoleKind::UngivenGoal, 9030}},
        {"a goal the code reads that nothing gives",
         [](StoryRows&, StoryCode& code) { code.readGoals.insert(51); },
         {"fixture", StoryHoleKind::UngivenGoal, 51}},
        {"a flag the game's code tests that nothing sets",
         [](StoryRows&, StoryCode& code) {
             code.testedFlags = {{42, "x.cpp:1"}};
         },
         {"fixture", StoryHoleKind::UnsetTestedFlag, 42}},
        {"a precondition code the map tests that no block carries",
         [](StoryRows&, StoryCode& code) { code.preCodes[50] = {}; },
         {kStoryConditionsHoles, StoryHoleKind::UncarriedConditionCode, 50}},
        {"an option whose outcome the code handles that no step offers",
         [](StoryRows&, StoryCode& code) { code.handledOptions.insert(61); },
         {"fixture", StoryHoleKind::UnofferedOption, 61}},
        {"an option only the steps of a mission nothing requests offer",
         [](StoryRows&, StoryCode& code) {
             code.handledOptions.insert(62);
             code.missionOptions[701] = {62};
         },
         {"fixture", StoryHoleKind::UnofferedOption, 62}},
        {"a block reached only on a way that cleared the flag it needs",
         [](StoryRows& rows, StoryCode&) {
             rows.blocks[3].postStates = {-26};
             rows.blocks[5].preStates = {26};
         },
         {"fixture", StoryHoleKind::UnplayedBlock, 5}},
        {"lines on a block code plants at a zone",
         [](StoryRows& rows, StoryCode& code) {
             code.facts[0].place = StoryPlace::Zone;
             rows.blocks[7].preDialog = 70;
         },
         {"fixture", StoryHoleKind::UnspokenLines, 7}},
        {"lines on a fight's result block",
         [](StoryRows& rows, StoryCode&) {
             rows.shipFights[8] = {0, 6, 9, 0};
             rows.blocks[9] = {9, "Event", 0, {}, {}, {}, 0, 0, 90};
         },
         {"fixture", StoryHoleKind::UnspokenLines, 9}},
        {"lines on a block a fact reaches without saying where",
         [](StoryRows& rows, StoryCode&) { rows.blocks[7].preDialog = 70; },
         {"fixture", StoryHoleKind::UnplacedLines, 7}},
        {"lines on a block only an unplaced fact reaches, though a placed fact waits for a flag",
         [](StoryRows& rows, StoryCode& code) {
             rows.blocks[7].preDialog = 70;
             code.facts.push_back({storyMission(700), {77}, {storyBlock(7)}, StoryPlace::MissionPre});
         },
         {"fixture", StoryHoleKind::UnplacedLines, 7}},
    };
    for (const HoleCase& holeCase : cases) {
        const std::set<StoryHole> holes = fixtureHoles(holeCase.change);
        EXPECT_EQ(holes.count(holeCase.hole), 1u) << holeCase.what << ": not found";
    }
}

// A row of the fixture opens an era through the era transition's code.
void openEra(StoryRows& rows, StoryCode& code, int block, int era) {
    rows.blocks[block].codes = {{99, era}};
    code.facts.push_back({storyCode(99), {}, {storyEra(kStoryAnyArg)}});
}

// An arc ends at a row that leaves it (nothing of the arc follows), unless
// that row is a choice walking away where another choice goes on; an arc
// that opens an era ends only where it changes the era again; an arc whose
// era another arc brings to its end ends where it opens the era. The
// fixture's ends are the fight's win (6) and the mission's block (7).
TEST(StoryGraphTest, AnArcEndsWhereItsStoryEndsAndNotOnAWalkAway) {
    struct EndCase {
        const char* what;
        std::function<void(StoryRows&, StoryCode&)> change;
        bool ends;
    };
    const auto endsBlocked = [](StoryRows& rows) {
        rows.blocks[6].preStates = {77};
        rows.blocks[7].preStates = {77};
    };
    const EndCase cases[] = {
        {"its ends play", [](StoryRows&, StoryCode&) {}, true},
        {"only a choice that walks away from the fight and the mission plays",
         [&](StoryRows& rows, StoryCode&) {
             endsBlocked(rows);
             rows.groups[3].push_back(9);
             rows.blocks[9] = {9, "Event", 0, {}, {}, {}, 0, 0, 0};
         },
         false},
        {"a row the fight's loss plays, no choice, plays",
         [&](StoryRows& rows, StoryCode&) {
             endsBlocked(rows);
             rows.shipFights[8] = {0, 6, 9, 0};
             rows.blocks[9] = {9, "Event", 0, {}, {}, {}, 0, 0, 0};
         },
         true},
        {"the arc opens an era and no end changes it",
         [](StoryRows& rows, StoryCode& code) { openEra(rows, code, 2, 3); }, false},
        {"the arc opens an era and an end brings back the director's era",
         [](StoryRows& rows, StoryCode& code) {
             openEra(rows, code, 2, 3);
             openEra(rows, code, 7, kStoryRestingEra);
         },
         true},
        {"the arc opens an era and an end's code takes the era away",
         [](StoryRows& rows, StoryCode& code) {
             openEra(rows, code, 2, 3);
             rows.blocks[7].codes = {{2302, 0}};
             code.clearedFlags[storyCode(2302, 0)] = {kCurrentEraFlag};
         },
         true},
        {"another arc brings the era to its end, and the arc opens none",
         [](StoryRows&, StoryCode& code) { code.arcs[1].eraGoesOnIn = "eras"; }, false},
        {"another arc brings the era to its end, and the arc opens it",
         [](StoryRows& rows, StoryCode& code) {
             code.arcs[1].eraGoesOnIn = "eras";
             openEra(rows, code, 2, 3);
         },
         true},
    };
    for (const EndCase& endCase : cases) {
        const std::set<StoryHole> holes = fixtureHoles(endCase.change);
        EXPECT_EQ(holes.count({"fixture", StoryHoleKind::NoEnd, 0}), endCase.ends ? 0u : 1u)
            << endCase.what << storyHolesText(holes);
    }
}

// Every end of an arc plays, not only one: an end that is reached but
// whose flags never hold is a hole though the arc's other end plays.
TEST(StoryGraphTest, AnArcsEndThatNeverPlaysIsAHoleThoughAnotherEndPlays) {
    const std::set<StoryHole> holes =
        fixtureHoles([](StoryRows& rows, StoryCode&) { rows.blocks[7].preStates = {77}; });
    EXPECT_EQ(storyHolesText(holes),
              "\n  fixture: flag read but nothing reachable sets it 77"
              "\n  fixture: block reached whose needed flags never hold 7");
}

// A flag the game's code tests is no hole once something reached sets it,
// or when a screen records it; a block that sets it but is never reached
// does not set it.
TEST(StoryGraphTest, AFlagTheCodeTestsIsSetBySomethingReachedOrAScreensRecord) {
    struct TestedCase {
        const char* what;
        std::function<void(StoryRows&, StoryCode&)> change;
        bool hole;
    };
    const TestedCase cases[] = {
        {"nothing sets it", [](StoryRows&, StoryCode&) {}, true},
        {"a reached block sets it", [](StoryRows& rows, StoryCode&) { rows.blocks[7].postStates = {42}; }, false},
        {"a block nothing starts sets it",
         [](StoryRows& rows, StoryCode&) { rows.blocks[8] = {8, "Event", 0, {}, {42}, {}, 0, 0, 0}; }, true},
        {"a screen records it",
         [](StoryRows&, StoryCode& code) {
             code.recordedFlags = {{42, "y.cpp:2"}};
         },
         false},
    };
    for (const TestedCase& testedCase : cases) {
        const std::set<StoryHole> holes = fixtureHoles([&testedCase](StoryRows& rows, StoryCode& code) {
            code.testedFlags = {{42, "x.cpp:1"}};
            testedCase.change(rows, code);
        });
        EXPECT_EQ(holes.count({"fixture", StoryHoleKind::UnsetTestedFlag, 42}), testedCase.hole ? 1u : 0u)
            << testedCase.what << storyHolesText(holes);
    }
}

// The map tests a block's precondition code before the block's flags, and
// the test writes its flags then: once the block is reached, whether it
// plays or not. The code's tested flags are the block's needs. Block 7 (the
// mission's) carries code 8008, which writes the tested flag 42.
TEST(StoryGraphTest, ABlocksPreconditionCodeWritesItsFlagsAsItIsTestedAndNeedsWhatItTests) {
    struct PreCodeCase {
        const char* what;
        std::function<void(StoryRows&, StoryCode&)> change;
        bool unset;
        bool unplayed;
    };
    const PreCodeCase cases[] = {
        {"a reached block carries the code", [](StoryRows&, StoryCode&) {}, false, false},
        {"the code never passes: the test has written, the block never plays",
         [](StoryRows&, StoryCode& code) { code.preCodes[8008].passes = false; }, false, false},
        {"the block carries no code", [](StoryRows& rows, StoryCode&) { rows.blocks[7].preCode = 0; }, true, false},
        {"the code writes nothing", [](StoryRows&, StoryCode& code) { code.preCodes[8008].writes.clear(); }, true,
         false},
        {"only a block nothing starts carries the code",
         [](StoryRows& rows, StoryCode&) {
             rows.blocks[7].preCode = 0;
             rows.blocks[8] = {8, "Event", 0, {}, {}, {}, 0, 0, 0, 8008};
         },
         true, false},
        {"the write's test needs a flag nothing sets",
         [](StoryRows&, StoryCode& code) { code.preCodes[8008].writes[0].needs = {43}; }, true, false},
        {"the write's test needs a flag the way to the block sets",
         [](StoryRows&, StoryCode& code) { code.preCodes[8008].writes[0].needs = {26}; }, false, false},
        {"the block's own flags never hold: the test has written",
         [](StoryRows& rows, StoryCode&) { rows.blocks[7].preStates = {77}; }, false, true},
        {"the code tests a flag nothing sets", [](StoryRows&, StoryCode& code) { code.preCodes[8008].needs = {78}; },
         false, true},
        {"the code tests that a flag is absent", [](StoryRows&, StoryCode& code) { code.preCodes[8008].needs = {-78}; },
         false, false},
    };
    for (const PreCodeCase& preCodeCase : cases) {
        const std::set<StoryHole> holes = fixtureHoles([&preCodeCase](StoryRows& rows, StoryCode& code) {
            code.testedFlags = {{42, "x.cpp:1"}};
            rows.blocks[7].preCode = 8008;
            code.preCodes[8008] = {{}, {{42, {}}}};
            preCodeCase.change(rows, code);
        });
        EXPECT_EQ(holes.count({"fixture", StoryHoleKind::UnsetTestedFlag, 42}), preCodeCase.unset ? 1u : 0u)
            << preCodeCase.what << storyHolesText(holes);
        EXPECT_EQ(holes.count({"fixture", StoryHoleKind::UnplayedBlock, 7}), preCodeCase.unplayed ? 1u : 0u)
            << preCodeCase.what << storyHolesText(holes);
    }
}

// A defeat scene plays only where the captain has lost: the fixture's court
// scene (block 6) as the fight's win is a defeat without a loss, as its
// loss none.
TEST(StoryGraphTest, ADefeatSceneIsNoHoleWhereTheCaptainHasLost) {
    for (bool lost : {false, true}) {
        const std::set<StoryHole> holes = fixtureHoles([lost](StoryRows& rows, StoryCode& code) {
            code.defeatScenes = {2};
            if (lost) rows.shipFights[8] = {0, 0, 6, 0};
        });
        EXPECT_EQ(holes.count({"fixture", StoryHoleKind::DefeatWithoutLoss, 6}), lost ? 0u : 1u)
            << storyHolesText(holes);
    }
}

// A block whose precondition code no way passes is named as such, and what
// it would start is never reached: the fixture's block 5 asks for mission
// 700.
TEST(StoryGraphTest, ABlockWhosePreconditionCodeNeverPassesIsNamedAndStartsNothing) {
    for (bool passes : {true, false}) {
        const std::set<StoryHole> holes = fixtureHoles([passes](StoryRows& rows, StoryCode& code) {
            rows.blocks[5].preCode = 4011;
            code.preCodes[4011].passes = passes;
        });
        EXPECT_EQ(holes.count({"fixture", StoryHoleKind::NeverPassingCondition, 5}), passes ? 0u : 1u)
            << storyHolesText(holes);
        EXPECT_EQ(holes.count({"fixture", StoryHoleKind::UnreachedMission, 700}), passes ? 0u : 1u)
            << storyHolesText(holes);
        EXPECT_EQ(holes.count({"fixture", StoryHoleKind::UnplayedBlock, 5}), 0u) << storyHolesText(holes);
    }
}

// The director's pick of an era runs only where its offer can hold: an offer
// that never holds is named and its pick's facts start nothing, and an
// offer's needs are the pick's.
TEST(StoryGraphTest, AnEraTheDirectorNeverOffersIsNamedAndItsPickStartsNothing) {
    struct OfferCase {
        const char* what;
        StoryPreCode offer;
        bool offered;
    };
    const OfferCase cases[] = {
        {"an offer that holds", {{}, {}, true}, true},
        {"an offer that never holds", {{}, {}, false}, false},
        {"an offer that needs a flag nothing sets", {{78}, {}, true}, false},
    };
    for (const OfferCase& offerCase : cases) {
        const std::set<StoryHole> holes = fixtureHoles([&offerCase](StoryRows& rows, StoryCode& code) {
            rows.blocks[8] = {8, "Event", 0, {}, {}, {}, 0, 0, 0, 0};
            StoryFact pick{storyCode(1), {}, {storyBlock(8)}};
            pick.pick = 4;
            code.facts.push_back(pick);
            code.eraOffers[4] = offerCase.offer;
        });
        EXPECT_EQ(holes.count({"fixture", StoryHoleKind::UnreachedBlock, 8}), offerCase.offered ? 0u : 1u)
            << offerCase.what << storyHolesText(holes);
        EXPECT_EQ(holes.count({"story director", StoryHoleKind::NeverOfferedEra, 4}), offerCase.offer.passes ? 0u : 1u)
            << offerCase.what << storyHolesText(holes);
    }
}

// The fixture's mission 700 makes story contact 9025, its director opens
// era 4, whose goal for that contact offers mission 701.
void addEraGoal(StoryRows&, StoryCode& code) {
    code.facts.push_back({storyMission(700), {}, {storyContact(9025)}});
    code.facts.push_back({storyCode(1), {}, {storyEra(4)}});
    code.facts.push_back({storyGoal(9028), {}, {storyMission(701)}});
    code.eraGoals.push_back({4, {9025}, 9028});
    code.storyMissions.push_back(701);
}

void dropFactsYielding(StoryCode& code, const StoryNode& node) {
    auto& facts = code.facts;
    facts.erase(std::remove_if(facts.begin(), facts.end(),
                               [&node](const StoryFact& fact) {
                                   return std::find(fact.yields.begin(), fact.yields.end(), node) != fact.yields.end();
                               }),
                facts.end());
}

// A contact asks for a story mission through the goal its era gives it: the
// mission is reached once the era has begun and, for a goal of named story
// contacts, once one of them exists.
TEST(StoryGraphTest, AnEraGoalOffersItsMissionsOnceItsEraAndItsContactAreReached) {
    struct GoalCase {
        const char* what;
        std::function<void(StoryCode&)> change;
        bool offered;
    };
    const GoalCase cases[] = {
        {"the era and the story contact reached", [](StoryCode&) {}, true},
        {"a goal of any contact of the era's types, with no story contact made",
         [](StoryCode& code) {
             code.eraGoals[0].storyContacts.clear();
             dropFactsYielding(code, storyContact(9025));
         },
         true},
        {"the era never begins", [](StoryCode& code) { dropFactsYielding(code, storyEra(4)); }, false},
        {"the story contact is never made", [](StoryCode& code) { dropFactsYielding(code, storyContact(9025)); },
         false},
        {"the goal is another era's", [](StoryCode& code) { code.eraGoals[0].era = 5; }, false},
        {"the goal is another contact's", [](StoryCode& code) { code.eraGoals[0].storyContacts = {9027}; }, false},
    };
    for (const GoalCase& goalCase : cases) {
        const std::set<StoryHole> holes = fixtureHoles([&goalCase](StoryRows& rows, StoryCode& code) {
            addEraGoal(rows, code);
            goalCase.change(code);
        });
        const bool unreached = holes.count({"fixture", StoryHoleKind::UnreachedMission, 701}) == 1;
        EXPECT_EQ(unreached, !goalCase.offered) << goalCase.what;
        const bool ungiven = holes.count({"fixture", StoryHoleKind::UnreachedGoal, 9028}) == 1;
        EXPECT_EQ(ungiven, !goalCase.offered) << goalCase.what;
    }
}

// A goal nobody is given is a hole even when its missions are reached
// another way.
TEST(StoryGraphTest, AnEraGoalNoContactIsGivenIsAHoleThoughItsMissionsAreReached) {
    const std::set<StoryHole> holes = fixtureHoles([](StoryRows& rows, StoryCode& code) {
        addEraGoal(rows, code);
        code.facts.push_back({storyGoal(9029), {}, {storyMission(701)}});
        code.eraGoals.push_back({4, {9027}, 9029});
    });
    EXPECT_EQ(storyHolesText(holes), "\n  fixture: era goal no reachable contact is given 9029");
}

// Lines are lost only where a plain block is applied at once: the block
// player shows the lines of a block planted where it plays (here a mission
// step's pre-block), and a fight opens the player for a "DialogEvent".
TEST(StoryGraphTest, LinesTheBlockPlayerShowsAreNoHole) {
    const std::set<StoryHole> holes = fixtureHoles([](StoryRows& rows, StoryCode& code) {
        code.facts[0].place = StoryPlace::MissionPre;
        rows.blocks[7].preDialog = 70;
        rows.shipFights[8] = {0, 6, 9, 0};
        rows.blocks[9] = {9, "DialogEvent", 90, {}, {}, {}, 0, 0, 0};
    });
    EXPECT_EQ(storyHolesText(holes), "");
}

// A flag cleared on one way to a block holds there when another way sets it
// again: the block plays by the way that leaves the flag set.
TEST(StoryGraphTest, AFlagClearedOnOneWayHoldsByAnotherThatSetsItAgain) {
    const std::set<StoryHole> holes = fixtureHoles([](StoryRows& rows, StoryCode&) {
        rows.blocks[3].postStates = {-26};
        rows.blocks[5].preStates = {26};
        rows.groups[3].push_back(9);
        rows.blocks[9] = {9, "Event", 0, {}, {26}, {}, 5, 0, 0};
    });
    EXPECT_EQ(storyHolesText(holes), "");
}

// A flag set by a block reached later still opens what waits for it: the
// walk goes on until nothing more can be reached.
TEST(StoryGraphTest, AFlagSetLaterOpensWhatWaitsForIt) {
    const std::set<StoryHole> holes = fixtureHoles([](StoryRows& rows, StoryCode&) {
        rows.blocks[1].postStates = {};
        rows.blocks[7].postStates = {26};
        rows.blocks[3].preStates = {};
        rows.blocks[2].preStates = {26};
        rows.blocks[1].followUp = 3;
    });
    EXPECT_EQ(storyHolesText(holes), "");
}

// The director picks one era a roll, and a roll waits while a flag a pick
// needs absent holds: a block that needs what two picks set plays only when
// one of them may come after the other. Picks 5 and 6 each set a flag; the
// first needs the second's flag absent.
TEST(StoryGraphTest, ABlockNeedingTwoPicksThatExcludeEachOtherNeverPlays) {
    struct PickCase {
        const char* what;
        std::vector<int> secondNeeds;
        bool excluded;
    };
    const PickCase cases[] = {
        {"the second pick needs the first's flag absent too", {-50}, true},
        {"the second pick may follow the first", {-70}, false},
        {"the second pick needs nothing absent", {}, false},
    };
    for (const PickCase& pickCase : cases) {
        const std::set<StoryHole> holes = fixtureHoles([&pickCase](StoryRows& rows, StoryCode& code) {
            code.facts.push_back({storyCode(1), {-60}, {storyFlag(50)}, StoryPlace::BlockPlayer, 5});
            code.facts.push_back({storyCode(1), pickCase.secondNeeds, {storyFlag(60)}, StoryPlace::BlockPlayer, 6});
            rows.groups[3].push_back(8);
            rows.blocks[8] = {8, "Event", 0, {50, 60}, {}, {}, 0, 0, 0};
        });
        const bool excluded = holes.count({"fixture", StoryHoleKind::ExclusivePicks, 8}) == 1;
        EXPECT_EQ(excluded, pickCase.excluded) << pickCase.what << storyHolesText(holes);
    }
}

// The flags the world reads outside the story's port are tested flags, and
// so is each flag a block's fixed mission keeps its contact in, for the
// missions the story's blocks ask for: the plague's mission tests that the
// plague has not started, the underworld's keeps its contact in 2083, and
// the mission no block asks for tests nothing.
TEST(StoryGraphTest, TheFlagsTheWorldAndTheBlocksMissionsReadAreTested) {
    StoryRows rows;
    const std::pair<const char*, int> asked[] = {{"MissionEvent", 650}, {"MissionEvent", 2082}, {"Event", 2051}};
    for (const auto& [eventType, eventId] : asked) {
        StoryBlockRow& block = rows.blocks[eventId];
        block.id = eventId;
        block.eventType = eventType;
        block.eventId = eventId;
    }
    StoryCode code;
    addWorldFlagTests(rows, code);
    std::set<int> tested;
    for (const auto& [flag, what] : code.testedFlags) tested.insert(flag);
    EXPECT_EQ(tested, (std::set<int>{23, 2083, 8015, 10003, 10004, 10011, 10012}));
}

}  // namespace
