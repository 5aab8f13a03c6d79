// A name read from a stranger's save or galaxy longer than the game ever
// writes is cut where the row is read, at the end of a character; every
// other text, and every name the game writes, reads whole.
#include "models/KVERowNames.h"

#include <string>

#include <gtest/gtest.h>

#include "KVEOwnSchemaSql.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "engine/CCPoolManager.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/RowReaders.h"

namespace {

TEST(KVERowNames, NamesLongerThanTheGameWritesAreCutAndTheRestReadWhole) {
    const std::string longest(KVERowNames::kLongest, 'n');
    const std::string huge(100000, 'n');
    // Three bytes a character: the cut falls inside one and steps back.
    std::string wide;
    while (wide.size() < 300) {
        wide += "\xE2\x82\xAC";
    }
    const struct {
        const char* column;
        std::string text;
        std::string read;
    } cases[] = {
        {"name", huge, longest},
        {"displayName", huge, longest},
        {"gameTitle", huge + "x", longest},
        {"game_title", huge, longest},
        {"shipName", huge, longest},
        {"name", longest, longest},
        {"name", "Saltwind", "Saltwind"},
        {"name", wide, wide.substr(0, 126)},
        // Not names: descriptions, a log's lines and the catalogue's second
        // names keep every byte.
        {"name2", huge, huge},
        {"desc", huge, huge},
        {"logEntry", huge, huge},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KVERowNames::read(c.column, c.text.c_str()), c.read) << c.column << " " << c.text.size();
    }
    EXPECT_EQ(KVERowNames::read("name", nullptr), "");
}

// As the save's and the galaxy's rows are read into the game.
TEST(KVERowNames, RowsReadTheirNamesCut) {
    CppSQLite3DB db;
    db.open(":memory:");
    db.execute(kvownschema::kGalaxySchemaSql);
    db.execute(kvownschema::kSaveSchemaSql);
    db.execute("INSERT INTO MapPlanet (_id, name) VALUES (1, replace(hex(zeroblob(50000)), '0', 'P'));");
    db.execute("INSERT INTO GameShip (_id, displayName) VALUES (1, replace(hex(zeroblob(50000)), '0', 'S'));");
    {
        CppSQLite3Query planet = db.query("SELECT * FROM MapPlanet;");
        // The stored name, before the planet's display rule.
        EXPECT_EQ(readRow<KVEMapPlanetModel>(planet)->KVEMapPlanetModelBase::getName(),
                  std::string(KVERowNames::kLongest, 'P'));
        CppSQLite3Query ship = db.query("SELECT * FROM GameShip;");
        EXPECT_EQ(readRow<KVEGameShipModel>(ship)->getDisplayName(), std::string(KVERowNames::kLongest, 'S'));
    }
    engine::CCPoolManager::purgePoolManager();
}

}  // namespace
