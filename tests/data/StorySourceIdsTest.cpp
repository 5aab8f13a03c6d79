// The story ids the game's code names, read from its sources, against the
// packaged game data: every fight row, block and story mission the code
// names exists, and every story fight row of the data has something that
// starts it. A small source text shows what the scan reads.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PackagedGameData.h"
#include "StoryMissionRecorder.h"
#include "StorySourceScan.h"
#include "models/KVStoryIds.h"
#include "tests/support/TempFolder.h"

namespace {

std::string absent(const std::map<int, std::string>& named, const std::set<int>& present) {
    std::string text;
    for (const auto& [id, where] : named) {
        if (present.count(id) == 0) text += "\n  " + std::to_string(id) + " named at " + where;
    }
    return text;
}

// What the story missions' builds start of a kind, as recorded: id -> the
// first mission that starts it.
std::map<int, std::string> builtStarts(StoryNodeKind kind) {
    std::map<int, std::string> found;
    for (const auto& [mission, starts] : recordStoryMissions().starts) {
        for (const CodeStart& start : starts) {
            if (start.node.kind == kind) found.emplace(start.node.id, "story mission " + std::to_string(mission));
        }
    }
    return found;
}

std::set<int> idSet(PackagedGameData& data, const std::string& sql) {
    const std::vector<int> ids = data.numbers(sql);
    return {ids.begin(), ids.end()};
}

class StorySourceIdsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ids = new StorySourceIds(gameStorySources()); }
    static void TearDownTestSuite() {
        delete ids;
        ids = nullptr;
    }
    static StorySourceIds* ids;
};

StorySourceIds* StorySourceIdsTest::ids = nullptr;

TEST_F(StorySourceIdsTest, EveryFightRowBlockAndStoryMissionTheCodeNamesIsInTheData) {
    PackagedGameData data("story_source_ids");
    ASSERT_TRUE(data.isOpen()) << data.error();
    const StoryMissionFacts& missions = recordStoryMissions();
    std::printf("story ids the code names: %zu crew fights, %zu ship fights, %zu blocks; %zu story missions built\n",
                ids->crewFights.size(), ids->shipFights.size(), ids->blocks.size(), missions.missions.size());
    ASSERT_FALSE(ids->crewFights.empty() || ids->shipFights.empty() || ids->blocks.empty());
    EXPECT_EQ(absent(ids->crewFights, idSet(data, "SELECT _id FROM BlockCrewCombat;")), "") << "crew fight rows";
    EXPECT_EQ(absent(ids->shipFights, idSet(data, "SELECT _id FROM BlockShipCombat;")), "") << "ship fight rows";
    EXPECT_EQ(absent(ids->blocks, idSet(data, "SELECT _id FROM Block2;")), "") << "blocks";
    EXPECT_EQ(absent(builtStarts(StoryNodeKind::CrewFight), idSet(data, "SELECT _id FROM BlockCrewCombat;")), "")
        << "crew fight rows of the story missions' battle steps";
    EXPECT_EQ(absent(builtStarts(StoryNodeKind::ShipFight), idSet(data, "SELECT _id FROM BlockShipCombat;")), "")
        << "ship fight rows of the story missions' battle steps";
    EXPECT_EQ(absent(builtStarts(StoryNodeKind::Block), idSet(data, "SELECT _id FROM Block2;")), "")
        << "blocks the story missions' builds give their steps or plant";
    // A block that asks for a story mission asks for one the factory builds.
    std::string unbuilt;
    for (int mission : data.numbers("SELECT eventId FROM Block2 WHERE eventType = 'MissionEvent';")) {
        // The brood's event builds its mission for the player's contact.
        const int built = mission == 9032 ? 9031 : mission;
        if (missions.missions.count(built) == 0) unbuilt += " " + std::to_string(mission);
    }
    EXPECT_EQ(unbuilt, "") << "story missions blocks ask for that the mission factory does not build";
}

