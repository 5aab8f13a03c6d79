// Limits the game data and the graphics configuration fix for the whole run:
// how far crew can rise, how many jobs officers may train, and how many
// accessory pictures the portrait builder may choose from. The main menu
// fills them once at start-up (the game-data Config rows, then
// "graphicsConfig.json"); the crew, contact and portrait rules read them.
// The armour and shield caps live with their rules (setArmorShieldCaps) and
// the outfit and head counts with the portrait parts.
#pragma once

#include <cstdint>

// Config rows 1, 2 and 3.
extern int64_t maxCrewLevel;    // highest crew level; 0 until read
extern int64_t maxJobRank;      // highest rank in one job; 0 until read
extern int64_t maxOfficerJobs;  // jobs the captain and officers may train; 3 until read

// Accessory picture counts of "graphicsConfig.json"; 0 until read.
extern int64_t hatCount;
extern int64_t glassesCount;
extern int64_t armbandCount;
extern int64_t gloveCount;
