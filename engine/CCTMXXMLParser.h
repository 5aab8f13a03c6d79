// The vocabulary of tile-map (TMX) files shared by the map reader, the tile
// map and its layers: the flip bits carried in tile values, the map
// orientations, the encodings a layer's data element may declare and the
// owners a "property" element can belong to.
#pragma once

#include <cstdint>

namespace engine {

// Tile values: the top three bits mirror or turn the tile; the rest is the GID.
constexpr uint32_t kCCTMXTileHorizontalFlag = 0x80000000u;
constexpr uint32_t kCCTMXTileVerticalFlag = 0x40000000u;
constexpr uint32_t kCCTMXTileDiagonalFlag = 0x20000000u;
constexpr uint32_t kCCTMXTileFlipMask = kCCTMXTileHorizontalFlag | kCCTMXTileVerticalFlag | kCCTMXTileDiagonalFlag;
constexpr uint32_t kCCTMXTileGIDMask = 0x1FFFFFFFu;

enum CCTMXOrientation {
    CCTMXOrientationOrtho = 0,
    CCTMXOrientationHex = 1,
    CCTMXOrientationIso = 2,
};

// Or-ed into the map reader's layer attributes while a data element is read.
enum CCTMXLayerAttrib {
    TMXLayerAttribNone = 1 << 0,
    TMXLayerAttribBase64 = 1 << 1,
    TMXLayerAttribGzip = 1 << 2,
    TMXLayerAttribZlib = 1 << 3,
};

// Where the next "property" element is stored.
enum CCTMXParentElement {
    TMXPropertyNone = 0,
    TMXPropertyMap = 1,
    TMXPropertyLayer = 2,
    TMXPropertyObjectGroup = 3,
    TMXPropertyObject = 4,
    TMXPropertyTile = 5,
};

}  // namespace engine
