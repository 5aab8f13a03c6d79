// The configuration the main menu caches when the game starts: the limits
// and combat caps of the game data's Config rows, and the portrait-part
// counts of "graphicsConfig.json". Other rules read the globals these fill
// (GameConfigLimits, PortraitParts, the armour and shield caps).
#pragma once

#include <cstddef>

class KWGDataDb;

class StartupConfig {
public:
    // Config rows 1, 2, 3 and 200 to 203 of an open game-data database; a
    // missing row reads as 0.
    static void cacheConfigRows(KWGDataDb* dataDb);

    // The eight portrait-part counts of a graphics configuration; a missing
    // or non-integer member reads as 0. False, changing nothing, when the
    // text is not a JSON object.
    static bool applyGraphicsConfig(const char* text, size_t length);
    // The same for the packaged "graphicsConfig.json"; false, changing
    // nothing, when it is missing or does not parse.
    static bool readGraphicsConfig();
};
