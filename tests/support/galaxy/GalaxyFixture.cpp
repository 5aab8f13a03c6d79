/*
 * Writes a small galaxy and its regions as SQL text, runs it on keyed database files, and reads
 * maps back as text lines that can be compared. Template files go to the map ids that follow the
 * highest one in the core database, so the core must be open before they are laid. The SQL is
 * built from loop counters and grid sizes alone, so each run gives the same rows.
 */
#include "tests/support/galaxy/GalaxyFixture.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KVEDbKeys.h"
#include "engine/CCArray.h"
#include "models/KVEMapModel.h"
#include "platform/base/PlatformPaths.h"
#include "tests/support/db/OpenKeyed.h"

namespace {

// Quadrants on a grid, every neighbour pair joined by a closed gate, and the
// template's factions 0 to 9.
std::string fixtureTemplateSql(int width, int height) {
    std::ostringstream sql;
    for (int f = 0; f <= 9; ++f) {
        sql << "INSERT INTO MapFaction (_id, factionName, factionType) VALUES (" << f << ", 'Faction " << f << "', "
            << f % 3 << ");\n";
    }
    for (int q = 1; q <= width * height; ++q) {
        sql << "INSERT INTO MapQuadrant (_id, name, regionId, active, factionId) VALUES (" << q << ", 'Q" << q
            << "', 0, -1, 0);\n";
    }
    // One counter runs through all the calls, so gate ids have no gaps: a grid 5 wide and 4 high
    // gets 16 gates across and 15 down, ids 1 to 31.
    int gate = 1;
    auto addGate = [&](int a, int b) {
        sql << "INSERT INTO MapGate (_id, name, quadrant1_id, quadrant2_id, length, danger, active, "
               "quadrant1_dir, quadrant2_dir) VALUES ("
            << gate++ << ", 'G', " << a << ", " << b << ", 3, 1, -1, 2, 6);\n";
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Quadrants count row by row from 1: in a grid 5 wide, x 2 and y 1 give 8, joined to 9
            // beside it and 13 in the next row. Looking only forward joins each pair once, and the
            // edge checks keep 5 from being joined to 6.
            const int q = y * width + x + 1;
            if (x + 1 < width) {
                addGate(q, q + 1);
            }
            if (y + 1 < height) {
                addGate(q, q + width);
            }
        }
    }
    return sql.str();
}

// Ordinary regions 1 to 10 (three placed first, one with a preset ruler, two
// with resources), the fixed regions 44 to 46, and region 50 that only the
// version-2 generator reads; story worlds for 44 to 46, three worlds for
// every other region.
std::string fixtureRegionSql() {
    std::ostringstream sql;
    // The rows already there go first, since the ids below are fixed and could clash with them, as
    // they would when this runs twice.
    sql << "DELETE FROM Region; DELETE FROM RegionMapWorld;\n";
    auto addRegion = [&](int id, int respawn, int dice, int preset, int trap) {
        sql << "INSERT INTO Region (_id, nameStr, safeRegion, respawn, respawnDice, restorePurge, trapRating, "
               "productId) VALUES ("
            << id << ", 'R" << id << "', " << (id == 44 ? 1 : 0) << ", " << respawn << ", " << dice << ", " << preset
            << ", " << trap << ", " << id << ");\n";
    };
    for (int id = 1; id <= 10; ++id) {
        addRegion(id, id <= 3 ? 1 : 0, id % 7 + 1, id == 4 ? 3 : 0, id == 2 ? 7 : (id == 5 ? 12 : 0));
    }
    addRegion(44, 2, 1, 0, 0);
    addRegion(45, 2, 2, 0, 0);
    addRegion(46, 2, 3, 0, 0);
    addRegion(50, 0, 5, 0, 0);
    int tile = 1;
    auto addWorlds = [&](int region, int count) {
        for (int w = 1; w <= count; ++w) {
            // World ids start at 1 again in each region, while tile ids run on from region to
            // region, up to 58; world 2 lies at 6, 4 whatever its region.
            sql << "INSERT INTO RegionMapWorld (_id, regionId, worldId, tileX, tileY) VALUES (" << tile++ << ", "
                << region << ", " << w << ", " << w * 3 << ", " << w * 2 << ");\n";
        }
    };
    addWorlds(44, 12);
    addWorlds(45, 7);
    addWorlds(46, 7);
    for (int id = 1; id <= 10; ++id) {
        addWorlds(id, 3);
    }
    addWorlds(50, 2);
    return sql.str();
}

}  // namespace

void GalaxyTest::SetUp() {
    core.open();
    data.open(false);
}

void GalaxyTest::TearDown() {
    // Both are closed here, while the home folder that holds their files still exists.
    data.close();
    core.close();
}

void GalaxyTest::useFixtureRegions() {
    auto raw = openKeyed(KWGDataBaseDb::workingCopyPath(), KVEDbKeys::data());
    raw->execute(fixtureRegionSql().c_str());
}

int GalaxyTest::nextMapId() {
    engine::CCArray* maps = core.readMaps();
    // Starting from 0 gives id 1 when there are no maps; ids 1 and 4 give 5, as gaps are not
    // filled.
    int highest = 0;
    for (unsigned int i = 0; i < maps->count(); ++i) {
        highest = std::max(highest, static_cast<KVEMapModel*>(maps->objectAtIndex(i))->getId());
    }
    return highest + 1;
}

void GalaxyTest::layFixtureTemplates(int count) {
    const std::string schema = readWholeFile(std::string(KELVARI_SOURCE_DIR) + "/data/map_schema.sql");
    ASSERT_FALSE(schema.empty());
    // Laying a file adds no core row, so until a map is recorded there a later call counts from
    // the same id: asking for 2 and then 3 lays three files, not five.
    const int first = nextMapId();
    for (int id = first; id < first + count; ++id) {
        const std::string path = platform::PlatformPaths::documentsPath() + "map_" + std::to_string(id) + ".db";
        if (std::filesystem::exists(path)) {
            continue;  // laid by an earlier call and not generated yet
        }
        auto db = openKeyed(path, KVEDbKeys::map());
        db->execute(schema.c_str());
        db->execute(fixtureTemplateSql(kGridWidth, kGridHeight).c_str());
        db->execute("pragma user_version=1;");
    }
}

std::unique_ptr<CppSQLite3DB> GalaxyTest::openMap(int mapId) const {
    return openKeyed(platform::PlatformPaths::documentsPath() + "map_" + std::to_string(mapId) + ".db",
                     KVEDbKeys::map());
}

std::vector<std::string> GalaxyTest::dumpMap(int mapId) const {
    auto db = openMap(mapId);
    std::vector<std::string> all;
    // The table name in front keeps equal rows of two tables apart, and the fixed order of tables
    // and rows lets two dumps be compared line by line.
    for (const char* table :
         {"MapQuadrant", "MapGate", "MapPlanet", "MapZone", "MapRouteDistance", "MapResourceQuadrant", "MapFaction"}) {
        for (const std::string& row : rowsAsText(*db, std::string("SELECT * FROM ") + table + " ORDER BY rowid;")) {
            all.push_back(std::string(table) + ":" + row);
        }
    }
    return all;
}

std::vector<std::string> rowsAsText(CppSQLite3DB& db, const std::string& sql) {
    std::vector<std::string> rows;
    CppSQLite3Query query = db.query(sql.c_str());
    for (; !query.atEnd(); query.next()) {
        std::string row;
        for (int i = 0; i < query.columnCount(); ++i) {
            row += std::string(i ? "|" : "") + query.getStringAt(i, "NULL");
        }
        rows.push_back(row);
    }
    return rows;
}
