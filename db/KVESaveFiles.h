// The captains' files in the documents folder as names on disk: which
// captain ids have a save ("game_<id>.db"), the highest id that any file of a
// captain still bears (saves, journals, slots, fog, backups), and the marker
// a launch keeps beside a save it has not finished. The launch reads them so
// that a new captain never takes an id that files on disk still answer to,
// and the start-up check reads them to find what a kill or a lost core
// database left behind.
#pragma once

#include <string>
#include <vector>

class KVESaveFiles {
public:
    // The documents folder (ending in "/").
    static std::string folder();
    // Ids of the "game_<id>.db" files, ascending.
    static std::vector<int> savedGameIds();
    // The highest id of any "game_<id>.*" or "game_<id>_*" file; 0 for none.
    static int highestGameIdOnDisk();
    // "game_<id>.db.launching": there while a launch of that id is under way.
    static std::string launchMarkerPath(int gameId);
    static std::vector<int> launchMarkerIds();
    // Ids of the "game_<id><rest>" files, ascending.
    static std::vector<int> gameIdsOfFiles(const std::string& rest);
    // The id a file name of a captain starts with; 0 when it is not one.
    static int gameIdOfName(const std::string& name);
};
