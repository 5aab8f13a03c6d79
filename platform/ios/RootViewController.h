// The controller that hosts the game's OpenGL view in the window: landscape
// only, status bar hidden, home indicator kept, system gestures on the
// bottom edge deferred so a swipe there reaches the game first. Whether it
// may rotate between the two landscape orientations is decided once at
// launch (AppController). It presents WebMenu and the Game Center list.
#pragma once

#include "platform/device/ViewController.h"

namespace engine {
class CCEGLView;
}

// UIKit's orientation and screen-edge values.
enum InterfaceOrientation {
    kOrientationPortrait = 1,
    kOrientationPortraitUpsideDown = 2,
    kOrientationLandscapeRight = 3,
    kOrientationLandscapeLeft = 4,
};
constexpr unsigned kOrientationMaskLandscape = (1u << kOrientationLandscapeLeft) | (1u << kOrientationLandscapeRight);
constexpr unsigned kRectEdgeBottom = 1u << 2;

class RootViewController : public platform::ViewController {
public:
    // Set at launch from the screen table.
    bool configAllowAutoRotate = false;

    void viewDidLoad() override;

    // What the system asks about orientation and the screen's edges.
    bool prefersHomeIndicatorAutoHidden() const { return false; }
    unsigned preferredScreenEdgesDeferringSystemGestures() const { return kRectEdgeBottom; }
    bool shouldAutorotateToInterfaceOrientation(int orientation) const;
    unsigned supportedInterfaceOrientations() const { return kOrientationMaskLandscape; }
    bool shouldAutorotate() const { return configAllowAutoRotate; }
    bool prefersStatusBarHidden() const { return true; }

    // The OpenGL view it hosts (not owned: the engine keeps it).
    void setView(engine::CCEGLView* view) { view_ = view; }
    engine::CCEGLView* view() const { return view_; }
    void setWantsFullScreenLayout(bool wants) { wantsFullScreenLayout_ = wants; }

private:
    engine::CCEGLView* view_ = nullptr;  // none until launch
    bool wantsFullScreenLayout_ = false;
};
