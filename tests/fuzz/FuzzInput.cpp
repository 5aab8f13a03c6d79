#include "tests/fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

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

}  // namespace fuzzinput
