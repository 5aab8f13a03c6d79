/*
 * Keeps the index of captains and the shared lists in SQL: galaxies, templates, options and
 * unlocks. A captain is spread over a Games row and a CoreData row with the same id, plus the Map
 * row that region_id names; the saved-game reads join all three, so the pairing of ids has to
 * hold. createTables makes and seeds absent tables, while upgradeSchema replaces a seeded row in
 * older files. Numbers are formatted into the SQL or bound, but texts are bound, so a quote in a
 * player's text cannot break a statement.
 */
#include "db/KVXCoreDb.h"

#include <cstdio>
#include <string>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Statement.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KVECoreSchemaSql.h"
#include "engine/CCFileUtils.h"
#include "models/KVERowNames.h"
#include "models/KVECoreDataModel.h"
#include "models/KVEMapModel.h"
#include "models/KVEOptionModel.h"
#include "models/KVETemplateModel.h"
#include "models/KVEUnlock2Model.h"
#include "models/RowReaders.h"

namespace {

struct SeedMap {
    int id;
    const char* name;
    const char* desc;
    const char* mapSeed;
};

// insertSeedMap finds a row at index id - 1, so the rows have to stay in id order without gaps.
const SeedMap kSeedMaps[] = {
    {1, "Default Map v2", "The new default map.", "kv-v02-42-2-53091310"},
    {2, "Default Map", "The default map build.", "kv-v01-32-4-190827144"},
};

struct SeedTemplate {
    const char* name;
    const char* desc;
    int priAttributes, priSkills, priProfession, priShip, priContacts, professionId;
};

// The five numbers before the last are ranks, 1 the highest: the Corsair has 1 for skills and 2
// for ship, as its text says. The order of the rows must match kTemplateFiles, because row ids and
// file numbers both count from 1.
const SeedTemplate kSeedTemplates[] = {
    {"Corsair (Pirate)", "Prioritizes Skills and Ship", 4, 1, 3, 2, 5, 3},
    {"Nomad (Explorer)", "Prioritizes Skills and Contacts", 4, 1, 5, 3, 2, 6},
    {"Tracker (Bounty Hunter)", "Prioritizes XP and Ship", 4, 5, 1, 2, 3, 1},
    {"Traveler (Smuggler)", "Prioritizes Attributes and Contacts", 1, 5, 4, 3, 2, 2},
};

// Template and galaxy rows, seeded or the player's; their texts are bound.
// A map id of 0 takes the next free id.
int64_t insertCoreTemplateRow(CppSQLite3DB& db, const SeedTemplate& row) {
    CppSQLite3Statement insert = db.prepare(
        "INSERT INTO Template (name, desc, priAttributes, priSkills, priProfession, priShip, priContacts, "
        "professionId) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8);");
    insert.bindText(1, row.name);
    insert.bindText(2, row.desc);
    // The order follows ?3 to ?8 of the statement and differs from the JSON files, where contacts
    // come before ship and profession.
    const int priorities[] = {row.priAttributes, row.priSkills,   row.priProfession,
                              row.priShip,       row.priContacts, row.professionId};
    int parameter = 3;
    for (int value : priorities) {
        insert.bindInt(parameter++, value);
    }
    insert.execute();
    return db.lastInsertId();
}

int64_t insertCoreMapRow(CppSQLite3DB& db, const SeedMap& row) {
    // For id 0 the CASE has no matching branch and yields NULL, which SQLite replaces with a new
    // id; id 2 is stored as 2.
    CppSQLite3Statement insert =
        db.prepare("INSERT INTO Map (_id, name, desc, mapSeed) VALUES (CASE WHEN ?1 > 0 THEN ?1 END, ?2, ?3, ?4);");
    insert.bindInt(1, row.id);
    insert.bindText(2, row.name);
    insert.bindText(3, row.desc);
    insert.bindText(4, row.mapSeed);
    insert.execute();
    return db.lastInsertId();
}

// The template files as the new-game wizard reads them: one line of JSON,
// members in this order, no spaces, no final line break.
const char* const kTemplateFiles[] = {
    "{\"PriorityAttributes\":4,\"PrioritySkills\":1,\"PriorityContacts\":5,\"PriorityShip\":2,"
    "\"PriorityProfession\":3,\"SkLightFirearms\":0,\"SkHeavyFirearms\":0,\"SkMelee\":0,\"SkEvasion\":0,"
    "\"SkTactics\":5,\"SkStealth\":0,\"SkGunnery\":0,\"SkPilot\":0,\"SkShipOps\":0,\"SkRepair\":0,"
    "\"SkElectronics\":0,\"SkNavigation\":0,\"SkDoctor\":0,\"SkCommand\":9,\"SkNegotiate\":0,"
    "\"SkIntimidate\":9,\"SkExplorer\":0,\"AttQuickness\":8,\"AttStrength\":8,\"AttFortitude\":20,"
    "\"AttWisdom\":14,\"AttCharisma\":14,\"AttResilience\":12,\"ShipId\":3,\"ProfessionId\":3,"
    "\"contactList\":[{\"contactId\":1}]}",
    "{\"PriorityAttributes\":4,\"PrioritySkills\":1,\"PriorityContacts\":2,\"PriorityShip\":3,"
    "\"PriorityProfession\":5,\"SkLightFirearms\":0,\"SkHeavyFirearms\":0,\"SkMelee\":0,\"SkEvasion\":0,"
    "\"SkTactics\":8,\"SkStealth\":0,\"SkGunnery\":0,\"SkPilot\":0,\"SkShipOps\":0,\"SkRepair\":0,"
    "\"SkElectronics\":0,\"SkNavigation\":0,\"SkDoctor\":0,\"SkCommand\":5,\"SkNegotiate\":0,"
    "\"SkIntimidate\":0,\"SkExplorer\":10,\"AttQuickness\":12,\"AttStrength\":12,\"AttFortitude\":16,"
    "\"AttWisdom\":14,\"AttCharisma\":11,\"AttResilience\":11,\"ShipId\":7,\"ProfessionId\":6,"
    "\"contactList\":[{\"contactId\":10},{\"contactId\":11},{\"contactId\":8},{\"contactId\":7},"
    "{\"contactId\":4},{\"contactId\":1}]}",
    "{\"PriorityAttributes\":4,\"PrioritySkills\":5,\"PriorityContacts\":3,\"PriorityShip\":2,"
    "\"PriorityProfession\":1,\"SkLightFirearms\":0,\"SkHeavyFirearms\":0,\"SkMelee\":0,\"SkEvasion\":0,"
    "\"SkTactics\":0,\"SkStealth\":0,\"SkGunnery\":0,\"SkPilot\":0,\"SkShipOps\":0,\"SkRepair\":0,"
    "\"SkElectronics\":0,\"SkNavigation\":0,\"SkDoctor\":0,\"SkCommand\":0,\"SkNegotiate\":0,"
    "\"SkIntimidate\":0,\"SkExplorer\":0,\"AttQuickness\":10,\"AttStrength\":10,\"AttFortitude\":14,"
    "\"AttWisdom\":12,\"AttCharisma\":16,\"AttResilience\":14,\"ShipId\":8,\"ProfessionId\":1,"
    "\"contactList\":[{\"contactId\":5},{\"contactId\":6},{\"contactId\":15},{\"contactId\":8}]}",
    "{\"PriorityAttributes\":1,\"PrioritySkills\":5,\"PriorityContacts\":2,\"PriorityShip\":3,"
    "\"PriorityProfession\":4,\"SkLightFirearms\":0,\"SkHeavyFirearms\":0,\"SkMelee\":0,\"SkEvasion\":0,"
    "\"SkTactics\":0,\"SkStealth\":0,\"SkGunnery\":0,\"SkPilot\":0,\"SkShipOps\":0,\"SkRepair\":0,"
    "\"SkElectronics\":0,\"SkNavigation\":0,\"SkDoctor\":0,\"SkCommand\":0,\"SkNegotiate\":0,"
    "\"SkIntimidate\":0,\"SkExplorer\":0,\"AttQuickness\":14,\"AttStrength\":14,\"AttFortitude\":30,"
    "\"AttWisdom\":30,\"AttCharisma\":24,\"AttResilience\":24,\"ShipId\":7,\"ProfessionId\":2,"
    "\"contactList\":[{\"contactId\":1},{\"contactId\":4},{\"contactId\":2},{\"contactId\":5},"
    "{\"contactId\":7},{\"contactId\":8}]}",
};

// The captains joined with their summaries and galaxies; a captain without
// either is not listed.
const char* const kSavedGamesJoin =
    "SELECT * FROM Games INNER JOIN CoreData ON CoreData._id = Games._id "
    "INNER JOIN Map ON Map._id = Games.region_id";

// Columns by name; where the join holds two columns of one name (_id, turn,
// name) SQLite's lookup gives the first, which is the Games one.
void fillCaptainSummary(CppSQLite3Query& row, KVECoreDataModel* model, bool withPlayDate) {
    model->setId(row.getInt("_id", -1));
    model->setDifficult(row.getInt("difficult", 0));
    model->setGame_title(KVERowNames::column(row, "game_title", ""));
    model->setCharacter_id(row.getInt("character_id", 0));
    model->setGame_setup1(rowText(row.getString("game_setup1", "")));
    model->setGame_setup2(rowText(row.getString("game_setup2", "")));
    model->setTurn(row.getInt("turn", withPlayDate ? 0 : -1));
    model->setRegion_id(row.getInt("region_id", 0));
    if (withPlayDate) {
        model->setPlayDate(rowText(row.getString("playDate", "")));
    }
    model->setLevel(row.getInt("level", -1));
    model->setFactionId(row.getInt("factionId", -1));
    model->setShipId(row.getInt("shipId", -1));
    if (withPlayDate) {
        model->setTurn(row.getInt("turn", -1));
    }
    model->setStatus(row.getInt("status", -1));
    model->setShipName(KVERowNames::column(row, "shipName", ""));
    model->setName(KVERowNames::column(row, "name", ""));
    model->setMapSeed(rowText(row.getString("mapSeed", "--")));
}

}  // namespace

