// What GameCenterManager reports back, always on the main queue:
// AppController takes this role. Errors are texts, "" for none.
#pragma once

#include <string>

namespace platform {
struct LocalAchievement;
}

class GameCenterManagerDelegate {
public:
    virtual ~GameCenterManagerDelegate() {}

    virtual void processGameCenterAuth(const std::string& error) = 0;
    // Null achievement when loading the player's achievements failed.
    virtual void achievementSubmitted(const platform::LocalAchievement* achievement, const std::string& error) = 0;
    virtual void achievementResetResult(const std::string& error) = 0;
    // The category's all-time best, when there is one.
    virtual void reloadScoresComplete(const std::string& category, const long long* bestScore,
                                      const std::string& error) = 0;
    virtual void scoreReported(const std::string& error) = 0;
    // Null player id when no player matched.
    virtual void mappedPlayerIDToPlayer(const std::string* playerId, const std::string& error) = 0;
    virtual void showAchivementList() = 0;
    virtual void showLeaderboardList() = 0;
};
