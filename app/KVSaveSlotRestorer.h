// Puts one of a captain's save slots back over its save database, the
// "Restore" of captain management, and brings the captain's summary rows
// in the core database (level, ship, turn, status, name, looks) in line
// with the restored game. The slot must open as a save first; the live save
// is kept aside until the restored copy is in place and has been read, and
// is put back when anything fails, so a failed restore loses nothing.
#pragma once

#include <string>

class KVECoreDataModel;
class KVSaveSlotSummary;
class KVEGameCharacterModel;
class KVXCoreDb;

class KVSaveSlotRestorer {
public:
    enum class Result {
        Restored,
        Missing,     // no slot file
        Unreadable,  // the slot does not open as a save (it is left on disk)
        Refused,     // the slot's game is past the permadeath cut-off
        Foreign,     // the slot holds another captain's game (it is left on disk)
        Failed       // writing or reading failed; the live save is as it was
    };

    // Restores slot n of the captain's row; on success the row in memory and
    // in the core database hold the restored game's summary.
    static Result restore(KVXCoreDb& coreDb, KVECoreDataModel* captain, int slot);
    // Whether a slot holds this captain's game: the id stamped in it at
    // launch, or for a file never stamped, the same captain name on the same
    // galaxy.
    static bool belongsTo(const KVSaveSlotSummary& slot, KVECoreDataModel* captain);

    // Where the live save waits while a restore is under way.
    static std::string backupPath(const std::string& savePath);
    // The captain's appearance string: skin, face, first weapon id and type,
    // second weapon id, accessory, first and second weapon pictures, "-"
    // between them.
    static std::string appearanceOf(KVEGameCharacterModel* captain);
};
