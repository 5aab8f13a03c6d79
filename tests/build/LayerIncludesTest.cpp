// The layer order is declared once, in the LIBS of each layer's kelvari_layer
// call; CMake writes it out as a table. These tests hold the tree to it: every
// include across folders is declared, every declaration is used (so a new
// include across folders is a decision taken in CMake), and the declarations
// only go downwards, so the static libraries link in any order.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/build/IncludeScan.h"
#include "tests/build/LayerTable.h"
#include "tests/support/TempFolder.h"

namespace {

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

class TreeLayers : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_table = new LayerTable;
        ASSERT_TRUE(s_table->readFile(KELVARI_LAYER_TABLE)) << "cannot read " << KELVARI_LAYER_TABLE;
        s_scan = new IncludeScan(KELVARI_SOURCE_DIR, *s_table);
    }
    static void TearDownTestSuite() {
        delete s_scan;
        delete s_table;
        s_scan = nullptr;
        s_table = nullptr;
    }
    static LayerTable* s_table;
    static IncludeScan* s_scan;
};
LayerTable* TreeLayers::s_table = nullptr;
IncludeScan* TreeLayers::s_scan = nullptr;

}  // namespace

TEST_F(TreeLayers, EveryFolderOfCodeBelongsToALayer) {
    for (const std::string& folder : s_scan->foldersWithoutLayer()) {
        ADD_FAILURE() << folder << "/ belongs to no layer: name it in the DIRS of a kelvari_layer call";
    }
}

TEST_F(TreeLayers, EveryIncludeAcrossLayersIsDeclared) {
    // A tree that could not be read would pass without this.
    ASSERT_FALSE(s_scan->includes().empty()) << "no includes found under " << KELVARI_SOURCE_DIR;
    EXPECT_TRUE(s_scan->undeclared().empty())
        << "includes of layers the includer's LIBS do not name:" << joinLines(s_scan->undeclared());
}

TEST_F(TreeLayers, EveryDeclaredLayerIsIncluded) {
    EXPECT_TRUE(s_scan->unused().empty())
        << "LIBS naming layers the code does not include (remove them):" << joinLines(s_scan->unused());
}

TEST_F(TreeLayers, DeclarationsGoOnlyDownwards) {
    EXPECT_EQ(s_table->cycle(), "");
}

// A small tree of three layers, low <- mid <- top, checked against tables
// and includes that break the order in each way the tree can.
namespace {

struct LayerCase {
    const char* what;
    const char* table;
    const char* file;        // one more source of the tree
    const char* source;      // its text
    const char* undeclared;  // the one expected report; "" = none
    const char* unused;      // the one expected report; "" = none
    bool cycle;
};

const char* const kFixtureTable = "low|low|\nmid|mid|low\ntop|top|mid\n";

const LayerCase kLayerCases[] = {
    {"the order kept", kFixtureTable, "top/Top.cpp", "#include \"top/Top.h\"\n", "", "", false},
    {"an include past the layer below", kFixtureTable, "top/Top.cpp",
     "#include \"top/Top.h\"\n#include \"low/Low.h\"\n", "top/Top.cpp:2 includes low/Low.h (top -> low)", "", false},
    {"an include upwards", kFixtureTable, "low/Low.cpp", "#include \"low/Low.h\"\n#include \"top/Top.h\"\n",
     "low/Low.cpp:2 includes top/Top.h (low -> top)", "", false},
    {"a declaration no include uses", "low|low|\nmid|mid|low\ntop|top|mid low\n", "top/Top.cpp",
     "#include \"top/Top.h\"\n", "", "top -> low", false},
    {"declarations in a circle", "low|low|top\nmid|mid|low\ntop|top|mid\n", "top/Top.cpp", "#include \"top/Top.h\"\n",
     "", "low -> top", true},
};

class FixtureLayers : public ::testing::TestWithParam<LayerCase> {};

}  // namespace

TEST_P(FixtureLayers, ReportsWhatBreaksTheOrder) {
    const LayerCase& c = GetParam();
    TempFolder tree("layers");
    tree.write("low/Low.h", "#pragma once\n#include <string>\n");
    tree.write("mid/Mid.h", "#pragma once\n#include \"low/Low.h\"\n");
    tree.write("top/Top.h", "#pragma once\n#include \"mid/Mid.h\"\n");
    tree.write(c.file, c.source);
    LayerTable table;
    std::istringstream text(c.table);
    ASSERT_TRUE(table.read(text));
    const IncludeScan scan(tree.path(), table);

    EXPECT_EQ(joinLines(scan.undeclared()), *c.undeclared ? joinLines({c.undeclared}) : "") << c.what;
    EXPECT_EQ(joinLines(scan.unused()), *c.unused ? joinLines({c.unused}) : "") << c.what;
    EXPECT_EQ(!table.cycle().empty(), c.cycle) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FixtureLayers, ::testing::ValuesIn(kLayerCases));

TEST(LayerTableFile, CodeInAFolderNoLayerNamesIsReported) {
    TempFolder tree("layers");
    tree.write("low/Low.h", "#pragma once\n");
    tree.write("stray/Stray.cpp", "#include \"low/Low.h\"\n");
    LayerTable table;
    std::istringstream text("low|low|\n");
    ASSERT_TRUE(table.read(text));
    const IncludeScan scan(tree.path(), table);

    EXPECT_EQ(scan.foldersWithoutLayer(), std::set<std::string>{"stray"});
    EXPECT_EQ(joinLines(scan.undeclared()), joinLines({"stray/Stray.cpp:1 includes low/Low.h (no layer -> low)"}));
}

TEST(LayerTableFile, RejectsALineThatIsNotATableRow) {
    LayerTable table;
    std::istringstream text("low|low|\nmid low\n");
    EXPECT_FALSE(table.read(text));
}
