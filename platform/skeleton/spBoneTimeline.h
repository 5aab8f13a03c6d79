// A timeline of one bone's rotation, translation or scale. Values are
// relative to the set-up pose: degrees added to the set-up rotation, points
// added to the set-up position, factors multiplying the set-up scale.
#pragma once

#include "platform/skeleton/spTimeline.h"

namespace spine {

class spBoneTimeline : public spTimeline {
public:
    enum class Kind { Rotate, Translate, Scale };

    // Creation.
    spBoneTimeline(Kind kind, int boneIndex) : kind(kind), boneIndex(boneIndex) {}

    // Changes: a key; y is unused by rotation.
    void addKey(float time, bool stepped, float x, float y);

    void apply(spSkeleton& skeleton, float lastTime, float time, std::vector<spEvent>* events,
               float alpha) const override;

    // Queries.
    Kind getKind() const { return kind; }
    int getBoneIndex() const { return boneIndex; }

private:
    Kind kind;
    int boneIndex;              // in the skeleton's bone list
    std::vector<float> values;  // x, y per key
};

}  // namespace spine
