// ship_combat_bench: one whole ship fight between the launched captain's
// ship and a twin of it, both sides' turns planned by the enemy's plan,
// resolved action by action without drawing a frame, from a seed:
//   ship_combat_bench --seed N [--turns N] [--sync-every-commit]
// prints one tab-separated line: ROW, seed, turns played, actions run, how
// it ended (victory, defeat, draw, boarded or open), CPU ms of the fight,
// CPU ms per turn, the kernel's part of the fight's CPU ms, and the CPU ms
// of planning our ship's turns. A player gives our ship's orders by hand, so
// that planning is the benchmark's own stand-in for the player and is left
// out of the fight's CPU (and of its turns'); the enemy's plan, every action
// and the turn starts are in. Goal: a 30-turn fight in under 50 ms of CPU.
// A second line, SYNCS, counts the disk syncs the databases asked for during
// the fight; --sync-every-commit makes every commit wait for the disk, as
// before the game deferred its syncs. A third, RESULT, gives what a change
// meant to cost less must leave as it was: the seed, both ships' hulls at
// the end and a hash of the combat log as it stood at each turn's start and
// at the end (the log keeps its last 61 lines; a turn adds fewer, so every
// line is in the hash). Taking the hash is left out of the fight's CPU.
// scripts/bench-ship-combat runs seeds in fresh player homes and sums up.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/resource.h>

#include "BenchClock.h"
#include "tests/support/frames/BenchFrames.h"
#include "tests/support/frames/BenchScreens.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "app/AppDelegate.h"
#include "db/KVEDbKeys.h"
#include "db/KWGGameDb.h"
#include "db/storage/CodecVfs.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCString.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "platform/CCEGLView.h"
#include "platform/GameAudio.h"
#include "platform/base/FrameClock.h"
#include "tests/support/frames/BenchStart.h"
#include "tests/support/NodeSearch.h"

namespace {

constexpr int kDefaultTurns = 30;
constexpr int kActionLimit = 4000;

struct BenchOptions {
    int seed = 1;
    int turns = kDefaultTurns;
    bool syncEveryCommit = false;
};

bool parseOptions(int argc, char** argv, BenchOptions* options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            options->seed = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--turns") == 0 && hasValue) {
            options->turns = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--sync-every-commit") == 0) {
            options->syncEveryCommit = true;
        } else {
            return false;
        }
    }
    return options->turns > 0;
}

struct FightResult {
    int turns = 0;
    int actions = 0;
    const char* end = "open";
    double cpuMs = 0;
    double systemMs = 0;   // of cpuMs, the kernel's (the save's writes)
    double ourPlanMs = 0;  // planning our ship's turns, not in cpuMs
    double hashMs = 0;     // hashing the log, not in cpuMs
    unsigned long long logHash = 14695981039346656037ULL;
};

// The process's CPU time spent in the kernel so far.
double systemCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_stime.tv_sec) * 1e3 + static_cast<double>(usage.ru_stime.tv_usec) / 1e3;
}

const char* endName(int type) {
    switch (type) {
    case KVShipActionVictory:
        return "victory";
    case KVShipActionDefeat:
        return "defeat";
    case KVShipActionDraw:
        return "draw";
    case KVShipActionBoarding:
        return "boarded";
    default:
        return nullptr;
    }
}

