/*
 * Builds animated figures, human, creature or small craft, and dresses humans and craft by
 * swapping the pictures in a skin's slots. Skeleton data and atlases are loaded once per path, and
 * finished skins are kept by name, so a later figure with the same name wears the skin already
 * made. A new skin starts as a copy of the base skin, and reskinAttachment then replaces its
 * entries one by one. The manager owns the data, atlases, skins and replacement pictures that its
 * nodes point at, so it must outlive those nodes.
 */
#include "game/story/KVSpineManager.h"

#include <cstdio>
#include <initializer_list>
#include <vector>

#include "engine/CCActionFade.h"
#include "engine/CCGeometry.h"
#include "engine/CCNode.h"
#include "models/KVEGameSmallCraftModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonFiles.h"
#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spAttachment.h"
#include "platform/skeleton/spRegionAttachment.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkin.h"
#include "platform/skeleton/spSkinnedMeshAttachment.h"
#include "rules/PortraitParts.h"

using spine::SkeletonAnimation;
using spine::spAtlas;
using spine::spAtlasRegion;
using spine::spAttachment;
using spine::spAttachmentType;
using spine::spRegionAttachment;
using spine::spSkin;
using spine::spSkinEntry;
using spine::spSkinnedMeshAttachment;

namespace {

const char* const kMaleSkeleton = "charactersprites/kvx_char_male.json";
const char* const kMaleAtlas = "charactersprites/kvx_char_male_1.txt";
const char* const kFemaleSkeleton = "charactersprites/kvx_char_female.json";
const char* const kFemaleAtlas = "charactersprites/kvx_char_female_1.txt";
const char* const kCraftSkeleton = "sprites/ship_craft.json";
const char* const kCraftAtlas = "sprites/ship_craft.txt";
const char* const kApproachAtlas = "sprites/ship_approach.txt";
const char* const kBaseSkin = "Unity Skin";

// Gender codes share one int with outfit ids: below 100 is male, 100 and up female, and these
// negative values stand for the craft and the approach art.
constexpr int kCraftGender = -9999;
constexpr int kApproachGender = -10001;  // and below

// The pattern must hold exactly one int placeholder; a result over 127 characters is cut.
std::string withNumber(const char* pattern, int number) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

bool isOneOf(int value, std::initializer_list<int> values) {
    for (int candidate : values)
        if (candidate == value) return true;
    return false;
}

// Both ends belong to the range.
bool isWithin(int value, int low, int high) {
    return value >= low && value <= high;
}

// Outfit ids past the configured pictures fall back to the first outfit of
// the same gender, so a save from a richer build still shows someone.
int clampOutfit(int id) {
    // The two genders have separate limits. If FemaleOutfits were 22, 122 would stay and 123 would
    // become 101; zero and negative ids pass through unchanged.
    if (id >= 101 && id > 100 + FemaleOutfits) return 101;
    if (id <= 100 && id > MaleOutfits) return 1;
    return id;
}

// These faces cover the gloved hand style 5 badly; they get style 7.
bool wantsSeventhHands(int faceId) {
    return isOneOf(faceId, {8, 9, 10, 37, 128, 129, 136, 137, 149, 150}) || isWithin(faceId, 25, 29) ||
           isWithin(faceId, 116, 125) || isWithin(faceId, 142, 144);
}

// Faces whose glasses sit differently and need the "_alt" picture.
const char* eyewearSuffix(int eyewear, int faceId) {
    // The two eyewear groups have different face lists: eyewear 3 on face 101 takes the "_alt"
    // picture, eyewear 1 on that face does not.
    if (isWithin(eyewear, 3, 7) && isOneOf(faceId, {101, 103, 104, 106, 107, 115, 117, 124, 125})) return "_alt";
    if ((eyewear == 1 || eyewear == 2) && isOneOf(faceId, {106, 117, 120, 124, 125})) return "_alt";
    return "";
}

// The atlas a replacement picture comes from; only meshes reach the ship
// approach's.
const char* atlasPathFor(int genderCode, bool mesh) {
    // Tested first, because -9999 is also below 100 and would otherwise pick the male atlas.
    if (genderCode == kCraftGender) return kCraftAtlas;
    if (mesh && genderCode <= kApproachGender) return kApproachAtlas;
    return genderCode < 100 ? kMaleAtlas : kFemaleAtlas;
}

struct CreatureLook {
    const char* skeleton;
    const char* atlas;
    const char* skin;
};

// The creature a character type shows; false for humans.
bool creatureLook(int characterType, int appearance, CreatureLook* look) {
    switch (characterType) {
    case 3:
        if (isOneOf(appearance, {1, 3, 16, 1006, 1007, 1009, 1012}))
            *look = {"charactersprites/kvx_scittering.json", "charactersprites/kvx_scittering.txt",
                     "Daruru Scittering"};
        else
            *look = {"charactersprites/kvx_xeno.json", "charactersprites/kvx_xeno.txt", "Daruru Hunter"};
        return true;
    // Types 4 and 5 have skeletons of their own but draw from the xeno atlas, which getAtlas loads
    // once for all of them.
    case 4:
        *look = {"charactersprites/kvj_colossus.json", "charactersprites/kvx_xeno.txt", "Colossus"};
        return true;
    case 5:
        *look = {"charactersprites/kvx_drone.json", "charactersprites/kvx_xeno.txt", "Gux Droid"};
        return true;
    // Appearance picks among three looks here; the last two share skeleton and atlas and differ
    // only in the skin.
    case 6:
        if (isOneOf(appearance, {2008, 2009, 2011, 2012}))
            *look = {"charactersprites/kvx_xeno_ripper.json", "charactersprites/kvx_xeno_2_ripper.txt", "Jy_Slug"};
        else if (appearance == KVSpineManager::kJyShriverAppearance)
            *look = {"charactersprites/kvx_xeno_roviru.json", "charactersprites/kvx_xeno_2.txt", "Jy_Shriver"};
        else
            *look = {"charactersprites/kvx_xeno_roviru.json", "charactersprites/kvx_xeno_2.txt", "Jy_VoidSlug"};
        return true;
    case 7:
        *look = {"charactersprites/kvj_dadirer.json", "charactersprites/kvj_dadirer.txt", "Dadirer"};
        return true;
    // A type outside 3 to 7 leaves look untouched, and createCreatureSkeleton then builds a human.
    default:
        return false;
    }
}

// A human's appearance number: one outfit id for everything below 1001,
// otherwise outfit, legs and hand style packed in thousands.
struct HumanLook {
    int outfit;
    int legs;
    int handStyle;
};

HumanLook splitAppearance(int appearance) {
    // A plain 7, if clampOutfit keeps it, dresses torso and legs alike, and handStyleForOutfit
    // gives it hand style 2.
    if (appearance < 1001) {
        int outfit = clampOutfit(appearance);
        return {outfit, outfit, KVSpineManager::handStyleForOutfit(outfit)};
    }
    // Read from the right in groups of three digits: 5104103 is outfit 103, legs 104 and hand
    // style 5. Outfit and legs are clamped, the hand style is not.
    return {clampOutfit(appearance % 1000), clampOutfit((appearance / 1000) % 1000), (appearance / 1000000) % 1000};
}

void startFadeIn(SkeletonAnimation* node) {
    node->setOpacity(0);
    node->runAction(engine::CCFadeIn::create(0.1f));
}

}  // namespace

