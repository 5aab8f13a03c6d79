/*
 * Stores key times and turns a time into a key index and a fraction of the way to the next.
 */
#include "platform/skeleton/spTimeline.h"

#include <algorithm>

namespace spine {

void spTimeline::addKeyTime(float time, bool isStepped) {
    times.push_back(time);
    stepped.push_back(isStepped);
}

bool spTimeline::locate(float time, int* key, float* percent) const {
    if (times.empty() || time < times.front()) return false;
    if (time >= times.back()) {
        *key = int(times.size()) - 1;
        *percent = 0;
        return true;
    }
    // The first key after time; the one before it starts the interval.
    size_t next = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    // Neither below 0 nor the last key, since both ends returned above; keys at 1 and 3 with time
    // 1.5 give 0.25.
    size_t at = next - 1;
    *key = int(at);
    float span = times[next] - times[at];
    *percent = stepped[at] || span <= 0 ? 0 : (time - times[at]) / span;
    return true;
}

}  // namespace spine
