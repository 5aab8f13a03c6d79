// Sprites of pictures that game data names (component tiles, banners): the
// panels place them like any frame, but a name the sheets lack gives an
// empty sprite instead of no node, so a bad data row never takes a panel down.
#pragma once

#include <string>

#include "engine/CCGeometry.h"

namespace engine {
class CCSprite;
}

class KWGDataSprite {
public:
    // Creation: an autoreleased sprite of the frame, or an empty one.
    static engine::CCSprite* create(const std::string& frame);
    // The same, anchored and placed.
    static engine::CCSprite* create(const std::string& frame, const engine::CCPoint& anchor,
                                    const engine::CCPoint& position);
};
