// The status page's table against the game: every part of the game is a row,
// and what a row says reaches or tests it exists. Screens are looked up in the
// registry's installs, arcs and blocks in the story graph's walk of the
// packaged data, tests and homes in the source tree. Small tables show each
// check fails.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "PackagedGameData.h"
#include "StatusTable.h"
#include "StoryCodeFacts.h"
#include "StoryGraph.h"
#include "StoryGraphRows.h"

namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const fs::path& sourceDir() {
    static const fs::path dir = KELVARI_SOURCE_DIR;
    return dir;
}

bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The identifier that starts at `at`, or "".
std::string nameAt(const std::string& text, size_t at) {
    size_t end = at;
    while (end < text.size() && isNameChar(text[end])) ++end;
    return text.substr(at, end - at);
}

// Every identifier that follows one of `marker` in `text`.
std::set<std::string> namesAfter(const std::string& text, const std::string& marker) {
    std::set<std::string> names;
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const std::string name = nameAt(text, at + marker.size());
        if (!name.empty()) names.insert(name);
    }
    return names;
}

// The ids of the enum and the ids the app installs a maker for: a screen the
// table names must be both.
std::set<std::string> installedScreens() {
    const std::string header = fileText(sourceDir() / "game/map/KVScreenId.h");
    const size_t open = header.find('{', header.find("enum class KVScreenId"));
    const size_t close = header.find('}', open);
    std::set<std::string> declared;
    std::istringstream lines(header.substr(open + 1, close - open - 1));
    std::string line;
    while (std::getline(lines, line)) {
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) declared.insert(nameAt(line, first));
    }
    // The app installs some makers itself and has each game folder's maker
    // file (a *Screens.cpp) install the rest.
    const std::string app = fileText(sourceDir() / "app/KVGameScreens.cpp");
    std::string installs = app;
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir() / "game")) {
        const std::string stem = entry.path().stem().string();
        const bool makers =
            entry.path().extension() == ".cpp" && stem.size() > 7 && stem.compare(stem.size() - 7, 7, "Screens") == 0;
        if (makers && app.find(stem + "::install()") != std::string::npos) installs += fileText(entry.path());
    }
    std::set<std::string> installed;
    for (const char* install : {"KVScreens::install(KVScreenId::", "KVScreens::installWithFade(KVScreenId::"}) {
        for (const std::string& id : namesAfter(installs, install)) {
            if (declared.count(id) != 0) installed.insert(id);
        }
    }
    return installed;
}

// The suite names of every test in the tree.
std::set<std::string> testSuites() {
    std::set<std::string> suites;
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir() / "tests")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string text = fileText(entry.path());
        for (const char* marker : {"TEST(", "TEST_F(", "TEST_P("}) {
            for (const std::string& suite : namesAfter(text, marker)) suites.insert(suite);
        }
    }
    return suites;
}

// The committed list of parts, "number title" a line.
std::map<std::string, std::string> partList() {
    std::map<std::string, std::string> parts;
    std::istringstream lines(fileText(sourceDir() / "docs/status-parts.txt"));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        parts[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return parts;
}

class StatusTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_table = new StatusTable;
        s_parsed = s_table->parse(fileText(sourceDir() / "docs/status.md"), *(s_error = new std::string));
    }
    static void TearDownTestSuite() {
        delete s_table;
        delete s_error;
        s_table = nullptr;
        s_error = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(s_parsed) << *s_error; }

    static StatusTable* s_table;
    static std::string* s_error;
    static bool s_parsed;
};

StatusTable* StatusTableTest::s_table = nullptr;
std::string* StatusTableTest::s_error = nullptr;
bool StatusTableTest::s_parsed = false;

TEST_F(StatusTableTest, EveryPartIsOneRowWithItsTitle) {
    const std::map<std::string, std::string> parts = partList();
    ASSERT_FALSE(parts.empty()) << "docs/status-parts.txt lists no part";
    EXPECT_EQ(statusRowsAgainstParts(*s_table, parts), "");
}

TEST_F(StatusTableTest, EveryScreenItNamesIsInstalled) {
    const std::set<std::string> installed = installedScreens();
    ASSERT_FALSE(installed.empty()) << "no screen installs found";
    EXPECT_EQ(statusScreensAgainstRegistry(*s_table, installed), "");
}