// A story fight of the data is started by the code (read from its sources),
// by a block of the data, or by an era code that computes its row from the
// code's own number (the ones the story ids list: the pits and the duels).
TEST_F(StorySourceIdsTest, EveryStoryFightOfTheDataHasAStart) {
    PackagedGameData data("story_source_starts");
    ASSERT_TRUE(data.isOpen()) << data.error();
    std::string starters;
    for (const CrewFightStarter& starter : ids->crewFightStarters) {
        starters += " " + (starter.owner.empty() ? "" : starter.owner + "::") + starter.name + " (argument " +
                    std::to_string(starter.index + 1) + ")";
    }
    std::printf("crew fight starters found by what they do:%s\n", starters.c_str());
    EXPECT_FALSE(ids->crewFightStarters.empty());
    std::set<int> crewStarts = idSet(data, "SELECT eventId FROM Block2 WHERE eventType = 'CrewCombatEvent';");
    std::set<int> shipStarts = idSet(data, "SELECT eventId FROM Block2 WHERE eventType = 'ShipCombatEvent';");
    for (const auto& [id, where] : ids->crewFights) crewStarts.insert(id);
    for (const auto& [id, where] : ids->shipFights) shipStarts.insert(id);
    for (const auto& [id, where] : builtStarts(StoryNodeKind::CrewFight)) crewStarts.insert(id);
    for (const auto& [id, where] : builtStarts(StoryNodeKind::ShipFight)) shipStarts.insert(id);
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

TEST(StorySourceScanTest, ReadsTheWaysCodeNamesItsFightsAndBlocks) {
    const std::string source = R"(
constexpr int kAlarmed = 14;
constexpr int kSurprised = 33;
int encounterOf(int option) {
    switch (option) {
    case 1:
        return 30;
    default:
        return 32;
    }
}
void raid(Run& run, bool passed) {
    int encounter = kAlarmed;
    if (passed) encounter = kSurprised;
    run.launchCrewCombat(encounter, false, false);
    run.launchCrewCombat(encounterOf(option), true, true);
    storyLaunchAll(run, {{42, true, true}, {43, false, false}});
    bunker.crewCombat(escaped ? 39 : 40);
    run.launchShipCombat(run.getMission()->getMissionType() == KVMissionIds::kAmbush ? 18 : 17, true, 0);
    step->setWinBlockId(119);
    b.editStep().preBlock(6620).winBlock(kAlarmed).write();
    b.contactBlock(judge->getId(), 5312, -1);
    b.editStep().preBlock(3178).write();
    db->insertGameBlock(5339, -1, 50);
    effects.addZoneBlock(-1, 3185, -1);
    effects.addGameBlock(KVStoryIds::kCourierBlock, -1, -1);
    for (int blockId : {9035, 9036}) row->setBlockId(blockId);
    queueStoryBlockEverywhere(game, kFollowUp);
    // effects.addZoneBlock(-1, 3186, -1);
    /* effects.addZoneBlock(-1, 3187, -1); */
}
const int kFollowUp = 2180;
)";
    StorySourceIds ids;
    scanStorySource(source, "x.cpp", ids, "inline constexpr int kCourierBlock = 4032;\n");
    std::string crew;
    for (const auto& [id, where] : ids.crewFights) crew += std::to_string(id) + " ";
    EXPECT_EQ(crew, "14 30 32 33 39 40 42 43 ");
    std::string ships;
    for (const auto& [id, where] : ids.shipFights) ships += std::to_string(id) + " ";
    EXPECT_EQ(ships, "17 18 ");
    std::string blocks;
    for (const auto& [id, where] : ids.blocks) blocks += std::to_string(id) + " ";
    EXPECT_EQ(blocks, "14 119 2180 3178 3185 4032 5312 5339 6620 9035 9036 ");
    EXPECT_EQ(ids.crewFights.at(14), "x.cpp:15");
}

