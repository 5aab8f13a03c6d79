/*
 * Appends an option to ASAN_OPTIONS on construction and restores the variable on destruction.
 */
#include "LeakCheckOff.h"

#include <cstdlib>

LeakCheckOffForChildren::LeakCheckOffForChildren() {
    const char* options = std::getenv("ASAN_OPTIONS");
    saved_ = options ? options : "";
    hadOptions_ = options != nullptr;
    // Goes last so it overrides an earlier detect_leaks=1.
    setenv("ASAN_OPTIONS", (saved_ + (saved_.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
}

LeakCheckOffForChildren::~LeakCheckOffForChildren() {
    // A variable that was unset is removed, not left empty.
    if (hadOptions_)
        setenv("ASAN_OPTIONS", saved_.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
}
