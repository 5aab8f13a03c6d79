// The set-up pose of one bone of a skeleton, shared by every skeleton made
// from the same data. Bones come parents first, so a bone's parent always
// has a smaller index.
#pragma once

#include <string>

namespace spine {

struct spBoneData {
    int index = 0;  // place in the skeleton data's bone list
    std::string name;
    const spBoneData* parent = nullptr;  // null for a root bone
    float length = 0;
    float x = 0, y = 0;  // local position in the parent's space
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

}  // namespace spine
