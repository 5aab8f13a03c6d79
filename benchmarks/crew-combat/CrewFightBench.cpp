// crew_combat_bench: whole crew fights of the computer against itself, on a
// captain launched as the tests launch one, headless: three of our members
// against three raiders, auto and fast combat on, every queued action served
// at once (no waits) to the declared end. The fights are played first on the
// crew combat screen, opened by the combat router, then on the fight's rules
// alone (its model and steps over the same region map, no screen and nothing
// drawn). The crew the second set meets is what the first left alive, so a
// seed's two fights differ; the tests show that a seed's fight is the same
// either way on the same crew. Prints one line a fight (seed, actions, CPU
// ms, wall ms) and the medians of each set. With --rules, only the fights
// on the rules alone are played (each on the launched crew):
//   crew_combat_bench [FIGHTS] [--rules]
// scripts/bench-crew-combat builds and runs it in a fresh player home.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/fight/CrewFightSetup.h"
#include "app/AppDelegate.h"
#include "benchmarks/frames/BenchClock.h"
#include "tests/support/frames/BenchFrames.h"
#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCDirector.h"
#include "engine/CCTransitionScene.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCrewFight.h"
#include "game/combat/KVRegionMapGame.h"
#include "game/crewcombat/KVCrewFightSteps.h"
#include "game/map/KVRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "platform/CCEGLView.h"
#include "platform/base/FrameClock.h"
#include "tests/support/frames/BenchStart.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

constexpr int kDefaultFights = 10;
constexpr int kFrameLimit = 1200;
constexpr int kActionLimit = 20000;

struct FightCost {
    int seed = 0;
    int actions = 0;
    double cpuMs = 0;
    double wallMs = 0;
};

template <class Found>
bool runFramesUntil(Found found) {
    engine::CCEGLView* view = engine::CCEGLView::existingView();
    for (int frame = 0; frame < kFrameLimit && !found(); ++frame) {
        runBenchFrames(view, 1);
    }
    return found();
}

// The region map of a captain launched from the first template, without
// the opening story.
KVRegionMapScene* launchedMap() {
    KVXCoreDb core;
    KWGDataDb data;
    core.open();
    data.open(false);
    const int gameId = launchFirstTemplateCaptain(core, data, "Wren Calder");
    data.close();
    core.close();
    if (gameId <= 0) {
        return nullptr;
    }
    CppSQLite3DB save;
    openKeyed(save, KWGGameDb::gameDbPath(gameId), KVEDbKeys::save());
    save.execute("DELETE FROM GameBlock WHERE turn = -1;");
    save.close();
    engine::CCDirector::sharedDirector()->replaceScene(KVRegionMapScene::scene());
    KVRegionMapScene* map = nullptr;
    runFramesUntil([&map] {
        engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
        if (scene == nullptr || dynamic_cast<engine::CCTransitionScene*>(scene) != nullptr) {
            return false;
        }
        const std::vector<KVRegionMapScene*> found = childrenOf<KVRegionMapScene>(scene);
        map = found.empty() ? nullptr : found.front();
        return map != nullptr;
    });
    return map;
}

void clearFight(KVRegionMap* map);

bool playFight(KVRegionMapScene* map, int seed, FightCost* cost) {
    setRandomSeed(seed);
    std::srand(static_cast<unsigned>(seed));
    map->setCrewCombatFast(true);
    if (!startCrewFight(map, 3, 3) || !runFramesUntil([] { return runningCrewFight() != nullptr; })) {
        return false;
    }
    KVCombatCrew* screen = runningCrewFight();
    screen->toggleAutoCombat(nullptr);
    cost->seed = seed;
    const BenchClock clock;
    KVCrewCombatAction entry;
    while (cost->actions < kActionLimit && screen->getQueues().popAction(entry) && entry.type != KVCrewActionVictory &&
           entry.type != KVCrewActionDefeat) {
        screen->dispatchAction(entry);
        ++cost->actions;
    }
    cost->cpuMs = clock.cpuMs();
    cost->wallMs = clock.wallMs();
    const bool ended = entry.type == KVCrewActionVictory || entry.type == KVCrewActionDefeat;
    // The next fight starts from the map again, without this one's rows.
    engine::CCDirector::sharedDirector()->popToRootScene();
    runBenchFrames(engine::CCEGLView::existingView(), 2);
    clearFight(map);
    runBenchFrames(engine::CCEGLView::existingView(), 2);
    return ended;
}

