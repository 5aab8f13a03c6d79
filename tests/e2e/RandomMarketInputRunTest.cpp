// The town's market under a hail of random input: the ship lands on the
// town of its quadrant and the market is opened, then a seeded run of taps,
// drags and keys plays over it and whatever it opens (a purchase's box, the
// sell side, the cargo hold, the map). Whenever the market has gone it is
// opened again, landing first when the hub has gone too. The run's watchdog
// fails a screen on top that takes no input within two seconds of its
// transition's start and any soft lock; no crash, no sanitizer report. A
// seed that once found a fault stays in the table after the mend.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/CCDirector.h"
#include "game/market/KVZoneExchangeScreen.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEMapQuadrantModel.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/run/LaunchedStageRun.h"
#include "tests/support/run/ScriptDice.h"
#include "tests/support/zone/TownZone.h"

namespace {

struct MarketInputCase {
    const char* name;
    uint32_t seed;
    int steps;
};

// Back, Enter, Space, pages, arrows and the map's and market's shortcut
// letters, as desktop key codes.
const std::vector<int> kMarketKeys = {27, 27, 13, 32, 33, 34, 37, 38, 39, 40, 'H', 'S', 'B', 'A', 'X', '2'};

class RandomMarketInputRun : public LaunchedStageRun, public ::testing::WithParamInterface<MarketInputCase> {
protected:
    RandomMarketInputRun() : LaunchedStageRun("random-market-") {}

    // The market shown, opened again over its hub (the hub landed on again)
    // as needed; false when it cannot be shown.
    bool showMarket(KVRegionMapScene* map, int town) {
        if (runningScreen<KVZoneExchangeScreen>() != nullptr) {
            return true;
        }
        KVZone* hub = runningScreen<KVZone>();
        if (hub == nullptr) {
            director->popToSceneStackLevel(1);
            advance(1.0f);
            hub = landAt(map, town);
        }
        if (hub != nullptr) {
            hub->openExchange(nullptr);
            advance(1.0f);
        }
        return runningScreen<KVZoneExchangeScreen>() != nullptr;
    }

    TemporaryHome home{"randommarket"};
};

TEST_P(RandomMarketInputRun, TheMarketAndWhatItOpensSurviveAndNeverLock) {
    const MarketInputCase& c = GetParam();
    setAdvanceUnseen(true);
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    const int town = townZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
    ASSERT_GT(town, 0);
    ScriptDice dice(c.seed);
    int shown = 0;
    for (int step = 0; step < c.steps; ++step) {
        if (showMarket(map, town)) ++shown;
        randomInput(dice, kMarketKeys);
    }
    EXPECT_GT(shown, c.steps / 2) << "the input mostly met the market";
}

const MarketInputCase kMarketInputCases[] = {
    {"Seed41", 41, 300},
    {"Seed42", 42, 300},
    {"Seed43", 43, 300},
};

INSTANTIATE_TEST_SUITE_P(Seeds, RandomMarketInputRun, ::testing::ValuesIn(kMarketInputCases),
                         [](const ::testing::TestParamInfo<MarketInputCase>& info) { return info.param.name; });

}  // namespace
