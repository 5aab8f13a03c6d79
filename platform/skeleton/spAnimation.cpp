#include "platform/skeleton/spAnimation.h"

#include <algorithm>
#include <cmath>

namespace spine {

void spAnimation::apply(spSkeleton& skeleton, float lastTime, float time, bool loop, std::vector<spEvent>* events,
                        float alpha) const {
    if (loop && duration > 0) {
        time = std::fmod(time, duration);
        // A negative lastTime marks the first frame and must stay negative.
        if (lastTime > 0) lastTime = std::fmod(lastTime, duration);
    } else {
        time = std::min(time, duration);
        lastTime = std::min(lastTime, duration);
    }
    for (const auto& timeline : timelines) timeline->apply(skeleton, lastTime, time, events, alpha);
}

}  // namespace spine
