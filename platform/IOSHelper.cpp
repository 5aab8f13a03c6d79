#include "platform/IOSHelper.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <random>
#include <thread>

#include "platform/CCLog.h"
#include "platform/PlatformPaths.h"

extern char** environ;

namespace {

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// A random (version 4) UUID in its usual text form.
std::string makeUuid() {
    std::random_device source;
    unsigned char bytes[16];
    for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(source() & 0xff);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7],
                  bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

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
    if (!startsWith(address, "http://") && !startsWith(address, "https://")) return false;
    for (char c : address) {
        if (static_cast<unsigned char>(c) <= ' ') return false;  // no spaces or control characters
    }
    return true;
}

std::string IOSHelper::openUrl(const std::string& address) {
    if (!isWebAddress(address)) {
        engine::CCLog("Refusing to open a link that is not a web address");
        return "OK";
    }
    // The opener is started directly, never through a shell, so nothing in
    // the address is interpreted.
    const char* opener = SDL_getenv("KELVARI_URL_OPENER");
    std::string program = opener && *opener ? opener : "xdg-open";
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::CCLog("Could not start %s to open a link", program.c_str());
        return "OK";
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // reap the opener
    return "OK";
}

std::string IOSHelper::getAppVersion() { return std::string("v") + KELVARI_VERSION; }

std::string IOSHelper::getDeviceId() {
    const std::string path = platform::PlatformPaths::documentsPath() + "device_id";
    std::string id;
    std::ifstream(path) >> id;
    if (looksLikeUuid(id)) return id;
    id = makeUuid();
    std::ofstream(path, std::ios::trunc) << id << "\n";
    return id;
}

std::string IOSHelper::getClipboardText() {
    if (!SDL_HasClipboardText()) return "";
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void IOSHelper::setClipboardText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

std::string IOSHelper::logEvent(const std::string&, const std::string&) { return "OK"; }
