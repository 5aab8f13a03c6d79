// One row of the frame benchmark (BenchScreens) played with every frame the
// director draws in parts, or keeps, compared pixel by pixel with the same
// moment drawn whole (engine::CCWholeFrameCheck), in a player home of its
// own. Halfway through the checked frames the first nine-slice on screen is
// halved, a change of size alone. In a window, the run then also compares
// what the window shows after a frame drawn in parts with what it shows
// after the same moment drawn whole, and what it shows then with the
// framebuffer the frame was drawn into. The game starts in the calling
// process, so each run needs a process of its own (runPartsCheckApart).
#pragma once

#include <string>

struct PartsCheckRun {
    std::string screen;
    int uncheckedFrames = 0;  // after the screen shows, before the check
    int checkedFrames = 0;
    bool window = false;  // a real window on $DISPLAY, else headless
    // The window's damage presented the plainest way (CCEGLView::Config).
    bool plainPresenting = false;
};

struct PartsCheckResult {
    bool started = false;                // the game started and showed the screen
    unsigned int checkedFrames = 0;      // frames compared with their whole frame
    unsigned int keptFrames = 0;         // of those, kept (the others drawn in parts)
    unsigned int faultyFrames = 0;       // frames differing by more than the rasteriser's rounding
    unsigned int roundingFrames = 0;     // frames differing by its rounding only
    bool halvedNineSlice = false;        // a nine-slice was on screen to halve
    bool keptWindowFrames = false;       // the window drew into a kept framebuffer
    bool presentedDamageOnly = false;    // the window was given a frame's changed pixels alone
    bool sharedMemory = false;           // ... through memory shared with the X server
    bool readInPlace = false;            // ... read by the driver straight into the picture sent
    bool bgraFrame = false;              // ... from a framebuffer in the server's order (BGRA)
    long windowDifferingPixels = -1;     // shown after parts against after whole, beyond rounding; -1 = not compared
    long windowDifferingFromFrame = -1;  // shown after whole against the kept framebuffer; -1 = not compared
    std::string report;                  // the differing frames, one a line
};

// Runs in this process; the game is left running (the process should end).
PartsCheckResult runPartsCheck(const PartsCheckRun& run);
// Runs in a child process and brings its result back.
PartsCheckResult runPartsCheckApart(const PartsCheckRun& run);
