/*
 * Carries out the device launch and answers the Game Center manager as its delegate. The launch
 * fits a window to the current device profile, starts the sign-in and then hands control to the
 * application's run(), whose result becomes the exit status. The window comes before the sign-in
 * so that answers have somewhere to appear. AchievementsSingleton owns the manager, while this
 * object owns the window and shares the root controller. Results come back as callbacks that end
 * in toasts, alerts or nothing, and the lists are presented from the key window's root controller.
 */
#include "platform/ios/AppController.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "platform/CCApplication.h"
#include "platform/base/CCLog.h"
#include "platform/LocalGameCenter.h"
#include "platform/ToastView.h"
#include "platform/device/AlertView.h"
#include "platform/device/AppBundle.h"
#include "platform/device/Device.h"
#include "platform/device/Window.h"
#include "platform/ios/AchievementsSingleton.h"
#include "platform/ios/GameCenterManager.h"
#include "platform/ios/RootViewController.h"

AppController::AppController() = default;

AppController::~AppController() {
    // The manager outlives us; it must not call back into a gone delegate.
    GameCenterManager* manager = AchievementsSingleton::getInstance()->gameCenterManagerIfAny();
    // The comparison leaves a delegate set by someone else in place.
    if (manager && manager->delegate() == this) manager->setDelegate(nullptr);
}

bool AppController::applicationDidFinishLaunching() {
    if (!openWindow()) {
        // The method returns true on failure too, so only exitStatus_ tells a failed launch from a
        // finished one.
        exitStatus_ = 1;
        return true;
    }
    startGameCenter();
    engine::CCApplication* application = engine::CCApplication::sharedApplication();
    exitStatus_ = application ? application->run() : 1;
    return true;
}

bool AppController::openWindow() {
    const platform::DeviceProfile* device = platform::Device::current();
    // Without a profile this is the desktop path, and the launch ends before anything is created.
    if (!device) return false;
    platform::PointRect bounds{0, 0, device->screenWidth, device->screenHeight};
    // Model names matter only to the pad rows of the table.
    std::string modelName =
        device->idiom == platform::DeviceIdiom::Pad ? platform::AppBundle::deviceModelName(device->machine) : "";
    // An unrecognised screen is only logged; the launch goes on with the frame that the fit
    // supplies.
    fit_ = ScreenFit::forScreen(device->idiom, device->nativeHeight, bounds, device->safeArea, modelName);
    if (!fit_.knownScreen) engine::CCLog("unknown");

    window_ = std::make_unique<platform::Window>(fit_.frame);
    // The view takes the window's frame: colour, depth and stencil formats
    // are the engine view's own (RGBA8, 24-bit depth, 8-bit stencil).
    engine::CCEGLView::Config config = viewConfig_;
    // Rounds to the nearest whole size where a plain cast would cut off: 429.6 gives 430, not 429.
    // The work is done on a copy, so viewConfig_ keeps its own size.
    config.width = static_cast<int>(std::lround(fit_.frame.width));
    config.height = static_cast<int>(std::lround(fit_.frame.height));
    // Set before the shared view is asked for, so that the view can open at this size.
    engine::CCEGLView::setConfig(config);
    engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
    if (!view) return false;

    viewController_ = std::make_shared<RootViewController>();
    viewController_->setWantsFullScreenLayout(true);
    viewController_->setView(view);
    viewController_->configAllowAutoRotate = fit_.allowAutoRotate;
    // Before system 6 the view went straight into the window; either way the
    // view fills the window, and there is no status bar to hide here.
    if (platform::Device::systemVersionAtLeast("6.0")) window_->setRootViewController(viewController_);
    window_->makeKeyAndVisible();
    return true;
}

void AppController::startGameCenter() {
    auto manager = std::make_unique<GameCenterManager>();
    // Taken before the move, which leaves `manager` empty; the singleton is the owner from then
    // on.
    GameCenterManager* kept = manager.get();
    AchievementsSingleton::getInstance()->setGameCenterManager(std::move(manager));
    // The delegate is set before signing in, so an answer that arrives during the call already
    // reaches this object.
    kept->setDelegate(this);
    kept->authenticateLocalUser();
}

void AppController::applicationWillResignActive() {
    engine::CCDirector::sharedDirector()->pause();
}

void AppController::applicationDidBecomeActive() {
    engine::CCDirector::sharedDirector()->resume();
}

