// The opponent's ship that comes in beside a contact banner (on the region
// map's HUD and over the orbit): its picture mirrored to face the captain,
// right of the window's centre, fading in, bouncing and fading away. The
// HUD and the orbit screen each add it where their banners stand.
#pragma once

#include <string>

namespace engine {
class CCSprite;
}  // namespace engine

class KVBannerShip {
public:
    // The picture, placed in a window of that size and running its whole
    // appearance (it removes itself at the end); null when the picture is
    // missing.
    static engine::CCSprite* create(const std::string& picture, float windowWidth, float windowHeight);
};
