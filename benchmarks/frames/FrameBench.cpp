// frames_bench: the CPU cost of a frame of each screen, headless at the
// desktop window size (1600 x 900) on Mesa's software rasteriser, and the
// process's peak resident size, beside what SDL's renderer pays for the same
// quads. One screen per process, so each peak is that screen's own:
//   frames_bench --list                    the table's screen names
//   frames_bench --screen NAME [--frames N] [--warmup N] [--breakdown]
//                [--frame-times] [--frame-log] [--textures] [--screenshot FILE]
//                [--sync-every-commit] [--window [--plain-presenting]] [--contacts N]
//                [--from-launch]
// prints one tab-separated line: ROW, name, quads, overdraw, CPU ms/frame,
// wall ms/frame, SDL CPU ms/frame, SDL wall ms/frame, peak MB, and how the
// frames were drawn (whole/damage only/kept, see CCDirector). With
// --breakdown it first prints, for each node of the screen's upper levels,
// the CPU a frame saved by hiding it (PART, depth, class, children, ms).
// With --frame-times it then prints the measured frames' longest wall and
// CPU times, the longest frame's index and the 99th percentile of the wall
// times (LONGEST), each frame over 50 ms of wall time (SLOW, its index, wall
// ms, CPU ms) and the disk syncs the databases asked for during the measured
// frames (SYNCS). --frame-log prints every measured frame (FRAME, its index,
// wall ms, CPU ms, how it was drawn: whole, part or kept, the textures
// uploaded in it and their MB, the programs linked, the megapixels of the
// scissor boxes set, the ms spent issuing draw calls, reading a window's
// frame back and waiting for the X server, the disk syncs), so the long
// frames of several runs can be set side by side: the same index long in
// each is the game's work, a different one each time is the machine's load.
// --screenshot writes the last measured frame.
// With --textures it prints each texture the texture cache holds after the
// measured frames (TEXTURE, its pixels across and down, MB, key) and their
// total (TEXTURES, count, MB).
// --sync-every-commit makes every commit wait for the disk, as before the
// game deferred its syncs. --window draws in a real window on $DISPLAY (a
// virtual X server) as a player's window draws: into the framebuffer the
// window keeps its frames in, each frame drawn then presented (on X11 its
// changed pixels written into the window, else copied whole into the back
// buffer and swapped), the presenting in the figures; it prints WINDOW and
// whether the window kept its frames (else every frame is drawn whole into
// it) and presented their damage only, and PRESENTING: through memory
// shared with the X server or the connection, and whether the driver read
// the damage straight into place; --plain-presenting takes the connection
// and the plain reads (CCEGLView::Config::presenting).
// --contacts gives the captain N more known contacts before a list over the
// region map opens (list_open_bench's copies of the captain's own). Every run
// then prints DRAWS: the draw calls a measured frame and the rectangles a
// frame drawn in parts was drawn in.
// --from-launch measures the game's very first frames, from the one after
// the launch on (no warm-up; the screen named must be the main menu): in a
// fresh player home, the first start of a newly installed game.
// scripts/bench-frames runs every row in a fresh player home and prints the
// table.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "BenchClock.h"
#include "GlCallCensus.h"
#include "tests/support/frames/BenchFrames.h"
#include "tests/support/frames/BenchScreens.h"
#include "QuadCensus.h"
#include "SdlQuadReference.h"
#include "TextureCensus.h"
#include "app/AppDelegate.h"
#include "db/storage/CodecVfs.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "engine/CCTexture2D.h"
#include "engine/CCTextureCache.h"
#include "models/GameRandom.h"
#include "platform/CCEGLView.h"
#include "platform/Screenshot.h"
#include "platform/base/FrameClock.h"

