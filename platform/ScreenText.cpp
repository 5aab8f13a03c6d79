#include "platform/ScreenText.h"

#include <algorithm>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCCaptioned.h"
#include "engine/CCDirector.h"
#include "engine/CCEGLViewProtocol.h"
#include "engine/CCGeometry.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCNode.h"
#include "engine/CCRGBAProtocol.h"
#include "engine/CCScene.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "platform/PictureWords.h"

namespace platform {

namespace {

engine::CCNode* runningScene() {
    return engine::CCDirector::sharedDirector()->getRunningScene();
}

// Shown: it and every parent up to the running scene are visible.
bool isShown(engine::CCNode* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
        if (node == runningScene()) return true;
    }
    return false;
}

bool isUnder(engine::CCNode* node, engine::CCNode* group) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == group) return true;
    }
    return false;
}

// A label reads the text when its lines, joined by spaces, do: a caption
// broken over two lines ("Upgrade" over "Ship") is read as one.
bool labelReads(engine::CCLabelBMFont* label, const std::string& text) {
    std::string shown = label->getString();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return shown == text;
}

// The loaded frames whose pictures read the text.
struct WordPictures {
    std::vector<engine::CCSpriteFrame*> frames;

    explicit WordPictures(const std::string& text) {
        engine::CCSpriteFrameCache* cache = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
        for (const std::string& name : PictureWords::shared().framesReading(text)) {
            // A sheet not loaded yet shows nothing on the screen.
            if (engine::CCSpriteFrame* frame = cache->loadedSpriteFrame(name.c_str())) frames.push_back(frame);
        }
    }
    bool shows(engine::CCNode* node) const {
        auto* sprite = dynamic_cast<engine::CCSprite*>(node);
        if (sprite == nullptr || frames.empty() || sprite->getDisplayedOpacity() == 0) return false;
        for (engine::CCSpriteFrame* frame : frames) {
            if (frame->getTexture() == sprite->getTexture() && frame->getRect().equals(sprite->getTextureRect())) {
                return true;
            }
        }
        return false;
    }
};

// The button a node is drawn on (a picture of words on its button), if any.
engine::CCMenuItem* buttonOf(engine::CCNode* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (auto* item = dynamic_cast<engine::CCMenuItem*>(node)) return item;
    }
    return nullptr;
}

// Whether a player sees the node: not faded out whole.
bool isSeen(engine::CCNode* node) {
    auto* coloured = dynamic_cast<engine::CCRGBAProtocol*>(node);
    return coloured == nullptr || coloured->getDisplayedOpacity() > 0;
}

// A node's box in world points (its content, as drawn).
engine::CCRect worldBox(engine::CCNode* node) {
    const engine::CCSize& size = node->getContentSize();
    const engine::CCPoint a = node->convertToWorldSpace(engine::CCPoint(0, 0));
    const engine::CCPoint b = node->convertToWorldSpace(engine::CCPoint(size.width, size.height));
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return engine::CCRect(left, bottom, std::max(a.x, b.x) - left, std::max(a.y, b.y) - bottom);
}

// The shown buttons among a group's children and in its menus.
std::vector<engine::CCMenuItem*> shownButtonsOf(engine::CCNode* group) {
    std::vector<engine::CCMenuItem*> buttons;
    engine::CCArray* children = group->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        engine::CCArray* items = dynamic_cast<engine::CCMenu*>(child) != nullptr ? child->getChildren() : nullptr;
        for (unsigned int j = 0; items != nullptr && j < items->count(); ++j) {
            auto* item = dynamic_cast<engine::CCMenuItem*>(static_cast<engine::CCNode*>(items->objectAtIndex(j)));
            if (item != nullptr && isShown(item)) buttons.push_back(item);
        }
        auto* item = dynamic_cast<engine::CCMenuItem*>(child);
        if (item != nullptr && isShown(item)) buttons.push_back(item);
    }
    return buttons;
}