KVXCoreDb::KVXCoreDb() = default;

KVXCoreDb::~KVXCoreDb() = default;

// Each table is tested on its own, so a second run adds nothing to those already there. Seeds go
// in only with a new table: a seeded map or template that was deleted later does not return.
int KVXCoreDb::createTables() {
    if (!m_db->hasTable("Map")) {
        m_db->execute(kvcoreschema::kCreateMap);
        insertSeedMap(1);
        insertSeedMap(2);
    }
    if (!m_db->hasTable("Template")) {
        m_db->execute(kvcoreschema::kCreateTemplate);
        for (const SeedTemplate& seed : kSeedTemplates) {
            insertCoreTemplateRow(*m_db, seed);
        }
        // The rows just inserted take ids 1 to 4, and the files are numbered the same way: the
        // Corsair is row 1 and template_1.json.
        writeTemplateFiles();
    }
    if (!m_db->hasTable("Option")) {
        m_db->execute(kvcoreschema::kCreateOption);
    }
    if (!m_db->hasTable("CoreData")) {
        m_db->execute(kvcoreschema::kCreateCoreData);
    }
    if (!m_db->hasTable("Unlock2")) {
        m_db->execute(kvcoreschema::kCreateUnlock2);
    }
    return 0;
}

// Seed rows carry their ids, so that re-seeding a row keeps the id that
// Games.region_id refers to.
void KVXCoreDb::insertSeedMap(int mapId) {
    // mapId must be 1 or 2 and its row must not be in Map yet; upgradeSchema deletes the old row
    // first for that reason.
    insertCoreMapRow(*m_db, kSeedMaps[mapId - 1]);
}

