// The engine application of the game: once the window and its GL view exist
// it sets up the director, chooses the design resolution from the platform,
// the frame and the player's UI scale, loads the sprite sheets every screen
// draws from and runs the main menu as the first scene. It defers the
// databases' disk syncs to the durable points, pauses the frame loop and
// the music while the application is in the background, and syncs what was
// committed as it goes there or quits. One
// instance runs per process; main (or the device shell) constructs it.
#pragma once

#include "platform/CCApplication.h"

struct DesignResolution;

class AppDelegate : public engine::CCApplication {
public:
    AppDelegate();
    ~AppDelegate() override;

    // Life cycle.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
    bool applicationFrameFailed(std::exception_ptr error) override;

    // The settings-store keys of the UI scale: the one asked for, and the
    // one in force since this launch.
    static constexpr const char* kUiScaleKey = "option_uiscale";
    static constexpr const char* kUiScaleAtLaunchKey = "option_uiscale_atlaunch";

    // Chooses the design for the view's frame and the stored scale, writes
    // the scales the choice asks for and applies the design to the view.
    void applyDesignResolution();

private:
    static void storeScales(const DesignResolution& design);
};
