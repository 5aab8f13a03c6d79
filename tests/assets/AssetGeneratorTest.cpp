// The asset tool's own rules: name expansion, sheet packing, and a missing or
// malformed manifest entry failing the build instead of the game.
#include "tools/assetgen/AssetGenerator.h"
#include "tools/assetgen/AssetManifest.h"
#include "tools/assetgen/SheetPacker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Treats the JSON as a single manifest entry and returns the file names it expands to, in
// expansion order. The states and other parameters are dropped.
std::vector<std::string> namesOf(const std::string& json) {
    rapidjson::Document doc;
    doc.Parse(json.c_str());
    std::vector<std::string> out;
    for (const auto& n : AssetManifest::expand(Params(&doc, nullptr), "name")) out.push_back(n.name);
    return out;
}

TEST(AssetManifestExpand, AppliesRangesValuesAndStates) {
    // Both ends of a range count: [28, 30] gives three names, and the literal "00" before %d stays
    // as it is, so 28 becomes frame_0028.
    EXPECT_EQ(namesOf(R"({"name": "frame_00%d.png", "range": [28, 30]})"),
              (std::vector<std::string>{"frame_0028.png", "frame_0029.png", "frame_0030.png"}));
    // A values list replaces the range and may hold numbers or strings; the pattern's own format
    // applies, so 3 under %02d becomes "03".
    EXPECT_EQ(namesOf(R"({"name": "f%02d.png", "values": [3, 12]})"), (std::vector<std::string>{"f03.png", "f12.png"}));
    EXPECT_EQ(namesOf(R"({"name": "ships/%s.png", "values": ["a", "b"]})"),
              (std::vector<std::string>{"ships/a.png", "ships/b.png"}));
    // A state is appended as "_state.png" to a name written without an extension. The number is
    // the outer loop and the state the inner one, so both states of 1 come before those of 2.
    EXPECT_EQ(namesOf(R"({"name": "btn_p%d", "range": [1, 2], "states": ["normal", "pressed"]})"),
              (std::vector<std::string>{"btn_p1_normal.png", "btn_p1_pressed.png", "btn_p2_normal.png",
                                        "btn_p2_pressed.png"}));
    EXPECT_EQ(namesOf(R"({"name": "plain.png"})"), (std::vector<std::string>{"plain.png"}));
    // A number and a suffix: every number with every suffix.
    EXPECT_EQ(namesOf(R"({"name": "acc_%d_eye%s.png", "range": [1, 2], "values": ["", "_alt"]})"),
              (std::vector<std::string>{"acc_1_eye.png", "acc_1_eye_alt.png", "acc_2_eye.png", "acc_2_eye_alt.png"}));
}

// An item may be a bare string, which stands for its name, or an object with its own values. What
// the item leaves out comes from the group, and what it sets itself wins.
TEST(AssetManifestExpand, ItemsInheritTheirGroup) {
    rapidjson::Document doc;
    doc.Parse(R"([{"draw": "button", "size": [10, 20], "states": ["normal", "disabled"],
                 "items": ["btn_a", {"name": "btn_b", "size": [30, 40]}]}])");
    AssetManifest m;
    auto items = m.items(doc, "name");
    ASSERT_EQ(items.size(), 2u);
    // names[1] is the second state of the first item, so the inherited states keep the order in
    // which the group lists them.
    EXPECT_EQ(items[0].names[1].name, "btn_a_disabled.png");
    EXPECT_EQ(items[0].names[1].state, "disabled");
    EXPECT_EQ(items[0].params.str("draw", ""), "button");
    // The item's own width of 30 replaces the group's 10, while its states still come from the
    // group.
    EXPECT_EQ((*items[1].params.find("size"))[0].GetInt(), 30);
    EXPECT_EQ(items[1].names[0].name, "btn_b_normal.png");
}