namespace {

constexpr int kBenchSeed = 424242;
constexpr int kDefaultFrames = 300;
// Enough for the fades and entrances to finish before measuring.
constexpr int kDefaultWarmUp = 90;
// The row the game launches on.
const char* const kLaunchScreen = "main menu";

struct BenchOptions {
    bool list = false;
    std::string screen;
    int frames = kDefaultFrames;
    int warmUp = kDefaultWarmUp;
    bool breakdown = false;
    bool frameTimes = false;
    bool frameLog = false;
    bool syncEveryCommit = false;
    bool textures = false;
    bool window = false;
    bool plainPresenting = false;
    int contacts = 0;
    bool fromLaunch = false;
    std::string screenshot;  // empty: none
};

bool parseOptions(int argc, char** argv, BenchOptions* options) {
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--list") == 0) {
            options->list = true;
        } else if (std::strcmp(argv[i], "--screen") == 0 && hasValue) {
            options->screen = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && hasValue) {
            options->frames = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--breakdown") == 0) {
            options->breakdown = true;
        } else if (std::strcmp(argv[i], "--warmup") == 0 && hasValue) {
            options->warmUp = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--frame-times") == 0) {
            options->frameTimes = true;
        } else if (std::strcmp(argv[i], "--frame-log") == 0) {
            options->frameLog = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && hasValue) {
            options->screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--textures") == 0) {
            options->textures = true;
        } else if (std::strcmp(argv[i], "--sync-every-commit") == 0) {
            options->syncEveryCommit = true;
        } else if (std::strcmp(argv[i], "--window") == 0) {
            options->window = true;
        } else if (std::strcmp(argv[i], "--plain-presenting") == 0) {
            options->plainPresenting = true;
        } else if (std::strcmp(argv[i], "--contacts") == 0 && hasValue) {
            options->contacts = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--from-launch") == 0) {
            options->fromLaunch = true;
        } else {
            return false;
        }
    }
    if (options->fromLaunch && options->screen != kLaunchScreen) return false;
    return options->list || (!options->screen.empty() && options->frames > 0 && options->warmUp >= 0);
}

// A measured frame's wall and CPU time and what happened in it.
struct FrameTime {
    double wallMs;
    double cpuMs;
    const char* drawn;  // "whole", "part" or "kept"
    GlCallCensus calls;
    long syncs;
};

const char* howDrawn(unsigned int keptBefore, unsigned int partBefore) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    if (director->getSkippedFrames() != keptBefore) return "kept";
    return director->getPartialFrames() != partBefore ? "part" : "whole";
}

// Runs the measured frames one by one, each timed, the row kept in its
// state after each.
std::vector<FrameTime> runTimedFrames(engine::CCEGLView* view, const std::string& screen, int frames) {
    std::vector<FrameTime> times;
    times.reserve(static_cast<size_t>(frames));
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    for (int i = 0; i < frames; ++i) {
        const unsigned int kept = director->getSkippedFrames();
        const unsigned int part = director->getPartialFrames();
        const GlCallCensus calls = GlCallCensus::now();
        const long syncs = CodecVfs::syncsDone();
        const BenchClock clock;
        runBenchFrames(view, 1);
        const double wallMs = clock.wallMs();
        const double cpuMs = clock.cpuMs();
        times.push_back(
            {wallMs, cpuMs, howDrawn(kept, part), GlCallCensus::now().since(calls), CodecVfs::syncsDone() - syncs});
        BenchScreens::keepGoing(screen);
    }
    return times;
}

double cpuMsPerFrame(engine::CCEGLView* view, const std::string& screen, int frames) {
    glFinish();
    const BenchClock clock;
    runTimedFrames(view, screen, frames);
    glFinish();
    return clock.cpuMs() / frames;
}

// Where a frame goes: each visible node of the upper levels hidden in turn.
constexpr int kBreakdownDepth = 3;

void collectParts(engine::CCNode* node, int depth, std::vector<std::pair<engine::CCNode*, int>>* parts) {
    if (node == nullptr || !node->isVisible() || depth > kBreakdownDepth) {
        return;
    }
    node->retain();  // the screen may drop it while the breakdown runs
    parts->emplace_back(node, depth);
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectParts(static_cast<engine::CCNode*>(children->objectAtIndex(i)), depth + 1, parts);
    }
}

