// The quads of an array that meet a rectangle, as runs of neighbours.
#include "engine/CCQuadRuns.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace enginetest {
namespace {

using engine::CCQuadRuns;
using engine::CCRect;

// A 10 x 10 quad with its lower-left corner at (x, y).
engine::ccV3F_C4B_T2F_Quad squareAt(float x, float y) {
    engine::ccV3F_C4B_T2F_Quad quad{};
    quad.bl.vertices = {x, y, 0};
    quad.br.vertices = {x + 10, y, 0};
    quad.tl.vertices = {x, y + 10, 0};
    quad.tr.vertices = {x + 10, y + 10, 0};
    return quad;
}

struct QuadRunsCase {
    const char* name;
    std::vector<float> xs;  // one square a value, on one row
    CCRect rect;
    bool few;
    std::vector<std::pair<unsigned int, unsigned int>> runs;
};

class CCQuadRunsTest : public ::testing::TestWithParam<QuadRunsCase> {};

TEST_P(CCQuadRunsTest, FindsTheRunsMeetingTheRectangle) {
    std::vector<engine::ccV3F_C4B_T2F_Quad> quads;
    for (float x : GetParam().xs) {
        quads.push_back(squareAt(x, 0));
    }
    CCQuadRuns runs;
    EXPECT_EQ(runs.find(quads.data(), static_cast<unsigned int>(quads.size()), GetParam().rect), GetParam().few);
    if (!GetParam().few) {
        return;
    }
    ASSERT_EQ(runs.runs().size(), GetParam().runs.size());
    for (size_t i = 0; i < GetParam().runs.size(); ++i) {
        EXPECT_EQ(runs.runs()[i].start, GetParam().runs[i].first) << i;
        EXPECT_EQ(runs.runs()[i].end, GetParam().runs[i].second) << i;
    }
}

// Every `every`th square sits inside the rectangle below.
std::vector<float> farApart(int count, int every = 10) {
    std::vector<float> xs;
    for (int i = 0; i < count; ++i) {
        xs.push_back(i % every == 0 ? 5.0f : 1000.0f);
    }
    return xs;
}

// The runs of one square each that farApart's squares inside make.
std::vector<std::pair<unsigned int, unsigned int>> singleRuns(int count, int every) {
    std::vector<std::pair<unsigned int, unsigned int>> runs;
    for (int i = 0; i < count; i += every) {
        runs.emplace_back(i, i + 1);
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Cases, CCQuadRunsTest,
                         ::testing::Values(QuadRunsCase{"none", {100, 200}, CCRect(0, 0, 50, 50), true, {}},
                                           // Touching the edge counts: the pixels it partly covers are drawn.
                                           QuadRunsCase{"edge", {50, 200}, CCRect(0, 0, 50, 50), true, {{0, 1}}},
                                           // Quads a few apart are one run; those far apart, runs of their own.
                                           QuadRunsCase{
                                               "bridged", {0, 500, 500, 20, 500}, CCRect(0, 0, 50, 50), true, {{0, 4}}},
                                           QuadRunsCase{"apart",
                                                        {0, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 30},
                                                        CCRect(0, 0, 50, 50),
                                                        true,
                                                        {{0, 1}, {11, 12}}},
                                           // So many runs that one call for all is cheaper.
                                           QuadRunsCase{"many", farApart(300), CCRect(0, 0, 50, 50), false, {}},
                                           // A strip down a 40-wide tile layer meets one tile a row: its
                                           // runs are few beside the layer's 1,200 tiles.
                                           QuadRunsCase{"stripOfALargeLayer", farApart(1200, 40), CCRect(0, 0, 50, 50),
                                                        true, singleRuns(1200, 40)}),
                         [](const ::testing::TestParamInfo<QuadRunsCase>& info) { return info.param.name; });

}  // namespace
}  // namespace enginetest
