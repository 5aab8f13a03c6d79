// The application package as the iOS classes see it: its short version
// ("CFBundleShortVersionString"), its localisation table and the property
// lists it ships, such as "iOSDeviceModelMapping" (hardware model code to
// model name). Used by AppController, IOSHelper and the Game Center list.
#pragma once

#include <string>

namespace platform {

class AppBundle {
public:
    // The build's version text, e.g. "1.0".
    static std::string shortVersion();
    // The text for a key of the package's "Localizable" property list; the
    // key itself when the table or the entry is absent.
    static std::string localizedString(const std::string& key);
    // The model name that the package's "iOSDeviceModelMapping" gives a
    // hardware model code; "" when it lists none.
    static std::string deviceModelName(const std::string& machine);

private:
    // A text value of a dictionary property list in the package.
    static std::string lookUp(const char* file, const std::string& key);
};

}  // namespace platform
