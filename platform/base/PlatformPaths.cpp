/*
 * Works out folder names from environment variables and the executable's location; nothing is
 * cached, so each call reads them afresh. The two player folders hang off homeRoot and are created
 * on the way, while the resource folder is only looked for.
 */
#include "platform/base/PlatformPaths.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A variable set to empty text counts as unset.
std::string envOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return (v && *v) ? std::string(v) : fallback;
}

std::string withSlash(std::string p) {
    if (p.empty() || p.back() != '/') p += '/';
    return p;
}

bool isDirectory(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string executableDirectory() {
    char buf[4096];
    // readlink adds no terminating null, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return "./";
    std::string exe(buf, static_cast<size_t>(n));
    return exe.substr(0, exe.find_last_of('/') + 1);
}

}  // namespace

std::string PlatformPaths::homeRoot() {
    std::string root = envOr("KELVARI_HOME", "");
    if (root.empty()) {
        std::string home = envOr("HOME", "/tmp");
        root = envOr("XDG_DATA_HOME", home + "/.local/share") + "/kelvari";
    }
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    return root;
}

std::string PlatformPaths::documentsPath() {
    std::string p = homeRoot() + "/Documents/";
    makeDirectories(p);
    return p;
}

std::string PlatformPaths::cachesPath() {
    std::string p = homeRoot() + "/Library/Caches/";
    makeDirectories(p);
    return p;
}

std::string PlatformPaths::resourcePath() {
    std::string fromEnv = envOr("KELVARI_RESOURCES", "");
    if (!fromEnv.empty()) return withSlash(fromEnv);
    std::string exeDir = executableDirectory();
    if (isDirectory(exeDir + "resources")) return exeDir + "resources/";
    return exeDir + "../share/kelvari/";
}

bool PlatformPaths::makeDirectories(const std::string& path) {
    if (path.empty()) return false;
    // Makes each prefix in turn, parents first: "/a/b" tries "/a", then "/a/b". Starting at 1
    // skips the empty prefix before a leading slash.
    for (size_t pos = 1; pos <= path.size(); ++pos) {
        if (pos == path.size() || path[pos] == '/') {
            std::string part = path.substr(0, pos);
            if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
    }
    // EEXIST is also what mkdir reports for a plain file, so the last check confirms a folder.
    return isDirectory(path);
}

}  // namespace platform
