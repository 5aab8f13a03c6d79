// list_open_bench: how long the captain's lists take to open over the region
// map, headless at the desktop window size on Mesa's software rasteriser:
// from the list's creation to its first frame drawn and filled, the CPU time
// (every thread) and the wall time, the median and the longest of several
// openings of the contact list, the faction list and the mission list; then,
// over an open contact list, of its Filter, Sort and Take Action dropdowns,
// from the button's tap to the first frame drawn and filled after it.
// A window shows a frame only once the rasteriser has filled it (its
// presenting reads the frame's pixels), while a headless frame's end waits
// only for the frame before it: so each opening starts with the frames
// before it filled and ends with its own first frame filled, as in a window.
//   list_open_bench [--contacts N] [--opens N] [--list NAME]
// --contacts adds N known contacts to the launched captain's save first
// (copies of the captain's own, at the same zones, with their traits);
// --list opens only the list of that name (for a profile of one list).
// Prints one tab-separated line a list or dropdown: OPEN, name, known
// contacts, median CPU ms, median wall ms, longest wall ms; and after each
// list's, where its median opening's wall time went: SPLIT, name, the
// list made, its first frame's draw calls given, that frame filled (ms,
// each the median of the openings); and AGAIN, name, the same list (made
// already) shown again over the map: its frame's draw calls given and that
// frame filled (ms, medians), the cost of the opening's frame alone, nothing
// made, so what the opening costs beyond its frame is the making.
#include <GLES2/gl2.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../frames/BenchClock.h"
#include "app/AppDelegate.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "game/map/KVRegionMap.h"
#include "game/status/KVStatusContactList.h"
#include "game/status/KVStatusMissionList.h"
#include "game/status/KVStatusRankList.h"
#include "platform/CCEGLView.h"
#include "platform/base/FrameClock.h"
#include "tests/support/frames/BenchStart.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/frames/BenchContacts.h"
#include "tests/support/frames/BenchFrames.h"
#include "tests/support/frames/BenchScreens.h"
#include "ui/lists/KVLayerHalfTableBase.h"

