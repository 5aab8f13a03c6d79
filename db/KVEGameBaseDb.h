// The base of a captain's save database ("game_<id>.db"): what both the
// running game's KWGGameDb and the save-list reader KWGGameDbLite need of it.
// Queued story blocks, the equipment stash (a row with gameCharacterId 0 lies
// in the stash, any other value names the crew member carrying it), the
// game's main GameData row, the crew's Character records and the GameState
// and QuestState flags. Subclasses open and key the file, then prepare.
#pragma once

#include <cstdint>

#include "db/storage/CppSQLite3Statement.h"
#include "db/KVEBaseDb.h"
#include "models/KVESaveSoundness.h"

namespace engine {
class CCArray;
}
class KVECharacterModel;
class KVEGameArmorModel;
class KVEGameBlockModel;
class KVEGameDataModel;
class KVEGameGearModel;
class KVEGameItemModel;
class KVEGameStateModel;
class KVEGameWeaponModel;
class KVEQuestStateModel;

class KVEGameBaseDb : public KVEBaseDb {
public:
    KVEGameBaseDb();
    ~KVEGameBaseDb() override;

    // Closing finalizes this class's statements first. Every operation below
    // raises "Database not open" on a closed object.
    void close() override;
    virtual void prepareStatements();

    // Queued story blocks; deleting a block removes every queued row of it.
    virtual engine::CCArray* readGameBlocks();
    virtual KVEGameBlockModel* readGameBlock(int rowId);
    virtual int64_t insertGameBlock(int blockId, int regionId, int turn);
    virtual int deleteGameBlock(int blockId);

    // Stash weapons. The deletes remove up to count stash rows of the item,
    // earliest first; equip sets the holder (0 returns it to the stash).
    virtual engine::CCArray* readGameWeapons();
    virtual KVEGameWeaponModel* readGameWeapon(int rowId);
    virtual int64_t insertGameWeapon(KVEGameWeaponModel* model);
    virtual int deleteGameWeapons(int itemId, int count);
    virtual int equipGameWeapon(int rowId, int gameCharacterId);
    virtual int countGameWeapon(int itemId);

    // Items; deleteGameItems removes the item's earliest rows, carried or not.
    virtual engine::CCArray* readGameItems();
    virtual KVEGameItemModel* readGameItem(int rowId);
    virtual int countGameItem(int itemId);
    virtual int countGameItems();
    virtual int64_t insertGameItemOne(int itemId);
    virtual int64_t insertGameItem(KVEGameItemModel* model);
    virtual int deleteGameItems(int itemId, int count);

    // Stash armor.
    virtual engine::CCArray* readGameArmors();
    virtual KVEGameArmorModel* readGameArmor(int rowId);
    virtual int64_t insertGameArmor(KVEGameArmorModel* model);
    virtual int deleteGameArmors(int itemId, int count);
    virtual int equipGameArmor(int rowId, int gameCharacterId);
    virtual int countGameArmor(int itemId);

    // Stash gear.
    virtual engine::CCArray* readGameGears();
    virtual KVEGameGearModel* readGameGear(int rowId);
    virtual KVEGameGearModel* readGameGearByItem(int itemId);
    virtual int64_t insertGameGear(KVEGameGearModel* model);
    virtual int deleteGameGears(int itemId, int count);
    virtual int deleteGameGear(int rowId);
    virtual int equipGameGear(int rowId, int gameCharacterId);
    virtual int countGameGear(int itemId);

    // The game's main row; the updates write the row of the model's _id.
    virtual KVEGameDataModel* readGameData(int rowId);
    virtual int updateGameDataPosition(KVEGameDataModel* model);
    // The turn the GameData row holds; -1 when there is no such row.
    int readGameDataTurn(int rowId);
    virtual int updateGameDataScales(KVEGameDataModel* model);
    // The save's title, the captain's name as the captain list shows it.
    int updateGameDataTitle(int rowId, const char* title);
    virtual int64_t insertGameData(KVEGameDataModel* model);

    // Crew character records.
    virtual engine::CCArray* readCharacters();
    virtual KVECharacterModel* readCharacter(int rowId);
    virtual int64_t insertCharacter(KVECharacterModel* model);
    virtual int updateCharacter(KVECharacterModel* model);

    // State flags: a type is present while a row of it exists.
    virtual KVEGameStateModel* readGameState(int stateType);
    virtual int64_t insertGameState(int stateType, int stateStatus);
    virtual int deleteGameState(int stateType);
    virtual KVEQuestStateModel* readQuestState(int stateType);
    virtual int64_t insertQuestState(int stateType);
    virtual int deleteQuestState(int stateType);

    void finalizeStatements();

    // What the game needs of the save to play it (KVESaveSoundness): the
    // rows read, as they stand.
    KVESaveSoundness::Facts readSoundnessFacts();
    // Raises CppSQLite3Exception with SQLITE_CORRUPT when the save's
    // version does not fit its tables, it lacks what the game needs or it
    // holds a value out of range.
    void checkSound();

protected:
    // Runs one formatted change and answers the rows changed or the new id.
    int executeChange(const char* sql);
    int64_t executeInsert(const char* sql);

private:
    CppSQLite3Statement m_positionUpdate;    // prepared on open; empty while closed
    CppSQLite3Statement m_scalesUpdate;      // prepared on open; empty while closed
    CppSQLite3Statement m_gameStateByType;   // prepared on open; empty while closed
    CppSQLite3Statement m_gameDataTurn;      // prepared on open; empty while closed
    CppSQLite3Statement m_questStateByType;  // prepared on open; empty while closed
    CppSQLite3Statement m_characterInsert;   // prepared on open; empty while closed
    CppSQLite3Statement m_characterUpdate;   // prepared on open; empty while closed
};
