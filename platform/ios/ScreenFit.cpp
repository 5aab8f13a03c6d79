/*
 * Starts from the device's safe area, lets a table keyed by screen height override some insets and
 * the rotation choice, then cuts the insets off the bounds to get the frame.
 */
#include "platform/ios/ScreenFit.h"

namespace {

bool listed(int height, std::initializer_list<int> heights) {
    for (int h : heights) {
        if (h == height) return true;
    }
    return false;
}

void fitPhone(int h, ScreenFit* fit) {
    if (listed(h, {1136, 1334, 1920, 2208})) {
        fit->allowAutoRotate = true;  // no notch: the whole screen is safe
    } else if (listed(h, {1792, 2340, 2436, 2532, 2688, 2778})) {
        fit->insets.bottom = 16;
        fit->insets.left = 35;
        fit->insets.right = 35;
    } else if (listed(h, {2556, 2796})) {
        fit->insets.bottom = 16;
        fit->insets.left = 48;
        fit->insets.right = 35;
    } else {
        // An unlisted phone keeps its reported safe area and may rotate.
        fit->allowAutoRotate = true;
        fit->knownScreen = false;
    }
}

void fitPad(int h, const std::string& modelName, ScreenFit* fit) {
    if (h == 2388) {
        fit->insets.bottom = 16;
        fit->allowAutoRotate = false;
    } else if (h == 2732) {
        // Two kinds of pad share this height, so only the named model gets the fixed bottom inset;
        // others keep their safe area and may rotate.
        if (modelName == "iPad Pro 12.9 inch 3rd Gen") {
            fit->insets.bottom = 16;
            fit->allowAutoRotate = false;
        }
    } else {
        fit->knownScreen = false;
    }
}

}  // namespace

ScreenFit ScreenFit::forScreen(platform::DeviceIdiom idiom, int nativeHeight, const platform::PointRect& bounds,
                               const platform::EdgeInsets& safeArea, const std::string& modelName) {
    ScreenFit fit;
    fit.insets = safeArea;  // the table never changes the top
    if (idiom == platform::DeviceIdiom::Phone) {
        fitPhone(nativeHeight, &fit);
    } else {
        fit.allowAutoRotate = true;
        fitPad(nativeHeight, modelName, &fit);
    }
    // For example, height 2556 with bounds 852 x 393 at the origin and no top inset gives x 48,
    // width 852 - 48 - 35 = 769 and height 393 - 16 = 377.
    fit.frame.x = bounds.x + fit.insets.left;
    fit.frame.y = bounds.y + fit.insets.top;
    fit.frame.width = bounds.width - fit.insets.left - fit.insets.right;
    fit.frame.height = bounds.height - fit.insets.top - fit.insets.bottom;
    return fit;
}
