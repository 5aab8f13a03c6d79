/*
 * Builds the two fixed profiles and finds them by exact, case-sensitive name.
 */
#include "platform/device/DeviceProfile.h"

namespace platform {

namespace {

// A large current phone with a sensor housing: 2796 pixels long, 3x.
DeviceProfile makePhone() {
    DeviceProfile p;
    p.name = "phone";
    p.idiom = DeviceIdiom::Phone;
    p.screenWidth = 932;
    p.screenHeight = 430;
    p.scale = 3;
    // The long side in points times the scale: 932 * 3 = 2796.
    p.nativeHeight = 2796;
    // The order is top, left, bottom, right, so 59 points stay clear at both short sides.
    p.safeArea = {0, 59, 21, 59};
    p.machine = "iPhone15,3";
    p.systemVersion = "17.0";
    return p;
}

// A 12.9-inch third-generation tablet: 2732 pixels long, 2x.
DeviceProfile makeTablet() {
    DeviceProfile p;
    p.name = "tablet";
    p.idiom = DeviceIdiom::Pad;
    p.screenWidth = 1366;
    p.screenHeight = 1024;
    p.scale = 2;
    p.nativeHeight = 2732;
    p.safeArea = {0, 0, 20, 0};
    p.machine = "iPad8,5";
    p.systemVersion = "17.0";
    return p;
}

}  // namespace

const DeviceProfile* DeviceProfile::named(const std::string& name) {
    // Built once, on the first call, and never moved, so callers such as Device::setCurrent may
    // keep the bare pointer.
    static const DeviceProfile phone = makePhone();
    static const DeviceProfile tablet = makeTablet();
    if (name == phone.name) return &phone;
    if (name == tablet.name) return &tablet;
    return nullptr;
}

std::string DeviceProfile::namesForUsage() {
    // Written out by hand, so a new profile needs its name added here as well as in named().
    return "phone|tablet";
}

}  // namespace platform
