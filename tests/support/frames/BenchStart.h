// How a benchmark program starts the game: fixed frame steps, no window,
// the game launched onto its main menu.
#pragma once

#include "app/AppDelegate.h"
#include "platform/CCEGLView.h"
#include "platform/base/FrameClock.h"

// Starts the game headless with fixed steps; false if it did not start.
inline bool startHeadlessGame(AppDelegate& app) {
    platform::FrameClock::setFixedStep(true);
    engine::CCEGLView::Config config;
    config.headless = true;
    engine::CCEGLView::setConfig(config);
    return app.applicationDidFinishLaunching();
}
