// A plain in-memory SQLite database for the row-model tests, with a helper
// that lays out a table straight from a row class's own description, and a
// pool manager that is drained after each test.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCPoolManager.h"
#include "rules/ModelWords.h"
#include "models/KVERowTable.h"

namespace modelstest {

class RowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::CCPoolManager::purgePoolManager();
        installModelWords();  // the weapon names and reductions of component texts
        db.open(":memory:");
    }
    void TearDown() override {
        db.close();
        engine::CCPoolManager::purgePoolManager();
    }

    // CREATE TABLE with the description's columns and SQLite types; _id is
    // the row id, as in the game's schemas.
    void createTable(const KVERowTable& table) {
        std::string sql = std::string("CREATE TABLE \"") + table.name() + "\" (";
        for (int i = 0; i < table.columnCount(); ++i) {
            const KVERowColumn& column = table.column(i);
            sql += i == 0 ? "" : ", ";
            sql += std::string("\"") + column.name + "\" " + sqlType(column.kind);
            if (std::string(column.name) == "_id") {
                sql += " PRIMARY KEY";
            }
        }
        db.execute((sql + ")").c_str());
    }

    // One row of NULLs in every column.
    void insertNullRow(const KVERowTable& table) {
        db.execute((std::string("INSERT INTO \"") + table.name() + "\" DEFAULT VALUES").c_str());
    }

    static const char* sqlType(KVERowColumn::Kind kind) {
        switch (kind) {
        case KVERowColumn::Real:
            return "REAL";
        case KVERowColumn::Text:
            return "TEXT";
        default:
            return "INTEGER";
        }
    }

    CppSQLite3DB db;
};

}  // namespace modelstest
