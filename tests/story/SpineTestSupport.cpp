/*
 * Builds skeleton JSON and atlas text as strings, writes them to a temporary folder and points the
 * file search at it, so a KVSpineManager can load small, known data. The string builders nest: a
 * skeleton is put together from its slots and skins, a skin from one attachment entry per slot.
 * SetUp replaces the global outfit counts and the search paths, and TearDown puts the saved values
 * back. The last three helpers read back which region or atlas page a slot ended up with.
 */
#include "tests/story/SpineTestSupport.h"

#include <sstream>

#include "engine/CCFileUtils.h"
#include "engine/CCPoolManager.h"
#include "game/story/KVSpineManager.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spAttachment.h"
#include "platform/skeleton/spRegionAttachment.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkinnedMeshAttachment.h"
#include "platform/skeleton/spSlot.h"
#include "rules/PortraitParts.h"

namespace storytest {

namespace {

// The list order becomes the order of the "slots" array, which in Spine is the draw order from
// back to front, so "Legs" lies behind "Torso". baseAttachment and skinJson compare against
// "Legs", "Torso" and "Empty" literally, so a rename here must be made there too.
const std::vector<std::string> kCharacterSlots = {
    "Legs",
    "Torso",
    "Arm Right",
    "Arm Right Forearm",
    "Arm Left",
    "Torso Over",
    "LH Main",
    "LH Thumb",
    "LH Trigger",
    "LH Fingers",
    "RH Main",
    "RH Trigger",
    "RH Under",
    "Head",
    "Weapon - Blade",
    "Weapon - Pistol",
    "Weapon - MG",
    "Weapon - Blade 2",
    "Acc - Armband",
    "Acc - Hat Large",
    "Acc - Hat Under",
    "Acc - Hat",
    "Acc - Eyewear",
    "Empty",
};

// Every creature skeleton gets all eight skins, so each of these names exists in each of them.
const char* const kCreatureSkins[] = {"Daruru Scittering", "Daruru Hunter", "Colossus",    "Gux Droid",
                                      "Jy_Slug",           "Jy_Shriver",    "Jy_VoidSlug", "Dadirer"};

// The size is written four times and the other numbers stay 0: regionLine("base", 8) gives "region
// 0 0 8 8 0 0 0 8 8 base". Regions therefore differ only in name and size.
std::string regionLine(const std::string& name, int size = 4) {
    std::ostringstream line;
    line << "region 0 0 " << size << " " << size << " 0 0 0 " << size << " " << size << " " << name << "\n";
    return line.str();
}

// The page name is all that differs between the male and female atlas, so pageOf can tell them
// apart where the region names are equal.
std::string characterAtlas(const std::string& page) {
    std::string text = "page 64 64 " + page + "\n" + regionLine("base", 8);
    const char* parts[] = {"torso", "arm_right", "forearm_right", "arm_left", "overchest", "legs"};
    // Five outfits times six parts make 30 regions, from "outfit_1_torso" to "outfit_102_legs".
    for (int outfit : {1, 2, 3, 101, 102})
        for (const char* part : parts) text += regionLine("outfit_" + std::to_string(outfit) + "_" + part);
    const char* hands[] = {"left_main",  "left_thumb",    "left_trigger", "left_fingers",
                           "right_main", "right_trigger", "right_under"};
    for (int style = 1; style <= 7; ++style)
        for (const char* hand : hands) text += regionLine("hand_" + std::to_string(style) + "_" + hand);
    for (int face : {3, 101, 120}) text += regionLine("outfit_face" + std::to_string(face));
    for (const char* name : {"weapon_pistol", "weapon_blade", "acc_2_armband", "acc_1_eyewear", "acc_1_eyewear_alt",
                             "acc_3_eyewear", "acc_3_eyewear_alt"})
        text += regionLine(name);
    for (int hat : {5, 7, 10, 14}) {
        text += regionLine("acc_" + std::to_string(hat) + "_hat");
        text += regionLine("acc_" + std::to_string(hat) + "_hat_under");
    }
    return text;
}

// Each slot names an attachment like itself, "Empty" included; as no skin supplies that one, the
// name leads to nothing.
std::string slotsJson(const std::vector<std::string>& slots) {
    std::string text;
    for (const std::string& slot : slots)
        text += std::string(text.empty() ? "" : ",") + R"({"name": ")" + slot +
                R"(", "bone": "root", "attachment": ")" + slot + "\"}";
    return text;
}

// One entry of a skin: slot shows region "base" under its own name.
std::string baseAttachment(const std::string& slot) {
    // Each vertex takes five numbers: bone count 1, bone index 0, x, y and weight 1. The four
    // corners run from -8 to 8, which fits the 16 by 16 size, and the two triangles share the
    // diagonal from vertex 0 to vertex 2.
    if (slot == "Legs")
        return R"({"slot": "Legs", "key": "Legs", "type": "mesh", "region": "base", "hull": 4, "width": 16,
                   "height": 16, "uvs": [0, 1, 1, 1, 1, 0, 0, 0],
                   "vertices": [1, 0, -8, -8, 1,  1, 0, 8, -8, 1,  1, 0, 8, 8, 1,  1, 0, -8, 8, 1],
                   "triangles": [0, 1, 2, 2, 3, 0]})";
    // The placement values all differ from one another, and 20 by 30 is not the 8 by 8 of region
    // "base", so a value that is dropped or swapped can be noticed.
    if (slot == "Torso")
        return R"({"slot": "Torso", "key": "Torso", "region": "base", "x": 5, "y": 6, "rotation": 10,
                   "scaleX": 1.5, "scaleY": 0.5, "width": 20, "height": 30})";
    return R"({"slot": ")" + slot + R"(", "key": ")" + slot + R"(", "region": "base"})";
}

