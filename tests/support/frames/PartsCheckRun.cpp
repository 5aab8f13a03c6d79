#include "tests/support/frames/PartsCheckRun.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCNode.h"
#include "engine/CCWholeFrameCheck.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/GameRandom.h"
#include "platform/CCEGLView.h"
#include "platform/base/FrameClock.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/frames/BenchFrames.h"
#include "tests/support/frames/BenchScreens.h"

namespace {

// The benchmark's seed, so the rows show what the benchmark measures.
constexpr int kBenchSeed = 424242;
// Nine-slices smaller than this are not worth halving.
constexpr float kLeastNineSliceSide = 16;

// The first nine-slice drawn on screen, depth first; null when none.
engine::extension::CCScale9Sprite* firstShownNineSlice(engine::CCNode* node) {
    if (node == nullptr || !node->isVisible()) {
        return nullptr;
    }
    auto* nineSlice = dynamic_cast<engine::extension::CCScale9Sprite*>(node);
    if (nineSlice != nullptr && nineSlice->getContentSize().width >= kLeastNineSliceSide &&
        nineSlice->getContentSize().height >= kLeastNineSliceSide) {
        return nineSlice;
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (engine::extension::CCScale9Sprite* found =
                firstShownNineSlice(static_cast<engine::CCNode*>(children->objectAtIndex(i)))) {
            return found;
        }
    }
    return nullptr;
}

bool halveFirstNineSlice() {
    engine::extension::CCScale9Sprite* nineSlice =
        firstShownNineSlice(engine::CCDirector::sharedDirector()->getRunningScene());
    if (nineSlice == nullptr) {
        return false;
    }
    const engine::CCSize size = nineSlice->getContentSize();
    nineSlice->setContentSize(engine::CCSize(size.width / 2, size.height / 2));
    return true;
}

void runCheckedFrames(engine::CCEGLView* view, const PartsCheckRun& run, PartsCheckResult* result) {
    engine::CCWholeFrameCheck check;
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    director->setWholeFrameCheck(&check);
    for (int frame = 0; frame < run.checkedFrames; ++frame) {
        if (frame == run.checkedFrames / 2) {
            result->halvedNineSlice = halveFirstNineSlice();
        }
        runBenchFrames(view, 1);
        BenchScreens::keepGoing(run.screen);
    }
    director->setWholeFrameCheck(nullptr);
    result->checkedFrames = check.checkedFrames();
    result->keptFrames = check.keptFrames();
    result->faultyFrames = check.faultyFrames();
    result->roundingFrames = static_cast<unsigned int>(check.differences().size()) - check.faultyFrames();
    result->report = check.report();
}

// What the window shows, as the X server holds it (its pixels in the
// server's order), once the frame's swap has reached it.
std::vector<char> shownPixels(engine::CCEGLView* view) {
    glFinish();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    std::vector<char> pixels;
    SDL_Window* window = SDL_GetWindowFromID(view->getWindowId());
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return pixels;
    }
    Display* display = info.info.x11.display;
    XSync(display, False);
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, static_cast<unsigned int>(view->getFrameWidth()),
                              static_cast<unsigned int>(view->getFrameHeight()), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return pixels;
    }
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y) & 0xffffffUL;
            pixels.insert(pixels.end(), reinterpret_cast<const char*>(&pixel),
                          reinterpret_cast<const char*>(&pixel) + 3);
        }
    }
    XDestroyImage(image);
    return pixels;
}

// The pixels the window shows (as shownPixels gives them) that are not the
// kept framebuffer's, which GL counts from the bottom and reads as RGBA.
long differingFromFramebuffer(engine::CCEGLView* view, const std::vector<char>& shown) {
    const int width = view->getFrameWidth();
    const int height = view->getFrameHeight();
    std::vector<unsigned char> frame(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    if (shown.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
        return -1;
    }
    long differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* rgba = &frame[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
            const char* bgr = &shown[(static_cast<size_t>(y) * width + x) * 3];
            const bool same = static_cast<unsigned char>(bgr[0]) == rgba[2] &&
                              static_cast<unsigned char>(bgr[1]) == rgba[1] &&
                              static_cast<unsigned char>(bgr[2]) == rgba[0];
            differing += same ? 0 : 1;
        }
    }
    return differing;
}

