// The device the iOS start-up path runs on: the profile chosen with
// `kelvari --device`, answering what UIDevice, UIScreen and the system's name
// record would (idiom, screen, safe area, model code, system version). On
// the desktop path no profile is in force. Used by AppController and the
// Game Center stand-in.
#pragma once

#include <string>

namespace platform {

struct DeviceProfile;

class Device {
public:
    // The profile in force; null on the desktop path.
    static const DeviceProfile* current();
    // Not owned; the named profiles live for the whole run. Null = desktop.
    static void setCurrent(const DeviceProfile* profile);

    // Whether a dotted version ("6.0", "4.1") is at most the current
    // system's, compared number by number. The desktop counts as current.
    static bool systemVersionAtLeast(const std::string& version);
    // The same comparison of two dotted versions.
    static int compareVersions(const std::string& a, const std::string& b);
};

}  // namespace platform
