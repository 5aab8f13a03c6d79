// The skeleton manager over small fixture skeletons: shared data and skins,
// the dressing of characters (outfits, hands, accessories), creatures and
// craft, re-skinning of quads and meshes, and the panel scale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/CCActionManager.h"
#include "engine/CCDirector.h"
#include "engine/CCGeometry.h"
#include "engine/CCNode.h"
#include "game/story/KVSpineManager.h"
#include "models/KVEGameSmallCraftModel.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/spAttachment.h"
#include "platform/skeleton/spRegionAttachment.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkin.h"
#include "platform/skeleton/spSkinnedMeshAttachment.h"
#include "platform/skeleton/spSlot.h"
#include "tests/story/SpineTestSupport.h"

using spine::SkeletonAnimation;
using spine::spSkin;
using storytest::SpineManagerTest;

namespace {

// A character with no weapons; the rest as given.
SkeletonAnimation* human(KVSpineManager* manager, int appearance, int face, int accessory = 0) {
    // Both weapon ids are -1 and both weapon names empty, so the figure's skin name ends in
    // "-3--1--1-0" for face 3 without accessories. The result is null when the skeleton file can't
    // be read, so callers check it before use.
    return manager->createCreatureSkeleton(1, appearance, face, accessory, -1, -1, "", "", 0);
}

// Counts the entries a skin holds under one name. A skin keeps an older entry when a newer one is
// put in front of it, so the count tells how often a slot has been dressed: 1 for a slot as copied
// from the setup skin, one more for every re-skinning since.
int entriesFor(const spSkin* skin, const std::string& key) {
    int count = 0;
    for (const spine::spSkinEntry* entry = skin->getEntries(); entry; entry = entry->next)
        if (entry->name == key) ++count;
    return count;
}

}  // namespace

TEST_F(SpineManagerTest, SkeletonsSharingAnAtlasReadItOnce) {
    // Type 3 with appearance 2 is the hunter, whose skeleton has the same name as the atlas.
    // Creating it makes the manager read that atlas, which the colossus below needs too.
    SkeletonAnimation* hunter = keep(manager->createCreatureSkeleton(3, 2, 0, 0, -1, -1, "", "", 0));
    ASSERT_TRUE(hunter);
    // Once read, the atlas file is not read again: a broken one now would
    // fail the colossus.
    spine::spAtlas* atlas = manager->getAtlas("charactersprites/kvx_xeno.txt");
    folder.write("charactersprites/kvx_xeno.txt", "page broken\n");
    SkeletonAnimation* colossus = keep(manager->createCreatureSkeleton(4, 0, 0, 0, -1, -1, "", "", 0));
    ASSERT_TRUE(colossus);
    EXPECT_EQ(hunter->getSkeletonData()->name, "kvx_xeno");
    EXPECT_EQ(colossus->getSkeletonData()->name, "kvj_colossus");
    // Only the atlas is shared here. Each skeleton file still has its own data, so the two figures
    // must not point to the same object.
    EXPECT_NE(hunter->getSkeletonData(), colossus->getSkeletonData());
    EXPECT_EQ(hunter->getSkeleton()->getSkin()->getName(), "Daruru Hunter");
    EXPECT_EQ(colossus->getSkeleton()->getSkin()->getName(), "Colossus");
    EXPECT_EQ(manager->getAtlas("charactersprites/kvx_xeno.txt"), atlas);
    // The atlas belongs to the manager that read it, not to the process: a second manager knows
    // nothing of the path the first one has loaded.
    KVSpineManager* fresh = KVSpineManager::create();
    EXPECT_EQ(fresh->getAtlas("charactersprites/kvx_xeno.txt"), nullptr);

    // The same file again gives a new node over the same data.
    SkeletonAnimation* again =
        keep(manager->loadSkeleton("charactersprites/kvx_xeno.json", "charactersprites/kvx_xeno.txt"));
    ASSERT_TRUE(again);
    EXPECT_NE(again, hunter);
    // Nodes are separate so that each can have its own skin and pose, while the parsed data behind
    // them exists once per manager.
    EXPECT_EQ(again->getSkeletonData(), hunter->getSkeletonData());
}