void printBreakdown(engine::CCEGLView* view, const std::string& screen, int frames) {
    std::vector<std::pair<engine::CCNode*, int>> parts;
    collectParts(engine::CCDirector::sharedDirector()->getRunningScene(), 0, &parts);
    const double whole = cpuMsPerFrame(view, screen, frames);
    std::printf("PART\twhole frame\t%.2f\n", whole);
    for (const auto& [node, depth] : parts) {
        node->setVisible(false);
        const double without = cpuMsPerFrame(view, screen, frames);
        node->setVisible(true);
        engine::CCArray* children = node->getChildren();
        std::printf("PART\t%*s%s\t%u children\t%.2f\n", depth * 2, "", typeid(*node).name(),
                    children != nullptr ? children->count() : 0U, whole - without);
    }
    for (const auto& part : parts) {
        part.first->release();
    }
}

// A frame this long is a visible stall.
constexpr double kSlowFrameMs = 50.0;

// The wall time a share of the frames stays within (0.99: all but the
// slowest one in a hundred), nearest rank.
double wallPercentile(const std::vector<FrameTime>& times, double share) {
    std::vector<double> walls;
    walls.reserve(times.size());
    for (const FrameTime& time : times) walls.push_back(time.wallMs);
    std::sort(walls.begin(), walls.end());
    const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(walls.size())));
    return walls[std::min(walls.size(), std::max<size_t>(rank, 1)) - 1];
}

void printFrameTimes(const std::vector<FrameTime>& times) {
    size_t longest = 0;
    double longestCpu = 0;
    for (size_t i = 0; i < times.size(); ++i) {
        if (times[i].wallMs > times[longest].wallMs) longest = i;
        longestCpu = std::max(longestCpu, times[i].cpuMs);
    }
    std::printf("LONGEST\twall %.1f ms\tCPU %.1f ms\tframe %zu\tp99 %.1f ms\n", times[longest].wallMs, longestCpu,
                longest, wallPercentile(times, 0.99));
    for (size_t i = 0; i < times.size(); ++i) {
        if (times[i].wallMs > kSlowFrameMs) {
            std::printf("SLOW\t%zu\t%.1f\t%.1f\n", i, times[i].wallMs, times[i].cpuMs);
        }
    }
}

void printFrameLog(const std::vector<FrameTime>& times) {
    for (size_t i = 0; i < times.size(); ++i) {
        const FrameTime& time = times[i];
        std::printf("FRAME\t%zu\t%.2f\t%.2f\t%s\t%ld\t%.2f\t%ld\t%.2f\t%.2f\t%.2f\t%.2f\t%ld\n", i, time.wallMs,
                    time.cpuMs, time.drawn, time.calls.uploads, time.calls.uploadMb, time.calls.programsLinked,
                    time.calls.scissorMegapixels, time.calls.drawCallMs, time.calls.readBackMs, time.calls.serverWaitMs,
                    time.syncs);
    }
}

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The named screen put up in its state and settled.
bool showScreen(engine::CCEGLView* view, const BenchOptions& options) {
    runBenchFrames(view, 2);
    setRandomSeed(kBenchSeed);
    BenchScreens::setExtraContacts(options.contacts);
    if (!BenchScreens::show(options.screen)) {
        std::fprintf(stderr, "frames_bench: cannot show \"%s\"\n", options.screen.c_str());
        return false;
    }
    runBenchFrames(view, options.warmUp + BenchScreens::settleFrames(options.screen));
    return true;
}

