// The core database as the game uses it: the captains' index of KVECoreDb
// plus the galaxies a game can start on (Map), the new-game wizard's captain
// templates (Template, each with a JSON file), the options and key bindings
// (Option), the captain summaries of the captain lists (CoreData) and the
// unlocks earned across all games (Unlock2). Held by the menus and the
// running game through the activity mixins.
#pragma once

#include <cstdint>

#include "db/KVECoreDb.h"

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine
class KVECoreDataModel;
class KVEMapModel;
class KVEOptionModel;
class KVETemplateModel;
class KVEUnlock2Model;

class KVXCoreDb : public KVECoreDb {
public:
    KVXCoreDb();
    ~KVXCoreDb() override;

    // Raises a version-1 file to version 2 (re-seeding Map row 1 under its
    // id); returns the version afterwards.
    int upgradeSchema();

    // Templates.
    engine::CCArray* readTemplates();
    int countTemplates();
    int64_t insertTemplate(KVETemplateModel* model);
    int deleteTemplate(int templateId);

    // Galaxies.
    engine::CCArray* readMaps();
    KVEMapModel* readMap(int mapId);
    int countMaps();
    int countGamesByMap(int mapId);
    int64_t insertMap(KVEMapModel* model);
    int deleteMap(int mapId);

    // Options: the rows of the group and of group 0, keyed by optionKey.
    void readOptions(int optionGroup, engine::CCDictionary* options);
    int64_t insertOption(KVEOptionModel* model);
    int updateOption(KVEOptionModel* model);

    // Captain summaries: the list newest first, the active captain's alone.
    engine::CCArray* readSavedGames();
    KVECoreDataModel* readCoreData();
    // The row takes the model's id when it has one (> 0), so that it pairs
    // with the Games row of that id whatever either counter says.
    int64_t insertCoreData(KVECoreDataModel* model);
    int updateCoreData(KVECoreDataModel* model);

    // Earned unlocks.
    engine::CCArray* readUnlock2s(int unlockTypeId);
    engine::CCDictionary* readUnlock2sDict(int unlockTypeId);
    int64_t insertUnlock2(KVEUnlock2Model* model);
    int countUnlock2(int lockId);

    // Captain ids. reserveGameIds makes every new captain id greater than
    // lastUsedId (ids that files on disk still answer to are never handed
    // out again); hasGame answers whether a Games row holds the id.
    void reserveGameIds(int lastUsedId);
    bool hasGame(int gameId);
    // Lists again a captain whose rows were lost, from its save's summary:
    // the Games and CoreData rows under the summary's id (not active), and
    // the galaxy's Map row (name and seed from the summary) when the core
    // database has none of that id. One transaction.
    void insertRecoveredCaptain(KVECoreDataModel* summary);
    // The list's copy of a captain's turn, set from the captain's save.
    void updateGameTurn(int gameId, int turn);
    // The captain's level as the captain list shows it.
    void updateCaptainLevel(int gameId, int level);

protected:
    int createTables() override;
    void deleteGameRows(int gameId) override;

private:
    void insertSeedMap(int mapId);
    void writeTemplateFiles();
};