// The next fight starts from the map again, without this one's rows.
void clearFight(KVRegionMap* map) {
    map->commitGame();
    changeRunningSave(map,
                      "DELETE FROM GameCombatCharacter; DELETE FROM GameCombatPending; "
                      "DELETE FROM GameCharacter WHERE displayName LIKE 'Raider %';");
}

// The same fight on its rules alone: loaded, opened and served on the
// fight's model over the region map, with nobody showing it.
bool playRulesFight(KVRegionMap* map, int seed, FightCost* cost) {
    if (!writeCrewFight(map, 3, 3)) {
        return false;
    }
    setRandomSeed(seed);
    std::srand(static_cast<unsigned>(seed));
    cost->seed = seed;
    KVEGameCombatPendingModel* row =
        map->getGameDb()->readGameCombatPending(map->getGameDb()->readGameCombatPendingMaxId());
    KVRegionMapGame game(map);
    game.setFightRow(row);
    KVCrewFight fight;
    fight.useRows(map->gameContext());
    KVCrewFightSteps steps(fight, game);
    fight.loadFighters(row, game);
    steps.open();
    steps.setAutoCombat(true);
    // Timed as on the screen: the steps served, from the opening to the end.
    const BenchClock clock;
    KVCrewCombatAction entry;
    while (cost->actions < kActionLimit && fight.queues().popAction(entry) && entry.type != KVCrewActionVictory &&
           entry.type != KVCrewActionDefeat) {
        steps.serve(entry);
        ++cost->actions;
    }
    cost->cpuMs = clock.cpuMs();
    cost->wallMs = clock.wallMs();
    clearFight(map);
    return entry.type == KVCrewActionVictory || entry.type == KVCrewActionDefeat;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Plays a fight a seed and prints each and the medians; false when one did
// not reach its end.
template <class Play>
bool playFights(const char* how, int fights, Play play) {
    std::vector<double> cpu;
    std::vector<double> perAction;
    std::printf("%s\nseed\tactions\tCPU ms\twall ms\n", how);
    for (int i = 0; i < fights; ++i) {
        FightCost cost;
        if (!play(1000 + i, &cost)) {
            std::fprintf(stderr, "crew_combat_bench: fight %d %s did not reach its end\n", 1000 + i, how);
            return false;
        }
        std::printf("%d\t%d\t%.2f\t%.2f\n", cost.seed, cost.actions, cost.cpuMs, cost.wallMs);
        cpu.push_back(cost.cpuMs);
        perAction.push_back(cost.cpuMs * 1000.0 / std::max(cost.actions, 1));
    }
    std::printf("median %s: %.2f CPU ms a fight, %.1f CPU us an action\n", how, median(cpu), median(perAction));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int fights = kDefaultFights;
    bool rulesOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--rules") {
            rulesOnly = true;
        } else {
            fights = std::max(1, std::atoi(argv[i]));
        }
    }
    AppDelegate app;
    if (!startHeadlessGame(app)) {
        std::fprintf(stderr, "crew_combat_bench: the game did not start\n");
        return 1;
    }
    runBenchFrames(engine::CCEGLView::existingView(), 2);
    KVRegionMapScene* map = launchedMap();
    if (map == nullptr) {
        std::fprintf(stderr, "crew_combat_bench: the region map did not come\n");
        return 1;
    }
    const bool screenPlayed = rulesOnly || playFights("on the screen", fights, [map](int seed, FightCost* cost) {
                                  return playFight(map, seed, cost);
                              });
    const bool rulesPlayed = screenPlayed && playFights("on the rules alone", fights, [map](int seed, FightCost* cost) {
                                 return playRulesFight(map, seed, cost);
                             });
    std::fflush(stdout);
    _exit(rulesPlayed ? 0 : 1);
}
