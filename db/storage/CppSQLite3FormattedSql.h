// Holds one SQL text made by SQLite's printf-style formatter (%d, %f, %Q, %s),
// released when the holder goes out of scope. The database classes format a
// statement with it and hand the text to CppSQLite3DB.
#pragma once

class CppSQLite3FormattedSql {
public:
    CppSQLite3FormattedSql() = default;
    CppSQLite3FormattedSql(const CppSQLite3FormattedSql&) = delete;
    CppSQLite3FormattedSql& operator=(const CppSQLite3FormattedSql&) = delete;
    ~CppSQLite3FormattedSql();

    // Replaces the held text with the formatted one and returns it.
    const char* format(const char* fmt, ...);
    void clear();

private:
    char* m_text = nullptr;  // owned, from sqlite3_vmprintf; null while empty
};
