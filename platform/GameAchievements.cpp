/*
 * Passes each call unchanged to the one AchievementsSingleton instance and returns its answer as
 * it comes, so indexes, board numbers and scores are not checked here and no state is kept.
 */
#include "platform/GameAchievements.h"

#include "platform/ios/AchievementsSingleton.h"

bool submitAchievement(int index) {
    return AchievementsSingleton::getInstance()->submitAchievement(index);
}

bool hasAchievement(int index) {
    return AchievementsSingleton::getInstance()->hasAchievement(index);
}

int refreshAchievements() {
    return AchievementsSingleton::getInstance()->refreshAchievements();
}

bool selectLeaderboard(int board) {
    return AchievementsSingleton::getInstance()->selectLeaderboard(board);
}

bool submitLeaderboardScore(int board, long long score) {
    return AchievementsSingleton::getInstance()->submitLeaderboardScore(board, score);
}
