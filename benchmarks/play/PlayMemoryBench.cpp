// play_memory_bench: the process's peak resident size over a play, headless
// at the desktop window size on Mesa's software rasteriser: the game
// launched on its main menu, a captain launched from the first template
// through the loading screen onto the region map, 2,000 more known contacts
// (list_open_bench's copies of the captain's own), a few hops across the
// map and back (the frame benchmark's voyage legs, each ship met on the way
// left as a careful captain leaves her), the contact, faction and mission
// lists opened over the map, the contact list scrolled through a few pages
// and each list closed, then a ship fight against a twin of our ship played
// for a while. After each stage it prints one tab-separated line: STAGE,
// name, resident MB now, peak MB so far, the textures the texture cache
// holds and their MB (four bytes a pixel, the rasteriser's copy); after the
// hops HOPS, the hops flown and the ships met (the first ship met has a
// stage of its own, as she hails us); then PEAK, MB, and the goal.
// With --textures each stage's line is followed by the textures the cache
// holds (TEXTURE lines, as frames_bench prints them).
//   play_memory_bench [--contacts N] [--hops N] [--fight-frames N] [--textures]
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../frames/TextureCensus.h"
#include "app/AppDelegate.h"
#include "engine/CCDirector.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCScene.h"
#include "engine/extensions/CCTableView.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/status/KVStatusContactList.h"
#include "game/status/KVStatusMissionList.h"
#include "game/status/KVStatusRankList.h"
#include "models/GameRandom.h"
#include "models/KVEGameCombatPendingModel.h"
#include "platform/CCEGLView.h"
#include "platform/base/FrameClock.h"
#include "tests/support/frames/BenchStart.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/frames/BenchContacts.h"
#include "tests/support/frames/BenchFrames.h"
#include "tests/support/frames/BenchScreens.h"
#include "ui/lists/KVLayerHalfTableBase.h"

namespace {

constexpr double kGoalMb = 300;
// The frame benchmark's seed: the same galaxy and captain as its rows.
constexpr int kBenchSeed = 424242;
constexpr int kDefaultContacts = 2000;
constexpr int kDefaultFightFrames = 900;
constexpr int kDefaultHops = 5;
// A hop across the map takes a few seconds of flight; the hops give up after
// this many frames.
constexpr int kHopFrameLimit = 6000;
// Frames a screen over the map is looked at before it is left.
constexpr int kReadFrames = 60;
constexpr int kMenuFrames = 120;
constexpr int kMapSettleFrames = 180;
constexpr int kListFrames = 120;
constexpr int kScrollPages = 6;
constexpr int kFramesAPage = 10;
constexpr int kEnterFrameLimit = 1200;
// The fight's first turn starts 0.22 s after it opens; orders are given then.
constexpr int kFightOrdersFrames = 30;
constexpr int kFightRange = 2;

struct Options {
    int contacts = kDefaultContacts;
    int fightFrames = kDefaultFightFrames;
    int hops = kDefaultHops;
    bool textures = false;
};

bool g_listTextures = false;

bool parseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contacts") == 0 && i + 1 < argc) {
            options->contacts = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--hops") == 0 && i + 1 < argc) {
            options->hops = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--fight-frames") == 0 && i + 1 < argc) {
            options->fightFrames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--textures") == 0) {
            options->textures = true;
        } else {
            std::fprintf(stderr,
                         "usage: play_memory_bench [--contacts N] [--hops N] [--fight-frames N] [--textures]\n");
            return false;
        }
    }
    return true;
}

engine::CCEGLView* view() {
    return engine::CCEGLView::existingView();
}

double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double residentMb() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void printStage(const char* name) {
    const TextureCensus textures = TextureCensus::now();
    std::printf("STAGE\t%s\t%.0f\t%.0f\t%u\t%.1f\n", name, residentMb(), peakMb(), textures.count, textures.megabytes);
    if (g_listTextures) TextureCensus::print();
    std::fflush(stdout);
}

template <class Screen>
Screen* runningScreen() {
    return findDescendant<Screen>(engine::CCDirector::sharedDirector()->getRunningScene());
}

template <class Screen>
Screen* awaitScreen() {
    for (int frame = 0; frame < kEnterFrameLimit && runningScreen<Screen>() == nullptr; ++frame) {
        runBenchFrames(view(), 1);
    }
    return runningScreen<Screen>();
}

// Down the list a page at a time, as a player's wheel scrolls it.
void scrollThrough(KVLayerHalfTableBase* list) {
    engine::extension::CCTableView* table = list->getTableView();
    if (table == nullptr) return;
    for (int page = 0; page < kScrollPages; ++page) {
        engine::CCPoint offset = table->getContentOffset();
        offset.y += table->getViewSize().height;
        table->setContentOffset(offset, false);
        runBenchFrames(view(), kFramesAPage);
    }
}