// The manager is autoreleased, so the caller must retain it for as long as its figures are in use.
KVSpineManager* KVSpineManager::create() {
    auto* manager = new KVSpineManager();
    manager->autorelease();
    return manager;
}

KVSpineManager::KVSpineManager() = default;

KVSpineManager::~KVSpineManager() {
    // Skins point at the attachments and the attachments at atlas regions,
    // so they go in that order, the skeleton data before its atlas.
    for (auto& cached : reskinnedEntries) delete cached.second->attachment;
    // reskinAttachment released the cached pictures into this map, and an entry holds only a plain
    // pointer. That is why the loop above deletes them by hand; this clear frees just the entries.
    reskinnedEntries.clear();
    uncachedAttachments.clear();
    skins.clear();
    skeletonData.clear();
    atlases.clear();
}

// The cache key is the skeleton path alone, and atlasPath matters only on the first load, so a
// skeleton must be asked for with the same atlas each time. A failed load gives null and is not
// remembered, so the next call tries again.
SkeletonAnimation* KVSpineManager::loadSkeleton(const std::string& skeletonPath, const std::string& atlasPath) {
    auto found = skeletonData.find(skeletonPath);
    if (found == skeletonData.end()) {
        spAtlas* atlas = getAtlas(atlasPath);
        if (!atlas) return nullptr;
        std::unique_ptr<spine::spSkeletonData> data =
            spine::SkeletonFiles::loadSkeletonData(skeletonPath.c_str(), *atlas, 1.0f);
        if (!data) return nullptr;
        // emplace gives back the new entry's place, so the return below serves a fresh load and a
        // cached one alike.
        found = skeletonData.emplace(skeletonPath, std::move(data)).first;
    }
    // Each call makes a new node over the shared data, so figures with the same skeleton can be
    // posed apart.
    return SkeletonAnimation::createWithData(found->second.get());
}

