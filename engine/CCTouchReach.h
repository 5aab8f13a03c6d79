// Where a touch can reach: whether a node is drawn at a point of the world
// (it and its ancestors visible, no clipping ancestor hiding it there) and
// which of two nodes of one scene is drawn over the other. The touch
// dispatcher uses it so that a touch reaches only the topmost thing drawn
// where it lands; menus and controls use it to ignore touches on their
// clipped parts.
#pragma once

#include "engine/CCGeometry.h"

namespace engine {

class CCNode;

class CCTouchReach {
public:
    // Whether node and every ancestor are visible and no ancestor clips it
    // out at worldPoint.
    static bool isDrawnAt(CCNode* node, const CCPoint& worldPoint);
    // Whether ancestor is a strict ancestor of node.
    static bool isAncestor(CCNode* ancestor, CCNode* node);
    // Whether a is drawn after (over) b; false for nodes of different trees.
    static bool isDrawnAbove(CCNode* a, CCNode* b);
};

}  // namespace engine
