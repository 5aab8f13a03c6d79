// The achievements facade: game code reports the 34 earned unlocks as Game
// Center achievements by index (the unlock's index), through the free
// functions of platform/GameAchievements.h. It drives the GameCenterManager
// that AppController hands it at launch and keeps it for the life of the
// program; on the desktop path, where nothing is handed over, it makes one
// of its own the first time it needs one, whose player signs in silently.
// Leaderboards and refreshing do nothing here.
#pragma once

#include <memory>

class GameCenterManager;

class AchievementsSingleton {
public:
    static constexpr int kAchievementCount = 34;

    // Creation: one instance, made on first use.
    static AchievementsSingleton* getInstance();
    virtual ~AchievementsSingleton();

    // The Game Center identifier of an achievement index; null outside
    // 0 to 33.
    static const char* achievementIdentifier(int index);

    virtual bool isAvailable();
    // Reports the achievement at 100 percent; whether the index was valid.
    virtual bool submitAchievement(int index);
    // Always false: no local record of the player's achievements is kept.
    virtual bool hasAchievement(int index);
    virtual int resetAchievements();
    virtual bool submitLeaderboardScore(int board, long long score);
    virtual bool selectLeaderboard(int board);
    virtual void showAchievements();
    virtual void showLeaderboards();
    virtual int refreshAchievements();

    // Takes the launch's manager (replacing any other).
    void setGameCenterManager(std::unique_ptr<GameCenterManager> manager);
    // The manager, made (and signed in) first when there is none.
    GameCenterManager* gameCenterManager();
    // The manager if one exists; null otherwise.
    GameCenterManager* gameCenterManagerIfAny() const { return manager_.get(); }

private:
    AchievementsSingleton();

    std::unique_ptr<GameCenterManager> manager_;  // none until handed over or needed
};
