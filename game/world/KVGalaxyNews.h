// The galaxy's news and the captain's log as the world simulation writes
// them: a news item is a SystemLog row of the current turn (what it tells is
// its entry type, the quadrant it concerns its regionId, -1 for the whole
// galaxy), which spice halls and contact screens show; a captain's log line
// is a CaptainsLog row of the current turn and region. Also the printf-style
// sentence maker the writers share.
#pragma once

#include <string>

class KVRegionMap;

class KVGalaxyNews {
public:
    explicit KVGalaxyNews(KVRegionMap& map) : map(map) {}

    // The current turn of the game-data row.
    int now();
    // A news row (characterKnows 0) of the current turn.
    void write(const std::string& text, int entryType, int regionId, int gameContactId = 0);
    // A captain's log line of the current turn in the region on screen.
    void writeCaptainsLog(const std::string& text, int entryType);

    // A sentence from a printf format (texts are copied).
    static std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

private:
    KVRegionMap& map;
};