// What an event code's handler and an orbital card start, read from a
// small source: the handler's own calls and those of the file's functions
// it calls, the one-flag tests around each start and the guard that returns
// early, a flag cleared only where it is always cleared, and the place each
// block's pending row waits at.
TEST(StorySourceScanTest, ReadsWhatEachHandlerAndActStarts) {
    const std::string source = R"(
constexpr int kZoneFlag = 2007;
void KVEraX::install(KVEraEvents& events) {
    events.setHandler(5005, &stationBlocks);
    events.setHandler(2000, &unrest);
    KVOrbitalCardHandlers::setHandler(99, &delivery);
}

void KVEraX::stationBlocks(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.addGameBlock(5017, -1, -1);
    ring(kit);
}

void KVEraX::ring(KVEraStoryKit& kit) {
    kit.effects.addZoneBlock(kit.zone(), 5063, -1);
}

void KVEraX::unrest(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (!kit.flags.isSet(kZoneFlag)) {
        return;
    }
    if (kit.flags.isSet(2010)) {
        kit.effects.addZoneBlock(-1, 2009, -1);
    }
    kit.flags.remove(2011);
    if (kit.flags.isSet(2012)) kit.flags.remove(2013);
}

void KVEraX::delivery(KVOrbitalScreen& screen, int) {
    forceOrbitalMission(screen, contact, 630);
}

)";
    StorySourceIds ids;
    scanStorySource(source, "x.cpp", ids);
    auto text = [](const std::set<CodeStart>& starts) {
        std::string out;
        for (const CodeStart& start : starts) {
            out += std::to_string(static_cast<int>(start.node.kind)) + ":" + std::to_string(start.node.id) + "@" +
                   std::to_string(static_cast<int>(start.place));
            for (int need : start.needs) out += " needs " + std::to_string(need);
            out += start.removesFlag ? " cleared; " : "; ";
        }
        return out;
    };
    const auto block = [](int id, StoryPlace place) {
        return std::to_string(static_cast<int>(StoryNodeKind::Block)) + ":" + std::to_string(id) + "@" +
               std::to_string(static_cast<int>(place));
    };
    EXPECT_EQ(text(ids.handlerStarts[5005]),
              block(5017, StoryPlace::Region) + "; " + block(5063, StoryPlace::Zone) + "; ");
    EXPECT_EQ(text(ids.handlerStarts[2000]), block(2009, StoryPlace::Zone) + " needs 2010 needs 2007; " +
                                                 std::to_string(static_cast<int>(StoryNodeKind::Flag)) +
                                                 ":2011@0 needs 2007 cleared; ");
    EXPECT_EQ(ids.handlerStarts.count(99), 0u) << "an orbital card's number is no event code";
    EXPECT_EQ(ids.actionStarts.count(storyAct(kStoryActOrbitCard)), 0u)
        << "an orbital card's handler is recorded through its rule, not read";
}

// One start as "kind:id/arg@place[needs]#pick", its needs sorted: the
// reading of a handler through the functions it calls may find a need twice.
std::string startText(const CodeStart& start) {
    const std::set<int> needs(start.needs.begin(), start.needs.end());
    std::string text = std::to_string(static_cast<int>(start.node.kind)) + ":" +
                       (start.node.id == kStoryAnyArg ? "arg" : std::to_string(start.node.id)) + "/" +
                       (start.arg == kStoryAnyArg ? "any" : std::to_string(start.arg)) + "@" +
                       std::to_string(static_cast<int>(start.place)) + "[";
    for (int need : needs) text += " " + std::to_string(need);
    return text + " ]" + (start.pick == kStoryAnyArg ? "" : "#" + std::to_string(start.pick));
}

std::set<std::string> startTexts(const std::set<CodeStart>& starts) {
    std::set<std::string> texts;
    for (const CodeStart& start : starts) texts.insert(startText(start));
    return texts;
}

// A test of flags joined by "or" around a start gives the start one way a
// side, and a guard of flags joined by "and" one way a flag it may fail by;
// a side that tests no flag leaves the start needing nothing of it.
TEST(StorySourceScanTest, EachSideOfAnOrIsAWayToTheStart) {
    const std::string source = R"(
void KVEraX::install(KVEraEvents& events) {
    events.setHandler(2000, &unrest);
}

void KVEraX::unrest(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.flags.isSet(2012) && kit.flags.isSet(2013)) {
        return;
    }
    if (kit.flags.isSet(2010) || (kit.flags.isSet(2011) && !kit.flags.isSet(2014))) {
        kit.effects.addZoneBlock(-1, 2009, -1);
    }
    if (kit.flags.isSet(2015) || kit.turn() > 40) {
        kit.effects.addZoneBlock(-1, 2008, -1);
    }
}
)";
    StorySourceIds ids;
    scanStorySource(source, "x.cpp", ids);
    std::set<std::string> texts;
    for (const CodeStart& start : ids.handlerStarts[2000]) texts.insert(startText(start));
    const std::string zone = std::to_string(static_cast<int>(StoryPlace::Zone));
    const std::string block = std::to_string(static_cast<int>(StoryNodeKind::Block));
    EXPECT_EQ(texts, (std::set<std::string>{
                         block + ":2009/any@" + zone + "[ -2012 2010 ]",
                         block + ":2009/any@" + zone + "[ -2013 2010 ]",
                         block + ":2009/any@" + zone + "[ -2014 -2012 2011 ]",
                         block + ":2009/any@" + zone + "[ -2014 -2013 2011 ]",
                         block + ":2008/any@" + zone + "[ -2012 ]",
                         block + ":2008/any@" + zone + "[ -2013 ]",
                     }));
}