engine::CCPoint boxCentre(const engine::CCRect& box) {
    return engine::CCPoint(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

// Whether a layer of hovers on the running scene gives node this caption.
bool captionedSo(engine::CCNode* node, const std::string& caption, engine::CCNode* from) {
    if (from == nullptr) return false;
    if (auto* index = dynamic_cast<engine::CCCaptionIndex*>(from)) {
        std::vector<engine::CCNode*> named;
        index->collectCaptioned(caption, named);
        if (std::find(named.begin(), named.end(), node) != named.end()) return true;
    }
    engine::CCArray* children = from->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (captionedSo(node, caption, static_cast<engine::CCNode*>(children->objectAtIndex(i)))) return true;
    }
    return false;
}

// The icon button a label names from beside it, on the label's line in the
// label's group, where a tap on the words themselves would miss it: the
// group's one button, nameless and no further from the words than its own
// width (the options' "Music On" right of its note), or the one whose
// caption the words' own hover carries (the captain's name and its pencil,
// both "Rename Captain", however short the name). None for other labels.
engine::CCMenuItem* buttonBeside(engine::CCLabelBMFont* label) {
    const std::vector<engine::CCMenuItem*> buttons = shownButtonsOf(label->getParent());
    const engine::CCRect words = worldBox(label);
    const engine::CCPoint centre = boxCentre(words);
    const auto beside = [&](engine::CCMenuItem* item) {
        const engine::CCRect button = worldBox(item);
        return words.getMinY() < button.getMaxY() && button.getMinY() < words.getMaxY() &&
               !button.containsPoint(centre);
    };
    if (buttons.size() == 1 && buttons.front()->getCaption().empty() && beside(buttons.front())) {
        const engine::CCRect button = worldBox(buttons.front());
        const float gap = std::max(button.getMinX() - words.getMaxX(), words.getMinX() - button.getMaxX());
        return gap <= button.size.width ? buttons.front() : nullptr;
    }
    engine::CCMenuItem* named = nullptr;
    for (engine::CCMenuItem* item : buttons) {
        const std::string caption = item->getCaption();
        if (caption.empty() || !beside(item) || !captionedSo(label, caption, runningScene())) continue;
        if (named != nullptr) return nullptr;
        named = item;
    }
    return named;
}

// Whether a tap presses the button: it and its menu take touches. A
// disabled button does nothing however plainly it shows (a greyed Save, a
// roller's follow-up buttons kept clear and dead under its Draw Card).
bool takesTaps(engine::CCMenuItem* item) {
    auto* menu = dynamic_cast<engine::CCMenu*>(item->getParent());
    return item->isEnabled() && (menu == nullptr || menu->isEnabled());
}

// Whether a player can press what a found node stands for: words on no
// button, or the button they are drawn on or name from beside it, when
// that button takes taps.
bool isPressable(engine::CCNode* node) {
    engine::CCMenuItem* item = buttonOf(node);
    if (item == nullptr) {
        auto* label = dynamic_cast<engine::CCLabelBMFont*>(node);
        item = label != nullptr ? buttonBeside(label) : nullptr;
    }
    return item == nullptr || takesTaps(item);
}

// A caption counts only where a player sees it and can press it: words and
// pictures that show, a button by its caption (a clear one catches the taps
// of what is drawn under it), none on a button that takes no taps.
void keepFound(engine::CCNode* node, std::vector<engine::CCNode*>& found) {
    const bool shows = dynamic_cast<engine::CCMenuItem*>(node) != nullptr || isSeen(node);
    if (shows && isPressable(node)) found.push_back(node);
}

// Every shown node that reads the text, in drawing order: labels, pictures
// of words, buttons named by their hover, and the nodes a layer of hovers
// names (after the layer's own place, as it draws its popups on top).
void collectCaptioned(engine::CCNode* node, const std::string& text, const WordPictures& pictures,
                      std::vector<engine::CCNode*>& found) {
    if (node == nullptr || !node->isVisible()) return;
    if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
        if (labelReads(label, text)) keepFound(label, found);
    }
    if (pictures.shows(node)) keepFound(node, found);
    if (auto* item = dynamic_cast<engine::CCMenuItem*>(node)) {
        if (item->getCaption() == text) keepFound(item, found);
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectCaptioned(static_cast<engine::CCNode*>(children->objectAtIndex(i)), text, pictures, found);
    }
    if (auto* index = dynamic_cast<engine::CCCaptionIndex*>(node)) {
        std::vector<engine::CCNode*> named;
        index->collectCaptioned(text, named);
        for (engine::CCNode* target : named) {
            if (isShown(target)) keepFound(target, found);
        }
    }
}

