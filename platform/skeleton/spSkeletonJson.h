// Reads our skeleton files (JSON, see FORMAT.md) into skeleton data, binding
// attachments to the regions of an atlas. The region map and the skeleton
// manager read every skeleton through it, at scale 1.0.
#pragma once

#include <memory>
#include <string>

namespace spine {

class spAtlas;
class spSkeletonData;

class spSkeletonJson {
public:
    // Creation: the atlas (not owned) must outlive the data read with it.
    explicit spSkeletonJson(const spAtlas& atlas) : atlas(&atlas) {}

    // Reading: null on malformed JSON, a broken reference or a region the
    // atlas lacks; getError() then says what and where.
    std::unique_ptr<spSkeletonData> readSkeletonData(const std::string& json);
    std::unique_ptr<spSkeletonData> readSkeletonDataFile(const std::string& path);

    // Queries.
    const std::string& getError() const { return error; }

    float scale = 1;  // applied to lengths and positions as they are read

private:
    const spAtlas* atlas;
    std::string error;  // empty after a successful read
};

}  // namespace spine