// Loads an atlas on first use and lends it out; the map keeps ownership. A failure stores nothing.
spAtlas* KVSpineManager::getAtlas(const std::string& atlasPath) {
    auto found = atlases.find(atlasPath);
    if (found != atlases.end()) return found->second.get();
    std::unique_ptr<spAtlas> atlas = spine::SkeletonFiles::loadAtlas(atlasPath.c_str());
    if (!atlas) return nullptr;
    return atlases.emplace(atlasPath, std::move(atlas)).first->second.get();
}

spSkin* KVSpineManager::findCachedSkin(const std::string& name) const {
    auto found = skins.find(name);
    return found == skins.end() ? nullptr : found->second.get();
}

// The entry only points at the attachment, so the caller must see that something else owns it.
std::unique_ptr<spSkinEntry> KVSpineManager::makeSkinEntry(int slotIndex, const std::string& name,
                                                           spAttachment* attachment) {
    auto entry = std::make_unique<spSkinEntry>();
    entry->slotIndex = slotIndex;
    entry->name = name;
    entry->attachment = attachment;
    return entry;
}

// Puts another picture in one slot of a skin: it finds the slot, reuses or makes an attachment,
// and enters it under the slot's name. Null means the skin was left as it was, because the node,
// skin, slot, old attachment or atlas region was missing. The callers here ignore that result, so
// a missing picture leaves the base skin's one in place.
spAttachment* KVSpineManager::reskinAttachment(SkeletonAnimation* node, spSkin* skin, const std::string& slotName,
                                               const std::string& regionName, int genderCode, bool useCache) {
    if (!node || !skin) return nullptr;
    int slotIndex = node->getSkeletonData()->findSlotIndex(slotName);
    if (slotIndex < 0) return nullptr;
    // Slot "Head" with region "outfit_face12" gives "Head_outfit_face12_MSPINE" for code 7 and
    // "_FSPINE" for code 103. The ending keeps the genders apart, since their pictures come from
    // different atlases.
    const std::string key = slotName + "_" + regionName + (genderCode < 100 ? "_MSPINE" : "_FSPINE");

    // Without the cache the search result is set to end, so a new picture is made each time.
    auto cached = useCache ? reskinnedEntries.find(key) : reskinnedEntries.end();
    spAttachment* attachment = nullptr;
    std::unique_ptr<spAttachment> made;
    if (cached != reskinnedEntries.end() && cached->second->attachment) {
        // Borrowed from the cache: made stays null, and the ownership step at the end is skipped.
        attachment = cached->second->attachment;
    } else {
        // The old attachment lends its kind, position and size to the new one, so an empty slot
        // cannot be reskinned.
        spAttachment* old = skin->getAttachment(slotIndex, slotName);
        if (!old) return nullptr;
        made = makeReplacement(*old, regionName, genderCode);
        if (!made) return nullptr;
        attachment = made.get();
    }
    // A cached picture only replaces what this skin already has there.
    if (!skin->findEntry(slotIndex, slotName)) return nullptr;
    // Entered under the slot's name, not the region's, so the next lookup by slot still finds it.
    skin->addEntry(makeSkinEntry(slotIndex, slotName, attachment));
    // The skin does not own the picture, so the cache map or uncachedAttachments has to keep it
    // until the destructor. The map has no picture under this key at this point, so the assignment
    // drops none.
    if (made && useCache)
        reskinnedEntries[key] = makeSkinEntry(slotIndex, slotName, made.release());
    else if (made)
        uncachedAttachments.push_back(std::move(made));
    return attachment;
}

