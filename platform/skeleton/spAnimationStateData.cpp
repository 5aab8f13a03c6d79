/*
 * Fades are stored by direction: one set from A to B leaves B to A at defaultMix. The keys are
 * animation pointers, so names are looked up first, and nothing is stored unless both exist.
 */
#include "platform/skeleton/spAnimationStateData.h"

#include "platform/skeleton/spSkeletonData.h"

namespace spine {

bool spAnimationStateData::setMix(const std::string& fromName, const std::string& toName, float duration) {
    const spAnimation* from = skeletonData->findAnimation(fromName);
    const spAnimation* to = skeletonData->findAnimation(toName);
    if (!from || !to) return false;
    setMix(from, to, duration);
    return true;
}

void spAnimationStateData::setMix(const spAnimation* from, const spAnimation* to, float duration) {
    // Setting the same pair again replaces its time.
    mixes[{from, to}] = duration;
}

float spAnimationStateData::getMix(const spAnimation* from, const spAnimation* to) const {
    auto found = mixes.find({from, to});
    return found == mixes.end() ? defaultMix : found->second;
}

}  // namespace spine