TEST_F(SpineManagerTest, CreaturesComeFromTheirTypeAndAppearance) {
    struct Case {
        int type, appearance;
        const char* skeleton;
        const char* skin;
    };
    // For type 3 the appearance picks the skeleton: 1 and 1012 give the scittering, 1008 the
    // hunter. For type 6 it can also pick only the skin: 2014 and 2013 share the kvx_xeno_roviru
    // skeleton but wear different skins.
    const Case cases[] = {
        {3, 1, "kvx_scittering", "Daruru Scittering"},
        {3, 1012, "kvx_scittering", "Daruru Scittering"},
        {3, 1008, "kvx_xeno", "Daruru Hunter"},
        {4, 5, "kvj_colossus", "Colossus"},
        {5, 5, "kvx_drone", "Gux Droid"},
        {6, 2011, "kvx_xeno_ripper", "Jy_Slug"},
        {6, 2014, "kvx_xeno_roviru", "Jy_Shriver"},
        {6, 2013, "kvx_xeno_roviru", "Jy_VoidSlug"},
        {7, 1, "kvj_dadirer", "Dadirer"},
    };
    for (const Case& c : cases) {
        SkeletonAnimation* node = keep(manager->createCreatureSkeleton(c.type, c.appearance, 0, 0, -1, -1, "", "", 0));
        ASSERT_TRUE(node) << c.type << "/" << c.appearance;
        EXPECT_EQ(node->getSkeletonData()->name, c.skeleton) << c.type << "/" << c.appearance;
        EXPECT_EQ(node->getSkeleton()->getSkin()->getName(), c.skin) << c.type << "/" << c.appearance;
        // Creatures aren't dressed piece by piece as characters are: the chosen skin's own
        // picture, "base" in the fixtures, stays in the slot.
        EXPECT_EQ(shownRegionOf(node, "Body"), "base");
        EXPECT_EQ(node->getAnchorPoint().x, 0);
    }
}

TEST_F(SpineManagerTest, FiguresFadeInOverATenthOfASecond) {
    SkeletonAnimation* node = keep(human(manager, 2, 3));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->getOpacity(), 0);
    engine::CCActionManager* actions = engine::CCDirector::sharedDirector()->getActionManager();
    // The node has not entered a running scene, and the engine keeps the actions of such a node
    // paused. Without this call the updates below would leave the opacity at 0.
    actions->resumeTarget(node);
    actions->update(0);  // an interval action's first step starts its clock
    actions->update(0.05f);
    // Half of the 0.1 seconds has passed, so the opacity is half of 255, about 127. The tolerance
    // absorbs rounding to a whole number.
    EXPECT_NEAR(node->getOpacity(), 127, 2);
    // The steps add up to 0.11 seconds, a little past the end, so float rounding can't leave the
    // fade just short of 255.
    actions->update(0.06f);
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(SpineManagerTest, SameLookSharesOneSkinAndStillGetsItsAccessories) {
    // Accessories are packed in thousands: eyewear in the millions, hat in the thousands, armband
    // in the last three digits. 5002 is therefore hat 5 with armband 2 and no eyewear.
    const int accessory = 5002;  // armband 2, hat 5
    SkeletonAnimation* first = keep(manager->createCreatureSkeleton(1, 2, 3, accessory, 4, 0, "weapon_pistol", "", 3));
    SkeletonAnimation* second = keep(manager->createCreatureSkeleton(1, 2, 3, accessory, 4, 0, "weapon_pistol", "", 3));
    ASSERT_TRUE(first && second);
    // The name joins appearance, face, first weapon id, second weapon id and accessory code, in
    // that order. Figures that agree in all five share the skin, so whatever one of them adds to
    // it is there for the others as well.
    spSkin* skin = manager->findCachedSkin("Character Skin 2-3-4-0-5002");
    ASSERT_TRUE(skin);
    EXPECT_EQ(first->getSkeleton()->getSkin(), skin);
    EXPECT_EQ(second->getSkeleton()->getSkin(), skin);
    EXPECT_EQ(shownRegionOf(second, "Torso"), "outfit_2_torso");
    EXPECT_EQ(shownRegionOf(second, "Weapon - Pistol"), "weapon_pistol");
    // The dressing happened once; the accessories once per figure, both
    // times with the same cached picture.
    EXPECT_EQ(entriesFor(skin, "Torso"), 2);
    EXPECT_EQ(entriesFor(skin, "Acc - Hat"), 3);
    EXPECT_EQ(entriesFor(skin, "Acc - Armband"), 3);
    EXPECT_EQ(regionOf(second, "Acc - Hat"), "acc_5_hat");
    // New entries go to the front, and each figure adds two, one per accessory. The list thus
    // starts with the second figure's pair followed by the first figure's, and stepping two
    // entries on reaches the same accessory of the earlier figure.
    EXPECT_EQ(skin->getEntries()->attachment, skin->getEntries()->next->next->attachment);

    // Another look gets its own skin but the same cached torso picture.
    SkeletonAnimation* other = keep(manager->createCreatureSkeleton(1, 2, 120, 0, 4, 0, "weapon_pistol", "", 3));
    ASSERT_TRUE(other);
    EXPECT_NE(other->getSkeleton()->getSkin(), skin);
    EXPECT_EQ(other->findSlot("Torso")->attachment, second->findSlot("Torso")->attachment);
}

