/*
 * Matches the names in the writable folder against the file patterns of one captain id and removes
 * the matches once the database has dropped the game. deleteCaptain drives it: captainFiles lists
 * the folder and isCaptainFile judges each name. The id is followed by fixed text in both
 * patterns, so id 1 never claims the files of id 12.
 */
#include "app/KVCaptainDeleter.h"

#include <cctype>
#include <cstdio>
#include <dirent.h>

#include "db/KVXCoreDb.h"
#include "engine/CCFileUtils.h"

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test comes first: on a shorter text the subtraction would wrap and compare would
    // throw.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isNumber(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// "game_<id>_region_<n>.fog", whatever the region number.
bool isFogFile(const std::string& name, const std::string& prefix) {
    const std::string fogPrefix = prefix + "_region_";
    if (!startsWith(name, fogPrefix) || !endsWith(name, ".fog")) {
        return false;
    }
    // Only digits may stand between the prefix and the four characters of ".fog": for id 7,
    // "game_7_region_12.fog" leaves 20 - 14 - 4 = 2 characters, "12".
    return isNumber(name.substr(fogPrefix.size(), name.size() - fogPrefix.size() - 4));
}

// "game_<id>.db", its journal, its slots "game_<id>.db.<n>" and what a
// write or restore may have left: ".partial" copies and the ".restoring"
// backup with its journal.
bool isSaveFile(const std::string& name, const std::string& prefix) {
    const std::string save = prefix + ".db";
    if (name == save || name == save + "-journal") {
        return true;
    }
    if (!startsWith(name, save + ".")) {
        return false;
    }
    std::string rest = name.substr(save.size() + 1);
    // The ending is cut before the check, so "game_7.db.2.partial" is judged by its "2", like the
    // slot itself.
    if (endsWith(rest, ".partial")) {
        rest = rest.substr(0, rest.size() - 8);
    }
    return isNumber(rest) || rest == "restoring" || rest == "restoring-journal";
}

}  // namespace

bool KVCaptainDeleter::isCaptainFile(const std::string& fileName, int gameId) {
    const std::string prefix = "game_" + std::to_string(gameId);
    return isSaveFile(fileName, prefix) || isFogFile(fileName, prefix);
}

std::vector<std::string> KVCaptainDeleter::captainFiles(const std::string& folder, int gameId) {
    std::vector<std::string> files;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return files;
    }
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (isCaptainFile(name, gameId)) {
            files.push_back(folder + name);
        }
    }
    ::closedir(dir);
    return files;
}

int KVCaptainDeleter::deleteCaptain(KVXCoreDb& coreDb, int gameId) {
    coreDb.deleteGame(gameId);
    int removed = 0;
    const std::string folder = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
    // The list is complete before the first removal, so the folder does not change while it is
    // read. A file that cannot be removed is not counted and does not stop the others.
    for (const std::string& path : captainFiles(folder, gameId)) {
        removed += std::remove(path.c_str()) == 0 ? 1 : 0;
    }
    return removed;
}
