/*
 * Collects the list's text when the view loads and draws it as a layer on the running scene. A tap
 * only informs the delegate; the layer goes when the view disappears or the controller is
 * destroyed, whichever comes first.
 */
#include "platform/ios/GameCenterViewController.h"

#include <cstdio>

#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "platform/LocalGameCenter.h"
#include "platform/device/AppBundle.h"
#include "platform/ios/GameCenterListLayer.h"

namespace {
const int kListZ = 100001;  // over everything, toasts included
}  // namespace

GameCenterViewController::GameCenterViewController(Delegate* delegate, ViewState state)
    : delegate_(delegate), state_(state) {}

GameCenterViewController::~GameCenterViewController() {
    // Covers a controller destroyed while its list is still up: the layer's tap callback holds a
    // bare pointer to this object.
    viewWillDisappear();
}

// Both loads have to answer before they return, since their callbacks write to the local buffer
// and the closing hint must follow their lines. An error line replaces the "nothing yet" text when
// the list is empty.
void GameCenterViewController::collectLines() {
    lines_.clear();
    platform::LocalGameCenter* center = platform::LocalGameCenter::shared();
    char line[256];
    if (state_ == kAchievements) {
        lines_.push_back("Achievements");
        center->loadAchievements([&](const std::vector<platform::LocalAchievement>& list, const std::string& error) {
            if (!error.empty()) lines_.push_back(error);
            for (const platform::LocalAchievement& a : list) {
                // Progress is rounded to whole percent, so 49.6 shows as 50%. A line too long for
                // the buffer is cut short.
                std::snprintf(line, sizeof line, "%s  %.0f%%",
                              platform::AppBundle::localizedString(a.identifier).c_str(), a.percentComplete);
                lines_.push_back(line);
            }
            if (error.empty() && list.empty()) lines_.push_back("No achievements earned yet.");
        });
    } else {
        lines_.push_back("Leaderboards");
        center->loadScores([&](const std::vector<std::pair<std::string, long long>>& scores, const std::string& error) {
            if (!error.empty()) lines_.push_back(error);
            for (const auto& score : scores) {
                std::snprintf(line, sizeof line, "%s  %lld", score.first.c_str(), score.second);
                lines_.push_back(line);
            }
            if (error.empty() && scores.empty()) lines_.push_back("No scores yet.");
        });
    }
    lines_.push_back("Tap to close");
}

void GameCenterViewController::viewDidLoad() {
    collectLines();
    engine::CCScene* scene = engine::CCDirector::sharedDirector()->getRunningScene();
    if (!scene) return;  // nothing on screen to draw over
    listNode_ = GameCenterListLayer::create(lines_, [this] { finish(); });
    if (!listNode_) return;
    // The layer comes autoreleased; this reference keeps the pointer usable even if the scene
    // drops its children first.
    listNode_->retain();
    scene->addChildWithZ(listNode_, kListZ);
}

void GameCenterViewController::viewWillDisappear() {
    if (!listNode_) return;
    listNode_->removeFromParentAndCleanup(true);
    listNode_->release();
    // Clearing the pointer makes a second call harmless, as happens when the destructor follows a
    // normal dismissal.
    listNode_ = nullptr;
}

void GameCenterViewController::finish() {
    // The delegate may dismiss and so destroy this controller, so no member may be used after the
    // call.
    if (delegate_) delegate_->gameCenterViewControllerDidFinish(this);
}
