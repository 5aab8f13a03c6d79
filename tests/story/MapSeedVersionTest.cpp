// The generator version read from a galaxy's seed picks the world-map
// template; a wrong answer loads the other generator's quadrants.
#include <gtest/gtest.h>

#include "engine/CCPoolManager.h"
#include "game/story/MapSeedVersion.h"
#include "models/KVEMapModel.h"

namespace {

TEST(MapSeedVersion, ReadsTheSecondPieceOfAKvSeed) {
    const struct {
        const char* seed;
        int version;
    } cases[] = {
        {"kv-v02-42-2-53091310", 1},
        {"kv-v01-42-2-53091310", 0},
        {"kv--v02-42-2-53091310", 1},
        {"kv-v02-42-2-530913101234", 1},   // 24 characters
        {"kv-v02-42-2-5309131012345", 0},  // 25 characters
        {"kv", 0},
        {"", 0},
        {"kvx-v02-42-2-1", 0},
        {"kv-v03-42-2-1", 0},
        {"-kv-v02", 1},
    };
    engine::CCPoolManager::sharedPoolManager()->push();
    for (const auto& c : cases) {
        KVEMapModel* map = KVEMapModel::create();
        map->setMapSeed(c.seed);
        EXPECT_EQ(mapSeedVersion(map), c.version) << c.seed;
    }
    engine::CCPoolManager::sharedPoolManager()->pop();
}

}  // namespace
