// What the iOS classes need of UIViewController: a view loaded once (with
// its viewDidLoad), and modal presentation, where the presenter keeps the
// presented controller until it dismisses it. Controllers are shared like
// UIKit's reference-counted ones, so a controller that has itself dismissed
// stays alive until the call that presented it returns. Base of
// RootViewController, WebMenu and the Game Center list.
#pragma once

#include <memory>

namespace platform {

class ViewController : public std::enable_shared_from_this<ViewController> {
public:
    virtual ~ViewController();

    // View life cycle.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return viewLoaded_; }
    virtual void viewDidLoad() {}
    // Called when a presented controller is dismissed.
    virtual void viewWillDisappear() {}

    // Presentation. Presenting loads the presented controller's view.
    void presentViewController(std::shared_ptr<ViewController> controller, bool animated);
    // Dismisses what this controller presents; a presented controller
    // asked to dismiss hands the request to its presenter, as UIKit does.
    void dismissViewController(bool animated);
    ViewController* presentedViewController() const { return presented_.get(); }
    ViewController* presentingViewController() const { return presenting_; }

private:
    bool viewLoaded_ = false;
    std::shared_ptr<ViewController> presented_;  // none = nothing presented
    ViewController* presenting_ = nullptr;       // none = not presented
};

}  // namespace platform