// Rectangles that only touch do not overlap: with a at x 0 and width 10, and b at x 10, the test
// 10 < 10 is false. Frames may therefore sit edge to edge.
bool overlaps(const PackedRect& a, const PackedRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(SheetPacker, PlacesEveryFrameInsideTheSheetWithoutOverlap) {
    // The fixed seed gives the same frames on each run, so a failing round can be repeated. Each
    // round packs 1 to 200 frames, 1 to 300 wide and 1 to 120 high.
    std::mt19937 rng(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<PackedRect> rects;
        int count = 1 + static_cast<int>(rng() % 200);
        for (int i = 0; i < count; ++i)
            rects.push_back({1 + static_cast<int>(rng() % 300), 1 + static_cast<int>(rng() % 120), 0, 0});
        int w = 0, h = 0;
        std::string error;
        // Fatal, because the checks below read positions that mean nothing if packing failed.
        ASSERT_TRUE(SheetPacker::pack(rects, w, h, error)) << error;
        EXPECT_LE(w, 2048);
        EXPECT_LE(h, 2048);
        // The widths tried are powers of two; the height is the rows' own,
        // in whole rows of four, no more.
        EXPECT_EQ(w & (w - 1), 0);
        EXPECT_EQ(h % 4, 0);
        // The bottom edge of the lowest frame. The height may exceed it by the padding plus at
        // most 3 for rounding up to a multiple of four: if edge and padding come to 101, the
        // height is 104, just under the limit of 105.
        int lowest = 0;
        for (const PackedRect& r : rects) lowest = std::max(lowest, r.y + r.h);
        EXPECT_LT(h, lowest + SheetPacker::kPadding + 4) << "rows end at " << lowest;
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(rects[i].x >= 0 && rects[i].y >= 0 && rects[i].x + rects[i].w <= w &&
                        rects[i].y + rects[i].h <= h);
            // Starting at i + 1 compares each pair once and never a frame with itself; 200 frames
            // make 19,900 pairs.
            for (size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(overlaps(rects[i], rects[j])) << i << " " << j;
        }
    }
}

// Two ways to be too big: one frame wider than the 2048 limit, and frames that would fit singly
// but not together. A sheet of 2048 by 2048 has room for four squares of 1000, not forty.
TEST(SheetPacker, RefusesFramesThatCannotFit) {
    int w = 0, h = 0;
    std::string error;
    std::vector<PackedRect> huge = {{2100, 10, 0, 0}};
    EXPECT_FALSE(SheetPacker::pack(huge, w, h, error));
    std::vector<PackedRect> many(40, PackedRect{1000, 1000, 0, 0});
    EXPECT_FALSE(SheetPacker::pack(many, w, h, error));
    EXPECT_FALSE(error.empty());
}

// Runs the tool on a small manifest in a scratch folder.
class GeneratorRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Clearing the folder first removes anything left by an earlier process that had
        // the same id.
        dir_ = fs::temp_directory_path() / ("assetgen_test_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "out");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the manifest, then runs the tool on it with "out" as the output folder. The stream is
    // a temporary, so the file is flushed and closed at the end of that statement, before the
    // generator reads it. Calling it again in the same test overwrites the manifest but leaves
    // earlier output in place.
    bool run(const std::string& json, std::string& errors) {
        std::ofstream(dir_ / "manifest.json") << json;
        AssetGenerator generator;
        return generator.run(
            {(dir_ / "manifest.json").string(), dir_.string(), (dir_ / "out").string(), KELVARI_FONT_DIR}, 2, errors);
    }

    fs::path dir_;
};

TEST_F(GeneratorRun, WritesASheetAndItsTexture) {
    std::string errors;
    ASSERT_TRUE(run(
        R"({"palette": {"blue": "#2040a0", "accent": "#3fb4f0", "text": "#ffffff", "ink": "#000000"}, "sheets": [{"file": "sheets/t.plist", "frames": [
      {"draw": "button", "size": [40, 20], "color": "blue", "states": ["normal", "pressed"], "items": ["btn_x"]}]}]})",
        errors))
        << errors;
    // One "file" entry yields two files: the named .plist and a .png texture with the same stem
    // beside it.
    EXPECT_TRUE(fs::is_regular_file(dir_ / "out" / "sheets" / "t.plist"));
    EXPECT_TRUE(fs::is_regular_file(dir_ / "out" / "sheets" / "t.png"));
}

