#include "app/KVScriptWatchdog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/CCActionManager.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "engine/CCTouchDispatcher.h"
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

}  // namespace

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
    if (advance(inputOff, touchesOff, ending, dt, lastStep)) {
        trip("touches have been off", inputOff);
    } else if (advance(mapBusy, busy, ending, dt, lastStep)) {
        trip("the region map has been busy", mapBusy);
    }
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