TEST_F(SpineManagerTest, OutfitsAreSplitAndClampedToTheConfiguredCounts) {
    // Three male and two female outfits are configured.
    struct Case {
        int appearance;
        const char* skeleton;
        const char* torso;
        const char* legs;
        const char* hand;
        const char* legsPage;
    };
    // An outfit number past the configured count falls back to the first of its gender: 9 becomes
    // 1, 150 becomes 101. Unless the code packs a hand style, the style is that of the outfit
    // after this fallback, so 150 gets style 1, the one handStyleForOutfit gives for 101. In a
    // packed code the legs are clamped on their own: 3009001 keeps outfit 1 and hand style 3 while
    // legs 9 become 1. The skeleton follows the outfit, so 2101003 is a male skeleton with female
    // legs.
    const Case cases[] = {
        {2, "male", "outfit_2_torso", "outfit_2_legs", "hand_5_left_main", "male.png"},
        {9, "male", "outfit_1_torso", "outfit_1_legs", "hand_1_left_main", "male.png"},
        {102, "female", "outfit_102_torso", "outfit_102_legs", "hand_1_left_main", "female.png"},
        {150, "female", "outfit_101_torso", "outfit_101_legs", "hand_1_left_main", "female.png"},
        {1000, "female", "outfit_101_torso", "outfit_101_legs", "hand_1_left_main", "female.png"},
        // Packed: hand style, legs, outfit in thousands.
        {4002003, "male", "outfit_3_torso", "outfit_2_legs", "hand_4_left_main", "male.png"},
        {3009001, "male", "outfit_1_torso", "outfit_1_legs", "hand_3_left_main", "male.png"},
        {2101003, "male", "outfit_3_torso", "outfit_101_legs", "hand_2_left_main", "female.png"},
        {1150102, "female", "outfit_102_torso", "outfit_101_legs", "hand_1_left_main", "female.png"},
    };
    for (const Case& c : cases) {
        SkeletonAnimation* node = keep(human(manager, c.appearance, 3));
        ASSERT_TRUE(node) << c.appearance;
        EXPECT_EQ(node->getSkeletonData()->name, c.skeleton) << c.appearance;
        EXPECT_EQ(shownRegionOf(node, "Torso"), c.torso) << c.appearance;
        const std::string torso = c.torso;
        // Cuts the five letters of "torso" off the region name and puts "overchest" in their
        // place: "outfit_2_torso" becomes "outfit_2_overchest". Both pieces must come from the
        // same outfit.
        EXPECT_EQ(shownRegionOf(node, "Torso Over"), torso.substr(0, torso.size() - 5) + "overchest") << c.appearance;
        EXPECT_EQ(shownRegionOf(node, "Legs"), c.legs) << c.appearance;
        EXPECT_EQ(shownRegionOf(node, "LH Main"), c.hand) << c.appearance;
        EXPECT_EQ(pageOf(node->findSlot("Legs")->attachment), c.legsPage) << c.appearance;
        // Hands and head follow the legs' gender.
        EXPECT_EQ(pageOf(node->findSlot("LH Main")->attachment), c.legsPage) << c.appearance;
        EXPECT_EQ(shownRegionOf(node, "Head"), "outfit_face3") << c.appearance;
        // The name holds the appearance as it was passed in, not the clamped outfit. Appearances
        // 150 and 1000 are dressed alike, yet each has its own skin.
        EXPECT_EQ(node->getSkeleton()->getSkin()->getName(),
                  "Character Skin " + std::to_string(c.appearance) + "-3--1--1-0");
    }
}

TEST_F(SpineManagerTest, GlovedHandsSwitchToStyleSevenOnSomeFaces) {
    struct Case {
        int appearance, face;
        const char* hand;
    };
    // Only style 5 is switched, whether it comes from the outfit (2 has style 5) or from the
    // packed code (5001001). Style 4 stays as it is on the same face 120, and style 5 stays on
    // faces 3 and 101.
    const Case cases[] = {
        {2, 120, "hand_7_right_under"},       {2, 3, "hand_5_right_under"},         {2, 101, "hand_5_right_under"},
        {5001001, 120, "hand_7_right_under"}, {4001001, 120, "hand_4_right_under"}, {5101101, 29, "hand_7_right_under"},
    };
    for (const Case& c : cases) {
        SkeletonAnimation* node = keep(human(manager, c.appearance, c.face));
        ASSERT_TRUE(node);
        EXPECT_EQ(shownRegionOf(node, "RH Under"), c.hand) << c.appearance << " face " << c.face;
    }
}

