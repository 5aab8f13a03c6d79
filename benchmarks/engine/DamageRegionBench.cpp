// Joining a frame's damaged rectangles on the desktop design window: the
// same seeded sets each run, scattered over the window or gathered around a
// few places (particles, a ship and its trail), at several sizes.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/CCDamageRegion.h"

namespace {

using engine::CCDamageRegion;
using engine::CCRect;
using engine::CCSize;

const CCSize kWindow(1742, 980);
// The director's pass: a 3,200th of the window.
constexpr float kPassArea = 1742.0f * 980.0f / 3200;

std::vector<CCRect> seededDamage(int count, float spread, float largest) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> inWindowX(0, kWindow.width);
    std::uniform_real_distribution<float> inWindowY(0, kWindow.height);
    std::uniform_real_distribution<float> offset(-spread, spread);
    std::uniform_real_distribution<float> side(0, largest);
    std::vector<engine::CCPoint> places(6);
    for (engine::CCPoint& place : places) {
        place.x = inWindowX(random);
        place.y = inWindowY(random);
    }
    std::vector<CCRect> damage;
    for (int i = 0; i < count; ++i) {
        const engine::CCPoint& place = places[static_cast<size_t>(i) % places.size()];
        const float x = place.x + offset(random);
        const float y = place.y + offset(random);
        const float width = side(random);
        const float height = side(random);
        damage.emplace_back(x, y, width, height);
    }
    return damage;
}

void joinEachTime(benchmark::State& state, const std::vector<CCRect>& damage) {
    CCDamageRegion region;
    for (auto _ : state) {
        region.clear();
        for (const CCRect& rect : damage) {
            region.add(rect, kWindow);
        }
        region.join(kPassArea);
        benchmark::DoNotOptimize(region.rects().data());
    }
}

void BM_DamageJoin_Scattered(benchmark::State& state) {
    joinEachTime(state, seededDamage(static_cast<int>(state.range(0)), 1742, 40));
}

void BM_DamageJoin_Gathered(benchmark::State& state) {
    joinEachTime(state, seededDamage(static_cast<int>(state.range(0)), 120, 16));
}

}  // namespace

BENCHMARK(BM_DamageJoin_Scattered)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DamageJoin_Gathered)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);
