// The set-up state of one slot (a place on a bone where one attachment is
// drawn), shared by every skeleton made from the same data. Slots are listed
// in draw order, back to front.
#pragma once

#include <string>

namespace spine {

struct spBoneData;

struct spSlotData {
    int index = 0;  // place in the skeleton data's slot list
    std::string name;
    const spBoneData* boneData = nullptr;
    float r = 1, g = 1, b = 1, a = 1;  // tint, 0 to 1
    std::string attachmentName;        // skin key shown in the set-up pose; empty for none
};

}  // namespace spine
