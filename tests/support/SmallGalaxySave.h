// Opens the packaged game data and save 1 of a small test galaxy in the
// player home of the test (see TemporaryHome): the galaxy file is written
// first with the map tables and the rows given (SQL), so the save attaches
// it. For rules tests that read the catalogue and keep rows in a save
// without a launched game. Header only: the caller links db.
#pragma once

#include <filesystem>
#include <string>

#include "db/KVEDbKeys.h"
#include "db/KVGameContext.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "platform/base/PlatformPaths.h"
#include "tests/support/MapTablesSql.h"
#include "tests/support/db/OpenKeyed.h"

// The save and the catalogue opened above as the rules take them, with the
// game's row (null: none).
inline KVGameContext smallSaveContext(KWGDataDb& data, KWGGameDb& game, KVXGameDataModel* gameData = nullptr) {
    KVGameContext context;
    context.gameDb = &game;
    context.dataDb = &data;
    context.gameData = gameData;
    return context;
}

inline void openSmallGalaxySave(KWGDataDb& data, KWGGameDb& game, int galaxyId, const std::string& galaxyRows = "") {
    data.open(false);
    const std::string documents = platform::PlatformPaths::documentsPath();
    std::filesystem::create_directories(documents);
    {
        CppSQLite3DB galaxy;
        openKeyed(galaxy, documents + "map_" + std::to_string(galaxyId) + ".db", KVEDbKeys::map());
        galaxy.execute((std::string(kMapTablesSql) + galaxyRows).c_str());
    }
    game.open(1, galaxyId);
}
