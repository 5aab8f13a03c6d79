/*
 * Gives fuzz targets their scratch places under TMPDIR, or /tmp when that is unset or empty. The
 * input file is named by process id, while the home is made once, kept in s_home and handed back
 * on later calls.
 */
#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/CCPoolManager.h"

namespace fuzzinput {

std::string writeInput(const uint8_t* data, size_t size, const char* extension) {
    const char* folder = std::getenv("TMPDIR");
    const std::string path = std::string(folder != nullptr && *folder ? folder : "/tmp") + "/kelvari-fuzz-" +
                             std::to_string(::getpid()) + extension;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out != nullptr) {
        std::fwrite(data, 1, size, out);
        std::fclose(out);
    }
    return path;
}

void drainObjects() {
    engine::CCPoolManager::purgePoolManager();
}

namespace {

std::string s_home;  // the run's home; empty until made

void removeHome() {
    std::error_code ignored;
    std::filesystem::remove_all(s_home, ignored);
}

}  // namespace

std::string useTemporaryHome() {
    if (!s_home.empty()) {
        return s_home;
    }
    const char* folder = std::getenv("TMPDIR");
    std::string made = std::string(folder != nullptr && *folder ? folder : "/tmp") + "/kelvari-fuzz-home-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer.
    if (::mkdtemp(made.data()) == nullptr) {
        std::abort();
    }
    s_home = made;
    ::setenv("KELVARI_HOME", s_home.c_str(), 1);
    // Registered after s_home was constructed, so the removal runs before that string is
    // destroyed.
    std::atexit(removeHome);
    return s_home;
}

}  // namespace fuzzinput
