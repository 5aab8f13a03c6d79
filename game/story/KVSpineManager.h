// The per-screen cache and builder of skeletal figures: ships, small craft,
// crew members and creatures. Every screen that shows skeletons (region map,
// cinematics, gate jump, combat, crew and captain screens, the new-game
// profile) owns one and keeps it alive while its nodes are shown, because
// the manager owns the skeleton data, atlases, skins and attachments those
// nodes draw. It dresses characters and craft by copying a base skin and
// putting atlas regions into single slots.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/CCObject.h"

namespace engine {
class CCNode;
class CCSize;
}  // namespace engine

namespace spine {
class SkeletonAnimation;
class spAtlas;
class spAttachment;
class spSkeletonData;
class spSkin;
struct spSkinEntry;
}  // namespace spine

class KVEGameSmallCraftModel;

class KVSpineManager : public engine::CCObject {
public:
    // The Roviru look that takes the Jy Shriver's figure, and the one skin
    // whose skeleton is built so large that every panel shows it at 0.46.
    static constexpr int kJyShriverAppearance = 2014;
    static constexpr int kOversizedSkin = 9036;

    // Creation: an empty, autoreleased manager.
    static KVSpineManager* create();
    KVSpineManager();
    ~KVSpineManager() override;

    // Loading; files are read on first use and kept until the manager goes.
    // A new autoreleased node over the cached data; null when the files are
    // unreadable (the runtime logs why).
    spine::SkeletonAnimation* loadSkeleton(const std::string& skeletonPath, const std::string& atlasPath);
    spine::spAtlas* getAtlas(const std::string& atlasPath);        // null when unreadable
    spine::spSkin* findCachedSkin(const std::string& name) const;  // null when not made yet

    // Re-skinning. makeSkinEntry allocates one entry in the runtime's form.
    static std::unique_ptr<spine::spSkinEntry> makeSkinEntry(int slotIndex, const std::string& name,
                                                             spine::spAttachment* attachment);
    // Puts a copy of the slot's attachment showing regionName at the front of
    // skin; genderCode picks the atlas (below 100 male, 100+ female, -9999
    // craft, -10001 and below ship approach for meshes). Null, and the slot
    // unchanged, when the slot, its attachment or the region is missing.
    spine::spAttachment* reskinAttachment(spine::SkeletonAnimation* node, spine::spSkin* skin,
                                          const std::string& slotName, const std::string& regionName, int genderCode,
                                          bool useCache);

    // Figures, autoreleased; null when their files are unreadable.
    // A craft wearing its own picture, anchored at its bottom left.
    spine::SkeletonAnimation* createCraftSkeleton(KVEGameSmallCraftModel* craft);
    // A crew member or creature, transparent with a 0.1 s fade-in running.
    // characterType is the crew member's characterId (3 to 7 creatures, any
    // other a human); appearance packs outfit, legs and hand style; accessory
    // packs armband, hat and eyewear.
    spine::SkeletonAnimation* createCreatureSkeleton(int characterType, int appearance, int faceId, int accessory,
                                                     int weapon1Id, int weapon2Id, const std::string& weapon1Attachment,
                                                     const std::string& weapon2Attachment, int weapon1Type);
    // The crew figure maker the game installs for its screens
    // (KVMapGameActivity's hook): the figure comes from the skeleton manager
    // of the screen that asks for it, and a screen without one shows none.
    static engine::CCNode* figureFromManager(KVSpineManager* manager, int characterType, int appearance, int faceId,
                                             int accessory, int weapon1Id, int weapon2Id,
                                             const std::string& weapon1Attachment, const std::string& weapon2Attachment,
                                             int weapon1Type);

    // Queries and layout.
    static int handStyleForOutfit(int outfitId);  // 1 to 5
    // Mirrors and scales a character node to a panel when apply is 1;
    // returns the scale used (1 when not applied).
    float scaleAttachment(engine::CCNode* node, const engine::CCSize& panelSize, int appearance, int apply);

private:
    spine::SkeletonAnimation* createCreature(const std::string& skeletonPath, const std::string& atlasPath,
                                             const std::string& skinName);
    spine::SkeletonAnimation* createHuman(int appearance, int faceId, int accessory, int weapon1Id, int weapon2Id,
                                          const std::string& weapon1Attachment, const std::string& weapon2Attachment,
                                          int weapon1Type);
    // A new skin of that name holding baseSkin's entries, cached and worn.
    spine::spSkin* makeSkinFrom(spine::SkeletonAnimation* node, const std::string& name, const std::string& baseSkin);
    void wearSkin(spine::SkeletonAnimation* node, spine::spSkin* skin);
    void dressHuman(spine::SkeletonAnimation* node, spine::spSkin* skin, int outfit, int legs, int handStyle,
                    int faceId, int weapon1Id, int weapon2Id, const std::string& weapon1Attachment,
                    const std::string& weapon2Attachment, int weapon1Type);
    void applyAccessories(spine::SkeletonAnimation* node, spine::spSkin* skin, int accessory, int faceId,
                          int genderCode);
    std::unique_ptr<spine::spAttachment> makeReplacement(const spine::spAttachment& old, const std::string& regionName,
                                                         int genderCode);

    std::map<std::string, std::unique_ptr<spine::spSkeletonData>> skeletonData;  // by JSON path
    std::map<std::string, std::unique_ptr<spine::spAtlas>> atlases;              // by atlas path
    std::map<std::string, std::unique_ptr<spine::spSkin>> skins;                 // by skin name
    // First entry made per "<slot>_<region>_MSPINE|_FSPINE"; its attachment is ours.
    std::map<std::string, std::unique_ptr<spine::spSkinEntry>> reskinnedEntries;
    // Attachments made without the cache, freed with the cached ones.
    std::vector<std::unique_ptr<spine::spAttachment>> uncachedAttachments;
};
