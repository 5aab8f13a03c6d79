/*
 * Hands each list this object as its delegate, so a finished list comes back here to be dismissed;
 * the one instance is allocated once and kept, so that pointer stays valid.
 */
#include "platform/ios/DesktopGameCenterViews.h"

#include <memory>

DesktopGameCenterViews::DesktopGameCenterViews() : root_(std::make_shared<platform::ViewController>()) {}

DesktopGameCenterViews* DesktopGameCenterViews::shared() {
    static DesktopGameCenterViews* views = new DesktopGameCenterViews();
    return views;
}

void DesktopGameCenterViews::show(GameCenterViewController::ViewState state) {
    root_->presentViewController(std::make_shared<GameCenterViewController>(this, state), true);
}

void DesktopGameCenterViews::gameCenterViewControllerDidFinish(GameCenterViewController*) {
    root_->dismissViewController(true);
}