// The index of pictures of words reads each frame's words as drawn: a
// numbered button reads its number, not the manifest's pattern.
TEST_F(GeneratorRun, IndexesEveryPictureOfWordsByTheWordsItShows) {
    std::string errors;
    ASSERT_TRUE(run(
        R"({"palette": {"blue": "#2040a0", "accent": "#3fb4f0", "text": "#ffffff", "ink": "#000000"}, "sheets": [{"file": "sheets/t.plist", "frames": [
      {"draw": "button", "size": [60, 20], "color": "blue", "states": ["normal"], "items": [
        {"name": "btn_yes", "text": "Yes"}, {"name": "btn_craft%d", "range": [1, 2], "text": "Craft %d"},
        {"name": "btn_plain"}]}]}]})",
        errors))
        << errors;
    std::ifstream in(dir_ / "out" / "picture_words.txt");
    const std::string index((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One line per picture, with the file name, a tab and the words, in manifest order. The name
    // carries its state suffix, "Craft %d" is filled with the same number as the name, and
    // btn_plain has no text and so gets no line.
    EXPECT_EQ(index, "btn_yes_normal.png\tYes\nbtn_craft1_normal.png\tCraft 1\nbtn_craft2_normal.png\tCraft 2\n");
}

TEST_F(GeneratorRun, FailsOnEntriesItCannotDraw) {
    // Each case is a manifest with one fault and a fragment of the message it must produce. The
    // entry with values [2] has a design only for "1", so the message names picture 2. The
    // manifest that breaks off after "[" is a parse error, recognised by the word "offset".
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"images": [{"file": "a.png", "draw": "teapot", "size": [8, 8]}]})", "unknown drawing style"},
        {R"({"images": [{"file": "a.png", "draw": "icon", "symbol": "teapot", "size": [8, 8]}]})", "unknown symbol"},
        {R"({"images": [{"file": "a.png", "draw": "icon", "color": "chartreuse", "size": [8, 8]}]})", "unknown colour"},
        {R"({"images": [{"file": "a.png", "draw": "icon"}]})", "no size"},
        {R"({"images": [{"file": "a.png", "draw": "glow", "size": [8, 8]}, {"file": "a.png", "draw": "glow", "size": [8, 8]}]})",
         "defined twice"},
        {R"({"sheets": [{"file": "sheets/big.plist", "frames": [{"draw": "glow", "name": "g.png", "size": [3000, 8]}]}]})",
         "does not fit"},
        {R"({"fonts": [{"file": "fonts/x.fnt", "face": "NoSuchFace.ttf", "size": 12}]})", "cannot open"},
        {R"({"copies": [{"file": "x.json", "from": "files/missing.json"}]})", "cannot copy"},
        {R"({"images": [ )", "offset"},
        {R"({"images": [{"file": "h%d.png", "draw": "portrait", "layer": "hat", "size": [40, 41], "values": [1],
                        "designs": {"1": "teapot"}}]})",
         "no hat design"},
        {R"({"images": [{"file": "h%d.png", "draw": "portrait", "layer": "outfit", "size": [40, 41], "values": [2],
                        "designs": {"1": "coat"}}]})",
         "no design for picture 2"},
        {R"({"images": [{"file": "p.png", "draw": "portrait", "layer": "tail", "size": [40, 41]}]})",
         "unknown portrait layer"},
        {R"({"images": [{"file": "c.png", "draw": "contact", "species": "centaur", "size": [40, 40]}]})",
         "unknown species"},
        {R"({"images": [{"file": "c.png", "draw": "contact", "outfit": "toga", "size": [40, 40]}]})",
         "no outfit design"},
        {R"({"images": [{"file": "c.png", "draw": "contact", "hat": "teapot", "size": [40, 40]}]})", "no hat design"},
        {R"({"images": [{"file": "c.png", "draw": "contact", "eyewear": "teapot", "size": [40, 40]}]})",
         "no eyewear design"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message from an earlier case cannot satisfy this one.
        std::string errors;
        EXPECT_FALSE(run(c.json, errors)) << c.json;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.json << "\n" << errors;
    }
}

}  // namespace
