#include "app/DesignResolution.h"

#include <algorithm>

namespace {

// Platform kinds as the engine answers them.
constexpr int kAndroid = 3;
constexpr int kPhone = 4;
constexpr int kTablet = 5;

// Design heights of the handhelds; Android picks by the screen's height in
// inches.
constexpr float kPhoneHeight = 720;
constexpr float kTabletHeight = 990;
constexpr float kAndroidSmallHeight = 720;
constexpr float kAndroidLargeHeight = 1080;
constexpr float kAndroidLargeInches = 3.5f;

// The smallest desktop design, and the frame that counts as a full-size one.
constexpr float kDesktopMinWidth = 1600;
constexpr float kDesktopMinHeight = 980;
constexpr float kFullWidth = 1920;
constexpr float kFullHeight = 1080;
// Narrow windows never scale the design by more than this.
constexpr float kNarrowFrameWidth = 1450;
constexpr float kNarrowMaxRatio = 0.78f;

constexpr int kNeverChosen = -1;

int truncated(float value) {
    return static_cast<int>(value);
}

float fraction(int percent) {
    return static_cast<float>(percent) / 100.0f;
}

}  // namespace

DesignResolution DesignResolution::choose(int platformKind, float frameWidth, float frameHeight, int storedScale,
                                          float dotsPerInch) {
    // A scale of zero or less cannot come from the options screen; reading
    // it as a divisor would size the design by infinity.
    if (storedScale <= 0) {
        storedScale = kNeverChosen;
    }
    switch (platformKind) {
    case kPhone:
        return forHandheld(kPhoneHeight, frameWidth, frameHeight, storedScale);
    case kTablet:
        return forHandheld(kTabletHeight, frameWidth, frameHeight, storedScale);
    case kAndroid: {
        const bool small = dotsPerInch > 0 && frameHeight / dotsPerInch < kAndroidLargeInches;
        return forHandheld(small ? kAndroidSmallHeight : kAndroidLargeHeight, frameWidth, frameHeight, storedScale);
    }
    default:
        return forDesktop(frameWidth, frameHeight, storedScale);
    }
}

int DesignResolution::scaleKeptAtLaunch(int platformKind, float frameWidth, float frameHeight, int scale,
                                        float dotsPerInch) {
    const DesignResolution design = choose(platformKind, frameWidth, frameHeight, scale, dotsPerInch);
    if (design.stored.uiScale != kNeverChosen) {
        return design.stored.uiScale;
    }
    return design.stored.uiScaleAtLaunch != kNeverChosen ? design.stored.uiScaleAtLaunch : scale;
}

// The height is fixed by the base, or enlarged by the player's scale as long
// as the controls do not shrink below the base; the width follows the frame.
DesignResolution DesignResolution::forHandheld(float base, float frameWidth, float frameHeight, int storedScale) {
    DesignResolution design;
    float height = base;
    if (storedScale != kNeverChosen) {
        height = static_cast<float>(truncated(frameHeight / fraction(storedScale)));
        if (height >= base) {
            design.stored.uiScaleAtLaunch = storedScale;
        } else {
            design.stored.uiScaleAtLaunch = 100;
            height = base;
        }
    }
    design.height = truncated(height);
    design.width = truncated(frameWidth * height / frameHeight);
    return design;
}

DesignResolution DesignResolution::forDesktop(float frameWidth, float frameHeight, int storedScale) {
    if (frameWidth < kDesktopMinWidth || frameHeight < kDesktopMinHeight) {
        return forSmallDesktop(frameWidth, frameHeight, storedScale);
    }
    if (storedScale == kNeverChosen && (frameWidth > kFullWidth || frameHeight > kFullHeight)) {
        return forLargeDesktop(frameWidth, frameHeight);
    }
    return forScaledDesktop(frameWidth, frameHeight, storedScale);
}

// A window smaller than the smallest design: the design is scaled up to at
// least 1600 x 980, and the scale that results is what the player now has.
DesignResolution DesignResolution::forSmallDesktop(float frameWidth, float frameHeight, int storedScale) {
    DesignResolution design;
    if (frameWidth == 1280 && frameHeight == 1024) {
        design.width = 1920;
        design.height = 1536;
    } else if (frameWidth == 1280 && frameHeight == 800) {
        design.width = 1920;
        design.height = 1080;
    } else {
        float ratioWidth = frameWidth / kDesktopMinWidth;
        float ratioHeight = frameHeight / kDesktopMinHeight;
        if (storedScale != kNeverChosen) {
            ratioWidth = std::min(ratioWidth, fraction(storedScale));
            ratioHeight = std::min(ratioHeight, fraction(storedScale));
        }
        if (frameWidth < kNarrowFrameWidth) {
            ratioWidth = std::min(ratioWidth, kNarrowMaxRatio);
            ratioHeight = std::min(ratioHeight, kNarrowMaxRatio);
        }
        const float ratio = std::min(ratioWidth, ratioHeight);
        design.width = std::max(truncated(kDesktopMinWidth), truncated(frameWidth / ratio));
        design.height = std::max(truncated(kDesktopMinHeight), truncated(frameHeight / ratio));
    }
    const int scale = truncated(
        std::min(frameHeight / static_cast<float>(design.height), frameWidth / static_cast<float>(design.width)) * 100);
    design.stored.uiScale = scale;
    design.stored.uiScaleAtLaunch = scale;
    return design;
}

// A first launch on a frame beyond full HD: the design stays full HD in
// size, so the controls grow with the screen.
DesignResolution DesignResolution::forLargeDesktop(float frameWidth, float frameHeight) {
    DesignResolution design;
    const int percent = std::min(truncated(frameHeight / kFullHeight * 100), truncated(frameWidth / kFullWidth * 100));
    const float scale = std::min(frameWidth / kFullWidth, frameHeight / kFullHeight);
    design.width = truncated(frameWidth / scale);
    design.height = truncated(frameHeight / scale);
    design.stored.uiScale = percent;
    design.stored.uiScaleAtLaunch = percent;
    return design;
}

// The player's scale as it is, unless it would make the design smaller than
// 1600 x 980: then the largest scale that still fits takes its place.
DesignResolution DesignResolution::forScaledDesktop(float frameWidth, float frameHeight, int storedScale) {
    DesignResolution design;
    const int percent = storedScale == kNeverChosen ? 100 : storedScale;
    design.width = truncated(frameWidth / fraction(percent));
    design.height = truncated(frameHeight / fraction(percent));
    design.stored.uiScaleAtLaunch = percent;
    if (design.width >= kDesktopMinWidth && design.height >= kDesktopMinHeight) {
        return design;
    }
    const int fitting = truncated(std::min(frameWidth / kDesktopMinWidth, frameHeight / kDesktopMinHeight) * 100);
    design.width = std::max(truncated(kDesktopMinWidth), truncated(frameWidth / fraction(fitting)));
    design.height = std::max(truncated(kDesktopMinHeight), truncated(frameHeight / fraction(fitting)));
    design.stored.uiScale = fitting;
    design.stored.uiScaleAtLaunch = fitting;
    return design;
}
