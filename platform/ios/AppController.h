// The application delegate of the iOS start-up path (`kelvari --device`):
// its launch fits the window into the device's safe area, opens the OpenGL
// view at that frame under a RootViewController, hands a Game Center manager
// to AchievementsSingleton, signs the local player in and then runs the
// engine application, which shows the first scene. It also follows the
// application's life cycle, and answers the Game Center manager's callbacks
// and the Game Center list with toasts and alerts.
#pragma once

#include <memory>
#include <string>

#include "platform/CCEGLView.h"
#include "platform/ios/GameCenterManagerDelegate.h"
#include "platform/ios/GameCenterViewController.h"
#include "platform/ios/ScreenFit.h"

class RootViewController;

namespace platform {
class Window;
}

class AppController : public GameCenterManagerDelegate, public GameCenterViewController::Delegate {
public:
    static constexpr float kToastSeconds = 1.8f;
    static constexpr float kToastTop = 40;  // points below the top of the screen

    AppController();
    ~AppController() override;

    // Launch: needs a device profile in force (platform::Device). The base
    // config gives the view's title and headless choice; the frame comes
    // from the screen table. Runs the engine application until it ends.
    void setViewConfig(const engine::CCEGLView::Config& config) { viewConfig_ = config; }
    bool applicationDidFinishLaunching();
    // The engine application's run result (0 normal end, 1 failed start).
    int applicationExitStatus() const { return exitStatus_; }

    // Life cycle.
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationWillTerminate() {}
    void applicationDidReceiveMemoryWarning() {}

    // What the player is told: a toast of the localised text at the top of
    // the screen, or an alert with one "OK" button.
    virtual void showToast(const std::string& text);
    virtual void showAlert(const std::string& title, const std::string& message);

    // Game Center views.
    void showAchivementList() override;
    void showLeaderboardList() override;
    void gameCenterViewControllerDidFinish(GameCenterViewController* controller) override;

    // Game Center manager callbacks.
    void processGameCenterAuth(const std::string& error) override;
    void achievementSubmitted(const platform::LocalAchievement* achievement, const std::string& error) override;
    void achievementResetResult(const std::string& error) override;
    void reloadScoresComplete(const std::string& category, const long long* bestScore,
                              const std::string& error) override;
    void scoreReported(const std::string& error) override;
    void mappedPlayerIDToPlayer(const std::string* playerId, const std::string& error) override;

    // Queries.
    platform::Window* window() const { return window_.get(); }
    RootViewController* viewController() const { return viewController_.get(); }
    const ScreenFit& screenFit() const { return fit_; }

private:
    // Launch steps: the screen table, the window with the OpenGL view and
    // its controller, then Game Center.
    bool openWindow();
    void startGameCenter();
    void showGameCenterList(GameCenterViewController::ViewState state);

    engine::CCEGLView::Config viewConfig_;
    ScreenFit fit_;
    std::unique_ptr<platform::Window> window_;            // none before launch
    std::shared_ptr<RootViewController> viewController_;  // none before launch
    int exitStatus_ = 0;
};
