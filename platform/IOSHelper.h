// The platform half of the native bridge: carries out each NativeInterface
// call on this desktop. Links open in the desktop's browser (only http and
// https addresses are ever handed on), the clipboard is SDL's, the device id
// is made once and kept in the player's documents folder, and analytics
// events go nowhere.
#pragma once

#include <string>

class IOSHelper {
public:
    virtual ~IOSHelper() {}

    std::string openUrl(const std::string& address);
    std::string getAppVersion();
    std::string getDeviceId();
    std::string getClipboardText();
    void setClipboardText(const std::string& text);
    std::string logEvent(const std::string& eventName, const std::string& arguments);

    // Whether an address may be handed to the desktop's opener.
    static bool isWebAddress(const std::string& address);
};
