// A save's rows as the game reads them. Each input rewrites a whole save of
// the game's own schema, made once per run with a playable captain: rows
// inserted, deleted, and any column of any table set to any value (NULL,
// integers at and past every limit, reals, text of any bytes, a name of
// 100,000 characters). The save is then read as the captain list and the
// save slots read it, and as the running game opens and loads it; a save
// that cannot be played must be refused with CppSQLite3Exception, never
// crash, hang or leak.
#include <sqlite3.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "db/KVEDbKeys.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/KWGGameDbLite.h"
#include "db/KWGMapDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/base/PlatformPaths.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/support/db/PlayableSaveRows.h"

namespace {

constexpr int kGameId = 1;
constexpr int kGalaxy = 1;
constexpr int kMostChanges = 48;
constexpr size_t kLongName = 100000;

struct Table {
    std::string name;
    std::vector<std::string> columns;
};

// The input, read a byte or a number at a time; zeros past its end.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : at_(data), end_(data + size) {}
    bool more() const { return at_ < end_; }
    uint8_t byte() { return more() ? *at_++ : 0; }
    int64_t wide() {
        uint64_t value = 0;
        for (int i = 0; i < 8; ++i) {
            value = value << 8 | byte();
        }
        return static_cast<int64_t>(value);
    }
    std::string text(size_t length) {
        std::string taken;
        while (taken.size() < length && more()) {
            taken += static_cast<char>(byte());
        }
        return taken;
    }

private:
    const uint8_t* at_;
    const uint8_t* end_;
};

std::string savePath() {
    return platform::PlatformPaths::documentsPath() + "game_" + std::to_string(kGameId) + ".db";
}

void openSave(CppSQLite3DB& db) {
    db.open(savePath().c_str());
    const std::string key = KVEDbKeys::save();
    db.setKey(key.data(), static_cast<int>(key.size()));
}

std::vector<Table> readTables(CppSQLite3DB& db) {
    std::vector<Table> tables;
    for (CppSQLite3Query rows = db.query(
             "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name;");
         !rows.atEnd(); rows.next()) {
        tables.push_back(Table{rows.getStringAt(0, ""), {}});
    }
    for (Table& table : tables) {
        CppSQLite3FormattedSql sql;
        for (CppSQLite3Query columns = db.query(sql.format("pragma table_info(\"%w\");", table.name.c_str()));
             !columns.atEnd(); columns.next()) {
            table.columns.emplace_back(columns.getString("name", ""));
        }
    }
    return tables;
}

// The save every input starts from, its tables, made once per run in a home
// of the run's own with the game data and a galaxy beside it.
struct Pristine {
    std::string bytes;
    std::vector<Table> tables;
};

const Pristine& pristine() {
    static const Pristine made = [] {
        fuzzinput::useTemporaryHome();
        KWGDataDb data;
        data.open(false);
        data.close();
        KWGMapDb map;
        map.open(kGalaxy, 2);
        map.close();
        KWGGameDb game;
        game.open(kGameId, kGalaxy);
        game.updateMapId(kGalaxy, "kv-v01-32-4-190827144");
        game.close();
        Pristine result;
        {
            CppSQLite3DB db;
            openSave(db);
            db.execute(kPlayableSaveRowsSql);
            result.tables = readTables(db);
        }
        std::ifstream in(savePath(), std::ios::binary);
        result.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        fuzzinput::drainObjects();
        return result;
    }();
    return made;
}

// Binds the input's next value: NULL, a small or a wide integer, a real,
// a text of the input's bytes, or a very long name.
void bindValue(sqlite3_stmt* statement, int index, Bytes& input) {
    switch (input.byte() % 6) {
    case 0:
        sqlite3_bind_null(statement, index);
        break;
    case 1:
        sqlite3_bind_int64(statement, index, static_cast<int8_t>(input.byte()));
        break;
    case 2:
        sqlite3_bind_int64(statement, index, input.wide());
        break;
    case 3: {
        const int64_t bits = input.wide();
        double real = 0;
        std::memcpy(&real, &bits, sizeof real);
        sqlite3_bind_double(statement, index, real);
        break;
    }
    case 4: {
        const std::string text = input.text(input.byte());
        sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
    }
    default: {
        const std::string name(kLongName, static_cast<char>('A' + input.byte() % 26));
        sqlite3_bind_text(statement, index, name.data(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        break;
    }
    }
}

void runChange(CppSQLite3DB& db, const std::string& sql, Bytes& input, bool bindsValue) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return;
    }
    int next = 1;
    if (bindsValue) {
        bindValue(statement, next++, input);
    }
    sqlite3_bind_int64(statement, next, 1 + input.byte() % 4);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
}

// The changes the input asks for, each on a table and column it picks.
void rewriteRows(Bytes& input) {
    const std::vector<Table>& tables = pristine().tables;
    CppSQLite3DB db;
    openSave(db);
    for (int change = 0; change < kMostChanges && input.more(); ++change) {
        const Table& table = tables[input.byte() % tables.size()];
        const std::string& column = table.columns[input.byte() % table.columns.size()];
        CppSQLite3FormattedSql sql;
        switch (input.byte() % 4) {
        case 0:
            db.execute(sql.format("INSERT INTO \"%w\" DEFAULT VALUES;", table.name.c_str()));
            break;
        case 1:
            runChange(db, sql.format("DELETE FROM \"%w\" WHERE rowid = ?1;", table.name.c_str()), input, false);
            break;
        default:
            runChange(db,
                      sql.format("UPDATE \"%w\" SET \"%w\" = ?1 WHERE rowid = ?2;", table.name.c_str(), column.c_str()),
                      input, true);
            break;
        }
    }
}

// What the captain list and the save slots read of a save.
void readAsTheListsDo() {
    KWGGameDbLite lite;
    try {
        if (lite.open(savePath()) && lite.isIntact()) {
            lite.checkSound();
            lite.readGameData();
            lite.readCharacter();
            lite.readActiveShip();
            lite.readMapId();
            lite.readMapSeed();
            lite.readOwnerStamp();
        }
    } catch (const CppSQLite3Exception&) {
        // Refused: the lists show the save as damaged.
    }
    lite.close();
}

// What the running game reads as it opens the captain's save and loads the
// ship and crew of the map.
void readAsTheGameDoes() {
    KWGGameDb game;
    KWGDataDb data;
    try {
        game.open(kGameId, 0);
        game.checkSound();
        data.open(false);
        game.readGameDataModel2(1);
        KVEGameShipModel* ship = game.readGameShipActive();
        engine::CCDictionary* crew = game.readGameCharactersByShipDict(ship->getId());
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(crew, element) {
            static_cast<KVEGameCharacterModel*>(element->getObject())->loadDataModels(data);
        }
        game.readCaptainsLogs();
        game.readGameItems();
        game.readGameWeapons();
        game.readCharacters();
        game.readGameBlocks();
    } catch (const CppSQLite3Exception&) {
        // Refused: the game says the save is damaged.
    }
    data.close();
    game.close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Pristine& start = pristine();
    {
        std::ofstream out(savePath(), std::ios::binary | std::ios::trunc);
        out.write(start.bytes.data(), static_cast<std::streamsize>(start.bytes.size()));
    }
    std::remove((savePath() + "-journal").c_str());
    Bytes input(data, size);
    try {
        rewriteRows(input);
    } catch (const CppSQLite3Exception&) {
        // A change SQLite refused (a constraint): the rows stay as they were.
    }
    readAsTheListsDo();
    readAsTheGameDoes();
    fuzzinput::drainObjects();
    return 0;
}