// Loops of one file that give their variables the same name: each start
// inside a loop gets the numbers of its own loop, a loop over a list or over
// a table's rows, and whether its body is braced or one statement. A row of
// a table's struct given a name outside a loop stands for the table's rows.
TEST(StorySourceScanTest, EachLoopsVariableHasTheNumbersOfItsOwnLoop) {
    const std::string source = R"(
const int kFavours[][2] = {{2240, 1}, {2241, 2}};
const int kNavy[][2] = {{4230, 1}};
struct Bout {
    int type;
    int winBlock;
};
const Bout kBouts[] = {{2210, 2260}, {2211, 2261}};

const Bout& boutOf(int type) {
    for (const Bout& row : kBouts) {
        if (row.type == type) return row;
    }
    return kBouts[0];
}

void KVEraX::install(KVEraEvents& events) {
    for (int code : {4220, 4221}) {
        events.setHandler(code, &navy);
    }
    for (int code : {2226}) events.setHandler(code, &favour);
}

void KVEraX::navy(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    for (int block : {4226, 4227}) {
        kit.effects.addZoneBlock(-1, block, -1);
    }
    for (const auto& row : kNavy) kit.effects.addZoneBlock(-1, row[0], -1);
}

void KVEraX::favour(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    for (const auto& row : kFavours) kit.effects.addGameBlock(row[0], -1, -1);
    for (int block : {2250}) kit.effects.addGameBlock(block, -1, -1);
    const Bout& row = boutOf(2210);
    kit.effects.addGameBlock(row.winBlock, -1, -1);
}
)";
    StorySourceIds ids;
    scanStorySource(source, "x.cpp", ids);
    const std::string block = std::to_string(static_cast<int>(StoryNodeKind::Block)) + ":";
    const std::string zone = "/any@" + std::to_string(static_cast<int>(StoryPlace::Zone)) + "[ ]";
    const std::string region = "/any@" + std::to_string(static_cast<int>(StoryPlace::Region)) + "[ ]";
    const std::set<std::string> navy{block + "4226" + zone, block + "4227" + zone, block + "4230" + zone};
    EXPECT_EQ(startTexts(ids.handlerStarts[4220]), navy);
    EXPECT_EQ(startTexts(ids.handlerStarts[4221]), navy);
    EXPECT_EQ(startTexts(ids.handlerStarts[2226]),
              (std::set<std::string>{block + "2240" + region, block + "2241" + region, block + "2250" + region,
                                     block + "2260" + region, block + "2261" + region}));
    EXPECT_EQ(ids.handlerStarts.size(), 3u) << "only the loops' own codes have handlers";
}

// What a story step's options start: the run's dispatch of each option the
// game's story steps offer (2032, 2038 and 2039 among them), read with the
// option's number, runs only that option's case of a switch on it (a case
// may name a mission id) through the outcome class it calls.
TEST(StorySourceScanTest, ReadsWhatEachStepOptionStartsInTheMissionRun) {
    TempFolder root("story-options");
    root.write("models/KVStoryIds.h", "");
    root.write("models/KVMissionIds.h", "inline constexpr int kInterrogatorsHand = 2032;\n");
    root.write("game/world/KVStoryFlags.h", "");
    root.write("game/missionrun/KVZoneMissionRunResolve.cpp", R"(
bool KVZoneMissionRun::runCase(int optionId) {
    switch (KVMissionApproachKinds::caseFamily(optionId)) {
    case KVMissionCaseFamily::Bunker:
        return KVOutcomesX::resolve(*this, optionId);
    default:
        return true;
    }
}
)");
    root.write("game/missionrun/KVOutcomesX.cpp", R"(
void tunnel(KVZoneMissionRun& run, int optionId) {
    storyLaunchAll(run, {{7, false, true}, {6, true, false}});
}

bool KVOutcomesX::resolve(KVZoneMissionRun& run, int optionId) {
    switch (optionId) {
    case KVMissionIds::kInterrogatorsHand:
        run.launchShipCombat(4, true, 0);
        return false;
    case 2038:
        tunnel(run, optionId);
        return false;
    default:
        step->setWinBlockId(119);
        return true;
    }
}
)");
    const StorySourceIds ids = scanStorySources(root.path());
    std::map<int, std::set<std::string>> started;
    for (const auto& [option, starts] : ids.optionStarts) {
        for (const CodeStart& start : starts) started[option].insert(startText(start));
    }
    const auto node = [](StoryNodeKind kind, int id, StoryPlace place) {
        return std::to_string(static_cast<int>(kind)) + ":" + std::to_string(id) + "/any@" +
               std::to_string(static_cast<int>(place)) + "[ ]";
    };
    EXPECT_EQ(started[2032], (std::set<std::string>{node(StoryNodeKind::ShipFight, 4, StoryPlace::BlockPlayer)}));
    EXPECT_EQ(started[2038], (std::set<std::string>{node(StoryNodeKind::CrewFight, 6, StoryPlace::BlockPlayer),
                                                    node(StoryNodeKind::CrewFight, 7, StoryPlace::BlockPlayer)}));
    EXPECT_EQ(started[2039], (std::set<std::string>{node(StoryNodeKind::Block, 119, StoryPlace::MissionWin)}));
}

}  // namespace