TEST_F(SpineManagerTest, WeaponsGoToTheSlotOfTheirType) {
    struct Case {
        int weapon1Id, type;
        const char* blade;
        const char* pistol;
        const char* mg;
    };
    // All rows ask for the same region, so the slot can only come from the type: 1 goes to the
    // blade, 3 to the pistol, 2 and 5 to the MG slot. Type 6 has none of these slots, and weapon
    // id -1 leaves the hand empty even though a type and a region name are given.
    const Case cases[] = {
        {4, 1, "weapon_blade", "base", "base"}, {5, 3, "base", "weapon_blade", "base"},
        {6, 2, "base", "base", "weapon_blade"}, {7, 5, "base", "base", "weapon_blade"},
        {8, 6, "base", "base", "base"},         {-1, 1, "base", "base", "base"},
    };
    // Each case has its own weapon id: the skin's name holds the ids only.
    for (const Case& c : cases) {
        SkeletonAnimation* node =
            keep(manager->createCreatureSkeleton(1, 2, 3, 0, c.weapon1Id, -1, "weapon_blade", "", c.type));
        ASSERT_TRUE(node);
        EXPECT_EQ(shownRegionOf(node, "Weapon - Blade"), c.blade) << c.weapon1Id << "/" << c.type;
        EXPECT_EQ(shownRegionOf(node, "Weapon - Pistol"), c.pistol) << c.weapon1Id << "/" << c.type;
        EXPECT_EQ(shownRegionOf(node, "Weapon - MG"), c.mg) << c.weapon1Id << "/" << c.type;
        EXPECT_EQ(shownRegionOf(node, "Weapon - Blade 2"), "base");
    }
    // The type given is the first weapon's. The second weapon has no type of its own and goes to
    // "Weapon - Blade 2", even beside a pistol.
    SkeletonAnimation* dual =
        keep(manager->createCreatureSkeleton(1, 2, 3, 0, 4, 7, "weapon_pistol", "weapon_blade", 3));
    ASSERT_TRUE(dual);
    EXPECT_EQ(shownRegionOf(dual, "Weapon - Pistol"), "weapon_pistol");
    EXPECT_EQ(shownRegionOf(dual, "Weapon - Blade 2"), "weapon_blade");
}

TEST_F(SpineManagerTest, HatsDecideWhetherEyewearIsShown) {
    struct Case {
        int accessory, face;
        const char* hatLarge;
        const char* hatUnder;
        const char* hat;
        const char* eyewear;
        const char* armband;
    };
    // Hats 10 and 14 are large ones: they fill "Acc - Hat Large" and "Acc - Hat Under" and leave
    // "Acc - Hat" alone, while 5 and 7 use only the latter. Eyewear depends on the pair: hats 14
    // and 7 hide eyewear 3 but not eyewear 1, and hat 10 shows eyewear 3. The "_alt" picture
    // depends on eyewear and face together: on face 101 eyewear 3 uses it and eyewear 1 doesn't.
    const Case cases[] = {
        {3014000, 3, "acc_14_hat", "acc_14_hat_under", "base", "base", "base"},
        {3010000, 3, "acc_10_hat", "acc_10_hat_under", "base", "acc_3_eyewear", "base"},
        {1014002, 3, "acc_14_hat", "acc_14_hat_under", "base", "acc_1_eyewear", "acc_2_armband"},
        {3007000, 3, "base", "base", "acc_7_hat", "base", "base"},
        {1007000, 3, "base", "base", "acc_7_hat", "acc_1_eyewear", "base"},
        {1005000, 3, "base", "base", "acc_5_hat", "acc_1_eyewear", "base"},
        {3000000, 101, "base", "base", "base", "acc_3_eyewear_alt", "base"},
        {1000000, 101, "base", "base", "base", "acc_1_eyewear", "base"},
        {1000000, 120, "base", "base", "base", "acc_1_eyewear_alt", "base"},
    };
    for (const Case& c : cases) {
        // No two rows agree in both accessory and face, so each figure has its own skin. With a
        // shared one, accessory entries left by an earlier row would still be found in slots that
        // this row expects to be "base".
        SkeletonAnimation* node = keep(human(manager, 2, c.face, c.accessory));
        ASSERT_TRUE(node);
        EXPECT_EQ(regionOf(node, "Acc - Hat Large"), c.hatLarge) << c.accessory << " face " << c.face;
        EXPECT_EQ(regionOf(node, "Acc - Hat Under"), c.hatUnder) << c.accessory << " face " << c.face;
        EXPECT_EQ(regionOf(node, "Acc - Hat"), c.hat) << c.accessory << " face " << c.face;
        EXPECT_EQ(regionOf(node, "Acc - Eyewear"), c.eyewear) << c.accessory << " face " << c.face;
        EXPECT_EQ(regionOf(node, "Acc - Armband"), c.armband) << c.accessory << " face " << c.face;
    }
    // Helmets (hat 3; no picture in the fixture) never show eyewear.
    SkeletonAnimation* helmet = keep(human(manager, 2, 3, 1003000));
    ASSERT_TRUE(helmet);
    EXPECT_EQ(regionOf(helmet, "Acc - Eyewear"), "base");
}

