// Everything read from one skeleton file: bones, slots, skins, events and
// animations. Shared by every skeleton node made from it; the region map and
// the skeleton manager cache one per file and free it after the nodes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spBoneData.h"
#include "platform/skeleton/spEventData.h"
#include "platform/skeleton/spSkin.h"
#include "platform/skeleton/spSlotData.h"

namespace spine {

class spSkeletonData {
public:
    // Queries by name: null (or -1 for indices) when absent.
    spBoneData* findBone(const std::string& boneName) const;
    int findBoneIndex(const std::string& boneName) const;
    spSlotData* findSlot(const std::string& slotName) const;
    int findSlotIndex(const std::string& slotName) const;
    spSkin* findSkin(const std::string& skinName) const;
    spEventData* findEvent(const std::string& eventName) const;
    spAnimation* findAnimation(const std::string& animationName) const;

    std::string name;
    float width = 0, height = 0;                     // bounds of the set-up pose, for layout
    std::vector<std::unique_ptr<spBoneData>> bones;  // parents before children
    std::vector<std::unique_ptr<spSlotData>> slots;  // in set-up draw order
    std::vector<std::unique_ptr<spSkin>> skins;
    spSkin* defaultSkin = nullptr;  // the skin "default"; null when the file has none
    std::vector<std::unique_ptr<spEventData>> events;
    std::vector<std::unique_ptr<spAnimation>> animations;
};

}  // namespace spine
