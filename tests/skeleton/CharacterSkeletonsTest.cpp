// The human figures the skeleton manager dresses: every slot it re-skins is
// in "Unity Skin" under the slot's own name, every region its naming can ask
// for at the configured counts is in the atlas at the size of the attachment
// it replaces, and the slot poses it plays show and hide the right slots.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <set>

#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spRegionAttachment.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkeletonJson.h"
#include "platform/skeleton/spSlot.h"
#include "tests/skeleton/ShippedFiles.h"

using namespace spine;
using namespace skeletontest;

namespace {

// One test parameter: the fixture loads the two files it names, and reskins() builds that figure's
// regions from firstId and the counts, which are held as member names of graphicsConfig.json.
struct Figure {
    const char* skeleton;
    const char* atlas;
    int firstId;  // of outfits and faces: 1 for men, 101 for women
    const char* outfitCount;
    const char* faceCount;
};

const Figure kFigures[] = {
    {"charactersprites/kvx_char_male.json", "charactersprites/kvx_char_male_1.txt", 1, "MaleOutfits", "MaleHeads"},
    {"charactersprites/kvx_char_female.json", "charactersprites/kvx_char_female_1.txt", 101, "FemaleOutfits",
     "FemaleHeads"},
};

// googletest finds this by argument-dependent lookup and prints the skeleton path in its messages
// instead of the struct's raw bytes.
void PrintTo(const Figure& figure, std::ostream* out) {
    *out << figure.skeleton;
}

const char* const kWeaponSlots[] = {"Weapon - Blade", "Weapon - Pistol", "Weapon - MG", "Weapon - Blade 2"};
const char* const kAccessorySlots[] = {"Acc - Armband", "Acc - Hat Large", "Acc - Hat Under", "Acc - Hat",
                                       "Acc - Eyewear"};

// The suffix is passed even when the pattern has only "%d"; printf functions ignore extra
// arguments, so ("outfit_face%d", 101) gives "outfit_face101". A pattern must take the int first
// and the text second, and a result over 95 characters is cut.
std::string named(const char* pattern, int id, const char* suffix = "") {
    char text[96];
    std::snprintf(text, sizeof text, pattern, id, suffix);
    return text;
}

int configured(const char* key) {
    const int count = jsonCount(sourcePath("assets/files/graphicsConfig.json"), key);
    // ASSERT macros need a void function, so a missing key is recorded as a failure and -1 is
    // still returned. The loops over ids then run zero times: from firstId 1 the bound is 1 + -1 =
    // 0.
    EXPECT_GE(count, 0) << key;
    return count;
}

// The first-weapon pictures the captain's professions use, and every
// picture a weapon row of the game data names.
std::set<std::string> weaponPictures() {
    std::set<std::string> names = {"weapon_lmg", "weapon_pistol_infantry", "weapon_blade_sabre", "weapon_snubber",
                                   "weapon_sniper"};
    for (const std::string& png : sqlColumn(sourcePath("data/data"), "Weapon", "pngPath"))
        if (!png.empty()) names.insert(png);
    return names;
}

// (slot, region) for every re-skin the manager can ask of this figure.
std::vector<std::pair<std::string, std::string>> reskins(const Figure& figure) {
    std::vector<std::pair<std::string, std::string>> out;
    const std::pair<const char*, const char*> outfitParts[] = {
        {"Torso", "torso"},       {"Arm Right", "arm_right"},  {"Arm Right Forearm", "forearm_right"},
        {"Arm Left", "arm_left"}, {"Torso Over", "overchest"}, {"Legs", "legs"},
    };
    // Ids run upwards from firstId: a count of 3 gives 101, 102 and 103 for the female figure,
    // with regions such as "outfit_103_torso".
    for (int id = figure.firstId; id < figure.firstId + configured(figure.outfitCount); ++id)
        for (const auto& [slot, part] : outfitParts)
            out.emplace_back(slot, "outfit_" + std::to_string(id) + "_" + part);
    const std::pair<const char*, const char*> handParts[] = {
        {"LH Main", "left_main"},       {"LH Thumb", "left_thumb"}, {"LH Trigger", "left_trigger"},
        {"LH Fingers", "left_fingers"}, {"RH Main", "right_main"},  {"RH Trigger", "right_trigger"},
        {"RH Under", "right_under"},
    };
    for (int style = 1; style <= 7; ++style)
        for (const auto& [slot, part] : handParts) out.emplace_back(slot, named("hand_%d_%s", style, part));
    for (int id = figure.firstId; id < figure.firstId + configured(figure.faceCount); ++id)
        out.emplace_back("Head", named("outfit_face%d", id));
    // Each picture is paired with all four weapon slots, so it has to match the attachment's size
    // in every one of them.
    for (const std::string& weapon : weaponPictures())
        for (const char* slot : kWeaponSlots) out.emplace_back(slot, weapon);
    for (int id = 1; id <= configured("Armbands"); ++id) out.emplace_back("Acc - Armband", named("acc_%d_armband", id));
    for (int id = 1; id <= configured("Hats"); ++id) {
        // The same hat picture goes to "Acc - Hat" and "Acc - Hat Large", so both attachments must
        // have equal sizes; the under part is a region of its own.
        out.emplace_back("Acc - Hat", named("acc_%d_hat", id));
        out.emplace_back("Acc - Hat Large", named("acc_%d_hat", id));
        out.emplace_back("Acc - Hat Under", named("acc_%d_hat_under", id));
    }
    for (int id = 1; id <= configured("Glasses"); ++id)
        for (const char* suffix : {"", "_alt"})
            out.emplace_back("Acc - Eyewear", named("acc_%d_eyewear%s", id, suffix));
    return out;
}

class CharacterSkeletons : public ::testing::TestWithParam<Figure> {
protected:
    // A failed ASSERT leaves SetUp early and googletest then skips the test body, so the tests use
    // atlas, data and skin without checking them again. The atlas comes first because the reader
    // is built on it.
    void SetUp() override {
        const std::string root = resourceFolder();
        ASSERT_FALSE(root.empty()) << "KELVARI_RESOURCES is not set";
        std::string error;
        atlas = spAtlas::createFromFile(root + GetParam().atlas, &error);
        ASSERT_TRUE(atlas) << error;
        spSkeletonJson reader(*atlas);
        data = reader.readSkeletonDataFile(root + GetParam().skeleton);
        ASSERT_TRUE(data) << reader.getError();
        skin = data->findSkin("Unity Skin");
        ASSERT_TRUE(skin) << GetParam().skeleton;
    }

