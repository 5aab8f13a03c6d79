// Small skeletons and atlases written inline for the skeleton runtime tests.
#pragma once

#include <memory>
#include <string>

#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spSkeletonData.h"

namespace skeletontest {

// A page "parts.png" of 64 x 64 with the regions "ring", "arrow" (rotated,
// trimmed) and "body".
extern const char* const kAtlasText;

std::unique_ptr<spine::spAtlas> makeAtlas();
// Reads json against atlas; fails the current test (and returns null) when
// the reader refuses it.
std::unique_ptr<spine::spSkeletonData> readSkeleton(const spine::spAtlas& atlas, const std::string& json);

}  // namespace skeletontest