namespace {

constexpr int kDefaultOpens = 7;
// The map's fades end before the lists open.
constexpr int kSettleFrames = 120;
// A dropdown's closing slide ends before it opens again.
constexpr int kDropdownCloseFrames = 30;

struct Timing {
    double cpuMs;
    double wallMs;
    double madeMs = 0;    // the list created
    double issuedMs = 0;  // its first frame's draw calls given
    // The list taken off and shown again, nothing made: its frame's draw
    // calls given, and the wall to that frame filled.
    double againIssuedMs = 0;
    double againWallMs = 0;
};

struct Options {
    int contacts = 0;
    int opens = kDefaultOpens;
    std::string list;  // empty: every list
};

struct ListRow {
    const char* name;
    std::function<engine::CCNode*(KVRegionMap*)> make;
};

Timing openOnce(const ListRow& row, KVRegionMap* map, engine::CCEGLView* view) {
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    glFinish();
    const BenchClock clock;
    engine::CCNode* list = row.make(map);
    if (list == nullptr) return Timing{-1, -1};
    const double made = clock.wallMs();
    scene->addChildWithZ(list, 100);
    runBenchFrames(view, 1);
    const double issued = clock.wallMs();
    glFinish();
    Timing timing{clock.cpuMs(), clock.wallMs(), made, issued};
    list->retain();
    list->removeFromParentAndCleanup(false);
    runBenchFrames(view, 2);
    glFinish();
    const BenchClock again;
    scene->addChildWithZ(list, 100);
    runBenchFrames(view, 1);
    timing.againIssuedMs = again.wallMs();
    glFinish();
    timing.againWallMs = again.wallMs();
    list->release();
    list->removeFromParentAndCleanup(true);
    runBenchFrames(view, 2);
    return timing;
}

void printTimings(const char* name, int contacts, std::vector<Timing> timings) {
    auto byCpu = timings;
    std::sort(byCpu.begin(), byCpu.end(), [](const Timing& a, const Timing& b) { return a.cpuMs < b.cpuMs; });
    auto byWall = timings;
    std::sort(byWall.begin(), byWall.end(), [](const Timing& a, const Timing& b) { return a.wallMs < b.wallMs; });
    std::printf("OPEN\t%s\t%d\t%.1f\t%.1f\t%.1f\n", name, contacts, byCpu[byCpu.size() / 2].cpuMs,
                byWall[byWall.size() / 2].wallMs, byWall.back().wallMs);
    std::fflush(stdout);
}

double medianOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void printSplit(const char* name, const std::vector<Timing>& timings) {
    std::vector<double> made;
    std::vector<double> drawn;
    std::vector<double> filled;
    for (const Timing& timing : timings) {
        made.push_back(timing.madeMs);
        drawn.push_back(timing.issuedMs - timing.madeMs);
        filled.push_back(timing.wallMs - timing.issuedMs);
    }
    std::printf("SPLIT\t%s\t%.1f\t%.1f\t%.1f\n", name, medianOf(made), medianOf(drawn), medianOf(filled));
    std::vector<double> againDrawn;
    std::vector<double> againFilled;
    for (const Timing& timing : timings) {
        againDrawn.push_back(timing.againIssuedMs);
        againFilled.push_back(timing.againWallMs - timing.againIssuedMs);
    }
    std::printf("AGAIN\t%s\t%.1f\t%.1f\n", name, medianOf(againDrawn), medianOf(againFilled));
    std::fflush(stdout);
}

void measure(const ListRow& row, KVRegionMap* map, engine::CCEGLView* view, int opens, int contacts) {
    std::vector<Timing> timings;
    for (int i = 0; i < opens; ++i) timings.push_back(openOnce(row, map, view));
    printTimings(row.name, contacts, timings);
    printSplit(row.name, timings);
}

struct DropdownRow {
    const char* name;
    void (KVLayerHalfTableBase::*toggle)(engine::CCObject*);
};

// A dropdown of an open list opened by its button, its first frame drawn,
// then closed by the button again.
void measureDropdown(const DropdownRow& row, KVLayerHalfTableBase* list, engine::CCEGLView* view, int opens,
                     int contacts) {
    std::vector<Timing> timings;
    for (int i = 0; i < opens; ++i) {
        glFinish();
        const BenchClock clock;
        (list->*row.toggle)(nullptr);
        runBenchFrames(view, 1);
        glFinish();
        timings.push_back(Timing{clock.cpuMs(), clock.wallMs()});
        (list->*row.toggle)(nullptr);
        runBenchFrames(view, kDropdownCloseFrames);
    }
    printTimings(row.name, contacts, timings);
}

// The contact list's dropdowns, over the list opened as the map opens it.
void measureDropdowns(KVRegionMap* map, engine::CCEGLView* view, const Options& options, int contacts) {
    const DropdownRow rows[] = {
        {"contact list: Filter", &KVLayerHalfTableBase::onFilterButton},
        {"contact list: Sort", &KVLayerHalfTableBase::onSortButton},
        {"contact list: Take Action", &KVLayerHalfTableBase::onActionButton},
    };
    KVStatusContactList* list = nullptr;
    for (const DropdownRow& row : rows) {
        if (!options.list.empty() && options.list != row.name) continue;
        if (list == nullptr) {
            map->openContactList();
            for (int frame = 0; frame < kSettleFrames * 10 && list == nullptr; ++frame) {
                runBenchFrames(view, 1);
                list = findDescendant<KVStatusContactList>(engine::CCDirector::sharedDirector()->getRunningScene());
            }
            if (list == nullptr) return;
            runBenchFrames(view, kSettleFrames);
        }
        measureDropdown(row, list, view, options.opens, contacts);
    }
}

bool parseOptions(int argc, char** argv, Options* options) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--contacts") == 0 && i + 1 < argc) {
            options->contacts = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--opens") == 0 && i + 1 < argc) {
            options->opens = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--list") == 0 && i + 1 < argc) {
            options->list = argv[++i];
        } else {
            std::fprintf(stderr, "usage: list_open_bench [--contacts N] [--opens N] [--list NAME]\n");
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, &options)) return 2;
    AppDelegate app;
    if (!startHeadlessGame(app) || !BenchScreens::show("region map")) {
        std::fprintf(stderr, "list_open_bench: the region map did not show\n");
        return 1;
    }
    engine::CCEGLView* view = engine::CCEGLView::existingView();
    auto* map = findDescendant<KVRegionMap>(engine::CCDirector::sharedDirector()->getRunningScene());
    if (map == nullptr) return 1;
    BenchContacts::add(map, options.contacts);
    runBenchFrames(view, kSettleFrames);
    const int contacts = BenchContacts::known(map);
    const ListRow rows[] = {
        {"contact list", [](KVRegionMap* m) { return KVStatusContactList::create(1, m); }},
        {"faction list", [](KVRegionMap* m) { return KVStatusRankList::create(1, 0, m); }},
        {"mission list", [](KVRegionMap* m) { return KVStatusMissionList::create(1, m, nullptr); }},
    };
    for (const ListRow& row : rows) {
        if (options.list.empty() || options.list == row.name) measure(row, map, view, options.opens, contacts);
    }
    measureDropdowns(map, view, options, contacts);
    // The game's own shutdown is not measured.
    _exit(0);
}
