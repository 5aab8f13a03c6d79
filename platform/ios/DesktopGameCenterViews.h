// The Game Center lists on the desktop path, where no AppController runs:
// the achievements facade asks this for the achievement or leaderboard list
// when its manager has no delegate, and it presents the same list view that
// the device path shows, from a root view controller of its own, until the
// player taps it away.
#pragma once

#include "platform/device/ViewController.h"
#include "platform/ios/GameCenterViewController.h"

class DesktopGameCenterViews : public GameCenterViewController::Delegate {
public:
    // The one presenter, made on first use and kept for the program's life.
    static DesktopGameCenterViews* shared();

    // Shows the list of this state over the running scene; nothing while a
    // list is already up.
    void show(GameCenterViewController::ViewState state);
    // Whether a list is up.
    bool isShowing() const { return root_->presentedViewController() != nullptr; }

    void gameCenterViewControllerDidFinish(GameCenterViewController* controller) override;

private:
    DesktopGameCenterViews();

    std::shared_ptr<platform::ViewController> root_;  // presents the lists
};
