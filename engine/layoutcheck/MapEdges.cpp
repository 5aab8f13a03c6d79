#include "engine/layoutcheck/MapEdges.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/CCArray.h"
#include "engine/CCLayerColor.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCSprite.h"
#include "engine/CCTMXLayer.h"
#include "engine/CCTMXTiledMap.h"
#include "engine/extensions/CCScale9Sprite.h"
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

// How near a map's edge may stand to the foot of a bar drawn over the
// window's edge: the bar's own margin under its buttons.
constexpr float kBarMargin = 24;

// Whether the node draws a picture, a panel or a colour of its own, seen.
bool drawsItsOwn(CCNode* node) {
    const bool picture = dynamic_cast<engine::CCSprite*>(node) != nullptr ||
                         dynamic_cast<engine::extension::CCScale9Sprite*>(node) != nullptr ||
                         dynamic_cast<engine::CCLayerColor*>(node) != nullptr;
    auto* tinted = dynamic_cast<engine::CCRGBAProtocol*>(node);
    return picture && tinted != nullptr && tinted->getDisplayedOpacity() > 0;
}

// The boxes of the pictures drawn over the map (after it, outside it) that
// are strips, not screens: none as tall as a third of the window.
void collectOverMap(CCNode* node, engine::CCTMXTiledMap* map, const engine::CCSize& window, bool& pastMap,
                    std::vector<CCRect>& boxes) {
    if (node == nullptr || !node->isVisible()) return;
    if (node == map) {
        pastMap = true;
        return;
    }
    if (pastMap && drawsItsOwn(node)) {
        const CCRect box = worldBox(node);
        if (box.size.width > 0 && box.size.height > 0 && box.size.height < window.height / 3) boxes.push_back(box);
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectOverMap(static_cast<CCNode*>(children->objectAtIndex(i)), map, window, pastMap, boxes);
    }
}

// How far in from the window's top (or foot) the bar drawn over that edge
// reaches: the boxes hanging from the edge, and those hanging from them.
float barDepth(const std::vector<CCRect>& boxes, const engine::CCSize& window, bool top, float tolerance) {
    float depth = 0;
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (const CCRect& box : boxes) {
            const float near = top ? window.height - box.getMaxY() : box.getMinY();
            const float far = top ? window.height - box.getMinY() : box.getMaxY();
            if (near <= depth + tolerance && far > depth) {
                depth = far;
                deeper = true;
            }
        }
    }
    return depth;
}

// How far in a map's edge may stand for a bar of the depth: none without one.
float barReach(float depth) {
    return depth > 0 ? depth + kBarMargin : 0;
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
        // A map's top or foot may stop at the bar a screen draws over the
        // window's edge there, a bar's margin short of its foot: the band
        // between the bars is what the map is looked at through.
        std::vector<CCRect> over;
        bool pastMap = false;
        collectOverMap(root, map, window, pastMap, over);
        const float footBar = tall ? barReach(barDepth(over, window, false, tolerance)) : 0;
        const float topBar = tall ? barReach(barDepth(over, window, true, tolerance)) : 0;
        const struct {
            bool bare;
            const char* side;
        } sides[] = {{wide && ground.getMinX() > tolerance, "left"},
                     {wide && ground.getMaxX() < window.width - tolerance, "right"},
                     {tall && ground.getMinY() > std::max(tolerance, footBar), "foot"},
                     {tall && ground.getMaxY() < window.height - std::max(tolerance, topBar), "top"}};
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
