// What the engine asks of the device itself: the screen's density, used to
// turn finger travel into inches (the scroll view's drag threshold).
#pragma once

namespace engine {

class CCDevice {
public:
    // Dots per inch: screen scale x 132 on tablets, x 163 on phones, x 160
    // otherwise; worked out once, on first call.
    static int getDPI();
    // The same rule for a given platform kind and scale.
    static int dpiFor(int targetPlatform, float screenScale);
};

}  // namespace engine
