/*
 * Turns a bone's local pose into its world matrix by composing it with the parent's, which must
 * already hold this frame's values.
 */
#include "platform/skeleton/spBone.h"

#include <cmath>

#include "platform/skeleton/spBoneData.h"

namespace spine {

namespace {
constexpr float kBoneDegreesToRadians = 3.14159265358979323846f / 180.0f;
}

spBone::spBone(const spBoneData& data, spBone* parent) : data(&data), parent(parent) {
    setToSetupPose();
}

// Resets the local pose alone; the world transform stays as it was until updateWorldTransform()
// runs.
void spBone::setToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
}

void spBone::updateWorldTransform() {
    float radians = rotation * kBoneDegreesToRadians;
    float cosine = std::cos(radians), sine = std::sin(radians);
    // The columns are the bone's scaled axes: with rotation 90, scaleX 2 and no parent, a is 0 and
    // c is 2, so local (1, 0) lands 2 above the bone.
    float a = cosine * scaleX, b = -sine * scaleY;
    float c = sine * scaleX, d = cosine * scaleY;
    if (!parent) {
        worldX = x;
        worldY = y;
        m00 = a, m01 = b, m10 = c, m11 = d;
        worldRotation = rotation;
        worldScaleX = scaleX;
        worldScaleY = scaleY;
        return;
    }
    const spBone& p = *parent;
    worldX = x * p.m00 + y * p.m01 + p.worldX;
    worldY = x * p.m10 + y * p.m11 + p.worldY;
    m00 = p.m00 * a + p.m01 * c;
    m01 = p.m00 * b + p.m01 * d;
    m10 = p.m10 * a + p.m11 * c;
    m11 = p.m10 * b + p.m11 * d;
    worldRotation = p.worldRotation + rotation;
    worldScaleX = p.worldScaleX * scaleX;
    worldScaleY = p.worldScaleY * scaleY;
}

}  // namespace spine
