// Where the launch puts the game's window on a device: the device's
// safe-area insets adjusted by a fixed table of screen heights (so the
// picture clears rounded corners and the home indicator the same way on
// every model), the window frame that results, and whether the game may
// rotate between the two landscape orientations. AppController's launch.
#pragma once

#include <string>

#include "platform/device/DeviceProfile.h"

struct ScreenFit {
    platform::EdgeInsets insets;  // after the table
    platform::PointRect frame;    // the window's frame in points
    bool allowAutoRotate = false;
    bool knownScreen = true;  // the table lists the height

    // The model name matters only for pads (and is looked up only there).
    static ScreenFit forScreen(platform::DeviceIdiom idiom, int nativeHeight, const platform::PointRect& bounds,
                               const platform::EdgeInsets& safeArea, const std::string& modelName);
};
