/*
 * Carries out each bridge call through the device layer and answers with plain strings. Only the
 * device id involves stored data: it is read from a file, checked for UUID form, and made and
 * written anew when that check fails.
 */
#include "platform/IOSHelper.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <memory>
#include <random>

#include "platform/base/PlatformPaths.h"
#include "platform/device/AppBundle.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Pasteboard.h"
#include "platform/device/ViewController.h"
#include "platform/device/Window.h"
#include "platform/ios/WebMenu.h"

namespace {

// A random (version 4) UUID in its usual text form.
std::string makeUuid() {
    std::random_device source;
    unsigned char bytes[16];
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(source() & 0xff);
    // Sets the version and variant bits and keeps the other random bits: 0xAB becomes 0x4B here,
    // and 0xFF becomes 0xBF on the next line.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    // 32 hex digits, 4 dashes and the closing null.
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// Checks the shape alone, with either letter case accepted; the version and variant bits are not
// looked at.
bool looksLikeUuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    }
    return true;
}

}  // namespace

bool IOSHelper::isWebAddress(const std::string& address) {
    return platform::LinkOpener::isWebAddress(address);
}

std::string IOSHelper::openUrl(const std::string& address) {
    // The address and presenter are set before presenting, so the menu has both by the time it is
    // shown.
    auto menu = std::make_shared<WebMenu>();
    menu->urlToLoad = address;
    platform::ViewController* presenter = platform::Window::keyRootViewController();
    menu->mUIController = presenter->shared_from_this();
    presenter->presentViewController(menu, false);
    return "OK";
}

std::string IOSHelper::getAppVersion() {
    return "v" + platform::AppBundle::shortVersion();
}

std::string IOSHelper::getDeviceId() {
    const std::string path = platform::PlatformPaths::documentsPath() + "device_id";
    std::string id;
    // A missing or empty file leaves the id empty, which fails the length check below and leads to
    // a new one.
    std::ifstream(path) >> id;
    if (looksLikeUuid(id)) return id;
    id = makeUuid();
    // The result of writing is not checked: if it fails, the id is still returned, but the next
    // call makes a different one.
    std::ofstream(path, std::ios::trunc) << id << "\n";
    return id;
}

std::string IOSHelper::getClipboardText() {
    return platform::Pasteboard::text();
}

void IOSHelper::setClipboardText(const std::string& text) {
    platform::Pasteboard::setText(text);
}

std::string IOSHelper::logEvent(const std::string&, const std::string&) {
    return "OK";
}
