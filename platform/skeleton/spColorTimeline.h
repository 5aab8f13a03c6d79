// A timeline of one slot's tint (red, green, blue, alpha from 0 to 1), used
// to fade and flash parts of a figure.
#pragma once

#include "platform/skeleton/spTimeline.h"

namespace spine {

class spColorTimeline : public spTimeline {
public:
    // Creation.
    explicit spColorTimeline(int slotIndex) : slotIndex(slotIndex) {}

    // Changes.
    void addKey(float time, bool stepped, float r, float g, float b, float a);

    void apply(spSkeleton& skeleton, float lastTime, float time, std::vector<spEvent>* events,
               float alpha) const override;

    // Queries.
    int getSlotIndex() const { return slotIndex; }

private:
    int slotIndex;              // in the skeleton's slot list
    std::vector<float> values;  // r, g, b, a per key
};

}  // namespace spine