// A node's centre in script points (design points from the top left).
void scriptCentre(engine::CCNode* node, float* x, float* y) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    const engine::CCSize& size = node->getContentSize();
    engine::CCPoint centre = node->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
    *x = centre.x;
    *y = director->getOpenGLView()->getDesignResolutionSize().height - centre.y;
}

// Where a tap on a found node goes: to the icon button beside a label
// that names it, else to the node.
engine::CCNode* pressed(engine::CCNode* node) {
    auto* label = dynamic_cast<engine::CCLabelBMFont*>(node);
    engine::CCMenuItem* button = label != nullptr ? buttonBeside(label) : nullptr;
    return button != nullptr ? button : node;
}

// A tap means a control: when a button and a label read the same text (a
// check box and the words beside it, a pane titled as its button), the
// button is the one.
engine::CCNode* topmostTarget(const std::vector<engine::CCNode*>& found) {
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (dynamic_cast<engine::CCLabelBMFont*>(*it) == nullptr) {
            engine::CCMenuItem* button = buttonOf(*it);
            return button != nullptr ? button : found.back();
        }
    }
    return pressed(found.back());
}

// Of the found nodes under group, the one whose centre lies nearest the
// anchor's (a grid holds every slot's heading and card side by side); the
// topmost of equals. Null when none lies under group.
engine::CCNode* nearestUnder(const std::vector<engine::CCNode*>& found, engine::CCNode* group, engine::CCNode* anchor) {
    const engine::CCPoint centre = boxCentre(worldBox(anchor));
    engine::CCNode* nearest = nullptr;
    float best = 0;
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        if (!isUnder(*it, group)) continue;
        const float distance = engine::pointDistance(centre, boxCentre(worldBox(*it)));
        if (nearest == nullptr || distance < best) {
            nearest = *it;
            best = distance;
        }
    }
    return nearest;
}

// The child of group that node is drawn under (node itself when it is one).
engine::CCNode* branchOf(engine::CCNode* node, engine::CCNode* group) {
    while (node != nullptr && node->getParent() != group) node = node->getParent();
    return node;
}

// The block a heading stands over among its group's children: the one
// below the heading's middle and under its width whose top lies nearest
// it (a slot's heading over its card, in a stack or grid of headings and
// cards). Null when no child holding a found node lies so.
engine::CCNode* headedBlock(const std::vector<engine::CCNode*>& found, engine::CCNode* group, engine::CCNode* anchor) {
    const engine::CCRect heading = worldBox(anchor);
    const float middle = boxCentre(heading).y;
    engine::CCNode* headed = nullptr;
    float best = 0;
    for (engine::CCNode* node : found) {
        engine::CCNode* branch = branchOf(node, group);
        if (branch == nullptr) continue;
        const engine::CCRect box = worldBox(branch);
        const bool under = box.getMinX() <= heading.getMaxX() && heading.getMinX() <= box.getMaxX();
        if (!under || box.getMaxY() > middle) continue;
        if (headed == nullptr || middle - box.getMaxY() < best) {
            headed = branch;
            best = middle - box.getMaxY();
        }
    }
    return headed;
}

}  // namespace

bool ScreenText::find(const std::string& text, float* x, float* y) {
    std::vector<engine::CCNode*> found;
    collectCaptioned(runningScene(), text, WordPictures(text), found);
    if (found.empty()) return false;
    scriptCentre(topmostTarget(found), x, y);
    return true;
}

bool ScreenText::findWithin(const std::string& text, const std::string& within, float* x, float* y) {
    std::vector<engine::CCNode*> anchors;
    collectCaptioned(runningScene(), within, WordPictures(within), anchors);
    if (anchors.empty()) return false;
    std::vector<engine::CCNode*> found;
    collectCaptioned(runningScene(), text, WordPictures(text), found);
    engine::CCNode* anchor = anchors.back();
    for (engine::CCNode* group = anchor; group != nullptr; group = group->getParent()) {
        engine::CCNode* block = group != anchor ? headedBlock(found, group, anchor) : nullptr;
        if (engine::CCNode* nearest = nearestUnder(found, block != nullptr ? block : group, anchor)) {
            scriptCentre(pressed(nearest), x, y);
            return true;
        }
    }
    return false;
}

}  // namespace platform
