// Reads the summary of a save file that is not the running game: the
// captain, the game's main row and the active ship, for the captain lists
// and the save-slot menu (including the slot copies "<save path>.<n>"). Opens
// the file by path under the save databases' passphrase and attaches nothing.
#pragma once

#include <string>

#include "db/KVEGameBaseDb.h"

class KVEGameCharacterModel;
class KVEGameShipModel;
class KVXGameDataModel;

class KWGGameDbLite : public KVEGameBaseDb {
public:
    KWGGameDbLite();
    ~KWGGameDbLite() override;

    // Opening and closing. open answers whether the file holds a schema; it
    // never creates a file: a missing path answers false and leaves the
    // object closed.
    virtual bool open(const std::string& path);
    void close() override;
    virtual void prepareLiteStatements();
    virtual void finalizeLiteStatements();

    // The three summary rows; each has _id -1 when the save holds none.
    // (The base class's readers by id stay reachable beside them.)
    using KVEGameBaseDb::readCharacter;
    using KVEGameBaseDb::readGameData;
    KVEGameCharacterModel* readCharacter();
    KVXGameDataModel* readGameData();
    KVEGameShipModel* readActiveShip();
    // The save's galaxy (its MapData row): id 0 and an empty seed when none.
    int readMapId();
    std::string readMapSeed();
};