TEST_F(StatusTableTest, ItsArcsAndTheStoryGraphCheckAgree) {
    PackagedGameData data("status_table");
    ASSERT_TRUE(data.isOpen()) << data.error();
    const StoryRows rows = loadStoryRows(data);
    const StoryCode code = storyCodeFacts(rows.highestLevel);
    StoryGraph graph(rows, code);
    graph.walk();
    std::set<std::string> passing;
    for (const StoryArc& arc : code.arcs) passing.insert(arc.name);
    for (const StoryHole& hole : graph.holes()) passing.erase(hole.arc);
    EXPECT_EQ(statusStoryAgainstGraph(*s_table, passing, [&graph](int id) { return graph.reached(storyBlock(id)); }),
              "");
    EXPECT_EQ(statusArcsNamed(*s_table, passing), "");
}

TEST_F(StatusTableTest, EveryFileItSaysAPartLivesInExists) {
    EXPECT_EQ(statusHomesAgainstTree(*s_table, [](const std::string& path) { return fs::exists(sourceDir() / path); }),
              "");
}

TEST_F(StatusTableTest, EveryTestItNamesExists) {
    EXPECT_EQ(statusTestsAgainstTree(*s_table, testSuites(),
                                     [](const std::string& path) { return fs::is_regular_file(sourceDir() / path); }),
              "");
}

TEST_F(StatusTableTest, ItsListOfPartsNotBuiltWholeAndItsRowsAgree) {
    const std::set<std::string> listed =
        statusListedParts(fileText(sourceDir() / "docs/status.md"), "## Parts not built whole");
    ASSERT_FALSE(listed.empty()) << "no list \"Parts not built whole\"";
    EXPECT_EQ(statusUnbuiltAgainstList(*s_table, listed), "");
}

// ---- The checks on small tables

const char* const kSmallPage =
    "# Status\n\n"
    "| Part | Lives in | How reached | Tested by | Missing |\n"
    "|---|---|---|---|---|\n"
    "| 7.3 Gate jump | `game/galacticmap/KVGateJump.h` | `screen:GalacticMap`, then Jump | `GateRun` | — |\n"
    "| 7.2 The pits' events | `game/world` | `arc:fighting pits`, `block:2200` | `tests/world/A.cpp` | — |\n"
    "\nAfter the table.\n";

StatusTable smallTable(const std::string& page) {
    StatusTable table;
    std::string error;
    EXPECT_TRUE(table.parse(page, error)) << error;
    return table;
}

TEST(StatusTableChecksTest, ARowReadsItsCellsAndNames) {
    const StatusTable table = smallTable(kSmallPage);
    ASSERT_EQ(table.rows().size(), 2u);
    const StatusRow& row = table.rows()[1];
    EXPECT_EQ(row.part, "7.2");
    EXPECT_EQ(row.title, "The pits' events");
    EXPECT_EQ(row.reached, (std::vector<std::string>{"arc:fighting pits", "block:2200"}));
    EXPECT_EQ(row.tests, std::vector<std::string>{"tests/world/A.cpp"});
    EXPECT_EQ(row.missing, "—");
}

TEST(StatusTableChecksTest, APageWithoutTheFixedHeaderOrWithAShortRowIsRefused) {
    StatusTable table;
    std::string error;
    EXPECT_FALSE(table.parse("| Part | Reached | Lives in | Tested by | Missing |\n| 1.1 A | | | | |\n", error));
    EXPECT_FALSE(table.parse("| Part | Lives in | How reached | Tested by | Missing |\n| 1.1 A | | |\n", error));
    EXPECT_NE(error.find("3 cells"), std::string::npos) << error;
}

TEST(StatusTableChecksTest, AMissingRowAStrayRowAndAWrongTitleAreFound) {
    const StatusTable table = smallTable(kSmallPage);
    const std::string faults =
        statusRowsAgainstParts(table, {{"7.3", "Gate jump"}, {"7.2", "The pits"}, {"7.1", "Galactic map screen"}});
    EXPECT_NE(faults.find("7.1 Galactic map screen: no row"), std::string::npos) << faults;
    EXPECT_NE(faults.find("not \"The pits\""), std::string::npos) << faults;
    EXPECT_NE(statusRowsAgainstParts(table, {{"7.3", "Gate jump"}}).find("no such part"), std::string::npos);
}

