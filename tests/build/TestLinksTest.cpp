// A layer's test binary links that layer and what it links: building one
// layer's tests builds no layer above it, and a rule's test needs none of
// the screens over it. CMake writes what each binary links; these tests hold
// the binaries to the layer order.

#include <gtest/gtest.h>

#include <sstream>

#include "tests/build/LayerTable.h"
#include "tests/build/TestLinkTable.h"

namespace {

std::string joinLinkLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// low <- mid <- top <- app, and side beside mid over low.
const char* const kLinkLayers = "low|low|\nmid|mid|low\ntop|top|mid\napp|app|top\nside|side|low\n";

struct LinkCase {
    const char* what;
    const char* binary;  // one line of the test-link table
    const char* report;  // the one expected report; "" = none
};

const LinkCase kLinkCases[] = {
    {"its layer and those below", "mid_tests|mid|low mid|", ""},
    {"a layer above", "mid_tests|mid|low mid top|", "mid_tests links top, above its layer mid"},
    {"the top layer", "low_tests|low|low mid top app|top", "low_tests links app, above its layer low"},
    {"a layer above, declared", "mid_tests|mid|low mid top|top", ""},
    {"layers above, declared through the highest", "low_tests|low|low mid top app|app", ""},
    {"a layer beside its own", "mid_tests|mid|low mid side|", ""},
    {"a binary of no one layer", "e2e_tests||low mid top app side|", ""},
};

class FixtureLinks : public ::testing::TestWithParam<LinkCase> {};

}  // namespace

TEST(TestBinaryLinks, NoTestBinaryLinksALayerAboveItsOwn) {
    LayerTable layers;
    ASSERT_TRUE(layers.readFile(KELVARI_LAYER_TABLE)) << "cannot read " << KELVARI_LAYER_TABLE;
    TestLinkTable binaries;
    ASSERT_TRUE(binaries.readFile(KELVARI_TEST_LINK_TABLE)) << "cannot read " << KELVARI_TEST_LINK_TABLE;
    EXPECT_TRUE(binaries.linksAbove(layers).empty())
        << "test binaries linking a layer above their own (link less, or name the layer in ABOVE of the "
           "binary's kelvari_test call):"
        << joinLinkLines(binaries.linksAbove(layers));
}

TEST_P(FixtureLinks, ReportsALinkAboveTheLayer) {
    const LinkCase& c = GetParam();
    LayerTable layers;
    std::istringstream layerText(kLinkLayers);
    ASSERT_TRUE(layers.read(layerText));
    TestLinkTable binaries;
    std::istringstream binaryText(c.binary);
    ASSERT_TRUE(binaries.read(binaryText)) << c.what;

    EXPECT_EQ(joinLinkLines(binaries.linksAbove(layers)), *c.report ? joinLinkLines({c.report}) : "") << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FixtureLinks, ::testing::ValuesIn(kLinkCases));

TEST(TestBinaryLinks, RejectsALineThatIsNotATableRow) {
    TestLinkTable binaries;
    std::istringstream text("mid_tests|mid|low mid|\nmid_tests mid\n");
    EXPECT_FALSE(binaries.read(text));
}