void KVXCoreDb::writeTemplateFiles() {
    const std::string folder = engine::CCFileUtils::sharedFileUtils()->getWritablePath();
    int templateId = 1;
    for (const char* json : kTemplateFiles) {
        const std::string path = folder + "template_" + std::to_string(templateId++) + ".json";
        std::FILE* out = std::fopen(path.c_str(), "w");
        const std::string text(json);
        bool written = out != nullptr && std::fwrite(text.data(), 1, text.size(), out) == text.size();
        if (out != nullptr) {
            // The close counts as part of the write, because buffered bytes may reach the file
            // only then.
            written = std::fclose(out) == 0 && written;
        }
        if (!written) {
            throw CppSQLite3Exception(CPPSQLITE_ERROR, "Cannot write the captain template files");
        }
    }
}

int KVXCoreDb::upgradeSchema() {
    int version = readUserVersion();
    // Only version 1 has a step here; for another version the file is left alone and its number
    // returned.
    if (version != 1) {
        return version;
    }
    // The new row and the new version number belong in one transaction, as SQLite rolls
    // user_version back with the rest: after a failure the file is still version 1 with its old
    // map, and the step can run again.
    beginTransaction();
    try {
        m_db->execute("DELETE FROM Map WHERE _id = 1;");
        insertSeedMap(1);
        m_db->execute("pragma user_version=2;");
        commitTransaction();
    } catch (...) {
        // Some errors make SQLite roll back by itself; a second rollback would then raise an error
        // of its own and hide the first.
        if (!m_db->isAutocommit()) {
            m_db->execute("rollback transaction");
        }
        throw;
    }
    return readUserVersion();
}

