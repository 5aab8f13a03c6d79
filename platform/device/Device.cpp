#include "platform/device/Device.h"

#include <cstdlib>

#include "platform/device/DeviceProfile.h"

namespace platform {

namespace {
const DeviceProfile* gCurrent = nullptr;

// The next number of a dotted version, moving past it and its dot.
long nextPart(const char** text) {
    char* end = nullptr;
    long value = std::strtol(*text, &end, 10);
    if (end == *text) {
        while (**text && **text != '.') ++*text;  // a part that is no number counts as 0
    } else {
        *text = end;
    }
    if (**text == '.') ++*text;
    return value;
}
}  // namespace

const DeviceProfile* Device::current() {
    return gCurrent;
}

void Device::setCurrent(const DeviceProfile* profile) {
    gCurrent = profile;
}

int Device::compareVersions(const std::string& a, const std::string& b) {
    const char* pa = a.c_str();
    const char* pb = b.c_str();
    while (*pa || *pb) {
        long na = nextPart(&pa);
        long nb = nextPart(&pb);
        if (na != nb) return na < nb ? -1 : 1;
    }
    return 0;
}

bool Device::systemVersionAtLeast(const std::string& version) {
    if (!gCurrent) return true;
    return compareVersions(gCurrent->systemVersion, version) >= 0;
}

}  // namespace platform
