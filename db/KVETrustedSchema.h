// The objects a kind of the game's files may hold: what the game's own SQL
// makes in it (tables and indexes by name and by table) and what SQLite adds
// on its own (the AUTOINCREMENT counter, the planner's statistics, the
// indexes behind PRIMARY KEY and UNIQUE). Saves are passed around and their
// keys come with the source, so a file may carry triggers, views or tables
// of a stranger's; the databases check a file against its kind right after
// keying it, before any statement of the game runs on it, and refuse it as
// damaged. A save an earlier version wrote holds fewer of the same objects.
#pragma once

#include <set>
#include <string>
#include <vector>

class CppSQLite3DB;

class KVETrustedSchema {
public:
    // The objects the statements make, run on an empty database in memory.
    explicit KVETrustedSchema(const std::vector<const char*>& statements);

    // The kinds of the game's files.
    static const KVETrustedSchema& save();    // "game_<id>.db" and its slots
    static const KVETrustedSchema& galaxy();  // "map_<id>.db"
    static const KVETrustedSchema& core();    // "core.db"
    static const KVETrustedSchema& data();    // the game data's working copy "data.db"

    // Raises CppSQLite3Exception with SQLITE_CORRUPT when the schema
    // schemaName ("main", or an attachment's name) of db holds an object
    // this kind does not allow; a schema that does not parse raises too.
    void check(CppSQLite3DB& db, const char* schemaName) const;
    // The object the schema holds that this kind does not allow, as "<type>
    // <name>"; empty when there is none.
    std::string firstStranger(CppSQLite3DB& db, const char* schemaName) const;

private:
    struct Object {
        std::string type;   // "table" or "index"
        std::string name;   // as SQLite keeps it
        std::string table;  // the table an index belongs to; the table itself
        std::string maker;  // "CREATE TABLE", "CREATE INDEX", "CREATE UNIQUE"
        bool operator<(const Object& other) const;
    };
    bool allows(const Object& object) const;
    bool isOwnTable(const std::string& name) const;

    std::set<Object> m_objects;  // what the game's SQL makes
};