// Removes only the CoreData row; the inner join then stops listing the captain, even while its
// Games row exists.
void KVXCoreDb::deleteGameRows(int gameId) {
    CppSQLite3FormattedSql sql;
    m_db->execute(sql.format("DELETE FROM CoreData WHERE _id = %d;", gameId));
}

engine::CCArray* KVXCoreDb::readTemplates() {
    CppSQLite3Query rows = m_db->query("SELECT * FROM Template;");
    return readRows<KVETemplateModel>(rows);
}

int KVXCoreDb::countTemplates() {
    return m_db->queryInt("SELECT count(_id) FROM Template;", 0);
}

int64_t KVXCoreDb::insertTemplate(KVETemplateModel* model) {
    // The c_str pointers must last through the insert. Inside one expression they do, even if a
    // getter returns a temporary; kept in a local SeedTemplate first, they could dangle. The
    // values follow the struct's order, with profession before ship and contacts.
    return insertCoreTemplateRow(
        *m_db, {model->getName().c_str(), model->getDesc().c_str(), model->getPriAttributes(), model->getPriSkills(),
                model->getPriProfession(), model->getPriShip(), model->getPriContacts(), model->getProfessionId()});
}

int KVXCoreDb::deleteTemplate(int templateId) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("DELETE FROM Template WHERE _id = %d;", templateId));
}

engine::CCArray* KVXCoreDb::readMaps() {
    CppSQLite3Query rows = m_db->query("SELECT * FROM Map;");
    return readRows<KVEMapModel>(rows);
}

KVEMapModel* KVXCoreDb::readMap(int mapId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM Map WHERE _id = %d LIMIT 1;", mapId));
    return readRow<KVEMapModel>(rows);
}

int KVXCoreDb::countMaps() {
    return m_db->queryInt("SELECT count(_id) FROM Map;", 0);
}

// Tells whether a galaxy is still in use. deleteMap does not ask: a captain whose galaxy row is
// gone drops out of the joined reads, though the Games row remains.
int KVXCoreDb::countGamesByMap(int mapId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT count(_id) FROM Games WHERE region_id = %d;", mapId), 0);
}

int64_t KVXCoreDb::insertMap(KVEMapModel* model) {
    return insertCoreMapRow(*m_db,
                            {0, model->getName().c_str(), model->getDesc().c_str(), model->getMapSeed().c_str()});
}

int KVXCoreDb::deleteMap(int mapId) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(sql.format("DELETE FROM Map WHERE _id = %d;", mapId));
}

void KVXCoreDb::readOptions(int optionGroup, engine::CCDictionary* options) {
    CppSQLite3FormattedSql sql;
    // Group 0 is read along with the group asked for. A row replaces the dictionary entry with its
    // key, which is how stored values displace the defaults that loadOptions put there; keys
    // therefore have to differ between group 0 and the others.
    CppSQLite3Query rows =
        m_db->query(sql.format("SELECT * FROM Option WHERE optionGroup = %d OR optionGroup = 0;", optionGroup));
    for (; !rows.atEnd(); rows.next()) {
        KVEOptionModel* option = KVEOptionModel::create();
        option->fillFromQuery(rows);
        options->setObjectForIntKey(option, option->getOptionKey());
    }
}

int64_t KVXCoreDb::insertOption(KVEOptionModel* model) {
    CppSQLite3FormattedSql sql;
    m_db->execute(sql.format("INSERT INTO Option (optionKey, optionValue, optionGroup) VALUES (%d, %d, %d);",
                             model->getOptionKey(), model->getOptionValue(), model->getOptionGroup()));
    return m_db->lastInsertId();
}

