/*
 * Places a trimmed atlas picture as a quad in three stages. setRegion() takes over texture
 * coordinates and trim sizes, updateOffset() turns these and the geometry into bone-space corners,
 * and computeWorldVertices() moves the corners by the bone's matrix. The second stage must be run
 * again after a change to the first or to the geometry, as the corners are cached.
 */
#include "platform/skeleton/spRegionAttachment.h"

#include <cmath>

#include "platform/skeleton/spAtlas.h"
#include "platform/skeleton/spBone.h"

namespace spine {

namespace {
constexpr float kRegionDegreesToRadians = 3.14159265358979323846f / 180.0f;

// Each value is the index of the corner's x in an array of eight floats; its y follows.
enum Corner { BottomLeft = 0, BottomRight = 2, TopRight = 4, TopLeft = 6 };

void setCorner(float* values, Corner corner, float x, float y) {
    values[corner] = x;
    values[corner + 1] = y;
}
}  // namespace

void spRegionAttachment::setRegion(const spAtlasRegion* newRegion) {
    region = newRegion;
    // With null the old texture coordinates and sizes stay in place.
    if (!region) return;
    regionOffsetX = float(region->offsetX);
    regionOffsetY = float(region->offsetY);
    regionWidth = float(region->width);
    regionHeight = float(region->height);
    regionOriginalWidth = float(region->originalWidth);
    regionOriginalHeight = float(region->originalHeight);
    // A rotated region lies turned clockwise on its page: the picture's
    // bottom left is the page rectangle's top left.
    if (region->rotate) {
        setCorner(uvs, BottomLeft, region->u, region->v);
        setCorner(uvs, BottomRight, region->u, region->v2);
        setCorner(uvs, TopRight, region->u2, region->v2);
        setCorner(uvs, TopLeft, region->u2, region->v);
    } else {
        setCorner(uvs, BottomLeft, region->u, region->v2);
        setCorner(uvs, BottomRight, region->u2, region->v2);
        setCorner(uvs, TopRight, region->u2, region->v);
        setCorner(uvs, TopLeft, region->u, region->v);
    }
}

void spRegionAttachment::updateOffset() {
    // Guards the divisions below; without a region the corners keep their earlier values.
    if (regionOriginalWidth <= 0 || regionOriginalHeight <= 0) return;
    // The trimmed picture keeps its place inside the untrimmed rectangle.
    float regionScaleX = width / regionOriginalWidth * scaleX;
    float regionScaleY = height / regionOriginalHeight * scaleY;
    // The quad is centred before trimming. With width 100, original width 50, scale 1, offset 5
    // and trimmed width 40, the region scale is 2, left is -50 + 10 = -40 and right is 40.
    float left = -width / 2 * scaleX + regionOffsetX * regionScaleX;
    float bottom = -height / 2 * scaleY + regionOffsetY * regionScaleY;
    float right = left + regionWidth * regionScaleX;
    float top = bottom + regionHeight * regionScaleY;
    float cosine = std::cos(rotation * kRegionDegreesToRadians);
    float sine = std::sin(rotation * kRegionDegreesToRadians);
    auto place = [&](Corner corner, float localX, float localY) {
        // Rotation comes before the shift by x and y, so the picture turns about its own untrimmed
        // centre.
        setCorner(offset, corner, localX * cosine - localY * sine + x, localX * sine + localY * cosine + y);
    };
    place(BottomLeft, left, bottom);
    place(BottomRight, right, bottom);
    place(TopRight, right, top);
    place(TopLeft, left, top);
}

// worldVertices must have room for eight floats.
void spRegionAttachment::computeWorldVertices(const spBone& bone, float* worldVertices) const {
    for (int i = 0; i < 8; i += 2) {
        float localX = offset[i], localY = offset[i + 1];
        worldVertices[i] = localX * bone.m00 + localY * bone.m01 + bone.worldX;
        worldVertices[i + 1] = localX * bone.m10 + localY * bone.m11 + bone.worldY;
    }
}

}  // namespace spine
