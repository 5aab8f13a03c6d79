// The skeletons the build writes into the resource folder read cleanly, name
// what the game asks of them, and their atlases match their page images.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spSkeletonData.h"
#include "platform/skeleton/spSkeletonJson.h"

using namespace spine;

namespace {

std::string resourceFolder() {
    const char* folder = std::getenv("KELVARI_RESOURCES");
    return folder ? std::string(folder) + "/" : std::string();
}

// Width and height from a PNG's header; false when it is no PNG.
bool pngSize(const std::string& path, int* width, int* height) {
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    if (header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return false;
    auto big = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    *width = big(16);
    *height = big(20);
    return true;
}

struct Shipped {
    const char* skeleton;
    const char* atlas;
    std::vector<const char*> skins, animations;
};

}  // namespace

TEST(ShippedSkeletons, ReadAndHoldWhatTheGameAsksFor) {
    const std::string root = resourceFolder();
    ASSERT_FALSE(root.empty()) << "KELVARI_RESOURCES is not set";
    const Shipped shipped[] = {
        {"sprites/selectors.json", "sprites/selectors.txt", {"Waypoint", "Movement", "Current"}, {"Spin", "Loop"}},
    };
    for (const Shipped& s : shipped) {
        std::string error;
        auto atlas = spAtlas::createFromFile(root + s.atlas, &error);
        ASSERT_TRUE(atlas) << error;
        for (const auto& page : atlas->getPages()) {
            int width = 0, height = 0;
            ASSERT_TRUE(pngSize(page->imagePath, &width, &height)) << page->imagePath;
            EXPECT_EQ(width, page->width) << page->imagePath;
            EXPECT_EQ(height, page->height) << page->imagePath;
        }
        spSkeletonJson reader(*atlas);
        auto data = reader.readSkeletonDataFile(root + s.skeleton);
        ASSERT_TRUE(data) << reader.getError();
        for (const char* skin : s.skins) EXPECT_TRUE(data->findSkin(skin)) << s.skeleton << " skin " << skin;
        for (const char* animation : s.animations)
            EXPECT_TRUE(data->findAnimation(animation)) << s.skeleton << " animation " << animation;
    }
}
