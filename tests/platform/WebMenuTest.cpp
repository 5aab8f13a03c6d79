/*
 * Checks the web menu's life around a link: it is presented over the root controller, loads its
 * address, closes, and leaves the game drawing with nothing still owning it. The tests share the
 * process-wide director and key window, and an environment variable names a harmless command as
 * the URL opener. A last test covers the orientation answers of RootViewController.
 */
#include "platform/ios/WebMenu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/CCDirector.h"
#include "engine/CCDisplayLinkDirector.h"
#include "platform/IOSHelper.h"
#include "platform/device/ViewController.h"
#include "platform/device/WebView.h"
#include "platform/device/Window.h"
#include "platform/ios/RootViewController.h"

namespace {

// The cast is unchecked, so the shared director has to be a CCDisplayLinkDirector.
engine::CCDisplayLinkDirector* director() {
    return static_cast<engine::CCDisplayLinkDirector*>(engine::CCDirector::sharedDirector());
}

// An opener that does nothing, so no browser starts during the tests.
class WebMenuTest : public ::testing::Test {
protected:
    void SetUp() override { setenv("KELVARI_URL_OPENER", "true", 1); }
    void TearDown() override { unsetenv("KELVARI_URL_OPENER"); }
};

}  // namespace

TEST_F(WebMenuTest, OpeningALinkClosesTheMenuAndLeavesTheGameDrawing) {
    // The animation has to run beforehand; otherwise the last check could not tell a menu that
    // restarted it from one that did not.
    director()->startAnimation();
    EXPECT_STREQ(IOSHelper().openUrl("https://example.org/wiki").c_str(), "OK");
    EXPECT_EQ(platform::Window::keyRootViewController()->presentedViewController(), nullptr);
    EXPECT_FALSE(director()->isInvalid()) << "the menu restarted the animation it stopped";
}

TEST_F(WebMenuTest, ThePresentedMenuLoadsItsAddressAndIsFreedOnClose) {
    platform::Window window({0, 0, 800, 400});
    auto root = std::make_shared<RootViewController>();
    window.setRootViewController(root);
    window.makeKeyAndVisible();

    auto menu = std::make_shared<WebMenu>();
    std::weak_ptr<WebMenu> watch = menu;
    // Address and presenter are set before presenting, because the page is expected to be loaded
    // by the time presentViewController returns.
    menu->urlToLoad = "https://example.org/lore";
    menu->mUIController = root;
    // A plain pointer into the menu, good only while the menu lives; it is last used before the
    // reset below.
    platform::WebView* view = menu->mWebView.get();
    root->presentViewController(menu, false);
    EXPECT_EQ(view->lastUrl(), "https://example.org/lore");
    menu.reset();
    // The local reference must have been the last owner, so neither the presenter nor a cycle
    // through mUIController may hold the menu.
    EXPECT_TRUE(watch.expired()) << "menu and presenter must not keep each other alive";
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_EQ(platform::Window::keyRootViewController(), root.get());
}

TEST(RootViewControllerTest, LandscapeOnlyAndRotationAsConfigured) {
    RootViewController root;
    EXPECT_TRUE(root.shouldAutorotateToInterfaceOrientation(kOrientationLandscapeLeft));
    EXPECT_TRUE(root.shouldAutorotateToInterfaceOrientation(kOrientationLandscapeRight));
    EXPECT_FALSE(root.shouldAutorotateToInterfaceOrientation(kOrientationPortrait));
    // Both landscape sides are accepted even while this is false; turning between them waits for
    // configAllowAutoRotate.
    EXPECT_FALSE(root.shouldAutorotate());
    root.configAllowAutoRotate = true;
    EXPECT_TRUE(root.shouldAutorotate());
    EXPECT_EQ(root.preferredScreenEdgesDeferringSystemGestures(), kRectEdgeBottom);
}
