// The story ids the game's code starts, as its facts hold them (recorded or
// read from its sources), against the packaged game data: every fight row,
// block and story mission the code starts exists, and every story fight row
// of the data has something that starts it. A small source text shows what
// the scan reads.

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "PackagedGameData.h"
#include "StoryCodeFacts.h"
#include "StoryGraphRows.h"
#include "StorySourceScan.h"
#include "models/KVStoryIds.h"
#include "tests/support/TempFolder.h"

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

class StorySourceIdsTest : public ::testing::Test {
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

StoryCode* StorySourceIdsTest::code = nullptr;

TEST_F(StorySourceIdsTest, EveryFightRowBlockAndStoryMissionTheCodeStartsIsInTheData) {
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
TEST_F(StorySourceIdsTest, EveryStoryFightOfTheDataHasAStart) {
    PackagedGameData data("story_source_starts");
    ASSERT_TRUE(data.isOpen()) << data.error();
    ASSERT_NE(code, nullptr);
    const StorySourceIds& ids = gameStorySources();
    std::string starters;
    for (const CrewFightStarter& starter : ids.crewFightStarters) {
        starters += " " + (starter.owner.empty() ? "" : starter.owner + "::") + starter.name + " (argument " +
                    std::to_string(starter.index + 1) + ")";
    }
    std::printf("crew fight starters found by what they do:%s\n", starters.c_str());
    EXPECT_FALSE(ids.crewFightStarters.empty());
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

// A story mission's battle step names its fight by the step's altId, and
// the story mission table's rows are the story missions, save a row it only
// reserves; a commented start is none.
TEST(StorySourceScanTest, ReadsTheBattleStepsFightsAndTheStoryMissionTable) {
    const std::string source = R"(
constexpr int kSteelSong = 3;
void build(Builder& b) {
    b.step(8, "Corner the away team.", "", 0, false, kSteelSong);
    b.editStep().altId(47).preBlock(3178).write();
    b.step(7, "Break the blockade.", "", 0, false, kSteelSong);
    b.editStep().altId(9).write();
    // b.step(8, "Gone.", "", 0, false, kSteelSong);
    // b.editStep().altId(48).write();
}
const Entry kTable[] = {
    {4200, &KVSmugglerMissions::buildPirateDig},
    {2210, &KVPitFightMissions::build},
    {660, &KVDefenderMissions::buildReserved},
};
)";
    StorySourceIds ids;
    scanStorySource(source, "x.cpp", ids);
    std::string crew;
    for (const auto& [id, where] : ids.crewFights) crew += std::to_string(id) + " ";
    EXPECT_EQ(crew, "47 ");
    std::string ships;
    for (const auto& [id, where] : ids.shipFights) ships += std::to_string(id) + " ";
    EXPECT_EQ(ships, "9 ");
    EXPECT_EQ(ids.storyMissions, (std::set<int>{2210, 4200}));
    EXPECT_EQ(ids.crewFights.at(47), "x.cpp:5");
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

// What a story mission's builder starts, read for each mission of the story
// mission table: its steps' blocks by place, through the file's helpers; the
// row of a table or the constant it chooses by the mission (a row whose
// `type` is another mission is that mission's, a comma in a string is no
// column); the blocks it plants at a zone, a planet and a contact; its
// battle step's fight.
TEST(StorySourceScanTest, ReadsWhatEachStoryMissionsBuilderStarts) {
    TempFolder root("story-builders");
    root.write("models/KVStoryIds.h", "");
    root.write("game/world/KVStoryFlags.h", "");
    root.write("game/missions/story/KVStoryMissionTable.cpp", R"(
const StoryDefinition kStoryDefinitions[] = {
    {1300, &KVArcX::buildHandOver},
    {1301, &KVArcX::buildHandOver},
    {5112, &KVArcX::buildEmbassy},
    {5113, &KVArcX::buildEmbassy},
    {660, &KVArcX::buildReserved},
};
)");
    root.write("game/missions/story/KVArcX.cpp", R"(
struct StepBlocks {
    int pre;
    int win;
};

struct HandOver {
    int type;
    const char* text;
    StepBlocks swapBlocks;
    int lossBlock;
};

const HandOver kHandOvers[] = {
    {1300, "The consul, a prisoner, vanishes.", {329, 330}, 331},
    {1301, "The trooper vanishes.", {334, 335}, 336},
};

const HandOver& handOverOf(int type) {
    for (const HandOver& handOver : kHandOvers) {
        if (handOver.type == type) return handOver;
    }
    return kHandOvers[0];
}

struct Embassy {
    int type;
    int firstWin;
};

const Embassy kPilgrimage = {5112, 5085};
const Embassy kPressure = {5113, 5086};

void applyBlocks(B& b, const StepBlocks& blocks) {
    B::StepEdit edit = b.editStep();
    if (blocks.pre != 0) edit.preBlock(blocks.pre);
    edit.winBlock(blocks.win).write();
}

void KVArcX::buildHandOver(KVMissionFactory& factory) {
    B b(factory);
    const HandOver& h = handOverOf(factory.getMissionId());
    b.step(205, "", "", 2, false, -1);
    applyBlocks(b, h.swapBlocks);
    b.editStep().lossBlock(h.lossBlock).write();
    b.step(8, "Corner the away team.", "", 0, false, -1);
    b.editStep().altId(47).write();
}

void KVArcX::buildEmbassy(KVMissionFactory& factory) {
    B b(factory);
    const Embassy& e = factory.getMissionId() == kPressure.type ? kPressure : kPilgrimage;
    b.step(301, "", "", 2, false, -1);
    b.editStep().winBlock(e.firstWin).lossBlock(5091).write();
    b.zoneBlock(zone->getId(), 5427, -1);
    b.planetBlock(zone->getPlanetId(), 5414, -1);
    b.contactBlock(judge->getId(), 5312, -1);
}
)");
    const StorySourceIds ids = scanStorySources(root.path());
    const auto started = [&ids](int mission) {
        std::set<std::string> texts;
        auto starts = ids.missionSteps.find(mission);
        if (starts == ids.missionSteps.end()) return texts;
        for (const CodeStart& start : starts->second) {
            if (start.node.kind == StoryNodeKind::Step) continue;
            texts.insert(std::to_string(static_cast<int>(start.node.kind)) + ":" + std::to_string(start.node.id) + "@" +
                         std::to_string(static_cast<int>(start.place)));
        }
        return texts;
    };
    const auto block = [](int id, StoryPlace place) {
        return std::to_string(static_cast<int>(StoryNodeKind::Block)) + ":" + std::to_string(id) + "@" +
               std::to_string(static_cast<int>(place));
    };
    const std::string fight = std::to_string(static_cast<int>(StoryNodeKind::CrewFight)) + ":47@0";
    EXPECT_EQ(started(1300),
              (std::set<std::string>{block(329, StoryPlace::MissionPre), block(330, StoryPlace::MissionWin),
                                     block(331, StoryPlace::MissionLoss), fight}));
    EXPECT_EQ(started(1301),
              (std::set<std::string>{block(334, StoryPlace::MissionPre), block(335, StoryPlace::MissionWin),
                                     block(336, StoryPlace::MissionLoss), fight}));
    const std::set<std::string> embassy{block(5091, StoryPlace::MissionLoss), block(5427, StoryPlace::Zone),
                                        block(5414, StoryPlace::Planet), block(5312, StoryPlace::Contact)};
    std::set<std::string> pilgrimage = embassy;
    pilgrimage.insert(block(5085, StoryPlace::MissionWin));
    std::set<std::string> pressure = embassy;
    pressure.insert(block(5086, StoryPlace::MissionWin));
    EXPECT_EQ(started(5112), pilgrimage);
    EXPECT_EQ(started(5113), pressure);
    EXPECT_EQ(ids.missionSteps.count(660), 0u) << "a reserved row builds nothing";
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
// not read. A flag written outside the story's folders is a screen's record;
// one written in them is the walk's to find set. A small source tree shows it.
TEST(StorySourceScanTest, ReadsTheFlagsTheCodeTestsAndTheScreensRecords) {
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
    root.write("game/zone/KVZoneTasksBar.cpp", R"(
constexpr int kTasksShrunkState = 47;

void KVZoneTasksBar::toggle() {
    if (gameDb->readGameState(kTasksShrunkState)->getId() == -1) {
        gameDb->insertGameState(kTasksShrunkState, 1);
    }
}
)");
    const StorySourceIds ids = scanStorySources(root.path());
    std::set<int> tested;
    for (const auto& [flag, where] : ids.testedFlags) tested.insert(flag);
    EXPECT_EQ(tested, (std::set<int>{47, 2092, 2093, 2306, 3100, 3200, 6018}));
    EXPECT_EQ(ids.testedFlags.at(2306), "game/world/era/KVEraShortage.cpp:8");
    std::set<int> recorded;
    for (const auto& [flag, where] : ids.recordedFlags) recorded.insert(flag);
    EXPECT_EQ(recorded, (std::set<int>{47}));
}

// A state a scene deletes and inserts again (its row replaced) is written,
// not taken away; one it only deletes is cleared.
TEST(StorySourceScanTest, AStateReplacedIsWrittenAndNotCleared) {
    TempFolder root("story-scene-states");
    root.write("models/KVStoryIds.h", "");
    root.write("game/world/KVStoryFlags.h", "");
    root.write("game/cinema/KVCinemaCatalog.cpp", R"(
const Entry kScenes[] = {
    {9000, &createCinemaScene<KVCinemaX>},
};
)");
    root.write("game/cinema/KVCinemaX.cpp", R"(
constexpr int kHeadquartersState = 9013;
void KVCinemaX::arrival() {
    setState(kHeadquartersState, 5);
    db->deleteGameState(9014);
}

void KVCinemaX::setState(int stateType, int stateStatus) {
    db->deleteGameState(stateType);
    db->insertGameState(stateType, stateStatus);
}
)");
    const StorySourceIds ids = scanStorySources(root.path());
    ASSERT_EQ(ids.actionStarts.count(storyCinema(9000)), 1u);
    std::string cleared;
    std::string written;
    for (const CodeStart& start : ids.actionStarts.at(storyCinema(9000))) {
        if (start.node.kind != StoryNodeKind::Flag) continue;
        (start.removesFlag ? cleared : written) += " " + std::to_string(start.node.id);
    }
    EXPECT_EQ(written, " 9013");
    EXPECT_EQ(cleared, " 9014");
}
