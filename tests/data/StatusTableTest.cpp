// The status page's table against the game: every screen of the registry is
// on a row, what a row says reaches or tests its feature exists, and each
// test a row names names something of that feature. Screens are looked up in the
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

// An unreadable path gives an empty string rather than an error, so callers that need the text
// must notice the emptiness themselves. Binary mode keeps the bytes as they are on disk.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The root to which the page, the scanned sources and the table's own paths are joined. The build
// must define KELVARI_SOURCE_DIR.
const fs::path& sourceDir() {
    static const fs::path dir = KELVARI_SOURCE_DIR;
    return dir;
}

// Plain ASCII ranges rather than isalnum, which depends on the locale and is undefined for the
// negative chars that UTF-8 text can hold.
bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The identifier that starts at `at`, or "".
std::string nameAt(const std::string& text, size_t at) {
    // `at` may equal the text's size, which gives "", but must not pass it, since substr would
    // then throw.
    size_t end = at;
    while (end < text.size() && isNameChar(text[end])) ++end;
    return text.substr(at, end - at);
}

// Every identifier that follows one of `marker` in `text`.
std::set<std::string> namesAfter(const std::string& text, const std::string& marker) {
    std::set<std::string> names;
    // A marker at the very end of the text, or one followed by a quote or a space, gives "" and is
    // dropped. The set folds repeats into one name.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const std::string name = nameAt(text, at + marker.size());
        if (!name.empty()) names.insert(name);
    }
    return names;
}

// The ids of the enum and the ids the app installs a maker for: a screen the
// table names must be both.
std::set<std::string> installedScreens() {
    // The enum's body is cut out as text, from its opening brace to the next closing one, so the
    // header has to keep the enum free of inner braces.
    const std::string header = fileText(sourceDir() / "game/map/KVScreenId.h");
    const size_t open = header.find('{', header.find("enum class KVScreenId"));
    const size_t close = header.find('}', open);
    std::set<std::string> declared;
    std::istringstream lines(header.substr(open + 1, close - open - 1));
    std::string line;
    while (std::getline(lines, line)) {
        // Only the first identifier of each line is taken, so the enum must keep one id per line,
        // indented with spaces. A comment line adds "", which does no harm because namesAfter
        // never returns an empty name.
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos) declared.insert(nameAt(line, first));
    }
    // The app installs some makers itself and has the game folders' maker
    // files (each a class whose install() the app calls) install the rest.
    const std::string app = fileText(sourceDir() / "app/KVGameScreens.cpp");
    std::string installs = app;
    for (const auto& entry : fs::recursive_directory_iterator(sourceDir() / "game")) {
        // A game file counts when its stem is the class the app calls: X.cpp is read if the app's
        // text holds "X::install()". Makers in a file whose stem differs from its class are not
        // picked up.
        const std::string stem = entry.path().stem().string();
        const bool makers = entry.path().extension() == ".cpp" && app.find(stem + "::install()") != std::string::npos;
        if (makers) installs += fileText(entry.path());
    }
    std::set<std::string> installed;
    // Two markers are needed because the parenthesis right after "install" keeps the first from
    // matching installWithFade.
    for (const char* install : {"KVScreens::install(KVScreenId::", "KVScreens::installWithFade(KVScreenId::"}) {
        for (const std::string& id : namesAfter(installs, install)) {
            // An install of an id the enum does not declare is left out, so a row naming that
            // screen is reported as not installed.
            if (declared.count(id) != 0) installed.insert(id);
        }
    }
    return installed;
}

// The test files of the tree, by path under the source folder.
const std::map<std::string, std::string>& testFiles() {
    // The tree is read once per run, on the first call. testSuites and testText share the result,
    // and the latter goes through it again for each suite it is asked about.
    static const std::map<std::string, std::string> files = [] {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(sourceDir() / "tests")) {
            if (!entry.is_regular_file()) continue;
            // generic_string gives forward slashes on every platform, so the keys match the paths
            // the table writes, such as "tests/world/A.cpp".
            found[fs::relative(entry.path(), sourceDir()).generic_string()] = fileText(entry.path());
        }
        return found;
    }();
    return files;
}

// Whether `text` opens a test of suite `suite`.
bool definesSuite(const std::string& text, const std::string& suite) {
    for (const char* marker : {"TEST(", "TEST_F(", "TEST_P("}) {
        // The opening parenthesis and the comma fix both ends of the name: for GateRun, neither
        // "TEST(GateRunLong," nor "TEST(MyGateRun," matches.
        if (text.find(marker + suite + ",") != std::string::npos) return true;
    }
    return false;
}