void AppController::applicationDidEnterBackground() {
    if (engine::CCApplication* application = engine::CCApplication::sharedApplication()) {
        application->applicationDidEnterBackground();
    }
}

void AppController::applicationWillEnterForeground() {
    if (engine::CCApplication* application = engine::CCApplication::sharedApplication()) {
        application->applicationWillEnterForeground();
    }
}

void AppController::showToast(const std::string& text) {
    // The text doubles as its localisation key, so one without an entry is shown unchanged.
    std::string shown = platform::AppBundle::localizedString(text);
    engine::CCLog("Toast: %s", shown.c_str());
    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCScene* scene = director->getRunningScene();
    // The log line above is then the toast's only trace. The height test also protects the
    // division below.
    if (!scene || !window_ || window_->frame().height <= 0) return;
    platform::ToastView* toast = platform::ToastView::create(shown);
    if (!toast) return;
    // Centred at the top, no sideways offset, 40 points down. Window points
    // to design units: the design fills the window's height.
    engine::CCSize design = director->getWinSize();
    // For example, a design 640 units high in a window of 430 points gives about 1.49 units per
    // point, so 40 points become about 59.5 units. They are subtracted from the height because y
    // grows upwards.
    float unitsPerPoint = design.height / window_->frame().height;
    toast->showOn(scene, engine::CCPoint(design.width / 2, design.height - kToastTop * unitsPerPoint), kToastSeconds);
}

void AppController::showAlert(const std::string& title, const std::string& message) {
    // A temporary is enough, since show() does not return until the box is closed.
    platform::AlertView(title, message, "OK").show();
}

void AppController::showAchivementList() {
    showGameCenterList(GameCenterViewController::kAchievements);
}

void AppController::showLeaderboardList() {
    showGameCenterList(GameCenterViewController::kLeaderboards);
}

void AppController::showGameCenterList(GameCenterViewController::ViewState state) {
    if (!platform::LocalGameCenter::shared()->isPlayerAuthenticated()) {
        showToast("Not signed into Game Center.");
        return;
    }
    // The root controller shares ownership of the list until it is dismissed. If the root already
    // presents something, presentViewController ignores the request and the new list is destroyed
    // at once.
    platform::Window::keyRootViewController()->presentViewController(
        std::make_shared<GameCenterViewController>(this, state), true);
}

void AppController::gameCenterViewControllerDidFinish(GameCenterViewController*) {
    // Looks the root up again, so the key window and its root must be the same as when the list
    // was presented. The list may be freed during this call, so its pointer should not be used
    // afterwards.
    platform::Window::keyRootViewController()->dismissViewController(true);
}

void AppController::processGameCenterAuth(const std::string&) {
    // Signing in fails quietly; the lists then say the player is not signed in.
}

void AppController::achievementSubmitted(const platform::LocalAchievement* achievement, const std::string& error) {
    if (!error.empty() || !achievement) return;
    double percent = achievement->percentComplete;
    // Exactly 100 earns the toast and a value strictly between 0 and 100 an alert: 40 reads
    // "You're 40% of the way". Zero, negative values and values above 100 show nothing. Since %.0f
    // rounds, 99.7 is still progress but reads as 100%.
    if (percent == 100.0) {
        showToast("New Achievement Earned!");
    } else if (percent > 0 && percent < 100) {
        char message[512];
        // A long achievement name is cut to fit the buffer, 511 characters and the terminator at
        // most.
        std::snprintf(message, sizeof message, "Great job!  You're %.0f%% of the way to: \"%s\"", percent,
                      platform::AppBundle::localizedString(achievement->identifier).c_str());
        showAlert("Achievement Progress!", message);
    }
}

void AppController::achievementResetResult(const std::string& error) {
    // A successful reset is not announced.
    if (!error.empty()) showAlert("Achievement Reset Failed!", "Reason: " + error);
}

void AppController::reloadScoresComplete(const std::string&, const long long*, const std::string& error) {
    if (!error.empty()) showAlert("Score Reload Failed!", "Reason: " + error);
}

void AppController::scoreReported(const std::string& error) {
    // The other way round from the two methods above: success is announced and an error stays
    // silent.
    if (error.empty()) showAlert("Leaderboard Score Updated!", "");
}

void AppController::mappedPlayerIDToPlayer(const std::string*, const std::string&) {}