// Finds the row by the model's id, so the model must have been stored before; setOption sends one
// with id -1 to insertOption instead.
int KVXCoreDb::updateOption(KVEOptionModel* model) {
    CppSQLite3FormattedSql sql;
    return m_db->execute(
        sql.format("UPDATE Option SET optionKey = %d, optionValue = %d, optionGroup = %d WHERE _id = %d;",
                   model->getOptionKey(), model->getOptionValue(), model->getOptionGroup(), model->getId()));
}

int64_t KVXCoreDb::insertCoreData(KVECoreDataModel* model) {
    // A NULL id lets SQLite count on as before.
    CppSQLite3Statement insert = m_db->prepare(
        "INSERT INTO CoreData (_id, level, factionId, shipId, turn, status, shipName) "
        "VALUES (NULLIF(?, 0), ?, ?, ?, ?, ?, ?);");
    // Ids of 0 or less are bound as 0, which NULLIF turns into NULL: 7 stays 7, while -1 becomes
    // the next id in the sequence.
    insert.bindInt(1, model->getId() > 0 ? model->getId() : 0);
    insert.bindInt(2, model->getLevel());
    insert.bindInt(3, model->getFactionId());
    insert.bindInt(4, model->getShipId());
    insert.bindInt(5, model->getTurn());
    insert.bindInt(6, model->getStatus());
    insert.bindText(7, model->getShipName().c_str());
    insert.execute();
    return m_db->lastInsertId();
}

void KVXCoreDb::reserveGameIds(int lastUsedId) {
    // Both tables count on together: the captain list pairs them by id.
    for (const char* table : {"Games", "CoreData"}) {
        // SQLite adds a table's row to sqlite_sequence only at its first AUTOINCREMENT insert, so
        // a table never used has nothing to raise; it first gets a row with 0.
        CppSQLite3Statement add = m_db->prepare(
            "INSERT INTO sqlite_sequence (name, seq) SELECT ?, 0 "
            "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?);");
        add.bindText(1, table);
        add.bindText(2, table);
        add.execute();
        // MAX keeps the counter from going back: with lastUsedId 9, a counter of 4 becomes 9 and
        // the next id is 10, while a counter of 12 stays.
        CppSQLite3Statement raise = m_db->prepare("UPDATE sqlite_sequence SET seq = MAX(seq, ?) WHERE name = ?;");
        raise.bindInt(1, lastUsedId);
        raise.bindText(2, table);
        raise.execute();
    }
}

// Looks at Games alone, so a captain without a summary or galaxy is found here though
// readSavedGames leaves it out.
bool KVXCoreDb::hasGame(int gameId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT count(_id) FROM Games WHERE _id = %d;", gameId), 0) > 0;
}

// The joined reads take turn from Games, not CoreData, so this write is the one the captain list
// shows; updateCoreData stores the other copy.
void KVXCoreDb::updateGameTurn(int gameId, int turn) {
    CppSQLite3Statement update = m_db->prepare("UPDATE Games SET turn = ?1 WHERE _id = ?2;");
    update.bindInt(1, turn);
    update.bindInt(2, gameId);
    update.execute();
}

void KVXCoreDb::updateCaptainLevel(int gameId, int level) {
    CppSQLite3Statement update = m_db->prepare("UPDATE CoreData SET level = ?1 WHERE _id = ?2;");
    update.bindInt(1, level);
    update.bindInt(2, gameId);
    update.execute();
}

// Puts back the rows the join needs in one transaction, so that a failure leaves no half captain.
// The summary needs a positive id: Games takes it as it is, whereas insertCoreData would swap 0 or
// less for a new one and the pair would part.
void KVXCoreDb::insertRecoveredCaptain(KVECoreDataModel* summary) {
    beginTransaction();
    try {
        // Active is 0, so readCoreData does not take the recovered captain for the current one;
        // DATETIME() gives the present time, which ranks it as just played in the list.
        CppSQLite3Statement games = m_db->prepare(
            "INSERT INTO Games (_id, difficult, game_title, character_id, rUsed, rHash, active, game_setup1, "
            "game_setup2, region_id, turn, playDate) VALUES (?, ?, ?, ?, 0, 1, 0, ?, ?, ?, ?, DATETIME());");
        games.bindInt(1, summary->getId());
        games.bindInt(2, summary->getDifficult());
        games.bindText(3, summary->getGame_title().c_str());
        games.bindInt(4, summary->getCharacter_id());
        games.bindText(5, summary->getGame_setup1().c_str());
        games.bindText(6, summary->getGame_setup2().c_str());
        games.bindInt(7, summary->getRegion_id());
        games.bindInt(8, summary->getTurn());
        games.execute();
        insertCoreData(summary);
        // A galaxy already stored under this id keeps its name and seed; the row is made only if
        // there is none. The summary's name goes in as the galaxy's name.
        CppSQLite3Statement map = m_db->prepare(
            "INSERT INTO Map (_id, name, desc, mapSeed) SELECT ?, ?, '', ? "
            "WHERE NOT EXISTS (SELECT 1 FROM Map WHERE _id = ?);");
        map.bindInt(1, summary->getRegion_id());
        map.bindText(2, summary->getName().c_str());
        map.bindText(3, summary->getMapSeed().c_str());
        map.bindInt(4, summary->getRegion_id());
        map.execute();
        commitTransaction();
    } catch (...) {
        rollbackTransaction();
        throw;
    }
}

