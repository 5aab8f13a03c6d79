#include "engine/layoutcheck/MapEdges.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/CCArray.h"
#include "engine/CCNode.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/layoutcheck/LayoutCheck.h"

using engine::CCNode;
using engine::CCRect;

namespace layoutcheck {

namespace {

void collectTileMaps(CCNode* node, std::vector<engine::CCTMXTiledMap*>& maps) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* map = dynamic_cast<engine::CCTMXTiledMap*>(node)) {
        maps.push_back(map);
        return;
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectTileMaps(static_cast<CCNode*>(children->objectAtIndex(i)), maps);
    }
}

// The box of the map's visible tile layers together; empty without one.
CCRect groundOf(engine::CCTMXTiledMap* map) {
    CCRect ground;
    bool found = false;
    engine::CCArray* children = map->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* layer = dynamic_cast<engine::CCTMXLayer*>(static_cast<CCNode*>(children->objectAtIndex(i)));
        if (layer == nullptr || !layer->isVisible()) continue;
        const CCRect box = worldBox(layer);
        if (!found) {
            ground = box;
            found = true;
            continue;
        }
        const float left = std::min(ground.getMinX(), box.getMinX());
        const float foot = std::min(ground.getMinY(), box.getMinY());
        ground = CCRect(left, foot, std::max(ground.getMaxX(), box.getMaxX()) - left,
                        std::max(ground.getMaxY(), box.getMaxY()) - foot);
    }
    return ground;
}

std::string boxText(const CCRect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.0f,%.0f %.0fx%.0f]", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return text;
}

}  // namespace

std::vector<std::string> mapEdgeFaults(CCNode* root, const engine::CCSize& window, float tolerance) {
    std::vector<engine::CCTMXTiledMap*> maps;
    collectTileMaps(root, maps);
    std::vector<std::string> faults;
    for (engine::CCTMXTiledMap* map : maps) {
        const CCRect ground = groundOf(map);
        if (ground.size.width <= 0 || ground.size.height <= 0) continue;
        const bool wide = ground.size.width > window.width + tolerance;
        const bool tall = ground.size.height > window.height + tolerance;
        const struct {
            bool bare;
            const char* side;
        } sides[] = {{wide && ground.getMinX() > tolerance, "left"},
                     {wide && ground.getMaxX() < window.width - tolerance, "right"},
                     {tall && ground.getMinY() > tolerance, "foot"},
                     {tall && ground.getMaxY() < window.height - tolerance, "top"}};
        const bool bare = std::any_of(std::begin(sides), std::end(sides), [](const auto& side) { return side.bare; });
        // A map on a screen beneath another (nothing of it shows) is left alone.
        if (!bare || !showsOnScreen(map, root, window)) continue;
        for (const auto& side : sides) {
            if (side.bare) {
                faults.push_back("the map " + boxText(ground) + ", larger than the window, leaves it bare at its " +
                                 side.side + ": shown past its edge");
            }
        }
    }
    return faults;
}

}  // namespace layoutcheck
