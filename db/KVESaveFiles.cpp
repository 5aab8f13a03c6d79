/*
 * Finds captain ids by listing the writable folder and parsing file names; no file is opened.
 * gameIdOfName accepts whatever follows the id after a dot or underscore, which the highest id
 * needs, while gameIdsOfFiles demands an exact ending. An id of 0 means none, and the folder is
 * read anew for each listing.
 */
#include "db/KVESaveFiles.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <dirent.h>

#include "engine/CCFileUtils.h"

namespace {

const char* const kSaveFilesPrefix = "game_";
const char* const kSaveFilesLaunchSuffix = ".db.launching";

std::vector<std::string> saveFilesDocumentNames() {
    std::vector<std::string> names;
    DIR* dir = ::opendir(KVESaveFiles::folder().c_str());
    // A folder that cannot be opened counts as empty, so callers get no ids and a highest id of 0.
    if (dir == nullptr) {
        return names;
    }
    while (dirent* entry = ::readdir(dir)) {
        names.push_back(entry->d_name);
    }
    ::closedir(dir);
    return names;
}

// The id of "game_<id><rest>" with rest exactly as given; 0 otherwise.
int saveFilesIdWithRest(const std::string& name, const std::string& rest) {
    const int gameId = KVESaveFiles::gameIdOfName(name);
    if (gameId == 0) {
        return 0;
    }
    // Rebuilding the name rejects longer endings: with rest ".db", "game_7.db" gives 7 but
    // "game_7.db-journal" gives 0.
    const std::string expected = kSaveFilesPrefix + std::to_string(gameId) + rest;
    return name == expected ? gameId : 0;
}

}  // namespace

std::string KVESaveFiles::folder() {
    return engine::CCFileUtils::sharedFileUtils()->getWritablePath();
}

int KVESaveFiles::gameIdOfName(const std::string& name) {
    const std::string prefix = kSaveFilesPrefix;
    if (name.compare(0, prefix.size(), prefix) != 0) {
        return 0;
    }
    size_t at = prefix.size();
    long long gameId = 0;
    while (at < name.size() && std::isdigit(static_cast<unsigned char>(name[at]))) {
        gameId = gameId * 10 + (name[at] - '0');
        // Checked after each digit, so the long long cannot overflow however long the name:
        // "game_2147483648.db" gives 0.
        if (gameId > INT_MAX) {
            return 0;
        }
        ++at;
    }
    const bool followed = at < name.size() && (name[at] == '.' || name[at] == '_');
    // Leading zeros are refused so that one id has one spelling: "game_12.db" gives 12, while
    // "game_012.db" and "game_12" give 0.
    return at > prefix.size() && followed && name[prefix.size()] != '0' ? static_cast<int>(gameId) : 0;
}

std::vector<int> KVESaveFiles::gameIdsOfFiles(const std::string& rest) {
    std::vector<int> ids;
    for (const std::string& name : saveFilesDocumentNames()) {
        if (const int gameId = saveFilesIdWithRest(name, rest)) {
            ids.push_back(gameId);
        }
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<int> KVESaveFiles::savedGameIds() {
    return gameIdsOfFiles(".db");
}

int KVESaveFiles::highestGameIdOnDisk() {
    int highest = 0;
    for (const std::string& name : saveFilesDocumentNames()) {
        highest = std::max(highest, gameIdOfName(name));
    }
    return highest;
}

std::string KVESaveFiles::launchMarkerPath(int gameId) {
    return folder() + kSaveFilesPrefix + std::to_string(gameId) + kSaveFilesLaunchSuffix;
}

std::vector<int> KVESaveFiles::launchMarkerIds() {
    return gameIdsOfFiles(kSaveFilesLaunchSuffix);
}