// A list opened over the map by the map's own opener, looked at and closed.
template <class Screen>
bool visitList(KVRegionMap* map, void (KVRegionMap::*open)(), bool scroll, const char* name) {
    (map->*open)();
    Screen* list = awaitScreen<Screen>();
    if (list == nullptr) return false;
    runBenchFrames(view(), kListFrames);
    if (scroll) scrollThrough(list);
    printStage(name);
    list->close();
    runBenchFrames(view(), kListFrames);
    return true;
}

// What the hops have done so far.
struct Flight {
    int arrivals = 0;
    int shipsMet = 0;
    int framesAway = 0;
    bool wasMoving = false;
};

// One frame of a flight: a ship met left as a careful captain leaves her,
// what her meeting's end shows over the map read and left by the back key;
// true when the map is on top again.
bool flightFrame(Flight* flight) {
    runBenchFrames(view(), 1);
    if (auto* met = runningScreen<KVCombatShipPreamble>()) {
        if (flight->shipsMet == 0 && !met->isLeaving()) printStage("ship met");
        if (leaveShipMet(met)) ++flight->shipsMet;
        return false;
    }
    if (runningScreen<KVRegionMapScene>() == nullptr) {
        if (++flight->framesAway % kReadFrames == 0) {
            engine::CCDirector::sharedDirector()->getKeypadDispatcher()->dispatchKeypadMSG(engine::kTypeBackClicked);
        }
        return false;
    }
    flight->framesAway = 0;
    return true;
}

// Hops across the map and back as the frame benchmark's voyage flies them
// (a course set once the ship has rested after its last arrival), until the
// map has stayed on top with nothing queued a while after the last; false
// when the ship did not arrive that many times.
bool flyHops(KVRegionMap* map, int hops) {
    Flight flight;
    int frame = 0;
    for (; frame < kHopFrameLimit && flight.arrivals < hops; ++frame) {
        if (!flightFrame(&flight)) continue;
        BenchScreens::keepGoing("voyage");
        const bool moving = map->getShipSprite()->isMoving();
        if (flight.wasMoving && !moving) ++flight.arrivals;
        flight.wasMoving = moving;
    }
    for (int quiet = 0; frame < kHopFrameLimit && quiet < kMapSettleFrames; ++frame) {
        quiet = flightFrame(&flight) && map->isActionQueueIdle() ? quiet + 1 : 0;
    }
    std::printf("HOPS\t%d\t%d\n", flight.arrivals, flight.shipsMet);
    printStage("hops");
    if (flight.arrivals < hops) std::fprintf(stderr, "play_memory_bench: %d of %d hops flown\n", flight.arrivals, hops);
    return flight.arrivals == hops;
}

bool playShipFight(KVRegionMap* map, int frames) {
    startShipFight(map);
    for (int frame = 0; frame < kEnterFrameLimit && runningShipFight() == nullptr; ++frame) {
        runBenchFrames(view(), 1);
    }
    KVCombatShip* fight = runningShipFight();
    if (fight == nullptr) return false;
    runBenchFrames(view(), kFightOrdersFrames);
    fight->getCombatPendingRow()->setCombatRange(kFightRange);
    fight->planTurn(fight->getOurShip());
    fight->sendOrders();
    runBenchFrames(view(), frames);
    printStage("ship fight");
    return true;
}

bool play(const Options& options) {
    runBenchFrames(view(), kMenuFrames);
    printStage("main menu");
    setRandomSeed(kBenchSeed);
    if (!BenchScreens::show("region map")) return false;
    auto* map = findDescendant<KVRegionMap>(engine::CCDirector::sharedDirector()->getRunningScene());
    if (map == nullptr) return false;
    BenchContacts::add(map, options.contacts);
    runBenchFrames(view(), kMapSettleFrames);
    printStage("region map");
    return flyHops(map, options.hops) &&
           visitList<KVStatusContactList>(map, &KVRegionMap::openContactList, true, "contact list") &&
           visitList<KVStatusRankList>(map, &KVRegionMap::queueRankList, false, "faction list") &&
           visitList<KVStatusMissionList>(map, &KVRegionMap::openMissionList, false, "mission list") &&
           playShipFight(map, options.fightFrames);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, &options)) return 2;
    g_listTextures = options.textures;
    AppDelegate app;
    if (!startHeadlessGame(app) || !play(options)) {
        std::fprintf(stderr, "play_memory_bench: the play did not get through\n");
        return 1;
    }
    std::printf("PEAK\t%.0f\t%.0f\n", peakMb(), kGoalMb);
    std::fflush(stdout);
    // The game's own shutdown is not measured.
    _exit(0);
}