// A start on any argument that needs nothing, as startText writes it.
std::string plainStart(StoryNodeKind kind, int id, StoryPlace place) {
    return std::to_string(static_cast<int>(kind)) + ":" + std::to_string(id) + "/any@" +
           std::to_string(static_cast<int>(place)) + "[ ]";
}

// A handler its class writes in its header as a template is read with the
// numbers it is registered with (`&crewFight<2219, 19>`); an era's ship fight
// starts its win, draw and loss blocks as the fight's results, and a branch
// draw each flag it may set. A small source tree shows it.
TEST(StorySourceScanTest, ReadsATemplatedHandlerAShipFightsResultsAndABranchDraw) {
    TempFolder root("story-handlers");
    root.write("models/KVStoryIds.h", "");
    root.write("game/world/KVStoryFlags.h", "");
    root.write("game/world/era/KVEraPitsX.h", R"(
class KVEraPitsX {
public:
    static void install(KVEraEvents& events);

private:
    // The bout of a code, its row.
    template <int Code, int Row>
    static void crewFight(KVRegionMap& map, int) {
        startCrewFight(map, Row, Code == 2220);
    }
    static void startCrewFight(KVRegionMap& map, int row, bool countSecond);
};
)");
    root.write("game/world/era/KVEraPitsX.cpp", R"(
void KVEraPitsX::install(KVEraEvents& events) {
    events.setHandler(2219, &crewFight<2219, 19>);
    events.setHandler(2236, &crewFight<2236, 28>);
    events.setHandler(4220, &ambush);
    events.setHandler(8001, &plagueBranch);
}

void KVEraPitsX::startCrewFight(KVRegionMap& map, int row, bool countSecond) {
    KVEraRequests(map).crewCombat(row, 0);
}

void KVEraPitsX::ambush(KVRegionMap& map, int) {
    KVEraRequests requests(map);
    requests.shipCombat(factionId, 4226, 4227, 4227);
    requests.shipCombat(factionId, 0, 0, 0);
}

void KVEraPitsX::plagueBranch(KVRegionMap& map, int) {
    KVEraStoryKit(map).chooseBranchFlag(8005, 3);
}
)");
    const StorySourceIds ids = scanStorySources(root.path());
    EXPECT_EQ(startTexts(ids.handlerStarts.at(2219)),
              (std::set<std::string>{plainStart(StoryNodeKind::CrewFight, 19, StoryPlace::BlockPlayer)}));
    EXPECT_EQ(startTexts(ids.handlerStarts.at(2236)),
              (std::set<std::string>{plainStart(StoryNodeKind::CrewFight, 28, StoryPlace::BlockPlayer)}));
    EXPECT_EQ(startTexts(ids.handlerStarts.at(4220)),
              (std::set<std::string>{plainStart(StoryNodeKind::Block, 4226, StoryPlace::FightResult),
                                     plainStart(StoryNodeKind::Block, 4227, StoryPlace::FightResult)}));
    EXPECT_EQ(startTexts(ids.handlerStarts.at(8001)),
              (std::set<std::string>{plainStart(StoryNodeKind::Flag, 8005, StoryPlace::BlockPlayer),
                                     plainStart(StoryNodeKind::Flag, 8006, StoryPlace::BlockPlayer),
                                     plainStart(StoryNodeKind::Flag, 8007, StoryPlace::BlockPlayer)}));
}

