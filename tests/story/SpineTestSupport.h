// Support for the skeleton manager's tests: a temporary resource folder that
// the file utilities search first, filled with small character, creature and
// craft skeletons and atlases under the names the game loads, and a fixture
// that releases the nodes before the manager that owns their data.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

class KVSpineManager;

namespace spine {
class SkeletonAnimation;
class spAttachment;
}  // namespace spine

namespace storytest {

// The fixture characters have every slot the builder dresses, plus "Empty"
// (no attachment in any skin). In "Unity Skin" each shows the region "base"
// under its own name; "Legs" is a weighted mesh, "Torso" a quad with its own
// placement. Creatures have one slot "Body" and every creature skin; craft
// the slots "Craft" and "Legs". The character atlases (pages "male.png" and
// "female.png") hold outfits 1-3 and 101-102 (all parts), hand styles 1-7,
// faces 3, 101 and 120, "weapon_pistol" and "weapon_blade", accessories 2
// (armband), 5, 7, 10, 14 (hats) and eyewear 1 and 3 (plain and "_alt");
// the craft atlas "fighter_spine" and "shuttle_spine", the approach atlas
// "hull_plate". Three male and two female outfits are configured.
class SpineManagerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the fixture skeletons and atlases into the folder.
    void writeFixtures();
    // Searches only this folder from now on.
    void searchOnly(const std::string& folderPath);
    // Remembers a node so TearDown stops its actions before the manager goes.
    spine::SkeletonAnimation* keep(spine::SkeletonAnimation* node);

    // The region shown under key for slot in the node's current skin ("" when none).
    static std::string regionOf(spine::SkeletonAnimation* node, const std::string& slot);
    // The region the slot itself shows right now ("" when none).
    static std::string shownRegionOf(spine::SkeletonAnimation* node, const std::string& slot);
    // The page image of the attachment's region ("" when none).
    static std::string pageOf(const spine::spAttachment* attachment);

    TempFolder folder{"story"};
    KVSpineManager* manager = nullptr;             // owned; released after the nodes
    std::vector<spine::SkeletonAnimation*> nodes;  // retained
    int savedMaleOutfits = 0, savedFemaleOutfits = 0;
    std::vector<std::string> savedSearchPaths;
};

}  // namespace storytest
