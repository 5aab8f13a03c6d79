// The platform half of the native bridge: carries out each NativeInterface
// call over the device layer. Links are shown by a WebMenu presented from
// the key window's root controller (on this desktop the page opens in the
// player's browser, and only http and https addresses are handed on), the
// version is the package's, the clipboard is the pasteboard, the device id is
// made once and kept in the player's documents folder, and analytics events
// go nowhere.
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
