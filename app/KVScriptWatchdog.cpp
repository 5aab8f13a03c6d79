#include "app/KVScriptWatchdog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/CCActionManager.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCKeypadDispatcher.h"
#include "engine/CCKeypadHandler.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCTouchHandler.h"
#include "engine/CCTransitionScene.h"
#include "game/map/KVRegionMap.h"
#include "platform/base/CCLog.h"

namespace {

std::string watchdogClassName(const engine::CCNode* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : mangled;
    std::free(demangled);
    return name;
}

// The region map when it is the screen shown (a layer of the running scene).
KVRegionMap* watchdogShownMap(engine::CCScene* scene) {
    engine::CCArray* children = scene != nullptr ? scene->getChildren() : nullptr;
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        if (auto* map = dynamic_cast<KVRegionMap*>(children->objectAtIndex(i))) {
            return map;
        }
    }
    return nullptr;
}

// Whether the node is one of the scene's and drawn: it and every parent
// up to the scene visible.
bool watchdogShownIn(engine::CCNode* node, const engine::CCNode* scene) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == scene) {
            return true;
        }
        if (!node->isVisible()) {
            return false;
        }
    }
    return false;
}

// Whether an input delegate of the scene can answer: shown, and for a
// menu, enabled with a button shown and enabled.
bool watchdogAnswers(engine::CCNode* node, const engine::CCNode* scene) {
    if (!watchdogShownIn(node, scene)) {
        return false;
    }
    auto* menu = dynamic_cast<engine::CCMenu*>(node);
    if (menu == nullptr) {
        return true;
    }
    engine::CCArray* items = menu->isEnabled() ? menu->getChildren() : nullptr;
    for (unsigned int i = 0; items != nullptr && i < items->count(); ++i) {
        auto* item = dynamic_cast<engine::CCMenuItem*>(items->objectAtIndex(i));
        if (item != nullptr && item->isVisible() && item->isEnabled()) {
            return true;
        }
    }
    return false;
}

// Whether a handler of the array (touch or keypad handlers) is one of the
// scene's shown nodes that answers; a menu answers with a live button.
template <class Handler>
bool watchdogHandles(engine::CCArray* handlers, const engine::CCNode* scene) {
    for (unsigned int i = 0; handlers != nullptr && i < handlers->count(); ++i) {
        auto* handler = static_cast<Handler*>(handlers->objectAtIndex(i));
        if (watchdogAnswers(dynamic_cast<engine::CCNode*>(handler->getDelegate()), scene)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool KVScriptWatchdog::shownSceneTakesInput() {
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCScene* scene = director->getRunningScene();
    if (scene == nullptr || dynamic_cast<engine::CCTransitionScene*>(scene) != nullptr) {
        return false;
    }
    // Touches count only while they are dispatched and reach a shown layer
    // or a live button; the back key only at a shown layer.
    engine::CCTouchDispatcher* touches = director->getTouchDispatcher();
    const bool touched = touches->isDispatchEvents() &&
                         (watchdogHandles<engine::CCTouchHandler>(touches->getTargetedHandlers(), scene) ||
                          watchdogHandles<engine::CCTouchHandler>(touches->getStandardHandlers(), scene));
    return touched || watchdogHandles<engine::CCKeypadHandler>(director->getKeypadDispatcher()->getHandlers(), scene);
}

std::string KVScriptWatchdog::screenName() {
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    if (scene == nullptr) {
        return "no scene";
    }
    std::string name;
    engine::CCArray* children = scene->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        name += (name.empty() ? "" : " > ") + watchdogClassName(child);
    }
    return name.empty() ? watchdogClassName(scene) : name;
}

void KVScriptWatchdog::check(float dt, const std::string& lastStep) {
    if (tripped) {
        return;
    }
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCScene* scene = director->getRunningScene();
    const bool transition = dynamic_cast<engine::CCTransitionScene*>(scene) != nullptr;
    const bool ending = transition || director->getActionManager()->countEndingActions() > 0;
    const bool touchesOff = !director->getTouchDispatcher()->isDispatchEvents();
    KVRegionMap* map = transition ? nullptr : watchdogShownMap(scene);
    const bool busy = map != nullptr && map->getActionBusy() != 0;
    // A scene already asked for replaces the one on top at the next frame
    // (a screen that failed and was stopped, say, as the menu takes over).
    const bool replaced = director->getNextScene() != nullptr && director->getNextScene() != scene;
    if (arrivalFailed(dt, (director->getActionManager()->countEndingActions() > 0 && !transition) || replaced)) {
        tripped = true;
        report =
            "watchdog: the screen on top took no input for more than 2 s after its transition began: " + screenName() +
            " (after " + lastStep + ")";
        engine::CCLog("%s", report.c_str());
    } else if (advance(inputOff, touchesOff, ending, dt, lastStep)) {
        trip("touches have been off", inputOff);
    } else if (advance(mapBusy, busy, ending, dt, lastStep)) {
        trip("the region map has been busy", mapBusy);
    } else if (advance(deadScreen, !transition && !shownSceneTakesInput(), ending, dt, lastStep)) {
        trip("the screen on top has answered neither touches nor the back key", deadScreen);
    }
}

// A transition carries its start over to the scene it hands over to; any
// other new scene on top starts the count. A transition playing past the
// limit fails whatever runs: none of the game's lasts that long.
bool KVScriptWatchdog::arrivalFailed(float dt, bool ending) {
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    const bool transition = dynamic_cast<engine::CCTransitionScene*>(scene) != nullptr;
    if (scene != shownScene) {
        if (!shownWasTransition) {
            sinceArrival = 0;
        }
        tookInput = false;
        shownScene = scene;
        shownWasTransition = transition;
    }
    if (tookInput) {
        return false;
    }
    tookInput = shownSceneTakesInput();
    sinceArrival += dt;
    return !tookInput && sinceArrival > kArrivalSeconds && (transition || !ending);
}

bool KVScriptWatchdog::advance(Hold& hold, bool holds, bool somethingWillEndIt, float dt, const std::string& lastStep) {
    if (!holds) {
        hold = Hold();
        return false;
    }
    if (!hold.on) {
        hold.on = true;
        hold.cause = "on " + screenName() + " after " + lastStep;
    }
    if (somethingWillEndIt) {
        hold.seconds = 0;
        return false;
    }
    hold.seconds += dt;
    return hold.seconds > kLimitSeconds;
}

void KVScriptWatchdog::trip(const char* what, const Hold& hold) {
    tripped = true;
    report =
        std::string("watchdog: ") + what + " for more than 10 s on " + screenName() + " (it began " + hold.cause + ")";
    engine::CCLog("%s", report.c_str());
}
