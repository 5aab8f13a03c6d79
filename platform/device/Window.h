// The application window of the iOS start-up path: its frame in points
// (the safe part of the screen the launch chose), its root view controller
// and whether it is the key window. The OpenGL view is opened at the key
// window's frame. Controllers that present something modally (WebMenu,
// the Game Center list) ask for the key window's root view controller.
#pragma once

#include <memory>

#include "platform/device/DeviceProfile.h"

namespace platform {

class ViewController;

class Window {
public:
    explicit Window(const PointRect& frame);
    ~Window();

    // Queries.
    const PointRect& frame() const { return frame_; }
    ViewController* rootViewController() const { return root_.get(); }
    bool isKeyWindow() const { return keyWindow() == this; }
    // The key window, or null before one was made key.
    static Window* keyWindow();
    // The key window's root controller; on the desktop path, where no
    // window was made key, a plain controller that stands in for it.
    static ViewController* keyRootViewController();

    // Changes.
    void setRootViewController(std::shared_ptr<ViewController> controller);
    // Makes this the key window (the one that presents and takes input).
    void makeKeyAndVisible();

private:
    PointRect frame_;
    std::shared_ptr<ViewController> root_;  // none = no root yet
};

}  // namespace platform
