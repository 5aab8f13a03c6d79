// The small craft's skeleton: every craft of the game data finds its
// picture at the size of the "Craft" attachment the skeleton manager
// replaces, and its setup animation tells the combat screen when to light the
// engine on the bone "Engine".
#include <gtest/gtest.h>

#include <vector>

#include "platform/skeleton/spAnimation.h"
#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spEventData.h"
#include "platform/skeleton/spRegionAttachment.h"
#include "platform/skeleton/spSkeleton.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkeletonJson.h"
#include "tests/skeleton/ShippedFiles.h"

using namespace spine;
using namespace skeletontest;

TEST(CraftSkeleton, EveryCraftOfTheGameDataHasItsPictureAndSetup) {
    const std::string root = resourceFolder();
    ASSERT_FALSE(root.empty()) << "KELVARI_RESOURCES is not set";
    std::string error;
    auto atlas = spAtlas::createFromFile(root + "sprites/ship_craft.txt", &error);
    ASSERT_TRUE(atlas) << error;
    spSkeletonJson reader(*atlas);
    auto data = reader.readSkeletonDataFile(root + "sprites/ship_craft.json");
    ASSERT_TRUE(data) << reader.getError();
    ASSERT_TRUE(data->findBone("Engine"));
    const spSkin* skin = data->findSkin("Unity Skin");
    ASSERT_TRUE(skin);
    // One attachment serves as the measure for every craft below, so all the craft pictures must
    // share its size.
    const auto* base =
        dynamic_cast<const spRegionAttachment*>(skin->getAttachment(data->findSlotIndex("Craft"), "Craft"));
    ASSERT_TRUE(base) << "no attachment \"Craft\" in slot Craft";

    const std::vector<std::string> pictures = sqlColumn(sourcePath("data/data"), "SmallCraft", "pngPath");
    const std::vector<std::string> skins = sqlColumn(sourcePath("data/data"), "SmallCraft", "skinName");
    // With no rows the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(pictures.empty());
    // The two columns are read separately and paired by index, so row i must be the same craft in
    // both. sqlColumn() leaves out rows that lack the column, which would shift the pairs and show
    // up as unequal sizes.
    ASSERT_EQ(pictures.size(), skins.size());
    for (size_t i = 0; i < pictures.size(); ++i) {
        const spAtlasRegion* region = atlas->findRegion(pictures[i] + "_spine");
        ASSERT_TRUE(region) << "no region " << pictures[i] << "_spine";
        EXPECT_EQ(region->originalWidth, int(base->width)) << pictures[i];
        EXPECT_EQ(region->originalHeight, int(base->height)) << pictures[i];

        const spAnimation* setup = data->findAnimation("Setup " + skins[i]);
        ASSERT_TRUE(setup) << "no animation Setup " << skins[i];
        // A new skeleton for each craft keeps one setup animation's changes out of the next.
        spSkeleton skeleton(*data);
        std::vector<spEvent> events;
        // A single pass from 0 to the full duration, without looping, gathers the events of the
        // whole animation rather than those of one frame.
        setup->apply(skeleton, 0, setup->getDuration(), false, &events);
        // This has to stop the test on failure, because the next line reads events[0].
        ASSERT_EQ(events.size(), 1u) << skins[i];
        EXPECT_EQ(events[0].data->name, "Setup Craft Complete");
    }
}
