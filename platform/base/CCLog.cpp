/*
 * Formats printf-style arguments into a fixed stack buffer, where vsnprintf cuts longer text, and
 * flushes each line at once.
 */
#include "platform/base/CCLog.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void CCLog(const char* format, ...) {
    static const int kMaxLogLength = 32768;
    char buf[kMaxLogLength];
    va_list args;
    va_start(args, format);
    vsnprintf(buf, sizeof(buf), format, args);
    va_end(args);
    std::printf("Engine: %s\n", buf);
    std::fflush(stdout);
}

}  // namespace engine
