#include "platform/ios/RootViewController.h"

void RootViewController::viewDidLoad() {
    ViewController::viewDidLoad();
    // A desktop window has no system gestures to defer: the answer above is
    // all the system would re-read here.
}

bool RootViewController::shouldAutorotateToInterfaceOrientation(int orientation) const {
    return orientation == kOrientationLandscapeLeft || orientation == kOrientationLandscapeRight;
}