TEST_F(SpineManagerTest, MissingRegionOrSlotLeavesTheSlotUnchanged) {
    SkeletonAnimation* node = keep(human(manager, 2, 99));  // no picture of face 99
    ASSERT_TRUE(node);
    EXPECT_EQ(shownRegionOf(node, "Head"), "base");
    spSkin* skin = node->getSkeleton()->getSkin();
    spine::spAttachment* torso = skin->getAttachment(node->getSkeleton()->findSlotIndex("Torso"), "Torso");
    // Remembers the head of the entry list. New entries are put in front, so comparing the head
    // afterwards reveals any addition, even one for a slot this test doesn't look at.
    const spine::spSkinEntry* front = skin->getEntries();

    EXPECT_EQ(manager->reskinAttachment(node, skin, "Torso", "outfit_77_torso", 2, true), nullptr);
    EXPECT_EQ(manager->reskinAttachment(node, skin, "Tail", "outfit_1_torso", 2, true), nullptr);
    EXPECT_EQ(manager->reskinAttachment(node, skin, "Empty", "outfit_1_torso", 2, true), nullptr);
    // A cached picture for a slot this skin has no entry for changes nothing either.
    spSkin bare("bare");
    // Dressing the figure above has already cached this torso for the male pictures. The call must
    // still find an entry to replace in the skin it is given, and must not add the cached picture
    // without one.
    EXPECT_EQ(manager->reskinAttachment(node, &bare, "Torso", "outfit_2_torso", 2, true), nullptr);
    EXPECT_EQ(bare.getEntries(), nullptr);

    EXPECT_EQ(skin->getEntries(), front);
    EXPECT_EQ(skin->getAttachment(node->getSkeleton()->findSlotIndex("Torso"), "Torso"), torso);
}

TEST_F(SpineManagerTest, ReskinnedQuadsKeepThePlacementOfThePictureTheyReplace) {
    SkeletonAnimation* node =
        keep(manager->loadSkeleton("charactersprites/kvx_char_male.json", "charactersprites/kvx_char_male_1.txt"));
    ASSERT_TRUE(node);
    spSkin skin("test");
    // Works on a private copy of the setup skin: the skeleton data and its skins are shared by
    // every figure of the same file, so re-skinning the original would change them all.
    skin.copySkin(*node->getSkeletonData()->findSkin("Unity Skin"));
    auto* made = static_cast<spine::spRegionAttachment*>(
        manager->reskinAttachment(node, &skin, "Torso", "outfit_101_torso", 150, false));
    ASSERT_TRUE(made);
    // The cast above is unchecked. The type has to be confirmed before the quad's own fields are
    // read.
    ASSERT_EQ(made->getType(), spine::spAttachmentType::Region);
    EXPECT_EQ(made->getName(), "outfit_101_torso");
    EXPECT_EQ(pageOf(made), "female.png");
    // Position, rotation, scale and size come from the attachment being replaced, since the
    // animations are made for that placement. Only the picture is new, which the original width of
    // 4, unlike the kept width of 20, shows.
    EXPECT_FLOAT_EQ(made->x, 5);
    EXPECT_FLOAT_EQ(made->y, 6);
    EXPECT_FLOAT_EQ(made->rotation, 10);
    EXPECT_FLOAT_EQ(made->scaleX, 1.5f);
    EXPECT_FLOAT_EQ(made->scaleY, 0.5f);
    EXPECT_FLOAT_EQ(made->width, 20);
    EXPECT_FLOAT_EQ(made->height, 30);
    EXPECT_FLOAT_EQ(made->regionOriginalWidth, 4);
    EXPECT_NE(made->offset[0], 0);  // the corners were placed
    int torso = node->getSkeleton()->findSlotIndex("Torso");
    EXPECT_EQ(skin.getEntries()->slotIndex, torso);
    // The copied entry for the slot is still in the list. The lookup walks from the front and so
    // returns the new picture.
    EXPECT_EQ(skin.getAttachment(torso, "Torso"), made);

    // Without the cache every call makes its own picture; with it, one per
    // slot, region and gender.
    EXPECT_NE(manager->reskinAttachment(node, &skin, "Torso", "outfit_101_torso", 150, false), made);
    // The number picks the atlas, not the region: 1 and 50 both mean the male pictures and share
    // one cache entry, while 101 means the female ones. The region name is the same in all three
    // calls, so a cache keyed by name alone would return the male picture for 101.
    spine::spAttachment* male = manager->reskinAttachment(node, &skin, "Torso", "outfit_1_torso", 1, true);
    EXPECT_EQ(manager->reskinAttachment(node, &skin, "Torso", "outfit_1_torso", 50, true), male);
    spine::spAttachment* female = manager->reskinAttachment(node, &skin, "Torso", "outfit_1_torso", 101, true);
    ASSERT_TRUE(female);
    EXPECT_NE(female, male);
    EXPECT_EQ(pageOf(female), "female.png");
}

