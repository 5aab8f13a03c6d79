// A phone or tablet that `kelvari --device` pretends to be: what UIKit and
// the operating system would tell the iOS start-up code about the screen
// (landscape bounds in points, native pixel height, scale), the safe area,
// the interface idiom, the hardware model code and the system version.
// The named profiles are the ones the command line offers; tests build their
// own to walk the launch's screen table.
#pragma once

#include <string>

namespace platform {

enum class DeviceIdiom { Phone, Pad };

// Insets in points, as UIKit's safe-area insets.
struct EdgeInsets {
    float top = 0, left = 0, bottom = 0, right = 0;
};

// A rectangle in points, origin top left.
struct PointRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct DeviceProfile {
    std::string name;  // the --device name
    DeviceIdiom idiom = DeviceIdiom::Phone;
    float screenWidth = 0;  // main screen bounds in points, landscape
    float screenHeight = 0;
    float scale = 1;            // pixels per point
    int nativeHeight = 0;       // the long side of the panel in pixels
    EdgeInsets safeArea;        // of a full-screen view in landscape
    std::string machine;        // hardware model code, e.g. "iPhone15,3"
    std::string systemVersion;  // e.g. "17.0"

    // The profiles that --device accepts: "phone" and "tablet"; null for
    // any other name.
    static const DeviceProfile* named(const std::string& name);
    // Their names, for the usage text.
    static std::string namesForUsage();
};

}  // namespace platform