// The log's lines as they stand, each ended by a line break, folded into
// the hash (FNV-1a).
void foldLog(engine::CCArray* lines, FightResult* result) {
    const double start = BenchClock::processCpuMs();
    for (unsigned int i = 0; lines != nullptr && i < lines->count(); ++i) {
        const std::string line = static_cast<engine::CCString*>(lines->objectAtIndex(i))->getCString();
        for (const char c : line + "\n") {
            result->logHash = (result->logHash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        }
    }
    result->hashMs += BenchClock::processCpuMs() - start;
}

// Both ships plan each turn; the actions run as the screen's pump runs
// them, without its 0.22 s interval and without frames.
FightResult runFight(KVCombatShip* fight, engine::CCArray* log, int turnLimit) {
    FightResult result;
    const BenchClock clock;
    const double systemStart = systemCpuMs();
    KVShipCombatAction action;
    while (result.turns < turnLimit && !fight->hasEnded() && result.actions < kActionLimit) {
        bool turnStarted = false;
        while (!turnStarted && fight->getQueues().popAction(action)) {
            fight->dispatchAction(action);
            ++result.actions;
            turnStarted = action.type == KVShipActionStartTurn;
            if (const char* end = endName(action.type)) {
                result.end = end;
            }
            if (action.type == KVShipActionBoarding) {
                foldLog(log, &result);
                result.cpuMs = clock.cpuMs() - result.ourPlanMs - result.hashMs;
                result.systemMs = systemCpuMs() - systemStart;
                return result;
            }
        }
        if (!turnStarted) {
            break;
        }
        if (fight->hasEnded()) {
            break;
        }
        ++result.turns;
        foldLog(log, &result);
        fight->setBusy(false);
        const double planStart = BenchClock::processCpuMs();
        fight->planTurn(fight->getOurShip());
        result.ourPlanMs += BenchClock::processCpuMs() - planStart;
        fight->sendOrders();
    }
    // What the last turn queued runs out, the ending among it.
    while (fight->getQueues().popAction(action) && result.actions < kActionLimit) {
        fight->dispatchAction(action);
        ++result.actions;
        if (const char* end = endName(action.type)) {
            result.end = end;
        }
    }
    foldLog(log, &result);
    result.cpuMs = clock.cpuMs() - result.ourPlanMs - result.hashMs;
    result.systemMs = systemCpuMs() - systemStart;
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    BenchOptions options;
    if (!parseOptions(argc, argv, &options)) {
        std::fprintf(stderr, "usage: ship_combat_bench [--seed N] [--turns N] [--sync-every-commit]\n");
        return 2;
    }
    AppDelegate app;
    if (!startHeadlessGame(app)) {
        std::fprintf(stderr, "ship_combat_bench: the game did not start\n");
        return 1;
    }
    if (options.syncEveryCommit) {
        CodecVfs::setSyncsDeferred(false);
    }
    engine::CCEGLView* view = engine::CCEGLView::existingView();
    runBenchFrames(view, 2);
    if (!BenchScreens::show("region map")) {
        std::fprintf(stderr, "ship_combat_bench: no region map\n");
        return 1;
    }
    const std::vector<KVRegionMapScene*> maps =
        childrenOf<KVRegionMapScene>(engine::CCDirector::sharedDirector()->getRunningScene());
    if (maps.empty()) {
        std::fprintf(stderr, "ship_combat_bench: no region map\n");
        return 1;
    }
    KVRegionMap* map = maps.front();
    // The map's common sounds, as its loading screen reads them before it.
    preloadMapEffects();
    // The launched crew has no piloting or ship operations of its own; both
    // ships get enough to stay in the fight.
    map->getShipSprite()->getShipJobSkills()->setSkPilot(10);
    map->getShipSprite()->getShipJobSkills()->setSkShipOps(10);
    const int pendingId = addShipPending(map, addTwinShip(map));
    KVCombatDelegate delegate;
    delegate.setCombatPending(map->getGameDb()->readGameCombatPending(pendingId));
    delegate.setCombatId(pendingId);
    setRandomSeed(options.seed);
    std::srand(static_cast<unsigned int>(options.seed));
    KVCombatShip* fight = KVCombatShip::create(&delegate, map);
    if (fight == nullptr) {
        std::fprintf(stderr, "ship_combat_bench: the fight could not be built\n");
        return 1;
    }
    fight->retain();
    const long syncsBefore = CodecVfs::syncsDone();
    const FightResult result = runFight(fight, map->getShipCombatLog(), options.turns);
    const long syncs = CodecVfs::syncsDone() - syncsBefore;
    std::printf("ROW\t%d\t%d\t%d\t%s\t%.2f\t%.3f\t%.2f\t%.2f\n", options.seed, result.turns, result.actions, result.end,
                result.cpuMs, result.turns > 0 ? result.cpuMs / result.turns : 0.0, result.systemMs, result.ourPlanMs);
    std::printf("SYNCS\t%ld\n", syncs);
    std::printf("RESULT\t%d\t%d\t%d\t%016llx\n", options.seed, fight->getOurShip()->getShip()->getHull(),
                fight->getEnemyShip()->getShip()->getHull(), result.logHash);
    fight->cleanup();
    fight->release();
    map->getGameDb()->rollbackTransaction();
    return 0;
}
