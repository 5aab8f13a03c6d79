// The Game Center view of this desktop: a plain list, drawn over the running
// scene, of the achievements the local player holds (view state 1) or of the
// best leaderboard scores (view state 0). A tap anywhere ends it, and the
// delegate (AppController) has the presenter dismiss it.
#pragma once

#include <string>
#include <vector>

#include "platform/device/ViewController.h"

namespace engine {
class CCNode;
}

class GameCenterViewController : public platform::ViewController {
public:
    enum ViewState { kLeaderboards = 0, kAchievements = 1 };

    class Delegate {
    public:
        virtual ~Delegate() {}
        virtual void gameCenterViewControllerDidFinish(GameCenterViewController* controller) = 0;
    };

    GameCenterViewController(Delegate* delegate, ViewState state);
    ~GameCenterViewController() override;

    ViewState viewState() const { return state_; }
    // The list's lines, title first.
    const std::vector<std::string>& lines() const { return lines_; }

    void viewDidLoad() override;
    void viewWillDisappear() override;
    // The player is done with the list.
    void finish();

private:
    void collectLines();

    Delegate* delegate_;  // not owned; none = nobody to tell
    ViewState state_;
    std::vector<std::string> lines_;
    engine::CCNode* listNode_ = nullptr;  // retained while shown; none = not drawn
};
