#include "platform/device/ViewController.h"

#include <utility>

namespace platform {

ViewController::~ViewController() {
    if (presented_) presented_->presenting_ = nullptr;
}

void ViewController::loadViewIfNeeded() {
    if (viewLoaded_) return;
    viewLoaded_ = true;
    viewDidLoad();
}

void ViewController::presentViewController(std::shared_ptr<ViewController> controller, bool) {
    if (!controller || presented_) return;  // UIKit refuses a second presentation too
    presented_ = controller;
    controller->presenting_ = this;
    // `controller` keeps it alive even if its viewDidLoad dismisses it.
    controller->loadViewIfNeeded();
}

void ViewController::dismissViewController(bool animated) {
    if (!presented_) {
        if (presenting_) presenting_->dismissViewController(animated);
        return;
    }
    std::shared_ptr<ViewController> leaving = std::move(presented_);
    leaving->presenting_ = nullptr;
    leaving->viewWillDisappear();
}

}  // namespace platform
