// The in-app web page of the native bridge: IOSHelper presents it from the
// key window's root controller with the address to show. While a page is
// up the director draws no frames; closing restarts them and has the
// presenter dismiss the menu. On this desktop the page opens in the
// player's browser, outside the game, so the menu closes as soon as it has
// handed the address over.
#pragma once

#include <memory>
#include <string>

#include "platform/device/ViewController.h"

namespace platform {
class WebView;
}

class WebMenu : public platform::ViewController {
public:
    // No interface file name: the view is the package's own web view.
    WebMenu();
    ~WebMenu() override;

    // The address to show.
    std::string urlToLoad;
    // The controller that presented it and dismisses it again.
    std::shared_ptr<platform::ViewController> mUIController;
    // The web view; none once the view was unloaded.
    std::unique_ptr<platform::WebView> mWebView;

    void viewDidLoad() override;
    void viewDidUnload();
    void closeMenu();
};
