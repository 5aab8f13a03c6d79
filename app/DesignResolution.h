// The size of the coordinate space every screen is laid out in, chosen at
// launch from the kind of platform, the frame's size in pixels and the UI
// scale the player asked for in the options. Phones and tablets fix the
// height and let the player enlarge the controls; desktops never lay out on
// less than 1600 x 980 points, however small the window. AppDelegate applies
// the result and writes the scales it asks for to the settings store; the
// choice itself is pure so that every rule can be checked case by case.
#pragma once

struct DesignResolution {
    // The settings the launch writes; -1 = leave the key as it is.
    struct Stored {
        int uiScale = -1;          // "option_uiscale", percent
        int uiScaleAtLaunch = -1;  // "option_uiscale_atlaunch", percent
    };

    // Only Android sizes its design by the screen's inches, and this build
    // never answers as Android; the usual density stands in.
    static constexpr float kAssumedDotsPerInch = 160;

    // Design size in points.
    int width = 0;
    int height = 0;
    Stored stored;

    // The design for a platform kind (0-2 desktop, 3 Android, 4 phone,
    // 5 tablet), a frame in pixels and the stored UI scale in percent
    // (-1 = never chosen). dotsPerInch only matters on Android.
    static DesignResolution choose(int platformKind, float frameWidth, float frameHeight, int storedScale,
                                   float dotsPerInch);

    // The scale that would be in force after the next launch when the
    // player stores `scale` now: the options screen offers only a scale the
    // launch keeps (a desktop window too small for it gets a smaller one).
    static int scaleKeptAtLaunch(int platformKind, float frameWidth, float frameHeight, int scale, float dotsPerInch);

private:
    static DesignResolution forHandheld(float base, float frameWidth, float frameHeight, int storedScale);
    static DesignResolution forDesktop(float frameWidth, float frameHeight, int storedScale);
    static DesignResolution forSmallDesktop(float frameWidth, float frameHeight, int storedScale);
    static DesignResolution forLargeDesktop(float frameWidth, float frameHeight);
    static DesignResolution forScaledDesktop(float frameWidth, float frameHeight, int storedScale);
};