// Makes an attachment of the old one's kind, with the old geometry and the new region. An atlas
// that fails to load or a region it lacks gives null.
std::unique_ptr<spAttachment> KVSpineManager::makeReplacement(const spAttachment& old, const std::string& regionName,
                                                              int genderCode) {
    // Whatever is not a skinned mesh is cast to a region attachment below, so the old one must be
    // one of these two kinds.
    bool mesh = old.getType() == spAttachmentType::SkinnedMesh;
    spAtlas* atlas = getAtlas(atlasPathFor(genderCode, mesh));
    const spAtlasRegion* region = atlas ? atlas->findRegion(regionName) : nullptr;
    if (!region) return nullptr;

    if (!mesh) {
        const auto& replaced = static_cast<const spRegionAttachment&>(old);
        auto attachment = std::make_unique<spRegionAttachment>(regionName);
        attachment->setRegion(region);
        // Width and height are copied as well, so the new picture fills the old one's box whatever
        // its own size in the atlas.
        attachment->x = replaced.x;
        attachment->y = replaced.y;
        attachment->scaleX = replaced.scaleX;
        attachment->scaleY = replaced.scaleY;
        attachment->rotation = replaced.rotation;
        attachment->width = replaced.width;
        attachment->height = replaced.height;
        // Works out the corner offsets from the fields copied above, so it must come after them.
        attachment->updateOffset();
        return attachment;
    }
    const auto& replaced = static_cast<const spSkinnedMeshAttachment&>(old);
    auto attachment = std::make_unique<spSkinnedMeshAttachment>(regionName);
    attachment->setRegion(region);
    // Bones and weights come from the old mesh, so the new picture bends with the skeleton just as
    // the old one did.
    attachment->bones = replaced.bones;
    attachment->weights = replaced.weights;
    attachment->triangles = replaced.triangles;
    attachment->regionUVs = replaced.regionUVs;
    attachment->hullLength = replaced.hullLength;
    attachment->edges = replaced.edges;
    attachment->width = replaced.width;
    attachment->height = replaced.height;
    // Maps regionUVs into the new region's part of the atlas, so both must be set first.
    attachment->updateUVs();
    return attachment;
}

// Stores a copy of baseSkin under name and puts it on the node. If the base is not found the new
// skin stays empty, and reskinAttachment then has nothing in it to replace.
spSkin* KVSpineManager::makeSkinFrom(SkeletonAnimation* node, const std::string& name, const std::string& baseSkin) {
    auto skin = std::make_unique<spSkin>(name);
    if (const spSkin* base = node->getSkeletonData()->findSkin(baseSkin)) skin->copySkin(*base);
    // Taken before the move below empties the pointer; it stays valid because the map holds the
    // skin on the heap.
    spSkin* made = skin.get();
    // Storing under a name already in use would free a skin that other nodes may wear, so callers
    // ask findCachedSkin first.
    skins[name] = std::move(skin);
    wearSkin(node, made);
    return made;
}

void KVSpineManager::wearSkin(SkeletonAnimation* node, spSkin* skin) {
    node->getSkeleton()->setSkin(skin);
    node->setSkin(skin->getName().c_str());
}

SkeletonAnimation* KVSpineManager::createCraftSkeleton(KVEGameSmallCraftModel* craft) {
    if (!craft) return nullptr;
    SkeletonAnimation* node = loadSkeleton(kCraftSkeleton, kCraftAtlas);
    if (!node) return nullptr;
    node->setAnchorPoint(engine::CCPoint(0, 0));
    node->setSkin(kBaseSkin);
    node->setSlotsToSetupPose();

    // The path names both the skin and, with "_spine" added, the region: "abc" wears skin "abc"
    // and takes its picture from "abc_spine".
    const std::string name = craft->getPngPath();
    if (spSkin* cached = findCachedSkin(name)) {
        wearSkin(node, cached);
    } else {
        spSkin* skin = makeSkinFrom(node, name, kBaseSkin);
        reskinAttachment(node, skin, "Craft", name + "_spine", kCraftGender, true);
    }
    // Slots pick up their attachments from the skin during this call, so it has to follow the
    // reskin for the new picture to show.
    node->setSlotsToSetupPose();
    return node;
}

