/*
 * Turns requests to the local Game Center into answers for one delegate. Each request passes a
 * callback to LocalGameCenter, and that callback queues the delegate call on the main queue
 * instead of making it directly. Achievement reports first pass through a cache, which is filled
 * by the first report and decides whether a later one is worth sending. The two display requests
 * skip the queue and call the delegate at once.
 */
#include "platform/ios/GameCenterManager.h"

#include <utility>

#include "platform/base/CCLog.h"
#include "platform/device/Device.h"
#include "platform/device/MainQueue.h"
#include "platform/ios/GameCenterManagerDelegate.h"

using platform::LocalAchievement;
using platform::LocalGameCenter;

// Kept apart from the manager so that queued calls can hold it weakly and find out whether the
// manager still exists.
struct GameCenterManager::Delegation {
    GameCenterManagerDelegate* delegate = nullptr;  // not owned; none = nobody listens
};

GameCenterManager::GameCenterManager() : delegation_(std::make_shared<Delegation>()) {}

GameCenterManager::~GameCenterManager() = default;

bool GameCenterManager::isGameCenterAvailable() {
    return platform::Device::systemVersionAtLeast("4.1");
}

GameCenterManagerDelegate* GameCenterManager::delegate() const {
    return delegation_->delegate;
}

void GameCenterManager::setDelegate(GameCenterManagerDelegate* delegate) {
    delegation_->delegate = delegate;
}

// The delegate is looked up when the queued call runs, not when it is queued. A delegate set in
// between therefore gets the answer, and one cleared in between is not called.
void GameCenterManager::callDelegateOnMainThread(DelegateCall call) {
    std::weak_ptr<Delegation> delegation = delegation_;
    platform::MainQueue::dispatchAsync([delegation, call = std::move(call)] {
        std::shared_ptr<Delegation> alive = delegation.lock();
        if (!alive || !alive->delegate) {
            engine::CCLog("Missed Method");
            return;
        }
        call(alive->delegate);
    });
}

void GameCenterManager::authenticateLocalUser() {
    LocalGameCenter* center = LocalGameCenter::shared();
    // A player who is already signed in causes no delegate call, so callers can't count on an
    // answer.
    if (center->isPlayerAuthenticated()) return;
    center->authenticate([this](const std::string& error) {
        callDelegateOnMainThread([error](GameCenterManagerDelegate* d) { d->processGameCenterAuth(error); });
    });
}

// Sends a report only when it raises the cached progress. The first report has no cache to compare
// with, so it loads the achievements and comes back here through cacheLoaded().
void GameCenterManager::submitAchievement(const std::string& identifier, double percentComplete) {
    if (!earnedAchievementCache_) {
        LocalGameCenter::shared()->loadAchievements(
            [&](const std::vector<LocalAchievement>& loaded, const std::string& error) {
                if (!error.empty()) {
                    callDelegateOnMainThread(
                        [error](GameCenterManagerDelegate* d) { d->achievementSubmitted(nullptr, error); });
                    return;
                }
                cacheLoaded(loaded, identifier, percentComplete);
            });
        return;
    }
    auto cached = earnedAchievementCache_->find(identifier);
    if (cached != earnedAchievementCache_->end()) {
        LocalAchievement& achievement = cached->second;
        // With 50 percent cached, a report of 40 or 50 is dropped, while 75 raises the cache to 75
        // and is sent. Once 100 is cached nothing more goes out.
        if (achievement.percentComplete >= 100 || achievement.percentComplete >= percentComplete) return;
        achievement.percentComplete = percentComplete;
        report(achievement);
        return;
    }
    // Cached before the report is confirmed, so a second report of the same
    // achievement in this run is never sent.
    LocalAchievement fresh{identifier, percentComplete};
    (*earnedAchievementCache_)[identifier] = fresh;
    report(fresh);
}

void GameCenterManager::cacheLoaded(const std::vector<LocalAchievement>& loaded, const std::string& identifier,
                                    double percentComplete) {
    auto cache = std::make_unique<Cache>();
    for (const LocalAchievement& achievement : loaded) (*cache)[achievement.identifier] = achievement;
    // The cache must be in place before submitting again, or that call would start another load.
    // An empty list still gives a cache, so a player without achievements is loaded only once.
    earnedAchievementCache_ = std::move(cache);
    submitAchievement(identifier, percentComplete);
}

// The achievement is copied into both callbacks because the cache entry may change or vanish
// before the answer is delivered. The delegate gets a pointer to the queued copy, valid only
// during its call.
void GameCenterManager::report(const LocalAchievement& achievement) {
    LocalGameCenter::shared()->reportAchievement(achievement, [this, achievement](const std::string& error) {
        callDelegateOnMainThread(
            [achievement, error](GameCenterManagerDelegate* d) { d->achievementSubmitted(&achievement, error); });
    });
}

void GameCenterManager::resetAchievements() {
    // Dropping the cache makes the next report load afresh; old percentages would otherwise hold
    // back reports after the reset.
    earnedAchievementCache_.reset();
    LocalGameCenter::shared()->resetAchievements([this](const std::string& error) {
        callDelegateOnMainThread([error](GameCenterManagerDelegate* d) { d->achievementResetResult(error); });
    });
}

void GameCenterManager::reportScore(long long value, const std::string& category) {
    LocalGameCenter::shared()->reportScore(value, category, [this](const std::string& error) {
        callDelegateOnMainThread([error](GameCenterManagerDelegate* d) { d->scoreReported(error); });
    });
}

void GameCenterManager::reloadHighScoresForCategory(const std::string& category) {
    LocalGameCenter::shared()->loadBestScore(
        category, [this, category](long long best, bool hasScore, const std::string& error) {
            callDelegateOnMainThread([category, best, hasScore, error](GameCenterManagerDelegate* d) {
                // A null score tells "no score yet" apart from a best of 0. The pointer is to the
                // queued call's own copy and must not be kept.
                d->reloadScoresComplete(category, hasScore ? &best : nullptr, error);
            });
        });
}

void GameCenterManager::mapPlayerIDtoPlayer(const std::string& playerId) {
    // Only the local player is known here.
    bool matches = playerId == LocalGameCenter::playerId();
    callDelegateOnMainThread([playerId, matches](GameCenterManagerDelegate* d) {
        // An unknown player is answered with a null id and an empty error, so the delegate has to
        // test the id.
        d->mappedPlayerIDToPlayer(matches ? &playerId : nullptr, "");
    });
}

void GameCenterManager::displayAchievementUI() {
    if (GameCenterManagerDelegate* d = delegate()) d->showAchivementList();
}

void GameCenterManager::displayLeaderboardUI() {
    if (GameCenterManagerDelegate* d = delegate()) d->showLeaderboardList();
}