TEST_F(SpineManagerTest, ReskinnedMeshesCopyTheGeometryAndMapTheNewRegion) {
    SkeletonAnimation* node = keep(manager->loadSkeleton("sprites/ship_craft.json", "sprites/ship_craft.txt"));
    ASSERT_TRUE(node);
    spSkin skin("test");
    skin.copySkin(*node->getSkeletonData()->findSkin("Unity Skin"));
    int legs = node->getSkeleton()->findSlotIndex("Legs");
    // Fetched before any re-skinning, so that every case below is compared with the skeleton's own
    // mesh and not with one made by an earlier case.
    const auto* old = static_cast<const spine::spSkinnedMeshAttachment*>(skin.getAttachment(legs, "Legs"));
    ASSERT_EQ(old->getType(), spine::spAttachmentType::SkinnedMesh);

    struct Case {
        const char* region;
        int gender;
        const char* page;
    };
    // The number decides which atlas is searched. Here -10001 and -20000 reach the ship-approach
    // atlas and -9999 the craft atlas, while positive numbers pick the male or female character
    // pictures as they do for quads.
    const Case cases[] = {{"hull_plate", -10001, "approach.png"},
                          {"hull_plate", -20000, "approach.png"},
                          {"fighter_spine", -9999, "craft.png"},
                          {"outfit_2_legs", 2, "male.png"},
                          {"outfit_102_legs", 102, "female.png"}};
    for (const Case& c : cases) {
        auto* made = static_cast<spine::spSkinnedMeshAttachment*>(
            manager->reskinAttachment(node, &skin, "Legs", c.region, c.gender, true));
        ASSERT_TRUE(made) << c.region;
        ASSERT_EQ(made->getType(), spine::spAttachmentType::SkinnedMesh);
        EXPECT_EQ(pageOf(made), c.page) << c.region;
        // Bones, weights, triangles and region coordinates must match exactly: they tie the mesh
        // to the skeleton and don't depend on the picture.
        EXPECT_EQ(made->bones, old->bones);
        EXPECT_EQ(made->weights, old->weights);
        EXPECT_EQ(made->triangles, old->triangles);
        EXPECT_EQ(made->regionUVs, old->regionUVs);
        EXPECT_EQ(made->hullLength, old->hullLength);
        EXPECT_FLOAT_EQ(made->width, old->width);
        // The sizes are compared first, because vectors of different length are unequal anyway and
        // the next check would then pass without showing that the coordinates were mapped to the
        // new region.
        ASSERT_EQ(made->uvs.size(), old->uvs.size());
        EXPECT_NE(made->uvs, old->uvs) << c.region;
    }
    // Only meshes reach the ship-approach atlas; a quad with that code looks
    // among the male pictures.
    EXPECT_EQ(manager->reskinAttachment(node, &skin, "Craft", "hull_plate", -10001, true), nullptr);
}

