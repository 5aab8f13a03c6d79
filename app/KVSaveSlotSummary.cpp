#include "app/KVSaveSlotSummary.h"

#include "app/KVSaveSlots.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/KWGGameDbLite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"

KVSaveSlotSummary KVSaveSlotSummary::read(const std::string& slotFile) {
    KVSaveSlotSummary summary;
    if (!KVSaveSlots::fileExists(slotFile)) {
        return summary;
    }
    summary.m_state = State::Unreadable;
    KWGGameDbLite reader;
    try {
        // Every page is checked: a file whose summary reads can still be
        // damaged where the game reads later.
        // A save the game could not play (no active ship, no captain, a
        // value out of range) is as unreadable as a damaged one.
        if (reader.open(slotFile) && reader.isIntact()) {
            reader.checkSound();
            KVXGameDataModel* data = reader.readGameData();
            KVEGameCharacterModel* captain = reader.readCharacter();
            KVEGameShipModel* ship = reader.readActiveShip();
            summary.m_turn = data->getTurn();
            summary.m_defeatMode = data->getDefeatMode();
            summary.m_captainName = captain->getDisplayName();
            summary.m_level = captain->getLevel();
            summary.m_shipName = ship->getDisplayName();
            summary.m_ownerId = reader.readOwnerStamp();
            summary.m_mapSeed = reader.readMapSeed();
            captain->retain();
            summary.m_captain.reset(captain, [](KVEGameCharacterModel* row) { row->release(); });
            summary.m_state = State::Readable;
        }
    } catch (const CppSQLite3Exception&) {
        // A file that is not a save (or a damaged one) stays unreadable.
    }
    reader.close();
    return summary;
}

bool KVSaveSlotSummary::isPastCutOff() const {
    return KVSaveSlots::isPastCutOff(m_defeatMode, m_turn);
}
