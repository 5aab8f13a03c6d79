#include "engine/layoutcheck/TapReach.h"

#include <cmath>
#include <functional>
#include <utility>

#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCSet.h"
#include "engine/CCTargetedTouchHandler.h"
#include "engine/CCTouchDelegate.h"
#include "engine/CCTouchHandler.h"
#include "engine/CCTouch.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCTouchReach.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/layoutcheck/KnownLayoutFaults.h"
#include "engine/layoutcheck/LayoutCheck.h"

namespace layoutcheck {

namespace {

using engine::CCMenu;
using engine::CCMenuItem;
using engine::CCNode;
using engine::CCPoint;

// A button's box in world points (axis-aligned around its corners).
engine::CCRect reachWorldBox(CCNode* item) {
    const engine::CCSize& size = item->getContentSize();
    const CCPoint a = item->convertToWorldSpace(CCPoint(0, 0));
    const CCPoint b = item->convertToWorldSpace(CCPoint(size.width, size.height));
    return engine::CCRect(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

CCMenu* reachMenuOf(CCMenuItem* item) {
    return dynamic_cast<CCMenu*>(item->getParent());
}

// Every button of a running, enabled menu under node.
void reachCollectButtons(CCNode* node, std::vector<CCMenuItem*>& buttons) {
    auto* item = dynamic_cast<CCMenuItem*>(node);
    CCMenu* menu = item != nullptr ? reachMenuOf(item) : nullptr;
    if (menu != nullptr && menu->isRunning() && menu->isEnabled() && menu->isTouchEnabled() && item->isEnabled() &&
        item->getContentSize().width > 0 && item->getContentSize().height > 0) {
        buttons.push_back(item);
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        reachCollectButtons(static_cast<CCNode*>(children->objectAtIndex(i)), buttons);
    }
}

// Whether point lies inside the box, off its edges (where two buttons meet
// either may answer).
bool reachStrictlyInside(const engine::CCRect& box, const CCPoint& point) {
    return point.x > box.origin.x + 1 && point.x < box.origin.x + box.size.width - 1 && point.y > box.origin.y + 1 &&
           point.y < box.origin.y + box.size.height - 1;
}

// The topmost of the buttons drawn at point; null when none is.
CCMenuItem* reachTopButtonAt(const std::vector<CCMenuItem*>& buttons, const CCPoint& point) {
    CCMenuItem* top = nullptr;
    for (CCMenuItem* item : buttons) {
        if (!item->isShown() || !engine::CCTouchReach::isDrawnAt(item, point) ||
            !reachStrictlyInside(reachWorldBox(item), point)) {
            continue;
        }
        if (top == nullptr || engine::CCTouchReach::isDrawnAbove(item, top)) {
            top = item;
        }
    }
    return top;
}

// The button a menu took the finger for, if any (but held before).
CCMenuItem* reachTakenButton(const std::vector<CCMenuItem*>& buttons, CCMenuItem* heldBefore) {
    for (CCMenuItem* item : buttons) {
        CCMenu* menu = reachMenuOf(item);
        if (item != heldBefore && menu->getState() == engine::CCMenuState::TrackingTouch &&
            menu->getSelectedItem() == item) {
            return item;
        }
    }
    return nullptr;
}

std::string reachName(CCNode* item) {
    std::string words;
    std::function<void(CCNode*)> walk = [&](CCNode* node) {
        if (auto* label = dynamic_cast<engine::CCLabelBMFont*>(node)) {
            words += (words.empty() ? "" : " ") + std::string(label->getString());
        }
        engine::CCArray* children = node->getChildren();
        for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
            walk(static_cast<CCNode*>(children->objectAtIndex(i)));
        }
    };
    walk(item);
    const engine::CCRect box = reachWorldBox(item);
    const std::string at = "the button at " + std::to_string(static_cast<int>((box.origin.x + box.size.width / 2))) +
                           ", " + std::to_string(static_cast<int>((box.origin.y + box.size.height / 2)));
    return words.empty() ? at : at + " (\"" + words + "\")";
}

// Every menu under node with what its touches left it holding.
void reachKeepMenus(CCNode* node, std::vector<std::pair<CCMenu*, CCMenu::TouchState>>& kept) {
    if (auto* menu = dynamic_cast<CCMenu*>(node)) {
        menu->retain();
        kept.emplace_back(menu, menu->touchState());
    }
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        reachKeepMenus(static_cast<CCNode*>(children->objectAtIndex(i)), kept);
    }
}

// The menus of the running scene as a press found them, put back when it
// is over: a finger lifted as cancelled takes down the popup a resting
// pointer holds up on the button pressed and leaves the menu's selection
// and the popups' places the finger's, which the screen played on after a
// check would show.
class ReachMenusKept {
public:
    ReachMenusKept() {
        CCNode* scene = engine::CCDirector::sharedDirector()->getRunningScene();
        if (scene != nullptr) reachKeepMenus(scene, kept_);
    }
    ~ReachMenusKept() {
        for (auto& [menu, state] : kept_) {
            menu->restoreTouchState(state);
            menu->release();
        }
    }
    ReachMenusKept(const ReachMenusKept&) = delete;
    ReachMenusKept& operator=(const ReachMenusKept&) = delete;

private:
    std::vector<std::pair<CCMenu*, CCMenu::TouchState>> kept_;
};

// Puts a finger down at point and lifts it as cancelled, looking at what
// holds it in between; the menus are left as the finger found them.
void reachPress(const CCPoint& point, const std::function<void(engine::CCTouch*)>& whileDown) {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCTouchDispatcher* dispatcher = director->getTouchDispatcher();
    const ReachMenusKept menus;
    auto* touch = new engine::CCTouch();
    touch->autorelease();
    touch->setTouchInfo(4, 0, point.x, director->getWinSize().height - point.y);
    auto* touches = new engine::CCSet();
    touches->autorelease();
    touches->addObject(touch);
    const bool dispatching = dispatcher->isDispatchEvents();
    dispatcher->setDispatchEvents(true);
    dispatcher->touchesBegan(touches, nullptr);
    whileDown(touch);
    dispatcher->touchesCancelled(touches, nullptr);
    dispatcher->setDispatchEvents(dispatching);
}

// Answers the button that held a finger put down at point.
CCMenuItem* reachPressAt(const std::vector<CCMenuItem*>& buttons, const CCPoint& point) {
    CCMenuItem* heldBefore = reachTakenButton(buttons, nullptr);
    CCMenuItem* taken = nullptr;
    reachPress(point, [&](engine::CCTouch*) { taken = reachTakenButton(buttons, heldBefore); });
    return taken;
}

// The first layer (in the order the dispatcher serves them) that claimed
// the touch and kept it from the layers after it; null when none did (a
// layer that claims a touch without swallowing it, a layer of hovers,
// shares it).
engine::CCTouchDelegate* reachClaimer(engine::CCTouch* touch) {
    engine::CCArray* handlers = engine::CCDirector::sharedDirector()->getTouchDispatcher()->getTargetedHandlers();
    for (unsigned int i = 0; handlers != nullptr && i < handlers->count(); ++i) {
        auto* handler = dynamic_cast<engine::CCTargetedTouchHandler*>(handlers->objectAtIndex(i));
        if (handler != nullptr && handler->isSwallowsTouches() && handler->getClaimedTouches()->containsObject(touch)) {
            return handler->getDelegate();
        }
    }
    return nullptr;
}

CCPoint reachCentre(CCMenuItem* item) {
    const engine::CCRect box = reachWorldBox(item);
    return CCPoint(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

// A layer that took a touch, as a fault line names it.
std::string reachLayerName(engine::CCTouchDelegate* delegate) {
    auto* node = dynamic_cast<CCNode*>(delegate);
    if (node == nullptr) return "a touch handler that is no node";
    const engine::CCRect box = reachWorldBox(node);
    return "the layer at " + std::to_string(static_cast<int>(box.origin.x)) + ", " +
           std::to_string(static_cast<int>(box.origin.y)) + " (" + std::to_string(static_cast<int>(box.size.width)) +
           " x " + std::to_string(static_cast<int>(box.size.height)) + ", touch priority " +
           std::to_string(
               engine::CCDirector::sharedDirector()->getTouchDispatcher()->findHandler(delegate)->getPriority()) +
           ")";
}

}  // namespace

namespace {

// Every button of the scene root lies in (reachCollectButtons); false, with
// none, when there is no root or no touch dispatch to press them through.
bool reachSceneButtons(CCNode* root, std::vector<CCMenuItem*>& buttons) {
    if (root == nullptr || engine::CCDirector::sharedDirector()->getTouchDispatcher() == nullptr) {
        return false;
    }
    CCNode* scene = root;
    while (scene->getParent() != nullptr) {
        scene = scene->getParent();
    }
    reachCollectButtons(scene, buttons);
    return true;
}

}  // namespace

namespace {

// A finger at a world point, for asking a layer whether it answers there.
engine::CCTouch* reachTouchAt(const CCPoint& point) {
    auto* touch = new engine::CCTouch();
    touch->autorelease();
    touch->setTouchInfo(4, 0, point.x, engine::CCDirector::sharedDirector()->getWinSize().height - point.y);
    return touch;
}

// Whether a menu takes a touch at point: an item of its, drawn or clear,
// lies there (a clear catcher draws nothing and still takes the touch).
bool reachTakesAt(CCMenu* menu, const CCPoint& point) {
    return menu->isEnabled() && menu->isTouchEnabled() && menu->findItemAtTouch(reachTouchAt(point)) != nullptr;
}

// Whether a menu takes a touch anywhere in the window: at its centre and
// a few points in from each corner (the catcher round a modal question).
bool reachTakesEverywhere(CCMenu* menu) {
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    constexpr float kIn = 2;
    const CCPoint points[] = {CCPoint(window.width / 2, window.height / 2), CCPoint(kIn, kIn),
                              CCPoint(window.width - kIn, kIn), CCPoint(kIn, window.height - kIn),
                              CCPoint(window.width - kIn, window.height - kIn)};
    for (const CCPoint& point : points) {
        if (!reachTakesAt(menu, point)) return false;
    }
    return true;
}

// Whether the handler, served before the button's menu, is a modal layer
// over the button: it swallows what it takes, is drawn over the button and
// takes every touch of the window there (a menu answering everywhere, or a
// layer as large as the window that claims the button's touch).
bool reachModalOver(engine::CCTouchHandler* handler, CCMenuItem* item) {
    auto* targeted = dynamic_cast<engine::CCTargetedTouchHandler*>(handler);
    auto* node = dynamic_cast<CCNode*>(handler->getDelegate());
    if (targeted == nullptr || !targeted->isSwallowsTouches() || node == nullptr || !node->isRunning() ||
        !engine::CCTouchReach::isDrawnAbove(node, item)) {
        return false;
    }
    if (auto* menu = dynamic_cast<CCMenu*>(node)) {
        return reachTakesAt(menu, reachCentre(item)) && reachTakesEverywhere(menu);
    }
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    const engine::CCRect box = reachWorldBox(node);
    if (box.origin.x > 1 || box.origin.y > 1 || box.getMaxX() < window.width - 1 || box.getMaxY() < window.height - 1) {
        return false;
    }
    engine::CCTouchDelegate* claimer = nullptr;
    reachPress(reachCentre(item), [&](engine::CCTouch* touch) { claimer = reachClaimer(touch); });
    return claimer == handler->getDelegate();
}

}  // namespace

bool liesUnderModal(CCMenuItem* button) {
    engine::CCTouchDispatcher* dispatcher = engine::CCDirector::sharedDirector()->getTouchDispatcher();
    CCMenu* menu = button != nullptr ? reachMenuOf(button) : nullptr;
    engine::CCArray* handlers = dispatcher != nullptr ? dispatcher->getTargetedHandlers() : nullptr;
    for (unsigned int i = 0; menu != nullptr && handlers != nullptr && i < handlers->count(); ++i) {
        auto* handler = static_cast<engine::CCTouchHandler*>(handlers->objectAtIndex(i));
        if (handler->getDelegate() == menu) return false;
        if (reachModalOver(handler, button)) return true;
    }
    return false;
}

std::vector<CCMenuItem*> pressableButtons(CCNode* root) {
    std::vector<CCMenuItem*> all;
    if (root != nullptr) reachCollectButtons(root, all);
    std::vector<CCMenuItem*> buttons;
    for (CCMenuItem* item : all) {
        if (item->isShown() && engine::CCTouchReach::isDrawnAt(item, reachCentre(item))) buttons.push_back(item);
    }
    return buttons;
}

std::string buttonName(CCNode* button) {
    return reachName(button);
}

std::vector<std::string> tapsTakenFirst(CCNode* root) {
    std::vector<std::string> faults;
    std::vector<CCMenuItem*> buttons;
    if (!reachSceneButtons(root, buttons)) {
        return faults;
    }
    const engine::CCSize window = engine::CCDirector::sharedDirector()->getWinSize();
    for (CCMenuItem* item : pressableButtons(root)) {
        const CCPoint centre = reachCentre(item);
        if (reachTopButtonAt(buttons, centre) != item || liesBeneathScreen(item, window)) continue;
        engine::CCTouchDelegate* claimer = nullptr;
        bool reached = false;
        reachPress(centre, [&](engine::CCTouch* touch) {
            claimer = reachClaimer(touch);
            CCMenu* menu = reachMenuOf(item);
            reached = menu->getState() == engine::CCMenuState::TrackingTouch && menu->getSelectedItem() == item;
        });
        // A button hidden under what is drawn over it is not the player's to tap.
        if (reached || claimer == nullptr || dynamic_cast<CCMenu*>(claimer) != nullptr ||
            !showsOnScreen(item, root, window)) {
            continue;
        }
        faults.push_back("a tap on " + reachName(item) + " is taken first by " + reachLayerName(claimer));
    }
    return faults;
}

std::vector<std::string> tapsPastTheTop(CCNode* root) {
    std::vector<std::string> faults;
    std::vector<CCMenuItem*> buttons;
    if (!reachSceneButtons(root, buttons)) {
        return faults;
    }
    for (CCMenuItem* item : buttons) {
        if (!item->isShown()) {
            continue;
        }
        const engine::CCRect box = reachWorldBox(item);
        const CCPoint centre((box.origin.x + box.size.width / 2), (box.origin.y + box.size.height / 2));
        CCMenuItem* top = reachTopButtonAt(buttons, centre);
        if (top == nullptr) {
            continue;
        }
        CCMenuItem* taken = reachPressAt(buttons, centre);
        if (taken != nullptr && taken != top && engine::CCTouchReach::isDrawnAbove(top, taken)) {
            faults.push_back("a tap on " + reachName(top) + " reaches " + reachName(taken) + " under it");
        }
    }
    return faults;
}

std::string buttonCutOff(CCNode* button, const engine::CCSize& window) {
    const engine::CCRect box = reachWorldBox(button);
    auto outside = [&box](const engine::CCRect& frame) {
        return box.getMinX() < frame.getMinX() - 1 || box.getMaxX() > frame.getMaxX() + 1 ||
               box.getMinY() < frame.getMinY() - 1 || box.getMaxY() > frame.getMaxY() + 1;
    };
    if (outside(engine::CCRect(0, 0, window.width, window.height))) {
        return reachName(button) + " runs off the window";
    }
    for (CCNode* up = button->getParent(); up != nullptr; up = up->getParent()) {
        auto* scroll = dynamic_cast<engine::extension::CCScrollView*>(up);
        if (scroll == nullptr) continue;
        const CCPoint low = scroll->convertToWorldSpace(CCPoint(0, 0));
        const CCPoint high =
            scroll->convertToWorldSpace(CCPoint(scroll->getViewSize().width, scroll->getViewSize().height));
        if (outside(engine::CCRect(low.x, low.y, high.x - low.x, high.y - low.y))) {
            return reachName(button) + " lies past the edge of its scroll view";
        }
    }
    return std::string();
}

std::vector<std::string> layoutAndTapFaults(CCNode* root, const engine::CCSize& window, const DrawnFrame* asDrawn) {
    std::vector<std::string> faults = layoutFaults(root, window, 1.5f, asDrawn);
    std::vector<std::string> taps = tapsPastTheTop(root);
    for (std::string& fault : tapsTakenFirst(root)) {
        taps.push_back(std::move(fault));
    }
    for (std::string& fault : leaveOutKnown(std::move(taps), window)) {
        faults.push_back(std::move(fault));
    }
    return faults;
}

}  // namespace layoutcheck
