// The native bridge: game code reaches the few platform services it needs
// (opening a web page, the version text, the device id, the clipboard,
// analytics) through this small value class, constructed on the stack, called
// once and dropped. Each call is carried out by IOSHelper.
#pragma once

namespace engine {
class CCString;
}

class NativeInterface {
public:
    virtual ~NativeInterface() {}

    // Every answer is an autoreleased string.
    engine::CCString* openUrl(const char* address);  // "OK" at once
    engine::CCString* getAppVersion();               // "v" + the version
    engine::CCString* getDeviceId();                 // a UUID, kept once made
    engine::CCString* getClipboardText();            // "" when empty
    void setClipboardText(const char* text);
    // Analytics events are discarded on this platform; answers "OK".
    engine::CCString* logEvent(const char* eventName, const char* arguments = "");
};
