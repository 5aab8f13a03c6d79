// A cursor over the rows of one SQL query, standing on its first row (or at
// its end) when made. Made by CppSQLite3DB::query (the cursor owns and
// finalizes its statement) or by CppSQLite3Statement::query (the cursor only
// reads through the statement's handle). Handed around by value; only one
// object ever holds an owned handle.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class CppSQLite3Query {
public:
    CppSQLite3Query() = default;
    CppSQLite3Query(sqlite3* db, sqlite3_stmt* stmt, bool atEnd, bool ownsStatement);
    // Moves the handle: the source keeps none.
    CppSQLite3Query(CppSQLite3Query&& other) noexcept;
    CppSQLite3Query& operator=(CppSQLite3Query&& other);
    CppSQLite3Query(const CppSQLite3Query&) = delete;
    CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;
    virtual ~CppSQLite3Query();

    // Cursor movement.
    bool atEnd();
    void next();
    void finalize();

    // Columns.
    int columnCount() const { return m_columnCount; }
    int columnIndex(const char* name);
    int columnType(int index);

    // Typed reads of the current row; a NULL cell gives the default back.
    int getIntAt(int index, int defaultValue);
    int getInt(const char* name, int defaultValue);
    int64_t getInt64At(int index, int64_t defaultValue);
    int64_t getInt64(const char* name, int64_t defaultValue);
    double getDoubleAt(int index, double defaultValue);
    double getDouble(const char* name, double defaultValue);
    // The text belongs to SQLite until the cursor moves: copy it at once.
    const char* getStringAt(int index, const char* defaultValue);
    const char* getString(const char* name, const char* defaultValue);

private:
    void checkHandle() const;
    void releaseHandle();
    void readColumnNames();

    sqlite3* m_db = nullptr;         // not owned
    sqlite3_stmt* m_stmt = nullptr;  // null once finalized or moved away
    bool m_atEnd = true;             // true past the last row
    int m_columnCount = 0;
    bool m_ownsStatement = false;  // true when this cursor finalizes the handle
    // The columns' names, SQLite's own, asked for once at the first read by
    // name (each cell of a row is read by name); empty until then. A name
    // may stand on several columns (a join's "SELECT *"): it reads the
    // first. Readers mostly ask for the columns in their order, so the
    // column after the last one found is tried before the map.
    std::vector<const char*> m_columnNames;
    std::vector<char> m_firstOfItsName;                        // by column: no earlier column has its name
    std::unordered_map<std::string_view, int> m_columnByName;  // each name's first column
    int m_lastColumn = -1;                                     // the column the last lookup found
};