// The suite names of every test in the tree.
std::set<std::string> testSuites() {
    std::set<std::string> suites;
    for (const auto& [path, text] : testFiles()) {
        // Only .cpp files are searched, the same limit testText sets, so a suite listed here also
        // has a text there.
        if (fs::path(path).extension() != ".cpp") continue;
        for (const char* marker : {"TEST(", "TEST_F(", "TEST_P("}) {
            for (const std::string& suite : namesAfter(text, marker)) suites.insert(suite);
        }
    }
    return suites;
}

// A test's text: the file's, or the files' a suite is written in.
std::string testText(const std::string& test) {
    // A slash marks a file path, anything else a suite name, the same split statusTestsAgainstTree
    // makes. An unknown file or suite gives "", in which no word of a feature can be found.
    if (test.find('/') != std::string::npos) {
        const auto file = testFiles().find(test);
        return file == testFiles().end() ? "" : file->second;
    }
    std::string text;
    for (const auto& [path, body] : testFiles()) {
        // A suite may be spread over several files. Their texts are joined, so a word in one of
        // them is enough.
        if (fs::path(path).extension() == ".cpp" && definesSuite(body, test)) text += body;
    }
    return text;
}

// Fixture for the checks on the real page. The table is parsed once for the suite and shared; the
// tests only read it, so their order does not matter.
class StatusTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_table = new StatusTable;
        // The error string is created inside the call's arguments, so it exists before parse
        // writes to it and is kept for SetUp to print.
        s_parsed = s_table->parse(fileText(sourceDir() / "docs/status.md"), *(s_error = new std::string));
    }
    static void TearDownTestSuite() {
        delete s_table;
        delete s_error;
        s_table = nullptr;
        s_error = nullptr;
    }
    // A fatal failure here keeps the test's body from running, so a page that does not parse fails
    // each test with the parser's message instead of letting checks pass on an empty table.
    void SetUp() override { ASSERT_TRUE(s_parsed) << *s_error; }

    static StatusTable* s_table;
    static std::string* s_error;
    static bool s_parsed;
};

StatusTable* StatusTableTest::s_table = nullptr;
std::string* StatusTableTest::s_error = nullptr;
bool StatusTableTest::s_parsed = false;

TEST_F(StatusTableTest, EveryRowNamesOneFeatureItsHomeAndItsTests) {
    EXPECT_EQ(statusFeaturesNamedOnce(*s_table), "");
}

TEST_F(StatusTableTest, EveryScreenItNamesIsInstalled) {
    const std::set<std::string> installed = installedScreens();
    // With no installs found, which is what a moved file or a renamed call would give, this
    // message points at the scan instead of at every row that names a screen.
    ASSERT_FALSE(installed.empty()) << "no screen installs found";
    EXPECT_EQ(statusScreensAgainstRegistry(*s_table, installed), "");
}

TEST_F(StatusTableTest, EveryScreenTheRegistryInstallsIsOnARow) {
    const std::set<std::string> installed = installedScreens();
    // Without this guard an empty set would let the check pass, since there would be no screen
    // left to place.
    ASSERT_FALSE(installed.empty()) << "no screen installs found";
    EXPECT_EQ(statusScreensPlaced(*s_table, installed), "");
}

TEST_F(StatusTableTest, ItsArcsAndTheStoryGraphCheckAgree) {
    PackagedGameData data("status_table");
    ASSERT_TRUE(data.isOpen()) << data.error();
    const StoryRows rows = loadStoryRows(data);
    const StoryCode code = storyCodeFacts(rows);
    StoryGraph graph(rows, code);
    // The walk comes before holes() and reached() are read, as both report on what it found.
    graph.walk();
    std::set<std::string> passing;
    // Starts from every arc the code facts list and takes away those with a hole. Several holes in
    // one arc are fine: erasing a name already gone does nothing.
    for (const StoryArc& arc : code.arcs) passing.insert(arc.name);
    for (const StoryHole& hole : graph.holes()) passing.erase(hole.arc);
    EXPECT_EQ(statusStoryAgainstGraph(*s_table, passing, [&graph](int id) { return graph.reached(storyBlock(id)); }),
              "");
    // The reverse of the check above: together they make the arcs named in the table and the arcs
    // that pass the same set.
    EXPECT_EQ(statusArcsNamed(*s_table, passing), "");
}

TEST_F(StatusTableTest, EveryFileItSaysAFeatureLivesInExists) {
    // fs::exists accepts folders too, since a home may be a folder such as `game/world`.
    EXPECT_EQ(statusHomesAgainstTree(*s_table, [](const std::string& path) { return fs::exists(sourceDir() / path); }),
              "");
}

TEST_F(StatusTableTest, EveryTestItNamesExists) {
    EXPECT_EQ(statusTestsAgainstTree(*s_table, testSuites(),
                                     [](const std::string& path) { return fs::is_regular_file(sourceDir() / path); }),
              "");
}