TEST_F(SpineManagerTest, CraftWearItsOwnPictureFromOneSkinPerName) {
    KVEGameSmallCraftModel* fighter = KVEGameSmallCraftModel::create();
    // The path doubles as the skin's name, "fighter", and with "_spine" added as the region's,
    // "fighter_spine".
    fighter->setPngPath("fighter");
    SkeletonAnimation* first = keep(manager->createCraftSkeleton(fighter));
    SkeletonAnimation* second = keep(manager->createCraftSkeleton(fighter));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(shownRegionOf(first, "Craft"), "fighter_spine");
    EXPECT_EQ(pageOf(first->findSlot("Craft")->attachment), "craft.png");
    EXPECT_EQ(first->getSkeleton()->getSkin(), manager->findCachedSkin("fighter"));
    EXPECT_EQ(second->getSkeleton()->getSkin(), first->getSkeleton()->getSkin());
    EXPECT_EQ(shownRegionOf(second, "Craft"), "fighter_spine");
    // Craft are fully visible at once. They have no fade-in like the one creatures and characters
    // start with.
    EXPECT_EQ(second->getOpacity(), 255);

    KVEGameSmallCraftModel* shuttle = KVEGameSmallCraftModel::create();
    shuttle->setPngPath("shuttle");
    SkeletonAnimation* third = keep(manager->createCraftSkeleton(shuttle));
    ASSERT_TRUE(third);
    EXPECT_EQ(shownRegionOf(third, "Craft"), "shuttle_spine");
    // Looks at the first figure again after the shuttle was made. The two craft use the same
    // skeleton file, so dressing one in a shared skin would also change the other.
    EXPECT_EQ(shownRegionOf(first, "Craft"), "fighter_spine");
}

TEST_F(SpineManagerTest, UnreadableFilesGiveNoFigure) {
    // Both files are spoiled before the manager first needs them. Data it had already read would
    // be reused, and the damage would go unnoticed.
    folder.write("charactersprites/kvx_char_female.json", "");
    folder.write("charactersprites/kvx_drone.json", "{\"bones\": [");
    EXPECT_EQ(human(manager, 102, 3), nullptr);
    EXPECT_EQ(manager->loadSkeleton("charactersprites/none.json", "charactersprites/kvx_xeno.txt"), nullptr);
    EXPECT_EQ(manager->createCreatureSkeleton(5, 0, 0, 0, -1, -1, "", "", 0), nullptr);
    EXPECT_EQ(manager->getAtlas("charactersprites/none.txt"), nullptr);
    // The skeleton file is sound here and only the atlas is missing, which is enough to give no
    // figure.
    EXPECT_EQ(manager->loadSkeleton("charactersprites/kvx_xeno.json", "charactersprites/none.txt"), nullptr);
    // A failed load must leave the manager usable: a male character still loads after all the
    // failures above.
    EXPECT_TRUE(keep(human(manager, 2, 3)));
}

TEST_F(SpineManagerTest, ScaleAttachmentFitsAndMirrorsTheFigure) {
    struct Case {
        int appearance;
        float scaleY;
    };
    // At height 670 the base scale is 0.75. Female outfits get 0.92 of it, 0.69, and the outfit is
    // read from the last three digits, so 2101 counts as female and 3002 as male. 9036 ends up at
    // 0.46 of the base, 0.345.
    const Case cases[] = {{2, 0.75f}, {102, 0.69f}, {2101, 0.69f}, {3002, 0.75f}, {9036, 0.345f}};
    for (const Case& c : cases) {
        engine::CCNode* node = engine::CCNode::create();
        // The returned value is the base scale, without the outfit's factor: it is 0.75 for every
        // row, whatever the node itself received.
        EXPECT_FLOAT_EQ(manager->scaleAttachment(node, engine::CCSize(1024, 670), c.appearance, 1), 0.75f);
        EXPECT_NEAR(node->getScaleY(), c.scaleY, 1e-6) << c.appearance;
        // The negative x scale mirrors the figure. Its size must equal the y scale, or the figure
        // would be stretched.
        EXPECT_FLOAT_EQ(node->getScaleX(), -node->getScaleY()) << c.appearance;
    }
    // s is rounded to single precision before the factor applies.
    engine::CCNode* node = engine::CCNode::create();
    // Height 768 gives 768 * 0.75 / 670, about 0.8597. The width has no part in it. The checks
    // below compare exactly, so the rounding steps have to happen in the same order as in the
    // manager: first s to float, then the product with 0.92, computed in double, to float again.
    const float s = static_cast<float>(768 * 0.75 / 670);
    EXPECT_EQ(manager->scaleAttachment(node, engine::CCSize(1024, 768), 102, 1), s);
    EXPECT_EQ(node->getScaleY(), static_cast<float>(0.92 * s));
    EXPECT_EQ(node->getScaleX(), static_cast<float>(-0.92 * s));
    // With 0 or 2 as the last argument the node is left alone and the result is 1, so a caller can
    // multiply by it without changing anything.
    engine::CCNode* untouched = engine::CCNode::create();
    EXPECT_FLOAT_EQ(manager->scaleAttachment(untouched, engine::CCSize(1024, 670), 2, 0), 1.0f);
    EXPECT_FLOAT_EQ(manager->scaleAttachment(untouched, engine::CCSize(1024, 670), 2, 2), 1.0f);
    EXPECT_FLOAT_EQ(untouched->getScaleX(), 1);
    EXPECT_FLOAT_EQ(untouched->getScaleY(), 1);
}

