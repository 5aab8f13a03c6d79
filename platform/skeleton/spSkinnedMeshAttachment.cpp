/*
 * Places a weighted mesh on its atlas page and in skeleton space. updateUVs depends only on the
 * region and regionUVs, while computeWorldVertices reads the current bone transforms and so has to
 * run again after the bones move.
 */
#include "platform/skeleton/spSkinnedMeshAttachment.h"

#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spSkeleton.h"

namespace spine {

void spSkinnedMeshAttachment::updateUVs() {
    uvs.assign(regionUVs.size(), 0.0f);
    if (!region) return;
    float width = region->u2 - region->u, height = region->v2 - region->v;
    for (size_t i = 0; i + 1 < regionUVs.size(); i += 2) {
        float across = regionUVs[i], down = regionUVs[i + 1];
        // A rotated region lies turned clockwise: the picture's rows run
        // down the page and its left edge is the page rectangle's top.
        if (region->rotate) {
            // On a rotated region the picture's top left corner (0, 0) lands at u2, v, the top
            // right of the page rectangle.
            uvs[i] = region->u + (1 - down) * width;
            uvs[i + 1] = region->v + across * height;
        } else {
            uvs[i] = region->u + across * width;
            uvs[i + 1] = region->v + down * height;
        }
    }
}

void spSkinnedMeshAttachment::computeWorldVertices(const spSkeleton& skeleton, float* worldVertices) const {
    const auto& skeletonBones = skeleton.getBones();
    size_t weight = 0, out = 0;
    for (size_t i = 0; i < bones.size();) {
        int count = bones[i++];
        float x = 0, y = 0;
        for (int k = 0; k < count; ++k, ++i, weight += 3) {
            // Geometry copied between skeletons may not fit this one.
            if (bones[i] < 0 || size_t(bones[i]) >= skeletonBones.size() || weight + 2 >= weights.size()) continue;
            const spBone& bone = *skeletonBones[size_t(bones[i])];
            float localX = weights[weight], localY = weights[weight + 1], w = weights[weight + 2];
            x += (localX * bone.m00 + localY * bone.m01 + bone.worldX) * w;
            y += (localX * bone.m10 + localY * bone.m11 + bone.worldY) * w;
        }
        worldVertices[out++] = x;
        worldVertices[out++] = y;
    }
}

}  // namespace spine
