/*
 * Forwards each call to an IOSHelper built for that call alone and destroyed when it returns, so
 * this class keeps no state between calls. Null C strings are replaced by empty ones first, and
 * text results pass through answer(), which turns them into engine strings.
 */
#include "platform/NativeInterface.h"

#include <memory>

#include "engine/CCString.h"
#include "platform/IOSHelper.h"

namespace {
// The result is autoreleased: a caller that needs it beyond the current pool must retain it.
engine::CCString* answer(const std::string& text) {
    return engine::CCString::create(text);
}
}  // namespace

engine::CCString* NativeInterface::openUrl(const char* address) {
    auto helper = std::make_unique<IOSHelper>();
    return answer(helper->openUrl(address ? address : ""));
}

engine::CCString* NativeInterface::getAppVersion() {
    auto helper = std::make_unique<IOSHelper>();
    return answer(helper->getAppVersion());
}

engine::CCString* NativeInterface::getDeviceId() {
    auto helper = std::make_unique<IOSHelper>();
    return answer(helper->getDeviceId());
}

engine::CCString* NativeInterface::getClipboardText() {
    auto helper = std::make_unique<IOSHelper>();
    return answer(helper->getClipboardText());
}

void NativeInterface::setClipboardText(const char* text) {
    auto helper = std::make_unique<IOSHelper>();
    helper->setClipboardText(text ? text : "");
}

engine::CCString* NativeInterface::logEvent(const char* eventName, const char* arguments) {
    auto helper = std::make_unique<IOSHelper>();
    // Each argument is guarded by itself, so ("start", nullptr) reaches the helper as "start" and
    // "".
    return answer(helper->logEvent(eventName ? eventName : "", arguments ? arguments : ""));
}
