// Limits the game data fixes for the whole run: how far crew can rise and
// how many jobs officers may train. The main menu fills them once at
// start-up from the game-data Config rows; the crew rules read them. The
// armour and shield caps live with their rules (setArmorShieldCaps) and the
// picture counts of "graphicsConfig.json" with the portrait parts.
#pragma once

#include <cstdint>

// Config rows 1, 2 and 3.
extern int64_t maxCrewLevel;    // highest crew level; 0 until read
extern int64_t maxJobRank;      // highest rank in one job; 0 until read
extern int64_t maxOfficerJobs;  // jobs the captain and officers may train; 3 until read