// The rumor a handler leaves over a quadrant: the story kit's replacing call
// names its type second, a quadrant rumor's row is given its type; a zone's
// rumor row and a type the code does not name (the kit's own parameter) are
// no quadrant's rumor a goal may follow.
TEST(StorySourceScanTest, ReadsTheRumorAHandlerLeavesOverAQuadrant) {
    const std::string source = R"(
constexpr int kFleetRumor = 7;
constexpr int kPirateRumor = 1;
void KVEraX::install(KVEraEvents& events) {
    events.setHandler(2301, &fleetReturns);
    events.setHandler(4010, &fixerGone);
}

void KVEraX::fleetReturns(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (!kit.flags.isSet(2300)) return;
    kit.replaceQuadrantRumor(regionId, kFleetRumor, 1, -1);
}

void KVEraX::fixerGone(KVRegionMap& map, int) {
    KVERumorZoneModel* zone = KVERumorZoneModel::create();
    zone->setRumorType(11);
    KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
    rumor->setRumorType(kPirateRumor);
}

void KVEraStoryKit::replaceQuadrantRumor(int regionId, int type, int knows, int turnEnding) {
    KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
    rumor->setRumorType(type);
}
)";
    StorySourceIds ids;
    scanStorySource(source, "x.cpp", ids);
    EXPECT_EQ(startTexts(ids.handlerStarts[2301]),
              (std::set<std::string>{std::to_string(static_cast<int>(StoryNodeKind::Rumor)) + ":7/any@0[ 2300 ]"}));
    EXPECT_EQ(startTexts(ids.handlerStarts[4010]),
              (std::set<std::string>{plainStart(StoryNodeKind::Rumor, 1, StoryPlace::BlockPlayer)}));
}

// How the screens offer the captain's acts: the screen that plays one is
// the one the registry installs for the class that plays the orbital cards'
// handlers or for a class of the exploration's sources (by its maker); each
// button with a way through the class's functions (in any of its files) to
// the screen's opening offers the act, with the guards on the way (a guard
// over two lines read whole) and the flags they test. A key's way names no
// button, and the act's own screen opening itself again is no offer. A
// small source tree shows it.
TEST(StorySourceScanTest, ReadsTheButtonsThatOfferAnActAndTheirGuards) {
    TempFolder root("story-acts");
    root.write("models/KVStoryIds.h", "");
    root.write("game/world/KVStoryFlags.h", "");
    root.write("app/KVGameScreens.cpp", R"(
engine::CCNode* makeExpedition(const KVScreenArgs& args) {
    return KVShoreExplore::create(args.zoneDelegate, args.regionMap);
}

void installScreens() {
    KVScreens::install(KVScreenId::Expedition, makeExpedition);
    KVScreens::install(KVScreenId::CardTable, KVCardTable::make);
    KVScreens::install(KVScreenId::Harbour, KVHarbour::make);
}
)");
    root.write("game/exploration/KVShoreExplore.cpp", R"(
void KVShoreExplore::buildHand() {
    items->addObject(button(this, menu_selector(KVShoreExplore::nextHand), "Again"));
}

void KVShoreExplore::nextHand() {
    KVScreens::open(KVScreenId::Expedition, args);
}
)");
    root.write("game/cards/KVCardTable.cpp", R"(
void KVCardTable::draw(CCObject*) {
    KVOrbitalCardHandler handler = KVOrbitalCardHandlers::handlerFor(code);
}
)");
    root.write("game/harbour/KVHarbour.cpp", R"(
void KVHarbour::buildMenu() {
    if (wild) {
        items->addObject(button(this, menu_selector(KVHarbour::tryShore), "Shore"));
    }
    items->addObject(button(this, menu_selector(KVHarbour::startTable), "Cards"));
}

void KVHarbour::tryShore(CCObject*) {
    if (crew <= 5 &&
        !rested) {
        refuse("Too few.");
        return;
    }
    openShore();
}

void KVHarbour::startTable(CCObject*) {
    if (!flags.isSet(3001)) return;
    KVScreens::open(KVScreenId::CardTable, args);
}
)");
    root.write("game/harbour/KVHarbourKeys.cpp", R"(
void KVHarbour::openShore() {
    if (!KVScreens::open(KVScreenId::Expedition, args)) {
        setInputEnabled(true);
    }
}

void KVHarbour::keyReleased(int key) {
    if (key == 3) openShore();
}
)");
    const StorySourceIds ids = scanStorySources(root.path());
    auto offers = [&ids](int act) {
        std::string text;
        auto found = ids.actOffers.find(act);
        if (found == ids.actOffers.end()) return text;
        for (const ActOffer& offer : found->second) {
            text += offer.button + " where";
            for (const std::string& guard : offer.guards) text += " [" + guard + "]";
            for (int need : offer.needs) text += " needs " + std::to_string(need);
            text += "; ";
        }
        return text;
    };
    EXPECT_EQ(offers(kStoryActExploration), "KVHarbour::tryShore where [!(crew <= 5 && !rested)] [wild]; ");
    EXPECT_EQ(offers(kStoryActOrbitCard), "KVHarbour::startTable where [flags.isSet(3001)] needs 3001; ");
}

