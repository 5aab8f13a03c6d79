// A rectangular picture fixed to a slot's bone: the attachment of most slots
// of characters, ships and selectors. Its geometry is set from a skeleton
// file or copied by the skeleton manager, then updateOffset() turns it into
// the four corners the node draws.
#pragma once

#include "platform/skeleton/spAttachment.h"

namespace spine {

struct spAtlasRegion;
class spBone;

class spRegionAttachment : public spAttachment {
public:
    // Creation.
    explicit spRegionAttachment(std::string name) : spAttachment(std::move(name), spAttachmentType::Region) {}

    // Changes: show a region (its texture coordinates, rotation, trim and
    // sizes), then recompute the corners after geometry changes.
    void setRegion(const spAtlasRegion* region);
    void updateOffset();

    // Queries: the corners (bottom left, bottom right, top right, top left;
    // x then y each) in skeleton space for the slot's bone.
    void computeWorldVertices(const spBone& bone, float* worldVertices) const;

    // Geometry in the bone's space.
    float x = 0, y = 0, rotation = 0;
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;  // the untrimmed picture's size
    float r = 1, g = 1, b = 1, a = 1;

    const spAtlasRegion* region = nullptr;  // none until setRegion
    float regionOffsetX = 0, regionOffsetY = 0;
    float regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;
    float uvs[8] = {};     // texture coordinates of the four corners
    float offset[8] = {};  // the four corners in the bone's space
};

}  // namespace spine
