/*
 * Keeps track of the key window through a global pointer that owns nothing: makeKeyAndVisible sets
 * it and that window's destructor clears it. Modal presenters get their starting controller from
 * here.
 */
#include "platform/device/Window.h"

#include <utility>

#include "platform/device/ViewController.h"

namespace platform {

namespace {
Window* gKeyWindow = nullptr;
}  // namespace

Window::Window(const PointRect& frame) : frame_(frame) {}

Window::~Window() {
    if (gKeyWindow == this) gKeyWindow = nullptr;
}

Window* Window::keyWindow() {
    return gKeyWindow;
}

ViewController* Window::keyRootViewController() {
    if (gKeyWindow && gKeyWindow->root_) return gKeyWindow->root_.get();
    static const std::shared_ptr<ViewController> desktopRoot = std::make_shared<ViewController>();
    return desktopRoot.get();
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    root_ = std::move(controller);
    if (root_) root_->loadViewIfNeeded();
}

void Window::makeKeyAndVisible() {
    gKeyWindow = this;
}

}  // namespace platform