// After a frame drawn in parts (none compared with its whole frame now),
// what the window shows against the same moment drawn whole and presented.
void compareShownWindow(engine::CCEGLView* view, PartsCheckResult* result) {
    constexpr int kFramesToFindAPart = 120;
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const unsigned int before = director->getPartialFrames();
    for (int frame = 0; frame < kFramesToFindAPart && director->getPartialFrames() == before; ++frame) {
        runBenchFrames(view, 1);
    }
    if (director->getPartialFrames() == before) {
        return;
    }
    const std::vector<char> inParts = shownPixels(view);
    director->pause();  // the moment stands still
    director->redrawNextFrame();
    runBenchFrames(view, 1);
    const std::vector<char> whole = shownPixels(view);
    if (inParts.empty() || inParts.size() != whole.size()) {
        return;
    }
    // A frame drawn in parts may round a pixel a step or two apart where a
    // part's edge crosses a quad (CCWholeFrameCheck); the window shows that
    // frame, so only a larger difference is one the window made.
    long differing = 0;
    for (size_t i = 0; i < whole.size(); i += 3) {
        bool beyondRounding = false;
        for (size_t c = 0; c < 3; ++c) {
            const int step = static_cast<unsigned char>(whole[i + c]) - static_cast<unsigned char>(inParts[i + c]);
            beyondRounding = beyondRounding || std::abs(step) > engine::CCWholeFrameCheck::kRoundingSteps;
        }
        differing += beyondRounding ? 1 : 0;
    }
    result->windowDifferingPixels = differing;
    result->windowDifferingFromFrame = differingFromFramebuffer(view, whole);
}

void writeResult(int fd, const PartsCheckResult& result) {
    std::ostringstream out;
    out << result.started << ' ' << result.checkedFrames << ' ' << result.keptFrames << ' ' << result.faultyFrames
        << ' ' << result.roundingFrames << ' ' << result.halvedNineSlice << ' ' << result.keptWindowFrames << ' '
        << result.presentedDamageOnly << ' ' << result.sharedMemory << ' ' << result.readInPlace << ' '
        << result.bgraFrame << ' ' << result.windowDifferingPixels << ' ' << result.windowDifferingFromFrame << '\n'
        << result.report;
    const std::string text = out.str();
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<size_t>(n);
    }
}

PartsCheckResult readResult(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof(buffer))) > 0) {
        text.append(buffer, static_cast<size_t>(n));
    }
    PartsCheckResult result;
    std::istringstream in(text);
    in >> result.started >> result.checkedFrames >> result.keptFrames >> result.faultyFrames >> result.roundingFrames >>
        result.halvedNineSlice >> result.keptWindowFrames >> result.presentedDamageOnly >> result.sharedMemory >>
        result.readInPlace >> result.bgraFrame >> result.windowDifferingPixels >> result.windowDifferingFromFrame;
    in.ignore(1);
    result.report.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

}  // namespace

PartsCheckResult runPartsCheck(const PartsCheckRun& run) {
    PartsCheckResult result;
    platform::FrameClock::setFixedStep(true);
    if (run.window) {
        setenv("SDL_VIDEODRIVER", "x11", 1);  // the tests' own is the off-screen driver
    }
    engine::CCEGLView::Config config;
    config.headless = !run.window;
    config.presenting = run.plainPresenting ? WindowPresenting::Plainest : WindowPresenting::Fastest;
    engine::CCEGLView::setConfig(config);
    static AppDelegate* app = new AppDelegate();  // the process ends with the game running
    if (!app->applicationDidFinishLaunching()) {
        return result;
    }
    engine::CCEGLView* view = engine::CCEGLView::existingView();
    result.keptWindowFrames = view->presentsKeptFrames();
    result.presentedDamageOnly = view->presentsDamageOnly();
    runBenchFrames(view, 2);
    setRandomSeed(kBenchSeed);
    // Nobody looks at the frames on the way to the screen: they run
    // undrawn, and the first drawn one is planned against the last picture.
    benchFramesDrawn() = false;
    if (!BenchScreens::show(run.screen)) {
        return result;
    }
    result.started = true;
    runBenchFrames(view, run.uncheckedFrames + BenchScreens::settleFrames(run.screen));
    benchFramesDrawn() = true;
    runCheckedFrames(view, run, &result);
    if (run.window) {
        compareShownWindow(view, &result);
        // Known once a frame was presented.
        result.sharedMemory = view->presentsThroughSharedMemory();
        result.readInPlace = view->readsDamageInPlace();
        result.bgraFrame = view->keepsFramesInBgra();
    }
    return result;
}

PartsCheckResult runPartsCheckApart(const PartsCheckRun& run) {
    TemporaryHome home("parts-check");
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return PartsCheckResult();
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        writeResult(pipeFds[1], runPartsCheck(run));
        close(pipeFds[1]);
        _exit(0);  // the game's shutdown is not part of the check
    }
    close(pipeFds[1]);
    PartsCheckResult result = child > 0 ? readResult(pipeFds[0]) : PartsCheckResult();
    close(pipeFds[0]);
    int status = 0;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    return result;
}
