#include "platform/ios/WebMenu.h"

#include "engine/CCDirector.h"
#include "platform/device/WebView.h"

WebMenu::WebMenu() : mWebView(std::make_unique<platform::WebView>()) {}

WebMenu::~WebMenu() = default;

void WebMenu::viewDidLoad() {
    ViewController::viewDidLoad();
    if (mWebView) mWebView->loadUrl(urlToLoad);
    engine::CCDirector::sharedDirector()->stopAnimation();
    // The page lives in a browser window of its own; nothing is left to
    // show here, and a stopped game behind an empty menu would look hung.
    if (mWebView && mWebView->showsPagesOutside()) closeMenu();
}

void WebMenu::closeMenu() {
    engine::CCDirector::sharedDirector()->startAnimation();
    // Dismissing may end this menu's life: keep the presenter for the call.
    std::shared_ptr<platform::ViewController> presenter = mUIController;
    if (presenter) presenter->dismissViewController(false);
}

void WebMenu::viewDidUnload() {
    mWebView.reset();
    mUIController.reset();
}
