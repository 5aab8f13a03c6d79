// What one save slot tells without loading its game: whether the file is
// there and opens as a save, the captain (name, level, looks for the card's
// portrait), the game turn with its defeat mode, and the active ship's name.
// The save-slot screen and captain management's restore list build their
// slot cards from it. Reading never changes or removes the file: a slot that
// does not open is reported unreadable and stays on disk for the player.
#pragma once

#include <memory>
#include <string>

class KVEGameCharacterModel;

class KVSaveSlotSummary {
public:
    enum class State {
        Empty,       // no slot file
        Unreadable,  // a file that does not open as a save
        Readable
    };

    // Reads the slot file at path.
    static KVSaveSlotSummary read(const std::string& slotFile);

    // Queries.
    State getState() const { return m_state; }
    bool isReadable() const { return m_state == State::Readable; }
    const std::string& getCaptainName() const { return m_captainName; }
    int getLevel() const { return m_level; }
    int getTurn() const { return m_turn; }
    int getDefeatMode() const { return m_defeatMode; }
    const std::string& getShipName() const { return m_shipName; }
    // Whose game the file is: the captain id stamped in it at launch (0 for
    // a file never stamped) and its galaxy's seed.
    int getOwnerId() const { return m_ownerId; }
    const std::string& getMapSeed() const { return m_mapSeed; }
    // The captain's row (retained by the summary); null unless readable.
    KVEGameCharacterModel* getCaptain() const { return m_captain.get(); }
    // Past the permadeath cut-off: the slot may no longer be restored.
    bool isPastCutOff() const;

private:
    State m_state = State::Empty;
    std::string m_captainName;  // empty unless readable
    int m_level = 0;
    int m_turn = 0;
    int m_defeatMode = 0;
    std::string m_shipName;                            // empty unless readable
    int m_ownerId = 0;                                 // 0 = not stamped
    std::string m_mapSeed;                             // empty unless readable
    std::shared_ptr<KVEGameCharacterModel> m_captain;  // retained; null unless readable
};
