/*
 * Builds a reference list of schema objects by running the game's own SQL in a memory database,
 * then compares the sqlite_master rows of a real file with it. Both sides pass through eachObject
 * and makerOf, so they are described in the same form. The comparison goes one way: an extra
 * object is reported, an absent one is not. The list of each kind is built on first use and then
 * shared for the life of the process.
 */
#include "db/KVETrustedSchema.h"

#include <cctype>
#include <sstream>
#include <tuple>

#include <sqlite3.h>

#include "KVEOwnSchemaSql.h"
#include "db/KVECoreSchemaSql.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Exception.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"

namespace {

// The tables SQLite makes on its own, whatever the game's SQL says.
const char* const kSqliteTables[] = {"sqlite_sequence", "sqlite_stat1", "sqlite_stat4"};
const char* const kAutoIndexPrefix = "sqlite_autoindex_";

// The first two words of an object's SQL, upper-cased: how it was made.
std::string makerOf(const char* sql) {
    // Longer forms are cut to two words: "create unique index i" gives "CREATE UNIQUE". The maker
    // also tells a virtual table, "CREATE VIRTUAL", from an ordinary one, since sqlite_master
    // lists both with type "table".
    std::istringstream words(sql);
    std::string first;
    std::string second;
    words >> first >> second;
    std::string maker = first + " " + second;
    for (char& c : maker) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return first.empty() ? std::string() : maker;
}

template <class Visit>
void eachObject(CppSQLite3DB& db, const char* schemaName, Visit visit) {
    CppSQLite3FormattedSql sql;
    // %w doubles a double quote inside schemaName, which keeps it one quoted identifier; an
    // attachment's name picks that file's own sqlite_master.
    CppSQLite3Query rows =
        db.query(sql.format("SELECT type, name, tbl_name, sql FROM \"%w\".sqlite_master;", schemaName));
    for (; !rows.atEnd(); rows.next()) {
        // A NULL sql is SQLite's own index; an empty maker tells it apart.
        if (!visit(rows.getStringAt(0, ""), rows.getStringAt(1, ""), rows.getStringAt(2, ""),
                   makerOf(rows.getStringAt(3, "")))) {
            return;
        }
    }
}

}  // namespace

bool KVETrustedSchema::Object::operator<(const Object& other) const {
    // All four fields take part, so an index of a known name on another table counts as a
    // different object.
    return std::tie(type, name, table, maker) < std::tie(other.type, other.name, other.table, other.maker);
}

KVETrustedSchema::KVETrustedSchema(const std::vector<const char*>& statements) {
    // Made once, on the first file opened: SQLite's random numbers, which a
    // seeded run draws from, are left as they were, so a second run in the
    // same process draws what the first drew.
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_SAVE);
    {
        CppSQLite3DB made;
        made.open(":memory:");
        for (const char* statement : statements) {
            made.execute(statement);
        }
        eachObject(made, "main",
                   [this](const std::string& type, const std::string& name, const std::string& table,
                          const std::string& maker) {
                       m_objects.insert(Object{type, name, table, maker});
                       return true;
                   });
    }
    sqlite3_test_control(SQLITE_TESTCTRL_PRNG_RESTORE);
}

const KVETrustedSchema& KVETrustedSchema::save() {
    static const KVETrustedSchema schema({kvownschema::kSaveSchemaSql});
    return schema;
}

const KVETrustedSchema& KVETrustedSchema::galaxy() {
    static const KVETrustedSchema schema({kvownschema::kGalaxySchemaSql});
    return schema;
}

const KVETrustedSchema& KVETrustedSchema::data() {
    static const KVETrustedSchema schema({kvownschema::kDataSchemaSql});
    return schema;
}

const KVETrustedSchema& KVETrustedSchema::core() {
    // A table added to KVXCoreDb::createTables has to appear in kCoreSchema too, or check refuses
    // the files that hold it.
    static const KVETrustedSchema schema(
        std::vector<const char*>(std::begin(kvcoreschema::kCoreSchema), std::end(kvcoreschema::kCoreSchema)));
    return schema;
}

void KVETrustedSchema::check(CppSQLite3DB& db, const char* schemaName) const {
    const std::string stranger = firstStranger(db, schemaName);
    if (!stranger.empty()) {
        const std::string cause = "The file holds a " + stranger + " the game does not make";
        throw CppSQLite3Exception(SQLITE_CORRUPT, cause.c_str());
    }
}

std::string KVETrustedSchema::firstStranger(CppSQLite3DB& db, const char* schemaName) const {
    std::string stranger;
    eachObject(db, schemaName,
               [this, &stranger](const std::string& type, const std::string& name, const std::string& table,
                                 const std::string& maker) {
                   if (!allows(Object{type, name, table, maker})) {
                       stranger = type + " " + name;
                   }
                   // Returning false at the first mismatch ends the walk: an unknown view named v
                   // gives "view v", and later rows are not read.
                   return stranger.empty();
               });
    return stranger;
}

bool KVETrustedSchema::allows(const Object& object) const {
    if (m_objects.count(object) == 1) {
        return true;
    }
    if (object.type == "table") {
        for (const char* own : kSqliteTables) {
            if (object.name == own && object.table == own) {
                return true;
            }
        }
        return false;
    }
    // What is left to accept is the index SQLite makes for UNIQUE or PRIMARY KEY:
    // "sqlite_autoindex_Option_1" passes if its sql is NULL and Option is one of the game's
    // tables. Triggers and views that the reference lacks end here with false.
    return object.type == "index" && object.maker.empty() && object.name.rfind(kAutoIndexPrefix, 0) == 0 &&
           isOwnTable(object.table);
}

bool KVETrustedSchema::isOwnTable(const std::string& name) const {
    for (const Object& own : m_objects) {
        if (own.type == "table" && own.name == name) {
            return true;
        }
    }
    return false;
}
