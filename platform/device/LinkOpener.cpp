#include "platform/device/LinkOpener.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/base/CCLog.h"

extern char** environ;

namespace platform {

namespace {
bool startsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}
}  // namespace

bool LinkOpener::isWebAddress(const std::string& address) {
    if (!startsWith(address, "http://") && !startsWith(address, "https://")) return false;
    for (char c : address) {
        // No spaces or control characters; DEL is one too.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f') return false;
    }
    return true;
}

bool LinkOpener::open(const std::string& address) {
    if (!isWebAddress(address)) {
        engine::CCLog("Refusing to open a link that is not a web address");
        return false;
    }
    // The opener is started directly, never through a shell, so nothing in
    // the address is interpreted.
    const char* opener = SDL_getenv("KELVARI_URL_OPENER");
    std::string program = opener && *opener ? opener : "xdg-open";
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::CCLog("Could not start %s to open a link", program.c_str());
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();  // reap the opener
    return true;
}

}  // namespace platform