TEST_F(StatusTableTest, EveryTestItNamesNamesItsFeature) {
    EXPECT_EQ(statusTestsNameTheirFeature(*s_table, testText), "");
}

TEST_F(StatusTableTest, ItsRowsThatDoOtherwiseAndItsSectionsAgree) {
    const std::set<std::string> headings =
        statusSectionHeadings(fileText(sourceDir() / "docs/status.md"), "## What the game does otherwise");
    // An empty set means the heading is missing or has no "###" entries under it. Were no row to
    // say "see below" either, the comparison would pass with nothing compared.
    ASSERT_FALSE(headings.empty()) << "no section \"What the game does otherwise\"";
    EXPECT_EQ(statusOtherwiseAgainstSections(*s_table, headings), "");
}

// ---- The checks on small tables

const char* const kSmallPage =
    "# Status\n\n"
    "| Feature | Lives in | How reached | Tested by | Otherwise |\n"
    "|---|---|---|---|---|\n"
    "| Gate jump | `game/galacticmap/KVGateJump.h` | `screen:GalacticMap`, then \"Jump\" | `GateRun` | see below |\n"
    "| The pits' events | `game/world` | `arc:fighting pits`, `block:2200` | `tests/world/A.cpp` | — |\n"
    "\nAfter the table.\n";

// A failed parse is recorded but does not stop the test, because a function that returns a value
// cannot use ASSERT. The caller then works on whatever was read.
StatusTable smallTable(const std::string& page) {
    StatusTable table;
    std::string error;
    EXPECT_TRUE(table.parse(page, error)) << error;
    return table;
}

TEST(StatusTableChecksTest, ARowReadsItsCellsAndNames) {
    const StatusTable table = smallTable(kSmallPage);
    // Two rows: the title, the separator line and the text after the table are not taken for rows.
    ASSERT_EQ(table.rows().size(), 2u);
    const StatusRow& row = table.rows()[1];
    EXPECT_EQ(row.feature, "The pits' events");
    // A name runs from backtick to backtick, so it may hold spaces, as "arc:fighting pits" does.
    EXPECT_EQ(row.reached, (std::vector<std::string>{"arc:fighting pits", "block:2200"}));
    EXPECT_EQ(row.tests, std::vector<std::string>{"tests/world/A.cpp"});
    EXPECT_EQ(row.otherwise, "—");
    EXPECT_EQ(table.rows()[0].texts, std::vector<std::string>{"Jump"});
}

TEST(StatusTableChecksTest, APageWithoutTheFixedHeaderOrWithAShortRowIsRefused) {
    StatusTable table;
    std::string error;
    // Columns two and three are swapped while the row has its five cells, so the header alone
    // causes the refusal.
    EXPECT_FALSE(table.parse("| Feature | Reached | Lives in | Tested by | Otherwise |\n| A | | | | |\n", error));
    // The header is right here and the row has three cells, "A" and two empty ones, which the
    // message must count.
    EXPECT_FALSE(table.parse("| Feature | Lives in | How reached | Tested by | Otherwise |\n| A | | |\n", error));
    EXPECT_NE(error.find("3 cells"), std::string::npos) << error;
}

TEST(StatusTableChecksTest, ASecondRowOfAFeatureAndARowWithoutHomeOrTestAreFound) {
    EXPECT_EQ(statusFeaturesNamedOnce(smallTable(kSmallPage)), "");
    std::string page = kSmallPage;
    // 16 is the length of "The pits' events", so the whole name is replaced and both rows are
    // called "Gate jump".
    page.replace(page.find("The pits' events"), 16, "Gate jump");
    EXPECT_NE(statusFeaturesNamedOnce(smallTable(page)).find("a second row"), std::string::npos);
    // "the dock" and "none" stand without backticks, so they give no names: prose in a cell counts
    // as no home and no test.
    const StatusTable bare = smallTable(
        "| Feature | Lives in | How reached | Tested by | Otherwise |\n| Docking | the dock | `screen:A` | none | — "
        "|\n");
    const std::string faults = statusFeaturesNamedOnce(bare);
    EXPECT_NE(faults.find("lives nowhere"), std::string::npos) << faults;
    EXPECT_NE(faults.find("no test named"), std::string::npos) << faults;
}

TEST(StatusTableChecksTest, AMadeUpScreenAndAnInstalledScreenNoRowNamesAreFound) {
    const StatusTable table = smallTable(kSmallPage);
    EXPECT_EQ(statusScreensAgainstRegistry(table, {"GalacticMap"}), "");
    // The table names GalacticMap, which is not in this set, so the row is at fault even though
    // another screen is installed.
    EXPECT_NE(statusScreensAgainstRegistry(table, {"ShipStatus"}).find("screen:GalacticMap is not"), std::string::npos);
    EXPECT_EQ(statusScreensPlaced(table, {"GalacticMap"}), "");
    // The full text is compared, which also fixes the form of a fault: one line, ended by a line
    // break, and nothing about the screen that is placed.
    EXPECT_EQ(statusScreensPlaced(table, {"GalacticMap", "ShipStatus"}), "screen:ShipStatus: no row names it\n");
}