    // The attachment the manager replaces in a slot: keyed by the slot's name.
    const spRegionAttachment* baseAttachment(const std::string& slot) const {
        const int index = data->findSlotIndex(slot);
        if (index < 0) return nullptr;
        return dynamic_cast<const spRegionAttachment*>(skin->getAttachment(index, slot));
    }

    // A skeleton in its set-up pose, then posed by the named animation.
    std::unique_ptr<spSkeleton> posed(const char* animation) const {
        auto skeleton = std::make_unique<spSkeleton>(*data);
        // The skin goes in before the set-up pose, since the pose finds the slots' attachments
        // through it.
        skeleton->setSkin(skin);
        skeleton->setToSetupPose();
        // An unknown name is passed over and leaves the plain set-up pose, so a test that needs
        // the animation has to assert that it exists first. Both times are 0, which samples the
        // animation's start.
        if (const spAnimation* a = data->findAnimation(animation)) a->apply(*skeleton, 0, 0, false, nullptr);
        return skeleton;
    }

    static bool shows(const spSkeleton& skeleton, const char* slot) {
        const spSlot* found = skeleton.findSlot(slot);
        return found && found->attachment;
    }

    // Declared before data so that it is destroyed after it: members go in reverse order, and data
    // was read through this atlas.
    std::unique_ptr<spAtlas> atlas;
    std::unique_ptr<spSkeletonData> data;
    spSkin* skin = nullptr;  // "Unity Skin"
};

TEST_P(CharacterSkeletons, EveryRegionTheManagerCanAskForFitsTheAttachmentItReplaces) {
    // A region of another size would be stretched into the replaced
    // attachment's box, since the manager copies its geometry.
    for (const auto& [slot, regionName] : reskins(GetParam())) {
        const spRegionAttachment* base = baseAttachment(slot);
        // A missing attachment or region ends the test, because the size checks below dereference
        // both; a wrong size is only recorded, and the loop goes on to the next pair.
        ASSERT_TRUE(base) << GetParam().skeleton << ": no attachment \"" << slot << "\" in slot " << slot;
        const spAtlasRegion* region = atlas->findRegion(regionName);
        ASSERT_TRUE(region) << GetParam().atlas << ": no region " << regionName;
        EXPECT_EQ(region->originalWidth, int(base->width)) << regionName << " in " << slot;
        EXPECT_EQ(region->originalHeight, int(base->height)) << regionName << " in " << slot;
    }
}

TEST_P(CharacterSkeletons, SetUpPoseShowsTheBodyWithoutWeaponsOrAccessories) {
    auto skeleton = posed("");
    for (const char* slot : {"Torso", "Arm Right", "Arm Right Forearm", "Arm Left", "Torso Over", "Legs", "LH Main",
                             "LH Thumb", "LH Trigger", "LH Fingers", "RH Main", "RH Trigger", "RH Under", "Head"})
        EXPECT_TRUE(shows(*skeleton, slot)) << slot;
    for (const char* slot : kWeaponSlots) EXPECT_FALSE(shows(*skeleton, slot)) << slot;
    for (const char* slot : kAccessorySlots) EXPECT_FALSE(shows(*skeleton, slot)) << slot;
}

TEST_P(CharacterSkeletons, EachWeaponsSetupPoseShowsOneWeaponSlot) {
    for (const std::string& weapon : weaponPictures()) {
        const std::string name = "Setup " + weapon;
        ASSERT_TRUE(data->findAnimation(name)) << GetParam().skeleton << ": no animation " << name;
        auto skeleton = posed(name.c_str());
        int shown = 0;
        // Each bool adds 0 or 1, so a pose showing only "Weapon - MG" sums to 0 + 0 + 1 + 0 = 1.
        // Any of the four slots will do, but none or two at once fails.
        for (const char* slot : kWeaponSlots) shown += shows(*skeleton, slot);
        EXPECT_EQ(shown, 1) << name;
    }
}

TEST_P(CharacterSkeletons, AccessorySetupPosesShowAndHideTheirSlots) {
    struct Case {
        const char* animation;
        // A slot in neither list is not checked for that animation; the eyewear poses, for
        // instance, say nothing about hats.
        std::vector<const char*> shown, hidden;
    } cases[] = {
        {"Setup Acc Armband", {"Acc - Armband"}, {}},
        {"Setup Acc Hat Large", {"Acc - Hat Large", "Acc - Hat Under"}, {"Acc - Hat"}},
        {"Setup Acc Helmet", {"Acc - Hat"}, {"Acc - Hat Large", "Acc - Hat Under"}},
        {"Setup Acc Hat NoTrim", {"Acc - Hat"}, {"Acc - Hat Large", "Acc - Hat Under"}},
        {"Setup Acc Hat", {"Acc - Hat"}, {"Acc - Hat Large", "Acc - Hat Under"}},
        {"Setup Acc No Hat", {}, {"Acc - Hat", "Acc - Hat Large", "Acc - Hat Under"}},
        {"Setup Acc Eyewear", {"Acc - Eyewear"}, {}},
        {"Setup Acc No Eyewear", {}, {"Acc - Eyewear"}},
    };
    for (const Case& c : cases) {
        const spAnimation* animation = data->findAnimation(c.animation);
        ASSERT_TRUE(animation) << c.animation;
        // Start from every accessory shown, as a re-used node may be.
        spSkeleton skeleton(*data);
        skeleton.setSkin(skin);
        skeleton.setToSetupPose();
        // The set-up pose already hides these slots, so without this step an animation that clears
        // nothing would pass the hidden checks. The slot's name doubles as the attachment's key,
        // as in baseAttachment().
        for (const char* slot : kAccessorySlots) skeleton.setAttachment(slot, slot);
        animation->apply(skeleton, 0, 0, false, nullptr);
        for (const char* slot : c.shown) EXPECT_TRUE(shows(skeleton, slot)) << c.animation << ": " << slot;
        for (const char* slot : c.hidden) EXPECT_FALSE(shows(skeleton, slot)) << c.animation << ": " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(BothFigures, CharacterSkeletons, ::testing::ValuesIn(kFigures),
                         [](const ::testing::TestParamInfo<Figure>& info) {
                             // The returned text ends the test's name and must differ between
                             // parameters: firstId 1 gives "Male" and 101 gives "Female".
                             return std::string(info.param.firstId > 100 ? "Female" : "Male");
                         });

}  // namespace
