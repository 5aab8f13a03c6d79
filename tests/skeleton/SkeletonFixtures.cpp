/*
 * Holds a small atlas text and the helpers that parse it, or a skeleton's JSON, into objects the
 * caller owns. A refusal is recorded as a non-fatal failure and returns null, so callers check the
 * pointer before using it.
 */
#include "tests/skeleton/SkeletonFixtures.h"

#include <gtest/gtest.h>

#include "platform/skeleton/spSkeletonJson.h"

namespace skeletontest {

const char* const kAtlasText =
    "# test atlas\n"
    "page 64 64 parts.png\n"
    "region 0 0 32 32 0 0 0 32 32 ring\n"
    "region 32 0 8 16 1 2 4 12 20 arrow\n"
    "region 0 32 16 16 0 0 0 16 16 body\n";

std::unique_ptr<spine::spAtlas> makeAtlas() {
    std::string error;
    auto atlas = spine::spAtlas::createFromText(kAtlasText, "sprites/", &error);
    EXPECT_TRUE(atlas) << error;
    return atlas;
}

std::unique_ptr<spine::spSkeletonData> readSkeleton(const spine::spAtlas& atlas, const std::string& json) {
    spine::spSkeletonJson reader(atlas);
    auto data = reader.readSkeletonData(json);
    EXPECT_TRUE(data) << reader.getError();
    return data;
}

}  // namespace skeletontest
