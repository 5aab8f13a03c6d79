// The Game Center manager: signs the local player in, reports achievements
// (keeping a cache of what was already reported, loaded from Game Center on
// first use), resets them, reports and reloads leaderboard scores, and hands
// every answer to its delegate on the main queue. Here Game Center is the
// local stand-in (LocalGameCenter). AchievementsSingleton drives it;
// AppController creates it at launch and is its delegate.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/LocalGameCenter.h"

class GameCenterManagerDelegate;

class GameCenterManager {
public:
    GameCenterManager();
    ~GameCenterManager();

    // Whether the platform offers Game Center at all (system 4.1 or later).
    static bool isGameCenterAvailable();

    // Queries.
    GameCenterManagerDelegate* delegate() const;
    // Whether the achievements were loaded (none until the first report).
    bool hasEarnedAchievementCache() const { return earnedAchievementCache_ != nullptr; }

    // Changes. The delegate is not owned.
    void setDelegate(GameCenterManagerDelegate* delegate);
    void authenticateLocalUser();
    void submitAchievement(const std::string& identifier, double percentComplete);
    void resetAchievements();
    void reportScore(long long value, const std::string& category);
    void reloadHighScoresForCategory(const std::string& category);
    void mapPlayerIDtoPlayer(const std::string& playerId);
    // Ask the delegate to show the achievement or leaderboard list.
    void displayAchievementUI();
    void displayLeaderboardUI();

private:
    struct Delegation;
    using Cache = std::map<std::string, platform::LocalAchievement>;

    using DelegateCall = std::function<void(GameCenterManagerDelegate*)>;

    // Queues a call of the delegate on the main queue; one that finds no
    // delegate then (none set, or the manager gone) logs "Missed Method".
    void callDelegateOnMainThread(DelegateCall call);
    void cacheLoaded(const std::vector<platform::LocalAchievement>& loaded, const std::string& identifier,
                     double percentComplete);
    void report(const platform::LocalAchievement& achievement);

    std::shared_ptr<Delegation> delegation_;         // shared with queued calls
    std::unique_ptr<Cache> earnedAchievementCache_;  // none = not loaded yet
};