std::string skinJson(const std::string& name, const std::vector<std::string>& slots) {
    std::string entries;
    for (const std::string& slot : slots) {
        if (slot == "Empty") continue;
        // The comma depends on the text so far, not on the position in the list, so a skipped slot
        // leaves no stray comma even when it comes first.
        entries += std::string(entries.empty() ? "" : ",") + baseAttachment(slot);
    }
    return R"({"name": ")" + name + R"(", "attachments": [)" + entries + "]}";
}

std::string skeletonJson(const std::string& name, const std::vector<std::string>& slots,
                         const std::vector<std::string>& skinNames) {
    std::string skins;
    for (const std::string& skin : skinNames) skins += std::string(skins.empty() ? "" : ",") + skinJson(skin, slots);
    return R"({"skeleton": {"name": ")" + name + R"("}, "bones": [{"name": "root"}], "slots": [)" + slotsJson(slots) +
           R"(], "skins": [)" + skins + "]}";
}

}  // namespace

void SpineManagerTest::SetUp() {
    ASSERT_FALSE(folder.path().empty());
    savedMaleOutfits = MaleOutfits;
    savedFemaleOutfits = FemaleOutfits;
    MaleOutfits = 3;
    FemaleOutfits = 2;
    savedSearchPaths = engine::CCFileUtils::sharedFileUtils()->getSearchPaths();
    searchOnly(folder.path());
    writeFixtures();
    // Created last, when the outfit counts, the search path and the files are in place.
    manager = new KVSpineManager();
}

void SpineManagerTest::TearDown() {
    for (spine::SkeletonAnimation* node : nodes) {
        node->stopAllActions();
        node->release();
    }
    nodes.clear();
    // Popped between the nodes and the manager, so that nodes held only by the autorelease pool
    // are also gone before their data.
    engine::CCPoolManager::sharedPoolManager()->pop();
    manager->release();
    MaleOutfits = savedMaleOutfits;
    FemaleOutfits = savedFemaleOutfits;
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths(savedSearchPaths);
}

