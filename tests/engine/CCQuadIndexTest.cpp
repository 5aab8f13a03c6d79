// The grid over a batch's quads answers as the walk over every quad does.
#include "engine/CCQuadIndex.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

#include "engine/CCQuadRuns.h"

namespace enginetest {
namespace {

using engine::CCQuadIndex;
using engine::CCQuadRuns;
using engine::CCRect;
using engine::ccV3F_C4B_T2F_Quad;

// Only the corner positions are set; the rest of the quad stays zero. A width that is not finite
// goes straight into the right-hand corners, and a NaN x into all four.
ccV3F_C4B_T2F_Quad quadOver(float x, float y, float width, float height) {
    ccV3F_C4B_T2F_Quad quad{};
    quad.bl.vertices = {x, y, 0};
    quad.br.vertices = {x + width, y, 0};
    quad.tl.vertices = {x, y + height, 0};
    quad.tr.vertices = {x + width, y + height, 0};
    return quad;
}

// Mostly small quads over a map, a few wide ones, and the odd broken one.
std::vector<ccV3F_C4B_T2F_Quad> scatteredQuads(std::mt19937& random, int count) {
    std::uniform_real_distribution<float> place(-200.0f, 1800.0f);
    std::uniform_real_distribution<float> size(0.0f, 40.0f);
    // Fifty equally likely kinds: 0 is wide, 1 has a NaN x, 2 is endlessly wide and the other 47
    // are small. Of 2000 quads, about 40 fall to each special kind.
    std::uniform_int_distribution<int> kind(0, 49);
    std::vector<ccV3F_C4B_T2F_Quad> quads;
    for (int i = 0; i < count; ++i) {
        const int k = kind(random);
        const float x = place(random);
        const float y = place(random);
        if (k == 0) {
            quads.push_back(quadOver(x, y, 900.0f, 700.0f));
        } else if (k == 1) {
            quads.push_back(quadOver(std::numeric_limits<float>::quiet_NaN(), y, 10, 10));
        } else if (k == 2) {
            quads.push_back(quadOver(x, y, std::numeric_limits<float>::infinity(), 10));
        } else {
            // Drawn into variables first, because C++ leaves the order in which arguments are
            // evaluated open, and width and height could otherwise swap their draws.
            const float width = size(random);
            const float height = size(random);
            quads.push_back(quadOver(x, y, width, height));
        }
    }
    return quads;
}

CCRect someRect(std::mt19937& random) {
    // Reaches 100 beyond the range the quads are placed in, on each side, so some rectangles lie
    // at or past the border.
    std::uniform_real_distribution<float> place(-300.0f, 1900.0f);
    // Sizes may be negative, down to -20, so the two searches must also agree on inverted
    // rectangles.
    std::uniform_real_distribution<float> size(-20.0f, 400.0f);
    const float x = place(random);
    const float y = place(random);
    const float width = size(random);
    const float height = size(random);
    return CCRect(x, y, width, height);
}

void expectSameRuns(const CCQuadRuns& walked, const CCQuadRuns& indexed, const char* what) {
    // The loop indexes both lists by the length of the first, so differing lengths must stop the
    // comparison here.
    ASSERT_EQ(walked.runs().size(), indexed.runs().size()) << what;
    for (size_t i = 0; i < walked.runs().size(); ++i) {
        EXPECT_EQ(walked.runs()[i].start, indexed.runs()[i].start) << what << " run " << i;
        EXPECT_EQ(walked.runs()[i].end, indexed.runs()[i].end) << what << " run " << i;
    }
}

TEST(CCQuadIndexTest, FindsTheSameRunsAsAWalkOverEveryQuad) {
    // The fixed seed makes a failing case come up again on the next run.
    std::mt19937 random(7);
    for (int count : {0, 1, 5, 64, 300, 2000}) {
        const std::vector<ccV3F_C4B_T2F_Quad> quads = scatteredQuads(random, count);
        const auto total = static_cast<unsigned int>(quads.size());
        CCQuadIndex index;
        index.rebuild(quads.data(), total);
        std::vector<CCRect> rects;
        for (int i = 0; i < 40; ++i) rects.push_back(someRect(random));
        rects.emplace_back(0, 0, std::numeric_limits<float>::infinity(), 10);  // unbounded
        rects.emplace_back(-1e9f, -1e9f, 2e9f, 2e9f);                          // everything
        // Covers x from -200 to 900, which is 1100 of the 2000 units over which quads are placed.
        rects.emplace_back(-200, -200, 1100, 2000);                            // about half of them
        // Even the widest finite quad ends by 1800 + 900 = 2700 across.
        rects.emplace_back(5000, 5000, 10, 10);                                // off the grid
        for (const CCRect& rect : rects) {
            CCQuadRuns walked, indexed;
            const bool walkedFew = walked.find(quads.data(), total, rect);
            EXPECT_EQ(walkedFew, indexed.find(index, rect)) << count;
            // The runs have to match even where find() returned false, not just the two return
            // values.
            expectSameRuns(walked, indexed, std::to_string(count).c_str());
        }
    }
}

TEST(CCQuadIndexTest, QuadsTouchingAtTheEdgeAreFound) {
    // The rectangle below spans 10 to 30 both ways. It shares only the corner (10, 10) with the
    // first quad, the edge y = 10 with the second and the corner (30, 30) with the third, so one
    // strict comparison would lose a quad.
    const std::vector<ccV3F_C4B_T2F_Quad> quads = {quadOver(0, 0, 10, 10), quadOver(10, 0, 10, 10),
                                                   quadOver(30, 30, 10, 10)};
    CCQuadIndex index;
    index.rebuild(quads.data(), 3);
    std::vector<unsigned int> found;
    index.meeting(CCRect(10, 10, 20, 20), found);
    EXPECT_EQ(found, (std::vector<unsigned int>{0, 1, 2}));
}

}  // namespace
}  // namespace enginetest
