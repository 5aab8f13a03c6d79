// One bone of a skeleton instance: its current local pose (which animations
// change) and its world transform in skeleton space. The game reads bone
// positions to place engine flames, muzzle flashes and blood at the figure.
#pragma once

namespace spine {

struct spBoneData;

class spBone {
public:
    // Creation: parent must be the bone of the data's parent (null for a root).
    spBone(const spBoneData& data, spBone* parent);

    // Changes.
    void setToSetupPose();
    // Recomputes the world transform from the local pose and the parent's
    // world transform, which must already be current.
    void updateWorldTransform();

    const spBoneData* const data;
    spBone* const parent;  // null for a root bone

    // Local pose in the parent's space.
    float x = 0, y = 0;
    float rotation = 0;  // degrees
    float scaleX = 1, scaleY = 1;

    // World transform: skeleton-space point = m * local point + world position.
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1;
    float worldX = 0, worldY = 0;
    float worldRotation = 0;
    float worldScaleX = 1, worldScaleY = 1;
};

}  // namespace spine
