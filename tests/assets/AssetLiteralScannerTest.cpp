/*
 * Checks the scanner that pulls string literals out of C++ source, and its rule for which of them
 * name assets. One table feeds small sources through literals() and compares the texts in order.
 * Separate tests cover the line numbers and looksLikeAsset, which is asked about plain text
 * without any scanning.
 */
#include "AssetLiteralScanner.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> texts(const std::string& source) {
    std::vector<std::string> out;
    for (const auto& l : AssetLiteralScanner::literals(source)) out.push_back(l.text);
    return out;
}

// The expected texts are unescaped, so \" comes back as a plain quote. Adjacent literals stay
// separate entries rather than being joined as the language would.
struct ScanCase {
    const char* source;
    std::vector<std::string> expected;
};

class LiteralScan : public ::testing::TestWithParam<ScanCase> {};

TEST_P(LiteralScan, FindsExactlyTheStringLiterals) {
    EXPECT_EQ(texts(GetParam().source), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Sources, LiteralScan,
                         ::testing::Values(ScanCase{"f(\"a.png\", \"b.plist\");", {"a.png", "b.plist"}},
                                           ScanCase{"// \"commented.png\"\nx = \"kept.png\";", {"kept.png"}},
                                           ScanCase{"/* \"block.png\" \n \"more.png\" */ y(\"after.png\");",
                                                    {"after.png"}},
                                           ScanCase{"char q = '\"'; s = \"real.png\"; char e = '\\'';", {"real.png"}},
                                           ScanCase{"s = \"quote\\\"inside.png\";", {"quote\"inside.png"}},
                                           ScanCase{"s = \"fonts/\" \"body.fnt\";", {"fonts/", "body.fnt"}},
                                           ScanCase{"auto r = R\"x(raw \"inner\" text)x\"; t = \"next.png\";",
                                                    {"raw \"inner\" text", "next.png"}},
                                           ScanCase{"int n = 1'000'000; s = \"digits.png\";", {"digits.png"}}));

TEST(AssetLiteralScanner, ReportsTheLineOfEachLiteral) {
    auto lits = AssetLiteralScanner::literals("a\n/* x\n y */\n b(\"one.png\");\n\n\"two.png\"");
    ASSERT_EQ(lits.size(), 2u);
    EXPECT_EQ(lits[0].line, 4);
    EXPECT_EQ(lits[1].line, 6);
}

TEST(AssetLiteralScanner, TellsAssetNamesFromOtherText) {
    // A name may lack an extension if it is a path prefix such as "sfx_ios/sfx_", while a bare
    // suffix such as "_normal.png" is no name.
    struct Case {
        const char* text;
        bool asset;
    } cases[] = {
        {"btn_yes_normal.png", true},
        {"sheets/buttons.plist", true},
        {"fonts/kvx_font_body.fnt", true},
        {"banner_%d.png", true},
        {"sfx_ios/sfx_", true},
        {"maps/world_map.tmx", true},
        {"tiles/Spacebox_1.jpg", true},
        {"_normal.png", false},
        {".plist", false},
        {"Map %d", false},
        {"Engine: ", false},
        {"cannot open a.png", false},
        {"data.mp3", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetLiteralScanner::looksLikeAsset(c.text), c.asset) << c.text;
}

}  // namespace