// An option's case that calls a function written inside its class starts
// what that starts (the options are those the game's story steps offer:
// 2026, 2030, 2037 and 2039 among them). A small source tree shows it.
TEST(StorySourceScanTest, AnOptionsCaseStartsWhatAFunctionWrittenInItsClassStarts) {
    TempFolder root("story-listed");
    root.write("models/KVStoryIds.h", "");
    root.write("models/KVMissionIds.h", "");
    root.write("game/world/KVStoryFlags.h", "");
    root.write("game/missionrun/KVZoneMissionRunResolve.cpp", R"(
bool KVZoneMissionRun::runCase(int optionId) {
    return KVOutcomesY::resolve(*this, optionId);
}
)");
    root.write("game/missionrun/KVOutcomesY.cpp", R"(
class HandOffCase {
public:
    HandOffCase(KVZoneMissionRun& run) : run(run) {}

    void checkpoint();

private:
    void attack() {
        outcome.startCrewCombat = true;
        run.launchCrewCombat(13, false, true);
    }
    void line(const char* text) { run.addResultLine(text, "", ""); }

    KVZoneMissionRun& run;
};

void HandOffCase::checkpoint() {
    line("We marched him straight to the checkpoint.");
    attack();
}

bool KVOutcomesY::resolve(KVZoneMissionRun& run, int optionId) {
    HandOffCase handOff(run);
    switch (optionId) {
    case 2026:
        step->setWinBlockId(118);
        return true;
    case 2030:
        handOff.checkpoint();
        return false;
    case 2037:
    case 2039:
        run.launchShipCombat(optionId == 2037 ? 5 : 6, true, 0);
        return false;
    default:
        return true;
    }
}
)");
    const StorySourceIds ids = scanStorySources(root.path());
    EXPECT_EQ(startTexts(ids.optionStarts.at(2026)),
              (std::set<std::string>{plainStart(StoryNodeKind::Block, 118, StoryPlace::MissionWin)}));
    EXPECT_EQ(startTexts(ids.optionStarts.at(2030)),
              (std::set<std::string>{plainStart(StoryNodeKind::CrewFight, 13, StoryPlace::BlockPlayer)}));
    EXPECT_EQ(startTexts(ids.optionStarts.at(2037)),
              (std::set<std::string>{plainStart(StoryNodeKind::ShipFight, 5, StoryPlace::BlockPlayer),
                                     plainStart(StoryNodeKind::ShipFight, 6, StoryPlace::BlockPlayer)}));
}

// A scene brings the story contacts of its table whose rows a loop hands to
// `ensureStoryContact(`: each while one of its flags stands, or, for a row
// brought while none stands, with all of them absent; a table no loop hands
// on brings nobody. A small source tree shows it.
TEST(StorySourceScanTest, ReadsTheStoryContactsASceneBringsFromItsTable) {
    TempFolder root("story-scan");
    root.write("models/KVStoryIds.h", "inline constexpr int kStandsFlag = 99;\n");
    root.write("game/world/KVStoryFlags.h", "");
    root.write("game/cinema/KVCinemaCatalog.cpp", "const Entry kScenes[] = {{9000, &createCinemaScene<KVCinemaX>}};\n");
    root.write("game/cinema/KVCinemaX.cpp", R"(
struct KVCinemaX::StoryContact {
    int storyId;
    const char* name;
    int flags[2];
    bool whileSet;
};

const KVCinemaX::StoryContact kArrivals[] = {
    {9025, "First", {6210, 6213}, true},
    {9026, "Second", {6210, 6213}, false},
    {9027, "Envoy", {KVStoryIds::kStandsFlag}, true},
};
const KVCinemaX::StoryContact kOthers[] = {
    {9030, "Nobody", {6210, 0}, true},
};

void KVCinemaX::buildScript() {
    for (const StoryContact& story : kArrivals) {
        if (brings(story)) ensureStoryContact(story);
    }
    for (const StoryContact& story : kOthers) {
        log(story.name);
    }
}

void KVCinemaX::ensureStoryContact(const StoryContact& story) {
    makeContact(story.storyId);
}
)");
    const StorySourceIds ids = scanStorySources(root.path());
    const std::string contact = std::to_string(static_cast<int>(StoryNodeKind::Contact));
    EXPECT_EQ(startTexts(ids.actionStarts.at(storyCinema(9000))),
              (std::set<std::string>{contact + ":9025/any@0[ 6210 ]", contact + ":9025/any@0[ 6213 ]",
                                     contact + ":9026/any@0[ -6213 -6210 ]", contact + ":9027/any@0[ 99 ]"}));
}