int measureScreen(const BenchOptions& options) {
    platform::FrameClock::setFixedStep(true);
    engine::CCEGLView::Config config;
    config.headless = !options.window;
    config.presenting = options.plainPresenting ? WindowPresenting::Plainest : WindowPresenting::Fastest;
    engine::CCEGLView::setConfig(config);
    AppDelegate app;
    if (!app.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "frames_bench: the game did not start\n");
        return 1;
    }
    if (options.syncEveryCommit) {
        CodecVfs::setSyncsDeferred(false);
    }
    engine::CCEGLView* view = engine::CCEGLView::existingView();
    if (!options.fromLaunch && !showScreen(view, options)) {
        return 1;
    }
    if (options.breakdown) {
        printBreakdown(view, options.screen, options.frames);
    }
    // The first frames' scene has not been drawn yet: its quads are counted
    // after them.
    std::vector<PixelRect> quads;
    if (!options.fromLaunch) {
        quads = QuadCensus::of(engine::CCDirector::sharedDirector()->getRunningScene(), *view);
    }

    // The warm-up's last frames may still be in the rasteriser's hands.
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const unsigned int keptBefore = director->getSkippedFrames();
    const unsigned int partBefore = director->getPartialFrames();
    const unsigned long partsBefore = director->getPartsDrawn();
    const unsigned int drawsBefore = engine::g_uNumberOfDraws;
    glFinish();
    const long syncsBefore = CodecVfs::syncsDone();
    const BenchClock clock;
    const std::vector<FrameTime> times = runTimedFrames(view, options.screen, options.frames);
    glFinish();
    const long syncs = CodecVfs::syncsDone() - syncsBefore;
    const unsigned int kept = director->getSkippedFrames() - keptBefore;
    const unsigned int part = director->getPartialFrames() - partBefore;
    const unsigned long parts = director->getPartsDrawn() - partsBefore;
    const unsigned int draws = engine::g_uNumberOfDraws - drawsBefore;
    const double cpuMs = clock.cpuMs() / options.frames;
    const double wallMs = clock.wallMs() / options.frames;
    const double peakMb = peakResidentMb();
    if (options.fromLaunch) {
        quads = QuadCensus::of(engine::CCDirector::sharedDirector()->getRunningScene(), *view);
    }
    if (!options.screenshot.empty() &&
        !platform::Screenshot::captureFramebuffer(options.screenshot, view->getFrameWidth(), view->getFrameHeight())) {
        std::fprintf(stderr, "frames_bench: cannot write %s\n", options.screenshot.c_str());
    }

    const float width = static_cast<float>(view->getFrameWidth());
    const float height = static_cast<float>(view->getFrameHeight());
    SdlQuadReference reference(view->getFrameWidth(), view->getFrameHeight());
    const SdlQuadReference::Cost sdl =
        reference.isReady() ? reference.drawFrames(quads, options.frames) : SdlQuadReference::Cost{-1, -1};
    std::printf("ROW\t%s\t%zu\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.0f\t%u/%u/%u\n", options.screen.c_str(), quads.size(),
                QuadCensus::overdraw(quads, width, height), cpuMs, wallMs, sdl.cpuMs, sdl.wallMs, peakMb,
                options.frames - kept - part, part, kept);
    std::printf("DRAWS\t%.1f a frame\t%.1f parts a frame drawn in parts\n", static_cast<double>(draws) / options.frames,
                part > 0 ? static_cast<double>(parts) / part : 0.0);
    if (options.window) {
        std::printf("WINDOW\t%s%s\n", view->presentsKeptFrames() ? "frames kept" : "frames drawn whole",
                    view->presentsDamageOnly() ? ", damage presented" : "");
        std::printf("PRESENTING\t%s, %s, %s\n",
                    view->presentsThroughSharedMemory() ? "through shared memory" : "through the connection",
                    view->readsDamageInPlace() ? "read in place" : "read and turned over",
                    view->keepsFramesInBgra() ? "kept as BGRA" : "kept as RGBA");
    }
    if (options.frameTimes) {
        printFrameTimes(times);
        std::printf("SYNCS\t%ld\n", syncs);
    }
    if (options.frameLog) {
        printFrameLog(times);
    }
    if (options.textures) {
        TextureCensus::print();
    }
    std::fflush(stdout);
    // The measurement is written; the game's own shutdown is not measured.
    _exit(0);
}

}  // namespace

int main(int argc, char** argv) {
    BenchOptions options;
    if (!parseOptions(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: frames_bench --list | --screen NAME [--frames N] [--warmup N] [--breakdown]\n"
                     "                    [--frame-times] [--frame-log] [--textures] [--screenshot FILE]\n"
                     "                    [--sync-every-commit]\n"
                     "                    [--window [--plain-presenting]] [--contacts N] [--from-launch]\n");
        return 2;
    }
    if (options.list) {
        for (const std::string& name : BenchScreens::names()) {
            std::printf("%s\n", name.c_str());
        }
        return 0;
    }
    return measureScreen(options);
}