// Lets a caller without a manager ask for a figure and get null; otherwise it passes everything on
// unchanged.
engine::CCNode* KVSpineManager::figureFromManager(KVSpineManager* manager, int characterType, int appearance,
                                                  int faceId, int accessory, int weapon1Id, int weapon2Id,
                                                  const std::string& weapon1Attachment,
                                                  const std::string& weapon2Attachment, int weapon1Type) {
    if (manager == nullptr) {
        return nullptr;
    }
    return manager->createCreatureSkeleton(characterType, appearance, faceId, accessory, weapon1Id, weapon2Id,
                                           weapon1Attachment, weapon2Attachment, weapon1Type);
}

// Creatures ignore the face, accessory and weapon arguments; only humans use them.
SkeletonAnimation* KVSpineManager::createCreatureSkeleton(int characterType, int appearance, int faceId, int accessory,
                                                          int weapon1Id, int weapon2Id,
                                                          const std::string& weapon1Attachment,
                                                          const std::string& weapon2Attachment, int weapon1Type) {
    CreatureLook look{};
    SkeletonAnimation* node = creatureLook(characterType, appearance, &look)
                                  ? createCreature(look.skeleton, look.atlas, look.skin)
                                  : createHuman(appearance, faceId, accessory, weapon1Id, weapon2Id, weapon1Attachment,
                                                weapon2Attachment, weapon1Type);
    // Both kinds start at opacity 0 and fade in over 0.1 seconds, so a returned figure is not
    // visible at once.
    if (node) startFadeIn(node);
    return node;
}

// Creatures wear a skin from their own skeleton data, so nothing is added to the skin cache.
SkeletonAnimation* KVSpineManager::createCreature(const std::string& skeletonPath, const std::string& atlasPath,
                                                  const std::string& skinName) {
    SkeletonAnimation* node = loadSkeleton(skeletonPath, atlasPath);
    if (!node) return nullptr;
    node->setAnchorPoint(engine::CCPoint(0, 0));
    node->setSkin(skinName.c_str());
    node->setToSetupPose();
    return node;
}

SkeletonAnimation* KVSpineManager::createHuman(int appearance, int faceId, int accessory, int weapon1Id, int weapon2Id,
                                               const std::string& weapon1Attachment,
                                               const std::string& weapon2Attachment, int weapon1Type) {
    const HumanLook look = splitAppearance(appearance);
    // The unpacked outfit decides, not the raw number: 5104103 has outfit 103 and loads the female
    // skeleton.
    const bool female = look.outfit > 99;
    SkeletonAnimation* node =
        loadSkeleton(female ? kFemaleSkeleton : kMaleSkeleton, female ? kFemaleAtlas : kMaleAtlas);
    if (!node) return nullptr;
    node->setAnchorPoint(engine::CCPoint(0, 0));
    node->setSkin(kBaseSkin);

    char name[128];
    // The name is the skin's cache key. Attachment names and weapon1Type are not part of it, so a
    // weapon id must come with the same picture and type each time.
    std::snprintf(name, sizeof name, "Character Skin %d-%d-%d-%d-%d", appearance, faceId, weapon1Id, weapon2Id,
                  accessory);
    if (spSkin* cached = findCachedSkin(name)) {
        wearSkin(node, cached);
    } else {
        spSkin* skin = makeSkinFrom(node, name, kBaseSkin);
        // Needed only for a new skin; a cached one already holds these pictures.
        dressHuman(node, skin, look.outfit, look.legs, look.handStyle, faceId, weapon1Id, weapon2Id, weapon1Attachment,
                   weapon2Attachment, weapon1Type);
    }
    node->setSlotsToSetupPose();
    // A hand with no weapon's picture (an unarmed figure, a captain's empty
    // second hand) has no weapon to set up.
    if (!weapon1Attachment.empty()) node->setAnimation(1, ("Setup " + weapon1Attachment).c_str(), false);
    // Each piece of gear has its own animation track, weapons on 1 and 2, then armband, hat and
    // eyewear on 3 to 5, so one setup does not replace another.
    if (weapon2Id != -1 && !weapon2Attachment.empty())
        node->setAnimation(2, ("Setup " + weapon2Attachment).c_str(), false);
    // Runs for a cached skin too, because the setup animations belong to the node and a new node
    // has none yet. The pictures themselves come from the cache the second time.
    if (accessory > 0) applyAccessories(node, node->getSkeleton()->getSkin(), accessory, faceId, look.legs);
    return node;
}

