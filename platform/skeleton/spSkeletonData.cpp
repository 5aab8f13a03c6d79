/*
 * Looks up the parts of a skeleton by name. The searches share one linear scan, which takes a
 * small function to read an element's name, because some types have a name field and others a
 * getName() method. Pointers returned stay owned by the lists, so callers must not delete them.
 */
#include "platform/skeleton/spSkeletonData.h"

namespace spine {

namespace {
// Index of the first element whose name matches; -1 when none.
template <typename T, typename NameOf>
int indexByName(const std::vector<std::unique_ptr<T>>& list, const std::string& name, NameOf nameOf) {
    // Names must match exactly, including case, and the first of several equal names wins.
    for (size_t i = 0; i < list.size(); ++i)
        if (nameOf(*list[i]) == name) return int(i);
    return -1;
}

template <typename T>
T* byName(const std::vector<std::unique_ptr<T>>& list, const std::string& name) {
    // For types with a public name field; the index -1 is turned into null before it could be used
    // as a position.
    int index = indexByName(list, name, [](const T& item) -> const std::string& { return item.name; });
    return index < 0 ? nullptr : list[size_t(index)].get();
}
}  // namespace

spBoneData* spSkeletonData::findBone(const std::string& boneName) const {
    return byName(bones, boneName);
}

int spSkeletonData::findBoneIndex(const std::string& boneName) const {
    return indexByName(bones, boneName, [](const spBoneData& bone) -> const std::string& { return bone.name; });
}

spSlotData* spSkeletonData::findSlot(const std::string& slotName) const {
    return byName(slots, slotName);
}

int spSkeletonData::findSlotIndex(const std::string& slotName) const {
    return indexByName(slots, slotName, [](const spSlotData& slot) -> const std::string& { return slot.name; });
}

spSkin* spSkeletonData::findSkin(const std::string& skinName) const {
    // Skins give their name through getName(), so byName() does not fit them.
    int index = indexByName(skins, skinName, [](const spSkin& skin) -> const std::string& { return skin.getName(); });
    return index < 0 ? nullptr : skins[size_t(index)].get();
}

spEventData* spSkeletonData::findEvent(const std::string& eventName) const {
    return byName(events, eventName);
}

spAnimation* spSkeletonData::findAnimation(const std::string& animationName) const {
    int index = indexByName(animations, animationName,
                            [](const spAnimation& animation) -> const std::string& { return animation.getName(); });
    return index < 0 ? nullptr : animations[size_t(index)].get();
}

}  // namespace spine