TEST(KVSpineManagerHands, HandStyleForOutfitFollowsTheTable) {
    // Style 5 is both a table value, as for 2 and 104, and the answer for any number outside the
    // table. The last entries tested are 21 and 122, so 22 and 123 check the upper edges, 100 the
    // gap between male and female outfits, and 0 and -3 the numbers below the first.
    const std::pair<int, int> cases[] = {
        {1, 1},   {2, 5},   {3, 4},   {6, 3},   {7, 2},   {13, 1},  {15, 5},  {16, 4},
        {19, 2},  {21, 3},  {101, 1}, {104, 5}, {106, 4}, {108, 3}, {110, 2}, {116, 1},
        {118, 5}, {121, 2}, {122, 3}, {0, 5},   {22, 5},  {100, 5}, {123, 5}, {-3, 5},
    };
    for (const auto& [outfit, style] : cases) EXPECT_EQ(KVSpineManager::handStyleForOutfit(outfit), style) << outfit;
}

TEST_F(SpineManagerTest, CaptainsWearTheirLookFromTheShippedSkeletons) {
    const char* resources = std::getenv("KELVARI_RESOURCES");
    // The check must come before the string is built, as getenv returns null for an unset variable
    // and a std::string can't be made from null.
    ASSERT_TRUE(resources) << "KELVARI_RESOURCES must name the generated resource folder (CTest sets it)";
    const std::string root = resources;
    ASSERT_TRUE(std::ifstream(root + "/charactersprites/kvx_char_male.json") &&
                std::ifstream(root + "/charactersprites/kvx_char_female.json"))
        << "the build generates the character skeletons in " << root;
    searchOnly(root);

    // Female heads are numbered from 101 like female outfits.
    struct Case {
        int uniform, face;
        const char* torso;
        const char* head;
    };
    for (const Case& c :
         {Case{2, 3, "outfit_2_torso", "outfit_face3"}, Case{102, 103, "outfit_102_torso", "outfit_face103"}}) {
        SkeletonAnimation* captain =
            keep(manager->createCreatureSkeleton(1, c.uniform, c.face, 0, 4, 0, "weapon_pistol_infantry", "", 3));
        ASSERT_TRUE(captain) << c.uniform;
        // The animation must exist in the generated skeleton. It is started and applied before the
        // slots are read, so the checks cover what is shown while it plays, not just the freshly
        // dressed figure.
        ASSERT_TRUE(captain->setAnimation(0, "Stand weapon_pistol", true)) << c.uniform;
        captain->update(0);
        EXPECT_EQ(shownRegionOf(captain, "Torso"), c.torso);
        EXPECT_EQ(shownRegionOf(captain, "Head"), c.head);
        EXPECT_EQ(shownRegionOf(captain, "Weapon - Pistol"), "weapon_pistol_infantry");
        // Torso and head from one page means that both come from the same gender's pictures.
        EXPECT_EQ(pageOf(captain->findSlot("Torso")->attachment), pageOf(captain->findSlot("Head")->attachment));
    }
}

TEST_F(SpineManagerTest, AHandWithNoWeaponAsksForNoWeaponsSetup) {
    const char* resources = std::getenv("KELVARI_RESOURCES");
    ASSERT_TRUE(resources) << "KELVARI_RESOURCES must name the generated resource folder (CTest sets it)";
    searchOnly(resources);
    // A contact's portrait holds no weapon; the new captain's preview holds
    // one in the first hand and names the second hand's weapon 0, no picture.
    struct Case {
        int weapon1Id, weapon2Id;
        const char* weapon1;
    };
    for (const Case& c : {Case{-1, -1, ""}, Case{4, 0, "weapon_pistol_infantry"}}) {
        // Everything printed between this call and GetCapturedStdout is held back. The captured
        // text is fetched before the ASSERT below, which would otherwise leave the test with the
        // capture still running.
        testing::internal::CaptureStdout();
        SkeletonAnimation* figure =
            keep(manager->createCreatureSkeleton(1, 2, 3, 0, c.weapon1Id, c.weapon2Id, c.weapon1, "", 3));
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(figure) << c.weapon1Id;
        // The skeleton runtime reports an unknown animation only in the log and the figure is
        // still made, so a needless request for an empty weapon name shows up nowhere else.
        EXPECT_EQ(log.find("Animation not found"), std::string::npos) << c.weapon1Id << ": " << log;
    }
}
