// A save over the packaged game data for the opponent generators: a fresh
// player home, the game data, an empty galaxy and save 1 with a transaction
// open, the level caps of the game data, and the reads the tests check the
// generated rows with.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "tests/support/TemporaryHome.h"

class CppSQLite3DB;

// The save database with its connection open to the tests.
class OpponentsGameDb : public KWGGameDb {
public:
    CppSQLite3DB& sql() { return *m_db; }
};

class OpponentsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Column 0 of the first row; -1 when none.
    int queryInt(const std::string& sql);
    // Every row, its fields joined with "|".
    std::vector<std::string> rows(const std::string& sql);

private:
    TemporaryHome m_home{"opponents"};  // first: the databases below live in it
    int64_t m_savedLevelCap = 0;
    int64_t m_savedJobCap = 0;

protected:
    OpponentsGameDb game;
    KWGDataDb data;
};