TEST(StatusTableChecksTest, AnArcWithHolesAnUnreachedBlockAndAnUnknownPrefixAreFound) {
    const StatusTable table = smallTable(kSmallPage);
    auto reached = [](int id) { return id == 2200; };
    EXPECT_EQ(statusStoryAgainstGraph(table, {"fighting pits"}, reached), "");
    // An arc that is not among the passing ones is a fault, whether it has holes or does not
    // exist.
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
    // The home that exists must not be reported along with the missing one. The colon matches the
    // form of a fault line, path first.
    EXPECT_EQ(faults.find("game/world:"), std::string::npos) << faults;
}

TEST(StatusTableChecksTest, AMadeUpTestFileOrSuiteIsFound) {
    const StatusTable table = smallTable(kSmallPage);
    auto noFile = [](const std::string&) { return false; };
    auto anyFile = [](const std::string&) { return true; };
    // `GateRun` has no slash and is looked up among the suites, while the path goes to the file
    // callback.
    EXPECT_EQ(statusTestsAgainstTree(table, {"GateRun"}, anyFile), "");
    EXPECT_NE(statusTestsAgainstTree(table, {"GateRun"}, noFile).find("tests/world/A.cpp: no such test file"),
              std::string::npos);
    // Every file exists here, yet the suite is still reported: the file callback has no say over
    // suite names.
    EXPECT_NE(statusTestsAgainstTree(table, {}, anyFile).find("GateRun: no such test suite"), std::string::npos);
}

// A row's tests must name its class whole, its screen or its quoted text; a
// test of something else, or one that only has the class's name inside a
// longer one, is found.
TEST(StatusTableChecksTest, ATestThatNamesNothingOfItsFeatureIsFound) {
    const StatusTable table = smallTable(kSmallPage);
    // The words come in a fixed order: the stem of the home, the screen without its prefix, then
    // the text with its quotes kept.
    EXPECT_EQ(statusFeatureWords(table.rows()[0]), (std::vector<std::string>{"KVGateJump", "GalacticMap", "\"Jump\""}));
    struct Case {
        const char* text;
        bool names;
    };
    // The fourth case has the quotes escaped, as C++ source writes them inside a string, and must
    // match as well. "Jump Now" fails because the closing quote must follow the word, and
    // KVGateJumpWords because the class name must end there.
    const Case cases[] = {
        {"KVGateJump jump(route);", true},
        {"open(KVScreenId::GalacticMap);", true},
        {"tap \"Jump\"", true},
        {"run(\"tap \\\"Jump\\\"\")", true},
        {"KVGateJumpWords words;", false},
        {"tap \"Jump Now\"", false},
        {"the jump", false},
    };
    for (const Case& test : cases) {
        const std::string faults = statusTestsNameTheirFeature(table, [&test](const std::string& name) {
            // The second row's test always gets a text with none of that row's words, so its fault
            // is expected in every case, also when GateRun passes.
            return name == "GateRun" ? std::string(test.text) : std::string("the pits' events");
        });
        EXPECT_EQ(faults.find("GateRun names no class") == std::string::npos, test.names) << test.text;
        EXPECT_NE(faults.find("tests/world/A.cpp names no class"), std::string::npos) << test.text;
    }
}

TEST(StatusTableChecksTest, ARowThatDoesOtherwiseAndItsSectionAgree) {
    const std::string page = std::string(kSmallPage) +
                             "\n## What the game does otherwise\n\n### Gate jump\n\n- The gate's picture.\n"
                             "\n## In place\n\n### The pits' events\n";
    // "The pits' events" is headed under the next "## " section, so it must not be collected.
    EXPECT_EQ(statusSectionHeadings(page, "## What the game does otherwise"), std::set<std::string>{"Gate jump"});
    const StatusTable table = smallTable(kSmallPage);
    EXPECT_EQ(statusOtherwiseAgainstSections(table, {"Gate jump"}), "");
    // The two directions in turn: a row that says "see below" without a section, then a section
    // whose row has only a dash.
    EXPECT_NE(statusOtherwiseAgainstSections(table, {}).find("no section is headed so"), std::string::npos);
    EXPECT_EQ(statusOtherwiseAgainstSections(table, {"Gate jump", "The pits' events"}),
              "The pits' events: a section, but no row says \"see below\" of it\n");
}

}  // namespace
