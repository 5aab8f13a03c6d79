/*
 * Interpolates four colour values between keys and mixes them into the slot's tint; unlike bone
 * values they are absolute, not relative to the set-up pose.
 */
#include "platform/skeleton/spColorTimeline.h"

#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSlot.h"

namespace spine {

void spColorTimeline::addKey(float time, bool stepped, float r, float g, float b, float a) {
    addKeyTime(time, stepped);
    values.insert(values.end(), {r, g, b, a});
}

void spColorTimeline::apply(spSkeleton& skeleton, float, float time, std::vector<spEvent>*, float alpha) const {
    int key = 0;
    float percent = 0;
    if (!locate(time, &key, &percent)) return;
    size_t at = size_t(key) * 4;
    float color[4];
    for (size_t i = 0; i < 4; ++i) {
        color[i] = values[at + i];
        if (percent > 0) color[i] += (values[at + 4 + i] - color[i]) * percent;
    }
    spSlot& slot = *skeleton.getSlots()[size_t(slotIndex)];
    // Alpha is the share of the way to the keyed colour: red 1 with key 0 at alpha 0.25 becomes
    // 0.75.
    slot.r += (color[0] - slot.r) * alpha;
    slot.g += (color[1] - slot.g) * alpha;
    slot.b += (color[2] - slot.b) * alpha;
    slot.a += (color[3] - slot.a) * alpha;
}

}  // namespace spine
