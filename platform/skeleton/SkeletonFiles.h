// Reads atlases and skeleton files from the application package by their
// resource paths ("sprites/selectors.txt"), so that page images keep
// resource paths too and the texture cache shares them with the rest of the
// game. The region map's and the skeleton manager's caches load through it.
#pragma once

#include <memory>

namespace spine {

class spAtlas;
class spSkeletonData;

class SkeletonFiles {
public:
    // Null, with the reason in the log ("Spine: ..."), when the file is
    // missing or malformed.
    static std::unique_ptr<spAtlas> loadAtlas(const char* atlasPath);
    static std::unique_ptr<spSkeletonData> loadSkeletonData(const char* skeletonPath, const spAtlas& atlas,
                                                            float scale);
};

}  // namespace spine
