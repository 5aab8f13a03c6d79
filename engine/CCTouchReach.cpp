#include "engine/CCTouchReach.h"

#include <vector>

#include "engine/CCNode.h"

namespace engine {

namespace {

// The chain from the root down to node.
std::vector<CCNode*> reachPathFromRoot(CCNode* node) {
    std::vector<CCNode*> path;
    for (CCNode* at = node; at != nullptr; at = at->getParent()) {
        path.insert(path.begin(), at);
    }
    return path;
}

// Children are drawn by z order, then arrival; those below z 0 before
// their parent.
bool reachSiblingDrawnAfter(CCNode* a, CCNode* b) {
    if (a->getZOrder() != b->getZOrder()) {
        return a->getZOrder() > b->getZOrder();
    }
    return a->getOrderOfArrival() > b->getOrderOfArrival();
}

}  // namespace

bool CCTouchReach::isDrawnAt(CCNode* node, const CCPoint& worldPoint) {
    if (node == nullptr || !node->isVisible()) {
        return false;
    }
    for (CCNode* at = node->getParent(); at != nullptr; at = at->getParent()) {
        if (!at->isVisible() || at->clipsChildrenAt(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool CCTouchReach::isAncestor(CCNode* ancestor, CCNode* node) {
    for (CCNode* at = node != nullptr ? node->getParent() : nullptr; at != nullptr; at = at->getParent()) {
        if (at == ancestor) {
            return true;
        }
    }
    return false;
}

bool CCTouchReach::isDrawnAbove(CCNode* a, CCNode* b) {
    if (a == nullptr || b == nullptr || a == b) {
        return false;
    }
    const std::vector<CCNode*> pathA = reachPathFromRoot(a);
    const std::vector<CCNode*> pathB = reachPathFromRoot(b);
    if (pathA.front() != pathB.front()) {
        return false;
    }
    size_t split = 1;
    while (split < pathA.size() && split < pathB.size() && pathA[split] == pathB[split]) {
        ++split;
    }
    if (split == pathB.size()) {
        // b is an ancestor of a: a is over it unless its branch sits below.
        return pathA[split]->getZOrder() >= 0;
    }
    if (split == pathA.size()) {
        return pathB[split]->getZOrder() < 0;
    }
    return reachSiblingDrawnAfter(pathA[split], pathB[split]);
}

}  // namespace engine