// The headers a small source tree's scan reads: the story ids, the mission
// ids (the names given) and the story flags.
namespace {

void writeStoryHeaders(const TempFolder& root, const std::string& missionIds) {
    root.write("models/KVStoryIds.h", "");
    root.write("models/KVMissionIds.h", missionIds);
    root.write("game/world/KVStoryFlags.h", "");
}

}  // namespace

// The flags the game's code tests are read wherever they stand: by number, by
// a constant of the file or the story ids, by a table's column in a loop and
// by a parameter the file's calls hand numbers; a test of a computed type is
// not read, a screen's test of its own setting as any other. A small source
// tree shows it.
TEST(StorySourceScanTest, ReadsTheFlagsTheCodeTests) {
    TempFolder root("story-flag-tests");
    writeStoryHeaders(root, "");
    root.write("models/KVStoryIds.h", "inline constexpr int kArbiterFlag = 6018;\n");
    root.write("game/world/era/KVEraShortage.cpp", R"(
constexpr int kFirstZoneFlag = 2092;
constexpr int kSecondZoneFlag = 2093;

void KVEraShortage::goalReached(KVRegionMap& map, int) {
    shortageAt(kit, kFirstZoneFlag);
    shortageAt(kit, kSecondZoneFlag);
    if (kit.flags.isSet(2306) || kit.flags.isSet(KVStoryIds::kArbiterFlag)) return;
    const int chain[][2] = {{2301, 3100}, {2302, 3200}};
    for (const auto& stage : chain) {
        if (!kit.flags.isSet(stage[1])) kit.flags.set(4000, 1);
    }
    if (kit.db.readGameState(kSelectState + slot)->getId() != -1) kit.flags.set(kFirstZoneFlag, 2);
}

void KVEraShortage::shortageAt(KVEraStoryKit& kit, int flag) {
    if (!kit.flags.isSet(flag)) {
        return;
    }
}
)");
    root.write("game/starport/KVZoneStarportRepair.cpp", R"(
constexpr int kRepairAutoRefuelState = 47;

void KVZoneStarportRepair::toggle() {
    if (getGameDb()->readGameState(kRepairAutoRefuelState)->getId() == -1) {
        getGameDb()->insertGameState(kRepairAutoRefuelState, 1);
    }
}
)");
    const StorySourceIds ids = scanStorySources(root.path());
    std::set<int> tested;
    for (const auto& [flag, where] : ids.testedFlags) tested.insert(flag);
    EXPECT_EQ(tested, (std::set<int>{47, 2092, 2093, 2306, 3100, 3200, 6018}));
    EXPECT_EQ(ids.testedFlags.at(2306), "game/world/era/KVEraShortage.cpp:8");
}

// A state a scene deletes and inserts again (its row replaced) is written,
// not taken away; one it only deletes is cleared.
TEST(StorySourceScanTest, AStateReplacedIsWrittenAndNotCleared) {
    const std::string source = R"(
constexpr int kHeadquartersState = 9013;
void KVEraX::install(KVEraEvents& events) {
    events.setHandler(9000, &arrival);
}

void KVEraX::arrival(KVRegionMap& map, int) {
    setState(kHeadquartersState, 5);
    db->deleteGameState(9014);
}

void KVEraX::setState(int stateType, int stateStatus) {
    db->deleteGameState(stateType);
    db->insertGameState(stateType, stateStatus);
}
)";
    StorySourceIds ids;
    scanStorySource(source, "x.cpp", ids);
    std::string cleared;
    std::string written;
    for (const CodeStart& start : ids.handlerStarts[9000]) {
        if (start.node.kind != StoryNodeKind::Flag) continue;
        (start.removesFlag ? cleared : written) += " " + std::to_string(start.node.id);
    }
    EXPECT_EQ(written, " 9013");
    EXPECT_EQ(cleared, " 9014");
}
