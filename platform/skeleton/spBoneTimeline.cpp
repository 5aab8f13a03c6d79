/*
 * Samples a pair of values at a time and moves the bone's local pose towards set-up pose plus or
 * times that sample, by the share alpha. World transforms are not touched here, so the skeleton
 * must update them afterwards.
 */
#include "platform/skeleton/spBoneTimeline.h"

#include <cmath>

#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spBoneData.h"
#include "platform/skeleton/spSkeleton.h"

namespace spine {

namespace {
// The same angle within (-180, 180].
float wrapDegrees(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10, -270 becomes 90.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) return degrees - 360;
    if (degrees <= -180) return degrees + 360;
    return degrees;
}
}  // namespace

void spBoneTimeline::addKey(float time, bool stepped, float x, float y) {
    addKeyTime(time, stepped);
    values.push_back(x);
    values.push_back(y);
}

void spBoneTimeline::apply(spSkeleton& skeleton, float, float time, std::vector<spEvent>*, float alpha) const {
    int key = 0;
    float percent = 0;
    if (!locate(time, &key, &percent)) return;
    spBone& bone = *skeleton.getBones()[size_t(boneIndex)];
    const spBoneData& setup = *bone.data;
    size_t at = size_t(key) * 2;
    float x = values[at], y = values[at + 1];
    // The next pair is read only for a percent above 0, so the last key must come with percent 0.
    if (percent > 0) {
        float nextX = values[at + 2], nextY = values[at + 3];
        // Rotations turn the short way between keys.
        x += (kind == Kind::Rotate ? wrapDegrees(nextX - x) : nextX - x) * percent;
        y += (nextY - y) * percent;
    }
    switch (kind) {
    case Kind::Rotate:
        // Blending also turns the short way: from -170 towards 170 at alpha 0.5 the difference 340
        // wraps to -20, giving -180.
        bone.rotation += wrapDegrees(setup.rotation + x - bone.rotation) * alpha;
        break;
    case Kind::Translate:
        bone.x += (setup.x + x - bone.x) * alpha;
        bone.y += (setup.y + y - bone.y) * alpha;
        break;
    case Kind::Scale:
        bone.scaleX += (setup.scaleX * x - bone.scaleX) * alpha;
        bone.scaleY += (setup.scaleY * y - bone.scaleY) * alpha;
        break;
    }
}

}  // namespace spine
