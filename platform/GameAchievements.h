// What game code calls to report achievements and leaderboard scores: the
// world simulation and the unlocks screen award achievements by unlock
// index (0 to 33), the unlocks screen asks whether one is held, the main
// menu refreshes them when it comes on screen and the region map selects a
// leaderboard (1 to 7) when a game is loaded. All go to AchievementsSingleton.
#pragma once

bool submitAchievement(int index);
bool hasAchievement(int index);
int refreshAchievements();
bool selectLeaderboard(int board);
bool submitLeaderboardScore(int board, long long score);
