// A timeline that switches what one slot shows: each key names a skin key
// (or none), which holds until the next key. Ship set-up animations and the
// characters' "Setup ..." tracks work through these.
#pragma once

#include <string>

#include "platform/skeleton/spTimeline.h"

namespace spine {

class spAttachmentTimeline : public spTimeline {
public:
    // Creation.
    explicit spAttachmentTimeline(int slotIndex) : slotIndex(slotIndex) {}

    // Changes: an empty key hides the slot from that time on.
    void addKey(float time, const std::string& attachmentKey);

    void apply(spSkeleton& skeleton, float lastTime, float time, std::vector<spEvent>* events,
               float alpha) const override;

    // Queries.
    int getSlotIndex() const { return slotIndex; }

private:
    int slotIndex;                            // in the skeleton's slot list
    std::vector<std::string> attachmentKeys;  // per key; empty for none
};

}  // namespace spine
