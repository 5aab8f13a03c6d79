// Cross-fade times between animations of one skeleton data. A skeleton node
// makes its own; crew combat shares one per skeleton family between all its
// fighters and sets 0.1 s mixes between their stances, attacks and hits.
#pragma once

#include <map>
#include <string>
#include <utility>

namespace spine {

class spAnimation;
class spSkeletonData;

class spAnimationStateData {
public:
    // Creation.
    explicit spAnimationStateData(const spSkeletonData& skeletonData) : skeletonData(&skeletonData) {}

    // Changes: the fade from one animation to another; false when either
    // name is not an animation of the data.
    bool setMix(const std::string& fromName, const std::string& toName, float duration);
    void setMix(const spAnimation* from, const spAnimation* to, float duration);

    // Queries: the fade set from one to the other, else defaultMix.
    float getMix(const spAnimation* from, const spAnimation* to) const;
    const spSkeletonData& getSkeletonData() const { return *skeletonData; }

    float defaultMix = 0;  // seconds

private:
    const spSkeletonData* skeletonData;
    std::map<std::pair<const spAnimation*, const spAnimation*>, float> mixes;  // seconds by (from, to)
};

}  // namespace spine
