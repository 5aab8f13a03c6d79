// A fresh player home for the galaxy-generator tests, with the core and
// game-data databases open, plus the small galaxy templates and region rows
// the tests generate from: a grid of quadrants joined by closed gates, the
// start, core and far regions with their story worlds, and ordinary regions
// of every placement kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "tests/support/TemporaryHome.h"

class CppSQLite3DB;

class GalaxyTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces the game data's regions and world tiles with the fixture's.
    void useFixtureRegions();
    // Lays the fixture template as the file of the next n maps (those not
    // laid yet), so the generator opens it instead of the packaged one.
    void layFixtureTemplates(int count);
    int nextMapId();

    // A raw connection to a generated map database.
    std::unique_ptr<CppSQLite3DB> openMap(int mapId) const;
    // Every row of every generated table, as text, in row order.
    std::vector<std::string> dumpMap(int mapId) const;

    static const int kGridWidth = 5;
    static const int kGridHeight = 4;

private:
    TemporaryHome m_home{"newgame"};  // first: the databases below live in it

protected:
    KVXCoreDb core;
    KWGDataDb data;
};

// Text of a query's rows, fields joined with "|".
std::vector<std::string> rowsAsText(CppSQLite3DB& db, const std::string& sql);
