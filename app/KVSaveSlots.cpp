/*
 * Names, counts and writes save slots, and holds the file helpers used for whole-file reads and
 * replacements. The slot queries build their names through slotPath, so the naming rule sits in
 * one place. writeSlot tests the slot number, then the cut-off, and only then asks the game
 * database for the copy.
 */
#include "app/KVSaveSlots.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include <sqlite3.h>

#include "db/storage/CppSQLite3Exception.h"
#include "db/KWGGameDb.h"
#include "models/KVXGameDataModel.h"

bool KVSaveSlots::isValidSlot(int slot) {
    return slot >= kFirstSlot && slot <= kLastSlot;
}

// The number is not range-checked here: "game_7.db" with slot 2 gives "game_7.db.2".
std::string KVSaveSlots::slotPath(const std::string& savePath, int slot) {
    return savePath + "." + std::to_string(slot);
}

bool KVSaveSlots::slotExists(const std::string& savePath, int slot) {
    return fileExists(slotPath(savePath, slot));
}

// Gaps are allowed: with slots 1 and 3 on disk the count is 2, so it does not tell which slot is
// free.
int KVSaveSlots::countSlots(const std::string& savePath) {
    int count = 0;
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        count += slotExists(savePath, slot) ? 1 : 0;
    }
    return count;
}

bool KVSaveSlots::isPastCutOff(int defeatMode, int turn) {
    return saveSlotsClosed(defeatMode, turn);
}

KVSaveSlots::WriteResult KVSaveSlots::writeSlot(KWGGameDb& game, int slot, Failure* failure) {
    Failure ignored;
    Failure& why = failure != nullptr ? *failure : ignored;
    // Cleared first, so a reused Failure carries no old cause into a Written or Refused result.
    why = Failure();
    if (!isValidSlot(slot)) {
        why.code = SQLITE_MISUSE;
        return WriteResult::Failed;
    }
    try {
        // The game's own row decides: it is what the slot would hold.
        KVXGameDataModel* data = game.readGameDataModel2(1);
        if (data != nullptr && isPastCutOff(data->getDefeatMode(), data->getTurn())) {
            return WriteResult::Refused;
        }
        if (game.copyToSaveSlot(slot)) {
            return WriteResult::Written;
        }
        why.code = game.slotFailureCode();
        why.systemErrno = game.slotFailureErrno();
    } catch (const CppSQLite3Exception& error) {
        // Reported as a failed write: never as a saved slot.
        why.code = error.errorCode();
        why.systemErrno = error.systemErrno();
    }
    return WriteResult::Failed;
}

bool KVSaveSlots::readWholeFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    // Replaces what bytes held; a file that does not open leaves it unchanged.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool KVSaveSlots::replaceFile(const std::string& path, const std::string& bytes) {
    // In the target's own folder, because rename cannot cross file systems.
    const std::string partial = path + ".partial";
    std::FILE* out = std::fopen(partial.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // The call stands before "&& written" so that flush and close run even after a short write;
    // swapped, the file would stay open.
    written = std::fflush(out) == 0 && written;
    written = std::fclose(out) == 0 && written;
    if (!written || std::rename(partial.c_str(), path.c_str()) != 0) {
        std::remove(partial.c_str());
        return false;
    }
    return true;
}

bool KVSaveSlots::fileExists(const std::string& path) {
    struct stat info {};
    // A directory of that name does not count as a file.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
