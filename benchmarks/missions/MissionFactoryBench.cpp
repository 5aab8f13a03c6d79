// 1,000 missions generated for the contacts of a launched captain's save,
// one request each, the way the contacts' offer lists ask for them: the
// factory's read of the contact, the tier and factions, the type roll, the
// route searches, the stored segments, steps and items. Goal: under 1 ms a
// mission. The player home is a temporary folder; the missions are rolled
// back at the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCPoolManager.h"
#include "game/missions/KVMissionFactory.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/map/WorldRegionMap.h"

namespace {

constexpr int kMissions = 1000;

void BM_GenerateMissions(benchmark::State& state) {
    if (std::getenv("KELVARI_RESOURCES") == nullptr) {
        setenv("KELVARI_RESOURCES", KELVARI_BUILD_RESOURCE_DIR, 1);
    }
    TemporaryHome home("missions-bench");
    if (launchFirstTemplateCaptain("Bench Captain") <= 0) {
        state.SkipWithError("no captain could be launched");
        return;
    }
    auto map = std::make_unique<WorldRegionMap>();
    map->openLikeTheScene();
    map->setRegionPlanets(map->getGameDb()->readMapPlanetsDictByRegion(map->getCurrentQuadrant()->getRegionId()));
    map->getGameData()->setTurn(2500);
    engine::CCArray* contacts = map->getGameDb()->readGameContactsByQuadrant(map->getCurrentQuadrant()->getId(), -99);
    if (contacts == nullptr || contacts->count() == 0) {
        state.SkipWithError("the captain's quadrant has no contacts");
        return;
    }
    contacts->retain();
    setRandomSeed(4242);
    unsigned next = 0;
    int stored = 0;
    for (auto _ : state) {
        auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(next++ % contacts->count()));
        KVMissionFactory* factory =
            KVMissionFactory::create(nullptr, contact->getId(), KVMissionRequestTrait, 0, map.get());
        stored += factory->generateMission() > 0 ? 1 : 0;
        state.PauseTiming();
        engine::CCPoolManager::sharedPoolManager()->pop();
        state.ResumeTiming();
    }
    state.counters["offered"] = stored;
    contacts->release();
    map->getGameDb()->rollbackTransaction();
    map.reset();
}

}  // namespace

BENCHMARK(BM_GenerateMissions)->Iterations(kMissions)->Unit(benchmark::kMicrosecond);
