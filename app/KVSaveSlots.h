// A captain's save slots: up to four byte copies of its save database kept
// beside it as "<save path>.<n>". The save-slot screen writes them from a
// running game, the region map's slot shortcuts write them too, captain
// management lists them and counts them. Every path goes through here so
// the permadeath cut-off and the careful file handling are the same on all
// of them. Restoring a slot is KVSaveSlotRestorer's.
#pragma once

#include <string>

#include "rules/GameValues.h"

class KWGGameDb;

class KVSaveSlots {
public:
    static constexpr int kFirstSlot = 1;
    static constexpr int kLastSlot = 4;
    // Captain permadeath, and the last turn (210.15 AE) such a game may
    // still use its slots.
    static constexpr int kPermadeathMode = kPermadeathDefeatMode;
    static constexpr int kLastSlotTurn = kLastSaveSlotTurn;

    enum class WriteResult {
        Written,  // the slot file holds the committed save
        Refused,  // past the permadeath cut-off: nothing written
        Failed    // not written; an older slot file is left as it was
    };

    // Queries on paths and rules.
    static bool isValidSlot(int slot);
    static std::string slotPath(const std::string& savePath, int slot);
    static bool slotExists(const std::string& savePath, int slot);
    static int countSlots(const std::string& savePath);
    // Whether a game of this defeat mode at this turn may no longer write
    // or restore slots.
    static bool isPastCutOff(int defeatMode, int turn);
    // The turn number the player sees.
    static int shownTurn(int turn) { return turn - 35; }

    // Writes slot n from the running game's open save database (which is
    // committed first, as a slot holds the game as it stands), unless the
    // game's own row puts it past the cut-off. A database failure is a
    // failed write. A failed write gives its cause when asked (an SQLite
    // result code and the system's error number, 0 when none is known).
    struct Failure {
        int code = 0;
        int systemErrno = 0;
    };
    static WriteResult writeSlot(KWGGameDb& game, int slot, Failure* failure = nullptr);

    // Files. readWholeFile answers false for a missing or unreadable file;
    // replaceFile writes beside the target and renames over it only when
    // the copy is complete, so a failure leaves the old file untouched.
    static bool readWholeFile(const std::string& path, std::string& bytes);
    static bool replaceFile(const std::string& path, const std::string& bytes);
    static bool fileExists(const std::string& path);
};
