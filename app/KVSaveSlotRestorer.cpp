/*
 * Restores a slot in stages, so that each failure it handles can be undone. restore first checks
 * the slot without changing a file, then sets the live save and its journal aside, writes the
 * slot's bytes over the save path and reads the result back through the game's own database
 * classes. What was read goes to the core database in one transaction and then to the captain's
 * row in memory. On a database error putBack returns the files that were set aside; on success
 * they are deleted, or kept under another name if the old save was damaged.
 */
#include "app/KVSaveSlotRestorer.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

#include "app/KVSaveSlotSummary.h"
#include "app/KVSaveSlots.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVGameTypes.h"
#include "rules/PortraitParts.h"
#include "models/KVXGameDataModel.h"

namespace {

// The summary of the restored game, read before anything is written to the
// core database.
struct RestoredSummary {
    int level = 0;
    int shipId = 0;
    std::string shipName;
    int turn = 0;
    // 1 for a dead captain, 0 for any other status.
    int status = 0;
    std::string title;
    std::string appearance;
};

// Moves a file aside; a missing file is nothing to move. A journal left by
// an interrupted game must travel with its save, or SQLite would replay it
// over the restored copy.
bool moveAside(const std::string& from, const std::string& to) {
    // The target is cleared even when there is nothing to move. A journal left there by an earlier
    // restore would otherwise be taken by putBack for the present save's own.
    std::remove(to.c_str());
    if (!KVSaveSlots::fileExists(from)) {
        return true;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Whether the backup exists tells the two cases apart: keepBackup makes none when there was no
// live save, and then the restored copy is simply removed.
void putBack(const std::string& savePath, const std::string& backup) {
    if (KVSaveSlots::fileExists(backup)) {
        std::rename(backup.c_str(), savePath.c_str());
    } else {
        // There was no live save before the restore.
        std::remove(savePath.c_str());
    }
    // Reading the restored copy may have left a journal of its own. It has to go before the old
    // one returns, or SQLite could apply it to the wrong save.
    const std::string journal = savePath + "-journal";
    std::remove(journal.c_str());
    if (KVSaveSlots::fileExists(backup + "-journal")) {
        std::rename((backup + "-journal").c_str(), journal.c_str());
    }
}

// Keeps a copy of the live save: a hard link costs nothing, a copy serves
// where links are not allowed.
bool keepBackup(const std::string& savePath, const std::string& backup) {
    // link fails if its target exists, so a leftover backup is removed first.
    std::remove(backup.c_str());
    // A hard link shares its contents with the live save. The save path must therefore be given a
    // new file afterwards; writing into the existing one would change the backup too.
    if (!KVSaveSlots::fileExists(savePath) || ::link(savePath.c_str(), backup.c_str()) == 0) {
        return true;
    }
    std::string bytes;
    return KVSaveSlots::readWholeFile(savePath, bytes) && KVSaveSlots::replaceFile(backup, bytes);
}

// A live save that no longer read is not the player's to lose by a
// restore: it stays beside the restored one as "<save>.damaged-<n>", with
// its journal, for whoever may still get something out of it.
void keepDamagedSave(const std::string& savePath, const std::string& backup) {
    std::string aside;
    // The empty name forces a first pass, and the loop then counts up to a free name: with
    // ".damaged-1" and ".damaged-2" present it settles on ".damaged-3".
    for (int n = 1; aside.empty() || KVSaveSlots::fileExists(aside); ++n) {
        aside = savePath + ".damaged-" + std::to_string(n);
    }
    if (std::rename(backup.c_str(), aside.c_str()) == 0 && KVSaveSlots::fileExists(backup + "-journal")) {
        // SQLite looks for a journal under the database's name plus "-journal", so the journal
        // takes the new name as well.
        std::rename((backup + "-journal").c_str(), (aside + "-journal").c_str());
    }
}

// Opens the save by game id, so the restored copy must already be at the live path. Both databases
// are closed on failure too, before the exception reaches restore, so that putBack does not move
// files under an open connection.
RestoredSummary readRestoredGame(int gameId) {
    RestoredSummary summary;
    KWGGameDb game;
    KWGDataDb data;
    try {
        game.open(gameId, 0);
        data.open(false);
        game.beginTransaction();
        KVXGameDataModel* gameData = game.readGameDataModel2(1);
        KVEGameCharacterModel* captain = game.readGameCharacter(1);
        KVEGameShipModel* ship = game.readGameShipActive();
        // An id of -1 is treated as a row that was not found. Throwing here sends a save without a
        // game or captain down the same path as a database error.
        if (gameData->getId() == -1 || captain == nullptr || captain->getId() == -1) {
            throw CppSQLite3Exception(-1, "The restored save has no game or no captain");
        }
        summary.level = captain->getLevel();
        summary.shipId = ship != nullptr ? ship->getShipTypeId() : 0;
        summary.shipName = ship != nullptr ? ship->getDisplayName() : "";
        summary.turn = gameData->getTurn();
        summary.status = captain->getStatus() == kCharacterStatusDead ? 1 : 0;
        summary.title = captain->getDisplayName();
        // Fills the empty weapon slots for the portrait only; nothing of it
        // is written back.
        engine::CCArray* talents = game.readGameTalents(captain->getId());
        captain->loadDataModels(data);
        captain->equipDefaultGear(data, talents, 1);
        // The appearance string includes the weapons, so it is built after the default gear has
        // filled the empty slots.
        summary.appearance = KVSaveSlotRestorer::appearanceOf(captain);
        game.commitTransaction();
    } catch (...) {
        game.close();
        data.close();
        throw;
    }
    game.close();
    data.close();
    return summary;
}

// The summary, title and appearance are written in one transaction, so the captain list cannot end
// up with the new level beside the old name.
void writeCoreRows(KVXCoreDb& coreDb, int gameId, const RestoredSummary& summary) {
    KVECoreDataModel* row = KVECoreDataModel::create();
    row->setId(gameId);
    row->setLevel(summary.level);
    row->setShipId(summary.shipId);
    row->setShipName(summary.shipName);
    row->setTurn(summary.turn);
    row->setStatus(summary.status);
    coreDb.beginTransaction();
    try {
        coreDb.updateCoreData(row);
        coreDb.updateGameTitle(gameId, summary.title.c_str());
        coreDb.updateGameSetup1(gameId, summary.appearance.c_str());
    } catch (...) {
        // Closing with the transaction open rolls it back.
        coreDb.close();
        // The connection belongs to the caller, so it is opened again before the error is passed
        // on.
        coreDb.open();
        throw;
    }
    coreDb.commitTransaction();
}

void applyToRow(KVECoreDataModel* captain, const RestoredSummary& summary) {
    captain->setLevel(summary.level);
    captain->setShipId(summary.shipId);
    captain->setShipName(summary.shipName);
    captain->setTurn(summary.turn);
    captain->setStatus(summary.status);
    captain->setGame_title(summary.title);
    captain->setGame_setup1(summary.appearance);
}

}  // namespace

// The backup lies in the same directory as the save, which keeps link and rename within one file
// system.
std::string KVSaveSlotRestorer::backupPath(const std::string& savePath) {
    return savePath + ".restoring";
}

KVSaveSlotRestorer::Result KVSaveSlotRestorer::restore(KVXCoreDb& coreDb, KVECoreDataModel* captain, int slot) {
    if (captain == nullptr || !KVSaveSlots::isValidSlot(slot)) {
        return Result::Failed;
    }
    const int gameId = captain->getId();
    const std::string savePath = KWGGameDb::gameDbPath(gameId);
    const std::string slotFile = KVSaveSlots::slotPath(savePath, slot);
    const KVSaveSlotSummary slotSummary = KVSaveSlotSummary::read(slotFile);
    if (slotSummary.getState() == KVSaveSlotSummary::State::Empty) {
        return Result::Missing;
    }
    if (!slotSummary.isReadable()) {
        return Result::Unreadable;
    }
    if (slotSummary.isPastCutOff()) {
        return Result::Refused;
    }
    if (!belongsTo(slotSummary, captain)) {
        return Result::Foreign;
    }
    std::string bytes;
    if (!KVSaveSlots::readWholeFile(slotFile, bytes) || bytes.empty()) {
        return Result::Unreadable;
    }
    // This has to be determined before replaceFile runs, because afterwards the save path holds
    // the slot's copy and the old save's condition can no longer be read from it.
    const bool liveSaveDamaged = KVSaveSlots::fileExists(savePath) && !KVSaveSlotSummary::read(savePath).isReadable();

    const std::string backup = backupPath(savePath);
    if (!keepBackup(savePath, backup) || !moveAside(savePath + "-journal", backup + "-journal")) {
        // The save path has not been written yet, so dropping the backup is enough here and
        // putBack is not needed.
        std::remove(backup.c_str());
        return Result::Failed;
    }
    if (!KVSaveSlots::replaceFile(savePath, bytes)) {
        putBack(savePath, backup);
        return Result::Failed;
    }
    try {
        const RestoredSummary summary = readRestoredGame(gameId);
        writeCoreRows(coreDb, gameId, summary);
        // The row in memory comes last: if reading the game or writing the core database throws,
        // it still shows the old game, matching the files that are put back.
        applyToRow(captain, summary);
    } catch (const CppSQLite3Exception&) {
        putBack(savePath, backup);
        return Result::Failed;
    }
    if (liveSaveDamaged) {
        keepDamagedSave(savePath, backup);
    }
    // After keepDamagedSave has renamed the backup, there is nothing left under these names to
    // remove.
    std::remove(backup.c_str());
    std::remove((backup + "-journal").c_str());
    return Result::Restored;
}

// An owner id of 0 means the slot was not stamped. A stamp decides alone: a slot stamped 7 is
// refused for captain 9 even if name and galaxy agree.
bool KVSaveSlotRestorer::belongsTo(const KVSaveSlotSummary& slot, KVECoreDataModel* captain) {
    if (slot.getOwnerId() != 0) {
        return slot.getOwnerId() == captain->getId();
    }
    return slot.getMapSeed() == captain->getMapSeed() && slot.getCaptainName() == captain->getGame_title();
}

// Either weapon may be null, which gives id 0 and an empty picture path. The captain's present
// gear is read as it stands, so callers wanting default weapons shown must equip them first.
std::string KVSaveSlotRestorer::appearanceOf(KVEGameCharacterModel* captain) {
    KVEWeaponModel* first = captain->getWeapon1();
    KVEWeaponModel* second = captain->getWeapon2();
    // A slot without a weapon (id below 1) is written as 0.
    return appearanceString(captain->getCrewSkinId(), captain->getFaceId(),
                            first != nullptr ? std::max(first->getId(), 0) : 0,
                            first != nullptr ? first->getWeaponType() : 0,
                            second != nullptr ? std::max(second->getId(), 0) : 0, captain->getSkinAccessoryId(),
                            first != nullptr ? first->getPngPath() : "", second != nullptr ? second->getPngPath() : "");
}