void SpineManagerTest::searchOnly(const std::string& folderPath) {
    // Replaces the whole list, so a file missing from the folder is not found in an earlier search
    // path.
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths({folderPath});
}

void SpineManagerTest::writeFixtures() {
    const std::vector<std::string> unity = {"Unity Skin"};
    folder.write("charactersprites/kvx_char_male_1.txt", characterAtlas("male.png"));
    folder.write("charactersprites/kvx_char_female_1.txt", characterAtlas("female.png"));
    folder.write("charactersprites/kvx_char_male.json", skeletonJson("male", kCharacterSlots, unity));
    folder.write("charactersprites/kvx_char_female.json", skeletonJson("female", kCharacterSlots, unity));

    const std::vector<std::string> creatureSkins(std::begin(kCreatureSkins), std::end(kCreatureSkins));
    const std::string creatureAtlas = "page 64 64 creatures.png\n" + regionLine("base", 8);
    // These atlases share one text with the single region "base", which is enough because every
    // "Body" entry refers to it.
    for (const char* atlas :
         {"kvx_scittering.txt", "kvx_xeno.txt", "kvx_xeno_2_ripper.txt", "kvx_xeno_2.txt", "kvj_dadirer.txt"})
        folder.write(std::string("charactersprites/") + atlas, creatureAtlas);
    for (const char* skeleton : {"kvx_scittering", "kvx_xeno", "kvj_colossus", "kvx_drone", "kvx_xeno_ripper",
                                 "kvx_xeno_roviru", "kvj_dadirer"})
        folder.write(std::string("charactersprites/") + skeleton + ".json",
                     skeletonJson(skeleton, {"Body"}, creatureSkins));

    folder.write("sprites/ship_craft.txt", "page 64 64 craft.png\n" + regionLine("base", 8) +
                                               regionLine("fighter_spine") + regionLine("shuttle_spine"));
    // "Legs" takes the mesh branch of baseAttachment, so the craft has one plain region slot and
    // one weighted mesh slot.
    folder.write("sprites/ship_craft.json", skeletonJson("craft", {"Craft", "Legs"}, unity));
    folder.write("sprites/ship_approach.txt", "page 64 64 approach.png\n" + regionLine("hull_plate", 6));
}

spine::SkeletonAnimation* SpineManagerTest::keep(spine::SkeletonAnimation* node) {
    if (node) {
        // The reference taken here is the one TearDown releases. A node kept twice is retained and
        // released twice, and null passes through unrecorded.
        node->retain();
        nodes.push_back(node);
    }
    return node;
}

std::string SpineManagerTest::regionOf(spine::SkeletonAnimation* node, const std::string& slot) {
    const spine::spSkeleton& skeleton = *node->getSkeleton();
    // The slot name serves as the key too. This asks the skeleton's skin, not the slot, so the
    // answer can differ from shownRegionOf once a slot's attachment has been changed or cleared.
    const spine::spAttachment* attachment = skeleton.getAttachment(skeleton.findSlotIndex(slot), slot);
    return attachment ? attachment->getName() : "";
}

std::string SpineManagerTest::shownRegionOf(spine::SkeletonAnimation* node, const std::string& slot) {
    const spine::spSlot* shown = node->findSlot(slot.c_str());
    return shown && shown->attachment ? shown->attachment->getName() : "";
}

std::string SpineManagerTest::pageOf(const spine::spAttachment* attachment) {
    if (!attachment) return "";
    // Whatever is not a Region is cast to a skinned mesh, so callers may pass only these two
    // types.
    const spine::spAtlasRegion* region = attachment->getType() == spine::spAttachmentType::Region
                                             ? static_cast<const spine::spRegionAttachment*>(attachment)->region
                                             : static_cast<const spine::spSkinnedMeshAttachment*>(attachment)->region;
    return region && region->page ? region->page->name : "";
}

}  // namespace storytest