void KVSpineManager::dressHuman(SkeletonAnimation* node, spSkin* skin, int outfit, int legs, int handStyle, int faceId,
                                int weapon1Id, int weapon2Id, const std::string& weapon1Attachment,
                                const std::string& weapon2Attachment, int weapon1Type) {
    // Pairs a slot with its region pattern: outfit 7 puts "outfit_7_torso" in slot "Torso".
    static const char* const outfitParts[][2] = {
        {"Torso", "outfit_%d_torso"},
        {"Arm Right", "outfit_%d_arm_right"},
        {"Arm Right Forearm", "outfit_%d_forearm_right"},
        {"Arm Left", "outfit_%d_arm_left"},
        {"Torso Over", "outfit_%d_overchest"},
    };
    for (const auto& part : outfitParts)
        reskinAttachment(node, skin, part[0], withNumber(part[1], outfit), outfit, true);
    // From here on the legs id serves as the gender code, so legs 104 takes these pictures from
    // the female atlas.
    reskinAttachment(node, skin, "Legs", withNumber("outfit_%d_legs", legs), legs, true);

    // Depends only on the appearance and the face, both part of the skin's name, so a cached skin
    // keeps the right hands.
    if (handStyle == 5 && wantsSeventhHands(faceId)) handStyle = 7;
    static const char* const handParts[][2] = {
        {"LH Main", "hand_%d_left_main"},       {"LH Thumb", "hand_%d_left_thumb"},
        {"LH Trigger", "hand_%d_left_trigger"}, {"LH Fingers", "hand_%d_left_fingers"},
        {"RH Main", "hand_%d_right_main"},      {"RH Trigger", "hand_%d_right_trigger"},
        {"RH Under", "hand_%d_right_under"},
    };
    for (const auto& part : handParts)
        reskinAttachment(node, skin, part[0], withNumber(part[1], handStyle), legs, true);

    reskinAttachment(node, skin, "Head", withNumber("outfit_face%d", faceId), legs, true);

    if (weapon1Id != -1 && isWithin(weapon1Type, 1, 5)) {
        // Type 1 is the blade and 3 the pistol; 2, 4 and 5 share the MG slot. Other types change
        // no slot.
        const char* slot = weapon1Type == 1 ? "Weapon - Blade" : weapon1Type == 3 ? "Weapon - Pistol" : "Weapon - MG";
        reskinAttachment(node, skin, slot, weapon1Attachment, legs, true);
    }
    if (weapon2Id > 0) reskinAttachment(node, skin, "Weapon - Blade 2", weapon2Attachment, legs, true);
}

