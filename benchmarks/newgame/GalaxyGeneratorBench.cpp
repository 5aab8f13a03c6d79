// A version-2 galaxy of 70 quadrants, the largest a player can ask for, made
// from the packaged template and game data: quadrants and gates, worlds and
// zones, the 2,415 route searches and the story names, written to a new map
// database in one transaction, as the new-galaxy screen makes it. Each
// iteration starts a new map file; the files are removed between iterations
// outside the timing. The player home is a temporary folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCPoolManager.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "platform/base/PlatformPaths.h"

namespace fs = std::filesystem;

namespace {

void BM_GenerateGalaxyV2Of70(benchmark::State& state) {
    std::string home = (fs::temp_directory_path() / "kelvari-bench-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    setenv("KELVARI_HOME", home.c_str(), 1);
    if (std::getenv("KELVARI_RESOURCES") == nullptr) {
        setenv("KELVARI_RESOURCES", KELVARI_BUILD_RESOURCE_DIR, 1);
    }
    {
        KVXCoreDb core;
        KWGDataDb data;
        core.open();
        data.open(true);
        KVGalaxyGenerator generator(core, data);
        const int density = static_cast<int>(state.range(0));
        int number = 190827;
        for (auto _ : state) {
            const int mapId = generator.generateGalaxyV2("Benchmark", 70, density, number++);
            state.PauseTiming();
            fs::remove(platform::PlatformPaths::documentsPath() + "map_" + std::to_string(mapId) + ".db");
            engine::CCPoolManager::purgePoolManager();
            state.ResumeTiming();
        }
        data.close();
        core.close();
    }
    engine::CCPoolManager::purgePoolManager();
    std::error_code ignored;
    fs::remove_all(home, ignored);
}

}  // namespace

// Densest and sparsest galaxies: the first opens far more gates.
BENCHMARK(BM_GenerateGalaxyV2Of70)->Arg(2)->Arg(14)->Unit(benchmark::kMillisecond)->UseRealTime();
