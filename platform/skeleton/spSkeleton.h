// One posed instance of skeleton data: its bones, slots, draw order and
// chosen skin. Each skeleton node owns one; the game finds bones and slots
// on it and changes its skin.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace spine {

class spAttachment;
class spBone;
class spSkeletonData;
class spSkin;
class spSlot;

class spSkeleton {
public:
    // Creation: bones and slots in the set-up pose, no skin.
    explicit spSkeleton(const spSkeletonData& data);
    ~spSkeleton();
    spSkeleton(const spSkeleton&) = delete;
    spSkeleton& operator=(const spSkeleton&) = delete;

    // Changes to the pose.
    void updateWorldTransform();
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();  // set-up attachments, colours and draw order

    // Changes to the looks. setSkin shows the new skin's attachments under
    // the keys the slots already want (null: the default skin only).
    void setSkin(spSkin* newSkin);
    // The current skin when it has that name (a skin made by the game),
    // otherwise the data's skin of that name; false and unchanged when none.
    bool setSkinByName(const std::string& skinName);
    // Shows the attachment found under key on the slot ("" hides it); false
    // when the slot is unknown.
    bool setAttachment(const std::string& slotName, const std::string& key);
    void setAttachment(int slotIndex, const std::string& key);  // nothing for an unknown index

    // Queries: null (or -1) when absent.
    spBone* findBone(const std::string& boneName) const;
    int findBoneIndex(const std::string& boneName) const;
    spSlot* findSlot(const std::string& slotName) const;
    int findSlotIndex(const std::string& slotName) const;
    // The skin's attachment under key, else the default skin's.
    spAttachment* getAttachment(int slotIndex, const std::string& key) const;
    const spSkeletonData& getData() const { return *data; }
    spSkin* getSkin() const { return skin; }
    const std::vector<std::unique_ptr<spBone>>& getBones() const { return bones; }
    const std::vector<std::unique_ptr<spSlot>>& getSlots() const { return slots; }
    const std::vector<spSlot*>& getDrawOrder() const { return drawOrder; }

    float r = 1, g = 1, b = 1, a = 1;  // tint of the whole skeleton
    float x = 0, y = 0;                // position of the root bones

private:
    const spSkeletonData* data;
    std::vector<std::unique_ptr<spBone>> bones;  // as in the data
    std::vector<std::unique_ptr<spSlot>> slots;  // as in the data
    std::vector<spSlot*> drawOrder;              // back to front
    spSkin* skin = nullptr;                      // not owned; null for the default skin only
};

}  // namespace spine
