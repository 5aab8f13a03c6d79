// kelvari: opens the game's window (or an off-screen surface with --headless),
// starts the game on its main menu and runs the frame loop until the player
// closes it. Scripted and screenshot runs (--script, --frames, --screenshot,
// --fixed-dt) are how the end-to-end tests drive the whole game.
#include "app/AppDelegate.h"
#include "app/KVScriptWatchdog.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCDirector.h"
#include "models/GameRandom.h"
#include "platform/CCDisplayLinkDriver.h"
#include "platform/CCEGLView.h"
#include "platform/base/CCLog.h"
#include "platform/base/FrameClock.h"
#include "platform/base/HomeLock.h"
#include "platform/base/PlatformPaths.h"
#include "platform/InputScript.h"
#include "platform/InputScriptPlayer.h"
#include "platform/LaunchOptions.h"
#include "platform/Screenshot.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"
#include "platform/ios/AppController.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdio>
#include <string>

namespace {

constexpr float kScriptFrameSeconds = 1.0f / platform::FrameClock::kFixedFramesPerSecond;

// A headless run at a fixed step is looked at through its screenshots and its
// node tree only: the frames between screenshots run every update, and one in
// kDrawnOneFrameIn of them every draw call of the scene, the software
// rasterizer filling one pixel (the engine draws within the scissor box it
// finds, as it draws a damaged part); the others draw nothing and keep the
// last picture. A frame that takes a screenshot is drawn whole (asking for
// one redraws the frame entirely). With --whole-frames the director does not
// work out which parts of a frame changed (a walk of the whole scene and a
// join of its damage, which only saves pixels where one is filled) and
// draws every frame whole, the way a screenshot's frame is drawn: the long
// random and fight runs ask for it, the other runs keep that work under
// the sanitizers.
void paintOnlyScreenshots(engine::CCEGLView* view, long tick, bool wholeFrames) {
    if (view == nullptr) {
        return;
    }
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    if (wholeFrames && director->skipsUnchangedFrames()) {
        director->setSkipsUnchangedFrames(false);
    }
    if (view->hasPendingScreenshot()) {
        director->setNextFrameUndrawn(false);
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    director->setNextFrameUndrawn(tick % platform::FrameClock::kDrawnOneFrameIn != 0);
}

// Plays the script, and with --frames stops after the last frame, asking
// for the screenshot on it. A scripted run is watched: a soft lock stops it.
void watchTicks(const platform::LaunchOptions& options, platform::InputScriptPlayer* player,
                KVScriptWatchdog* watchdog) {
    engine::CCDisplayLinkDriver::sharedDriver()->setTickObserver([&options, player, watchdog](long tick) {
        engine::CCEGLView* view = engine::CCEGLView::existingView();
        if (options.frames >= 0 && tick >= options.frames) {
            engine::CCDisplayLinkDriver::sharedDriver()->stop();
            return;
        }
        if (watchdog != nullptr && tick > 0) {
            watchdog->check(kScriptFrameSeconds, "script line " + std::to_string(player->getLastLine()));
            if (watchdog->hasTripped()) {
                engine::CCDisplayLinkDriver::sharedDriver()->stop();
                return;
            }
        }
        if (view && !options.screenshotPath.empty() && tick == options.frames - 1) {
            view->requestScreenshot(options.screenshotPath);
        }
        player->playFrame(tick, view);
        if (options.headless && options.fixedDt && !options.framesAsDrawn) {
            paintOnlyScreenshots(view, tick, options.wholeFrames);
        }
    });
}

// The iOS start-up path (--device): AppController fits the window to the
// device's safe area, opens the view there and then runs the same
// application as the desktop path.
int runOnDevice(const std::string& deviceName, const engine::CCEGLView::Config& config) {
    platform::Device::setCurrent(platform::DeviceProfile::named(deviceName));
    AppController controller;
    controller.setViewConfig(config);
    controller.applicationDidFinishLaunching();
    return controller.applicationExitStatus();
}

// A second copy on a home in use says so and ends, having touched no file:
// in a window of its own, or on the terminal with no screen.
int refuseSecondCopy(const std::string& home, bool headless) {
    const std::string sentence = platform::HomeLock::inUseSentence(home);
    std::fprintf(stderr, "kelvari: %s\n", sentence.c_str());
    if (!headless) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Kelvari Is Already Running", sentence.c_str(), nullptr);
    }
    SDL_Quit();
    return 3;
}

}  // namespace

int main(int argc, char** argv) {
    platform::LaunchOptions options;
    std::string error;
    if (!options.parse(argc, argv, &error)) {
        std::fprintf(stderr, "kelvari: %s\n%s", error.c_str(), platform::LaunchOptions::usage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", platform::LaunchOptions::usage().c_str());
        return 0;
    }
    platform::InputScript script;
    if (!options.scriptPath.empty() && !script.loadFile(options.scriptPath, &error)) {
        std::fprintf(stderr, "kelvari: %s: %s\n", options.scriptPath.c_str(), error.c_str());
        return 2;
    }
    // Before anything reads or writes the home. A home whose lock cannot be
    // made (a read-only folder) is played all the same; the start-up check
    // tells the player what cannot be written.
    const std::string home = platform::PlatformPaths::homeRoot();
    if (platform::HomeLock::take(home) == platform::HomeLock::Result::InUse) {
        return refuseSecondCopy(home, options.headless);
    }

    platform::FrameClock::setFixedStep(options.fixedDt);
    setClockSeedOverride(options.seed);
    if (options.seed != 0) CppSQLite3DB::seedRandom(options.seed);
    engine::CCEGLView::Config config;
    config.headless = options.headless;
    config.screenshotsAsDrawn = options.framesAsDrawn;
    engine::CCEGLView::setConfig(config);
    // A headless run with a fixed step has no reason to wait for the clock.
    engine::CCDisplayLinkDriver::sharedDriver()->setPaced(!(options.headless && options.fixedDt));
    platform::InputScriptPlayer player(script);
    KVScriptWatchdog watchdog;
    watchTicks(options, &player, options.scriptPath.empty() ? nullptr : &watchdog);

    int status = 0;
    {
        // The application shuts the audio down as it goes, before SDL does.
        AppDelegate app;
        status = options.device.empty() ? app.run() : runOnDevice(options.device, config);
    }
    SDL_Quit();
    if (status != 0) {
        engine::CCLog("could not start: no window or OpenGL ES context");
        return 1;
    }
    if (watchdog.hasTripped()) {
        std::fprintf(stderr, "kelvari: %s\n", watchdog.getReport().c_str());
        return 1;
    }
    if (player.getMissedTaps() > 0) {
        engine::CCLog("the script tapped %d caption(s) that were not on the screen", player.getMissedTaps());
        return 1;
    }
    if (player.getCheckFaults() > 0) {
        engine::CCLog("the script's checks found %d layout fault(s)", player.getCheckFaults());
        return 1;
    }
    int expected = options.screenshotPath.empty() ? 0 : 1;
    if (platform::Screenshot::failedCount() > 0 || platform::Screenshot::writtenCount() < expected) {
        engine::CCLog("a screenshot was not written");
        return 1;
    }
    return 0;
}
