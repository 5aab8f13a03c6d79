// Deletes a captain for good, the "Delete Captain" of captain management:
// its Games row together with its CoreData row, then every file that bears
// its id in the documents folder — the save database (and a journal left
// beside it), its save slots, and the fog file of every region it visited.
// A new captain may later get the same id, so nothing of the old one may
// stay behind for it to inherit.
#pragma once

#include <string>
#include <vector>

class KVXCoreDb;

class KVCaptainDeleter {
public:
    // Removes the rows first (a database failure raises and leaves every
    // file in place), then the files; answers how many files were removed.
    static int deleteCaptain(KVXCoreDb& coreDb, int gameId);

    // Every existing file of the captain in the folder (which ends in "/").
    static std::vector<std::string> captainFiles(const std::string& folder, int gameId);
    // Whether a file name in the documents folder belongs to the captain.
    static bool isCaptainFile(const std::string& fileName, int gameId);
};
