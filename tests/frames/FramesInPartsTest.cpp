// Every row of the frame benchmark played in its own process with each frame
// drawn in parts, or kept, compared pixel by pixel with the same moment
// drawn whole (tests/support/frames/PartsCheckRun.h). A pixel may differ by
// the rasteriser's rounding, a step or two in a channel where a part's
// scissor edge crosses a quad (engine/CCWholeFrameCheck.h); any larger
// difference is a change the frame's plan missed. Halfway through, the first nine-slice on screen is
// halved, a change of its size alone. The window case draws in a real
// double-buffered window on a virtual X server of its own.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/VirtualDisplay.h"
#include "tests/support/frames/BenchScreens.h"
#include "tests/support/frames/PartsCheckRun.h"

namespace {

// After the fades into the screen, as the benchmark's warm-up lets them end
// (these frames run undrawn).
constexpr int kUncheckedFrames = 60;
constexpr int kCheckedFrames = 24;

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) {
        name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    }
    return name;
}

void expectSameAsWhole(const PartsCheckResult& result, const std::string& screen) {
    ASSERT_TRUE(result.started) << screen << " did not show";
    std::printf("%s: %u frames compared with whole ones (%u kept), %u differing by rounding only; %s\n%s",
                screen.c_str(), result.checkedFrames, result.keptFrames, result.roundingFrames,
                result.halvedNineSlice ? "a nine-slice halved" : "no nine-slice to halve", result.report.c_str());
    EXPECT_GT(result.checkedFrames, 0u) << screen << ": no frame was drawn in parts or kept";
    EXPECT_EQ(result.faultyFrames, 0u) << screen << ":\n" << result.report;
}

class FramesInParts : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(FramesInParts, ShowWhatWholeFramesShow) {
    PartsCheckRun run;
    run.screen = GetParam();
    run.uncheckedFrames = kUncheckedFrames;
    run.checkedFrames = kCheckedFrames;
    expectSameAsWhole(runPartsCheckApart(run), run.screen);
}

INSTANTIATE_TEST_SUITE_P(BenchScreens, FramesInParts, ::testing::ValuesIn(BenchScreens::names()), caseName);

// A window keeps its frame in a framebuffer of its own: the voyage drawn in
// parts there equals its whole frames, and what the window shows after a
// frame drawn in parts, whose changed pixels alone were written into it, is
// what it shows after the same moment drawn whole, which is the framebuffer's
// picture. Each way of presenting: through memory shared with the server,
// read by the driver straight into place; through the connection where the
// server offers no shared memory (as a remote one); and the plain way a
// remote server and a plainer driver leave (each box also turned over, from
// an RGBA framebuffer whose bytes are put in the server's order by us).
struct WindowPresenting {
    const char* name;
    bool serverSharesMemory;
    bool plain;
    bool sharedMemory;  // the way expected
    bool readInPlace;
    bool bgraFrame;
};

class FramesInAWindow : public ::testing::TestWithParam<WindowPresenting> {};

TEST_P(FramesInAWindow, ShowWhatWholeFramesShow) {
    const WindowPresenting& way = GetParam();
    VirtualDisplay display(1920, 1080, way.serverSharesMemory);
    ASSERT_TRUE(display.isRunning()) << "Xvfb did not start";
    PartsCheckRun run;
    run.screen = "voyage";
    run.uncheckedFrames = kUncheckedFrames;
    run.checkedFrames = kCheckedFrames;
    run.window = true;
    run.plainPresenting = way.plain;
    const PartsCheckResult result = runPartsCheckApart(run);
    expectSameAsWhole(result, run.screen);
    EXPECT_TRUE(result.keptWindowFrames) << "the window draws its frames whole";
    EXPECT_TRUE(result.presentedDamageOnly) << "the window is given every frame whole";
    EXPECT_EQ(result.sharedMemory, way.sharedMemory) << "presented through shared memory";
    EXPECT_EQ(result.readInPlace, way.readInPlace) << "read by the driver into place";
    EXPECT_EQ(result.bgraFrame, way.bgraFrame) << "kept in the server's order";
    EXPECT_EQ(result.windowDifferingPixels, 0) << "-1: no frame drawn in parts was shown";
    EXPECT_EQ(result.windowDifferingFromFrame, 0) << "the window does not show the framebuffer's picture";
}

INSTANTIATE_TEST_SUITE_P(Presenting, FramesInAWindow,
                         ::testing::Values(WindowPresenting{"SharedAndInPlace", true, false, true, true, true},
                                           WindowPresenting{"ServerWithoutSharedMemory", false, false, false, true,
                                                            true},
                                           WindowPresenting{"Plain", true, true, false, false, false}),
                         [](const ::testing::TestParamInfo<WindowPresenting>& info) { return info.param.name; });