TEST(StatusTableChecksTest, AMadeUpScreenIsFound) {
    const StatusTable table = smallTable(kSmallPage);
    EXPECT_EQ(statusScreensAgainstRegistry(table, {"GalacticMap"}), "");
    EXPECT_NE(statusScreensAgainstRegistry(table, {"ShipStatus"}).find("screen:GalacticMap is not"), std::string::npos);
}

TEST(StatusTableChecksTest, AnArcWithHolesAnUnreachedBlockAndAnUnknownPrefixAreFound) {
    const StatusTable table = smallTable(kSmallPage);
    auto reached = [](int id) { return id == 2200; };
    EXPECT_EQ(statusStoryAgainstGraph(table, {"fighting pits"}, reached), "");
    EXPECT_NE(statusStoryAgainstGraph(table, {"courts"}, reached).find("arc:fighting pits"), std::string::npos);
    EXPECT_NE(statusStoryAgainstGraph(table, {"fighting pits"}, [](int) { return false; }).find("block:2200"),
              std::string::npos);
    const StatusTable odd =
        smallTable(std::string(kSmallPage).replace(std::string(kSmallPage).find("block:"), 6, "blok:"));
    EXPECT_NE(statusStoryAgainstGraph(odd, {"fighting pits"}, reached).find("blok:2200"), std::string::npos);
}

TEST(StatusTableChecksTest, APassingArcNoRowNamesIsFound) {
    const StatusTable table = smallTable(kSmallPage);
    EXPECT_EQ(statusArcsNamed(table, {"fighting pits"}), "");
    EXPECT_EQ(statusArcsNamed(table, {"fighting pits", "courts"}), "arc:courts: no row names it\n");
}

TEST(StatusTableChecksTest, AMadeUpHomeIsFound) {
    const StatusTable table = smallTable(kSmallPage);
    EXPECT_EQ(statusHomesAgainstTree(table, [](const std::string&) { return true; }), "");
    const std::string faults =
        statusHomesAgainstTree(table, [](const std::string& path) { return path == "game/world"; });
    EXPECT_NE(faults.find("game/galacticmap/KVGateJump.h: no such file"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("game/world:"), std::string::npos) << faults;
}

TEST(StatusTableChecksTest, AMadeUpTestFileOrSuiteIsFound) {
    const StatusTable table = smallTable(kSmallPage);
    auto noFile = [](const std::string&) { return false; };
    auto anyFile = [](const std::string&) { return true; };
    EXPECT_EQ(statusTestsAgainstTree(table, {"GateRun"}, anyFile), "");
    EXPECT_NE(statusTestsAgainstTree(table, {"GateRun"}, noFile).find("tests/world/A.cpp: no such test file"),
              std::string::npos);
    EXPECT_NE(statusTestsAgainstTree(table, {}, anyFile).find("GateRun: no such test suite"), std::string::npos);
}

}  // namespace

TEST(StatusTableChecksTest, ARowNotBuiltWholeAndItsListAgree) {
    const std::string page = std::string(kSmallPage) +
                             "\n## Parts not built whole\n\n- 7.3 Gate jump: the gate's picture.\n"
                             "Not a list line.\n\n## In place\n\n- 7.2 The pits' events: in place.\n";
    EXPECT_EQ(statusListedParts(page, "## Parts not built whole"), std::set<std::string>{"7.3"});
    const StatusTable table = smallTable(kSmallPage);
    EXPECT_EQ(statusUnbuiltAgainstList(table, {}), "");
    EXPECT_EQ(statusUnbuiltAgainstList(table, {"7.3"}),
              "7.3: listed as not built whole, but its row does not say so\n");
    for (const char* mark : {"Part: the gate's picture.", "Unreached: nothing opens it."}) {
        std::string unbuiltPage = kSmallPage;
        unbuiltPage.replace(unbuiltPage.find("`GateRun` | —") + 12, 3, mark);
        const StatusTable unbuilt = smallTable(unbuiltPage);
        EXPECT_EQ(statusUnbuiltAgainstList(unbuilt, {"7.3"}), "") << mark;
        EXPECT_NE(statusUnbuiltAgainstList(unbuilt, {}).find("the list leaves it out"), std::string::npos) << mark;
    }
}
