// The description of one table as the row classes know it: its name and its
// columns in table order, each with its kind. Every row class answers one
// through rowTable(); the database classes build the column lists of their
// inserts and updates from it, so the SQL and the binding order never drift
// apart from the class.
#pragma once

#include <string>

// One column of a table: its name and how its value is held.
struct KVERowColumn {
    enum Kind {
        Int,   // 32-bit signed integer
        Wide,  // held in 32 bits, read through the 64-bit reader
        Real,  // double
        Text   // owned character string
    };

    const char* name;  // column name, exactly as in the schema
    Kind kind;
};

class KVERowTable {
public:
    KVERowTable(const char* name, const KVERowColumn* columns, int count)
        : m_name(name), m_columns(columns), m_count(count) {}

    // Queries.
    const char* name() const { return m_name; }
    int columnCount() const { return m_count; }
    const KVERowColumn& column(int index) const { return m_columns[index]; }
    // Index of the column with exactly this name; -1 when there is none.
    int columnIndex(const char* name) const;

    // SQL text for writes, over the columns from firstColumn to the last.
    // Column names are quoted, since some of them ("desc") are SQL words.
    std::string columnList(int firstColumn) const;
    std::string placeholders(int firstColumn) const;
    // INSERT INTO "T" ("a", "b") VALUES (?, ?)
    std::string insertSql(int firstColumn) const;
    // UPDATE "T" SET "a" = ?, "b" = ? WHERE "_id" = ?: bind the columns from
    // parameter 1, then the row's id after them.
    std::string updateByIdSql(int firstColumn) const;

private:
    const char* m_name;             // table name; empty for in-memory records
    const KVERowColumn* m_columns;  // static array, table order
    int m_count;                    // entries of m_columns
};
