// This desktop's stand-in for Game Center: a local player who signs in at
// once, and the achievements and best leaderboard scores that player was
// credited with, kept in "GameCenter.plist" in the documents folder so they
// survive a restart. Every completion handler runs before the call returns,
// with "" for no error; GameCenterManager queues what it reports onward on
// the main queue. The Game Center list view reads the achievements back.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct LocalAchievement {
    std::string identifier;
    double percentComplete = 0;
};

class LocalGameCenter {
public:
    using Completion = std::function<void(const std::string& error)>;
    using AchievementsLoaded = std::function<void(const std::vector<LocalAchievement>&, const std::string& error)>;
    using ScoreLoaded = std::function<void(long long bestScore, bool hasScore, const std::string& error)>;
    using ScoresLoaded =
        std::function<void(const std::vector<std::pair<std::string, long long>>& scores, const std::string& error)>;

    static LocalGameCenter* shared();

    // The local player.
    bool isPlayerAuthenticated() const { return authenticated_; }
    static const char* playerId() { return "G:local"; }
    void authenticate(const Completion& done);
    void signOut() { authenticated_ = false; }

    // Achievements, in identifier order. Loading fails while the player is
    // not signed in or when the file is damaged.
    void loadAchievements(const AchievementsLoaded& done) const;
    void reportAchievement(const LocalAchievement& achievement, const Completion& done);
    void resetAchievements(const Completion& done);

    // Best score per leaderboard category.
    void reportScore(long long value, const std::string& category, const Completion& done);
    void loadBestScore(const std::string& category, const ScoreLoaded& done) const;
    // Every category's best, in category order.
    void loadScores(const ScoresLoaded& done) const;

    // Where the store lives (in the current player home).
    static std::string storePath();

private:
    struct Stored;
    bool read(Stored* stored, std::string* error) const;
    bool write(const Stored& stored, std::string* error) const;
    // "" when signed in, else the error every operation answers.
    std::string signedInError() const;

    bool authenticated_ = false;
};

}  // namespace platform
