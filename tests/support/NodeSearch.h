// Finding nodes on a headless stage: a node's centre in world (design)
// points, its children of one class, its first descendant of one class, its
// shown descendants of one class and
// the texts of the labels under it, the tags of the menu items under a
// titled child (a dropdown), the first node of a tag under a node, and
// whether a sprite shows a sheet frame or a picture file.
// The UI kit's and the new-game wizard's tests look their widgets up so.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCGeometry.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCTextureCache.h"

inline engine::CCPoint worldCentre(engine::CCNode* node) {
    const engine::CCSize& size = node->getContentSize();
    return node->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
}

// Every child of node (not deeper) of the given class, in child order.
template <class T>
std::vector<T*> childrenOf(engine::CCNode* node) {
    std::vector<T*> found;
    engine::CCArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (T* child = dynamic_cast<T*>(children->objectAtIndex(i))) {
            found.push_back(child);
        }
    }
    return found;
}

// The first descendant of node, depth first, of the given class; null when
// there is none.
template <class T>
T* findDescendant(engine::CCNode* node) {
    engine::CCArray* children = node != nullptr ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (T* match = dynamic_cast<T*>(child)) {
            return match;
        }
        if (T* deeper = findDescendant<T>(child)) {
            return deeper;
        }
    }
    return nullptr;
}

// Every descendant of node of the given class that shows (it and every node
// between it and node visible), depth first; node itself included.
template <class T>
void collectShownDescendants(engine::CCNode* node, std::vector<T*>& found) {
    if (node == nullptr || !node->isVisible()) {
        return;
    }
    if (T* match = dynamic_cast<T*>(node)) {
        found.push_back(match);
    }
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        collectShownDescendants(child, found);
    }
}

template <class T>
std::vector<T*> shownDescendantsOf(engine::CCNode* node) {
    std::vector<T*> found;
    collectShownDescendants(node, found);
    return found;
}

// Every descendant of node (node excluded) of the given class.
template <class T>
std::vector<T*> descendantsOf(engine::CCNode* node) {
    std::vector<T*> found;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (T* match = dynamic_cast<T*>(child)) found.push_back(match);
        for (T* deeper : descendantsOf<T>(child)) found.push_back(deeper);
    }
    return found;
}

// The strings of every label under node (node included), depth first.
inline void collectLabelTexts(engine::CCNode* node, std::vector<std::string>& texts) {
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        texts.push_back(label->getString());
    }
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        collectLabelTexts(child, texts);
    }
}

inline std::vector<std::string> labelTextsUnder(engine::CCNode* node) {
    std::vector<std::string> texts;
    collectLabelTexts(node, texts);
    return texts;
}

// The first label under node (node included), depth first, that reads
// exactly text; null when none does.
inline engine::CCLabelBMFont* findLabel(engine::CCNode* node, const std::string& text) {
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(node);
    if (label != nullptr && label->getString() == text) return label;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (engine::CCLabelBMFont* found = findLabel(child, text)) return found;
    }
    return nullptr;
}

// Whether a label under node reads exactly text.
inline bool showsLabelText(engine::CCNode* node, const std::string& text) {
    for (const std::string& each : labelTextsUnder(node)) {
        if (each == text) return true;
    }
    return false;
}

// The first menu item under node (node included), depth first, whose
// caption (its own or its hover's title) reads caption; null when none does.
inline engine::CCMenuItem* menuItemCaptioned(engine::CCNode* node, const std::string& caption) {
    auto* item = dynamic_cast<engine::CCMenuItem*>(node);
    if (item != nullptr && item->getCaption() == caption) return item;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (engine::CCMenuItem* found = menuItemCaptioned(child, caption)) return found;
    }
    return nullptr;
}

// The tags of every tagged menu item under node (node included).
inline void collectMenuItemTags(engine::CCNode* node, std::set<int>& tags) {
    if (dynamic_cast<engine::CCMenuItem*>(node) != nullptr && node->getTag() != engine::kCCNodeTagInvalid) {
        tags.insert(node->getTag());
    }
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        collectMenuItemTags(child, tags);
    }
}

// The tags of the menu items in the first child of screen that shows a
// label reading title (a dropdown by its title); empty when none does.
inline std::set<int> menuItemTagsUnderTitled(engine::CCNode* screen, const std::string& title) {
    std::set<int> tags;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(screen)) {
        if (showsLabelText(child, title)) {
            collectMenuItemTags(child, tags);
            break;
        }
    }
    return tags;
}

// Whether node is a sprite showing the sheet frame of that name.
inline bool spriteShowsFrame(engine::CCNode* node, const std::string& frame) {
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    engine::CCSpriteFrame* wanted =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str());
    return sprite != nullptr && wanted != nullptr && sprite->isFrameDisplayed(wanted);
}

// The first sprite menu item under node (node included), depth first, whose
// picture at rest is the sheet frame of that name (a dialog's "No" button
// shows its word only in its picture); null when none does.
inline engine::CCMenuItem* menuItemShowingFrame(engine::CCNode* node, const std::string& frame) {
    auto* item = dynamic_cast<engine::CCMenuItemSprite*>(node);
    if (item != nullptr && spriteShowsFrame(item->getNormalImage(), frame)) return item;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (engine::CCMenuItem* found = menuItemShowingFrame(child, frame)) return found;
    }
    return nullptr;
}

// The first node under node (node excluded) with that tag, depth first;
// null when there is none.
inline engine::CCNode* descendantWithTag(engine::CCNode* node, int tag) {
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (child->getTag() == tag) return child;
        if (engine::CCNode* deeper = descendantWithTag(child, tag)) return deeper;
    }
    return nullptr;
}

// Whether node is a sprite drawing the picture file of that name (as loaded
// into the texture cache), not an empty sprite.
inline bool spriteShowsFile(engine::CCNode* node, const std::string& file) {
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    engine::CCTexture2D* wanted = engine::CCTextureCache::sharedTextureCache()->textureForKey(file.c_str());
    return sprite != nullptr && wanted != nullptr && sprite->getTexture() == wanted;
}

// Every node under node (node excluded) with that tag, depth first.
inline void collectWithTag(engine::CCNode* node, int tag, std::vector<engine::CCNode*>& found) {
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (child->getTag() == tag) found.push_back(child);
        collectWithTag(child, tag, found);
    }
}

// Whether node or a node under it is a sprite drawing that picture file.
inline bool showsFileUnder(engine::CCNode* node, const std::string& file) {
    if (spriteShowsFile(node, file)) return true;
    for (engine::CCNode* child : childrenOf<engine::CCNode>(node)) {
        if (showsFileUnder(child, file)) return true;
    }
    return false;
}