engine::CCArray* KVXCoreDb::readSavedGames() {
    // datetime() brings the stored text to one comparable form; a date it cannot read gives NULL,
    // which sorts last under DESC.
    const std::string query = std::string(kSavedGamesJoin) + " ORDER BY datetime(Games.playDate) DESC;";
    CppSQLite3Query rows = m_db->query(query.c_str());
    engine::CCArray* games = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVECoreDataModel* model = KVECoreDataModel::create();
        fillCaptainSummary(rows, model, true);
        games->addObject(model);
    }
    return games;
}

KVECoreDataModel* KVXCoreDb::readCoreData() {
    const std::string query = std::string(kSavedGamesJoin) + " WHERE Games.active = 1 LIMIT 1;";
    CppSQLite3Query rows = m_db->query(query.c_str());
    KVECoreDataModel* model = KVECoreDataModel::create();
    // A model comes back in either case, and id -1 tells the caller there is no active captain.
    // That also happens when the active one lacks its summary or galaxy row.
    if (rows.atEnd()) {
        model->setId(-1);
    } else {
        fillCaptainSummary(rows, model, false);
    }
    return model;
}

int KVXCoreDb::updateCoreData(KVECoreDataModel* model) {
    // Faction is not among the columns written, so a changed factionId stays in memory; fields
    // kept only in Games or Map are not stored here either.
    CppSQLite3Statement update = m_db->prepare(
        "UPDATE CoreData SET level = ?1, shipId = ?2, turn = ?3, status = ?4, shipName = ?5 WHERE _id = ?6;");
    update.bindInt(1, model->getLevel());
    update.bindInt(2, model->getShipId());
    update.bindInt(3, model->getTurn());
    update.bindInt(4, model->getStatus());
    update.bindText(5, model->getShipName().c_str());
    update.bindInt(6, model->getId());
    return update.execute();
}

engine::CCArray* KVXCoreDb::readUnlock2s(int unlockTypeId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM Unlock2 WHERE unlockTypeId = %d;", unlockTypeId));
    return readRows<KVEUnlock2Model>(rows);
}

// Keyed by lock id, so several rows for one lock share a single entry, whereas readUnlock2s
// returns them all.
engine::CCDictionary* KVXCoreDb::readUnlock2sDict(int unlockTypeId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM Unlock2 WHERE unlockTypeId = %d;", unlockTypeId));
    return readRowsDict<KVEUnlock2Model>(rows, &KVEUnlock2Model::getLockId);
}

int64_t KVXCoreDb::insertUnlock2(KVEUnlock2Model* model) {
    CppSQLite3Statement insert =
        m_db->prepare("INSERT INTO Unlock2 (lockId, gameId, date, unlockTypeId) VALUES (?1, ?2, ?3, ?4);");
    insert.bindInt(1, model->getLockId());
    insert.bindInt(2, model->getGameId());
    insert.bindText(3, model->getDate().c_str());
    insert.bindInt(4, model->getUnlockTypeId());
    insert.execute();
    return m_db->lastInsertId();
}

// Counts across all unlock types and games: a lock with rows from two games gives 2, and 0 means
// it has no row.
int KVXCoreDb::countUnlock2(int lockId) {
    CppSQLite3FormattedSql sql;
    return m_db->queryInt(sql.format("SELECT count(_id) FROM Unlock2 WHERE lockId = %d;", lockId), 0);
}
