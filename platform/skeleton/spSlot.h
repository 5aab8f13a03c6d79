// One slot of a skeleton instance: the attachment it currently shows (found
// by its skin key) and its tint. Animations and the game change both.
#pragma once

#include <string>

namespace spine {

class spAttachment;
class spBone;
struct spSlotData;

class spSlot {
public:
    // Creation.
    spSlot(const spSlotData& data, spBone& bone) : data(&data), bone(&bone) {}

    // Changes: show the attachment found under the skin key. The key stays
    // even when no skin holds it, so a later skin change can find it.
    void setAttachment(spAttachment* newAttachment, const std::string& key);

    const spSlotData* const data;
    spBone* const bone;
    float r = 1, g = 1, b = 1, a = 1;
    spAttachment* attachment = nullptr;  // null when the slot shows nothing
    std::string attachmentName;          // the wanted skin key; empty for none
};

}  // namespace spine
