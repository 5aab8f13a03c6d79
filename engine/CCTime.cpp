#include "engine/CCTime.h"

#include <sys/time.h>

namespace engine {

int currentTimeOfDay(cc_timeval* tp) {
    if (tp == nullptr) return 0;
    struct timeval now;
    gettimeofday(&now, nullptr);
    tp->tv_sec = now.tv_sec;
    tp->tv_usec = static_cast<int32_t>(now.tv_usec);
    return 0;
}

}  // namespace engine
