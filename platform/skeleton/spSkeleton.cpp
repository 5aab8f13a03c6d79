/*
 * Builds a live copy of shared skeleton data and keeps its pose and looks. Bones and slots are
 * stored in the data's order, so an index found by name in the data also fits the lists here.
 * Attachments are chosen by slot index and key, first from the current skin and then from the
 * default one. The data must outlive the skeleton, which keeps a pointer to it.
 */
#include "platform/skeleton/spSkeleton.h"

#include "platform/skeleton/spBone.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSlot.h"

namespace spine {

spSkeleton::spSkeleton(const spSkeletonData& data) : data(&data) {
    for (const auto& boneData : data.bones) {
        // The parent has a smaller index, so it is already in the list; the bones are held by
        // pointer, so their addresses survive the list's growth.
        spBone* parent = boneData->parent ? bones[size_t(boneData->parent->index)].get() : nullptr;
        bones.push_back(std::make_unique<spBone>(*boneData, parent));
    }
    for (const auto& slotData : data.slots)
        slots.push_back(std::make_unique<spSlot>(*slotData, *bones[size_t(slotData->boneData->index)]));
    setSlotsToSetupPose();
    updateWorldTransform();
}

spSkeleton::~spSkeleton() = default;

void spSkeleton::updateWorldTransform() {
    for (const auto& bone : bones) {
        bone->updateWorldTransform();
        // The skeleton's position is added to a root before its children are reached, so they
        // inherit it through the root's world position. Adding it to children too would count it
        // twice.
        if (!bone->parent) {
            bone->worldX += x;
            bone->worldY += y;
        }
    }
}

void spSkeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void spSkeleton::setBonesToSetupPose() {
    for (const auto& bone : bones) bone->setToSetupPose();
}

void spSkeleton::setSlotsToSetupPose() {
    // Draw order is rebuilt from the slot list, which drops any earlier reordering.
    drawOrder.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        spSlot& slot = *slots[i];
        const spSlotData& setup = *slot.data;
        slot.r = setup.r, slot.g = setup.g, slot.b = setup.b, slot.a = setup.a;
        setAttachment(int(i), setup.attachmentName);
        drawOrder.push_back(&slot);
    }
}

void spSkeleton::setSkin(spSkin* newSkin) {
    skin = newSkin;
    // Looks the slots' keys up again, since their attachments may come from the old skin.
    for (size_t i = 0; i < slots.size(); ++i) setAttachment(int(i), slots[i]->attachmentName);
}

bool spSkeleton::setSkinByName(const std::string& skinName) {
    // The current skin is tried first because it need not be in the data's list.
    spSkin* found = skin && skin->getName() == skinName ? skin : data->findSkin(skinName);
    if (!found) return false;
    setSkin(found);
    return true;
}

bool spSkeleton::setAttachment(const std::string& slotName, const std::string& key) {
    int index = findSlotIndex(slotName);
    if (index < 0) return false;
    setAttachment(index, key);
    return true;
}

void spSkeleton::setAttachment(int slotIndex, const std::string& key) {
    if (slotIndex < 0 || size_t(slotIndex) >= slots.size()) return;
    spSlot& slot = *slots[size_t(slotIndex)];
    // The key is passed on even when no attachment is found for it, whereas an empty key skips the
    // lookup.
    slot.setAttachment(key.empty() ? nullptr : getAttachment(slotIndex, key), key);
}

spAttachment* spSkeleton::getAttachment(int slotIndex, const std::string& key) const {
    if (skin) {
        if (spAttachment* attachment = skin->getAttachment(slotIndex, key)) return attachment;
    }
    return data->defaultSkin ? data->defaultSkin->getAttachment(slotIndex, key) : nullptr;
}

spBone* spSkeleton::findBone(const std::string& boneName) const {
    int index = findBoneIndex(boneName);
    return index < 0 ? nullptr : bones[size_t(index)].get();
}

int spSkeleton::findBoneIndex(const std::string& boneName) const {
    return data->findBoneIndex(boneName);
}

spSlot* spSkeleton::findSlot(const std::string& slotName) const {
    int index = findSlotIndex(slotName);
    return index < 0 ? nullptr : slots[size_t(index)].get();
}

int spSkeleton::findSlotIndex(const std::string& slotName) const {
    return data->findSlotIndex(slotName);
}

}  // namespace spine