void KVSpineManager::applyAccessories(SkeletonAnimation* node, spSkin* skin, int accessory, int faceId,
                                      int genderCode) {
    // Three fields packed in thousands, two digits read from each: 4010002 is armband 2, hat 10
    // and eyewear 4.
    const int armband = accessory % 100;
    const int hat = (accessory / 1000) % 100;
    // Not const, because some hats rule eyewear out. They set it to -1, which skips both eyewear
    // branches at the end.
    int eyewear = (accessory / 1000000) % 100;

    if (armband != 0) {
        reskinAttachment(node, skin, "Acc - Armband", withNumber("acc_%d_armband", armband), genderCode, true);
        node->setAnimation(3, "Setup Acc Armband", false);
    }
    const std::string hatRegion = withNumber("acc_%d_hat", hat);
    if (isOneOf(hat, {10, 12, 14})) {
        reskinAttachment(node, skin, "Acc - Hat Large", hatRegion, genderCode, true);
        // Large hats come in two pictures, and the under part has a slot of its own.
        reskinAttachment(node, skin, "Acc - Hat Under", withNumber("acc_%d_hat_under", hat), genderCode, true);
        node->setAnimation(4, "Setup Acc Hat Large", false);
        // Hat 14 goes only with eyewear 1 and 2.
        if (hat == 14 && eyewear > 2) eyewear = -1;
    } else if (isOneOf(hat, {3, 8, 11, 15})) {
        reskinAttachment(node, skin, "Acc - Hat", hatRegion, genderCode, true);
        node->setAnimation(4, "Setup Acc Helmet", false);
        node->setAnimation(5, "Setup Acc No Eyewear", false);
        // The animation above has already settled track 5, so the eyewear block must not set it
        // again.
        eyewear = -1;
    } else if (hat == 7) {
        reskinAttachment(node, skin, "Acc - Hat", hatRegion, genderCode, true);
        node->setAnimation(4, "Setup Acc Hat NoTrim", false);
        // Hat 7 drops eyewear 3 and up, while 1 and 2 carry on to the block at the end.
        if (eyewear > 2) {
            node->setAnimation(5, "Setup Acc No Eyewear", false);
            eyewear = -1;
        }
    } else if (hat != 0) {
        reskinAttachment(node, skin, "Acc - Hat", hatRegion, genderCode, true);
        node->setAnimation(4, "Setup Acc Hat", false);
    } else {
        // Track 4 gets an animation in every branch, even with no hat.
        node->setAnimation(4, "Setup Acc No Hat", false);
    }

    if (eyewear > 0) {
        // Eyewear 4 on face 101 asks for "acc_4_eyewear_alt"; on face 102 it is plain
        // "acc_4_eyewear".
        std::string region = withNumber("acc_%d_eyewear", eyewear) + eyewearSuffix(eyewear, faceId);
        reskinAttachment(node, skin, "Acc - Eyewear", region, genderCode, true);
        node->setAnimation(5, "Setup Acc Eyewear", false);
    } else if (eyewear == 0) {
        node->setAnimation(5, "Setup Acc No Eyewear", false);
    }
}

int KVSpineManager::handStyleForOutfit(int outfitId) {
    struct Style {
        int style;
        std::vector<int> outfits;
    };
    // Each outfit stands in one row only, so the order of the rows does not affect the result.
    static const Style styles[] = {
        {5, {2, 4, 15, 17, 20, 104, 105, 118}},
        {4, {3, 5, 9, 10, 16, 106, 107, 115, 117}},
        {3, {6, 8, 18, 21, 108, 119, 122}},
        {2, {7, 11, 12, 19, 110, 111, 112, 120, 121}},
        {1, {1, 13, 14, 101, 102, 103, 109, 113, 114, 116}},
    };
    for (const Style& entry : styles)
        for (int outfit : entry.outfits)
            if (outfit == outfitId) return entry.style;
    // Reached only by ids outside 1 to 21 and 101 to 122, as the table covers both ranges in full.
    return 5;
}

float KVSpineManager::scaleAttachment(engine::CCNode* node, const engine::CCSize& panelSize, int appearance,
                                      int apply) {
    // Any value but 1 leaves the node alone and reports a scale of 1.
    if (apply != 1) return 1.0f;
    // Three quarters of the panel's height over 670: a panel 536 high gives 402 / 670 = 0.6.
    const float scale = static_cast<float>(static_cast<double>(panelSize.height) * 0.75 / 670);
    // With no node the scale is still returned, so it can be worked out ahead of the figure.
    if (!node) return scale;
    // The last three digits tell the outfit: 5104103 leaves 103 and gets 0.92, while 1012 leaves
    // 12 and gets 1.0.
    double factor = appearance == kOversizedSkin ? 0.46 : appearance % 1000 >= 100 ? 0.92 : 1.0;
    // The minus sign mirrors the figure left to right.
    node->setScaleX(static_cast<float>(-factor * scale));
    node->setScaleY(static_cast<float>(factor * scale));
    // The factor is left out of the result: at 0.6 with factor 0.92 the node is drawn at 0.552,
    // but the caller gets 0.6.
    return scale;
}
