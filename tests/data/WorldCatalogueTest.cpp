// Invariants of the world side of the packaged game-data database: the
// configuration rows, contact types and traits that the rules read by number
// exist with the meaning the rules give them, every id one of these rows
// gives of another row resolves, the trade goods are exactly the ones the
// rules kit names and prices, and every region's tile map is in the resource
// folder with its worlds and gates on the tiles its rows say, as the engine's
// TMX reader and the region map's tile arithmetic see them.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "PackagedGameData.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCPoolManager.h"
#include "engine/CCString.h"
#include "engine/CCTMXLayerInfo.h"
#include "engine/CCTMXMapInfo.h"
#include "engine/CCTMXObjectGroup.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

namespace {

namespace fs = std::filesystem;

std::string resourceFolder() {
    const char* folder = std::getenv("KELVARI_RESOURCES");
    return folder ? folder : "resources";
}

// Works on a private copy of the packaged file, as the game does.
class WorldCatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_data = std::make_unique<PackagedGameData>("world_catalogue"); }
    static void TearDownTestSuite() { s_data.reset(); }
    void SetUp() override {
        engine::CCPoolManager::purgePoolManager();
        ASSERT_TRUE(s_data->isOpen()) << s_data->error();
    }
    void TearDown() override { engine::CCPoolManager::purgePoolManager(); }

    // The first column of every row, joined by ", "; "" when there is none.
    static std::string list(const std::string& sql) {
        CppSQLite3Query rows = s_data->db().query(sql.c_str());
        std::string joined;
        for (; !rows.atEnd(); rows.next()) {
            joined += (joined.empty() ? "" : ", ") + std::string(rows.getStringAt(0, "NULL"));
        }
        return joined;
    }
    static int value(const std::string& sql) { return s_data->db().queryInt(sql.c_str(), -1); }

    static std::unique_ptr<PackagedGameData> s_data;
};

std::unique_ptr<PackagedGameData> WorldCatalogueTest::s_data;

TEST_F(WorldCatalogueTest, ConfigurationRowsHoldWorkableValues) {
    struct Row {
        int id;
        int min;
        int max;
    };
    // Crew level and job rank must reach the crew catalogue's tables; the caps are percents.
    const Row rows[] = {{1, 2, 30}, {2, 1, 10}, {3, 1, 10}, {200, 1, 100}, {201, 1, 100}, {202, 1, 100}, {203, 1, 100}};
    for (const Row& row : rows) {
        int v = value("SELECT value FROM Config WHERE _id = " + std::to_string(row.id));
        EXPECT_TRUE(v >= row.min && v <= row.max) << "Config " << row.id << " = " << v;
    }
    EXPECT_LE(value("SELECT value FROM Config WHERE _id = 200"), value("SELECT value FROM Config WHERE _id = 201"));
    EXPECT_LE(value("SELECT value FROM Config WHERE _id = 202"), value("SELECT value FROM Config WHERE _id = 203"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM CharacterLevel WHERE level = (SELECT value FROM Config WHERE _id = 1)") > 0,
              true);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Job WHERE jobLevel = (SELECT value FROM Config WHERE _id = 2)") > 0, true);
}

TEST_F(WorldCatalogueTest, TradeGoodsAreTheRulesKitsSixtyOne) {
    EXPECT_EQ(list("SELECT _id FROM ResourcesByResource WHERE _id < 1 OR _id > 61"), "");
    EXPECT_EQ(value("SELECT COUNT(*) FROM ResourcesByResource"), 61);
    for (int id = 1; id <= 61; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(value("SELECT COUNT(*) FROM ResourcesByResource WHERE _id = " + std::to_string(id)), 1);
        EXPECT_GT(resourceBasePrice(id), 0);
        EXPECT_EQ(std::string(resourceName(id)).rfind("ERROR", 0), std::string::npos);
    }
    // Every good is made somewhere and wanted somewhere; legality is a trade
    // law (1 to 10) and a permit a trade permit rank (0 to 4).
    EXPECT_EQ(list("SELECT _id FROM ResourcesByResource WHERE MAX(popEcon, farmEcon, mineEcon, refineEcon, "
                   "industEcon, orbitalEcon, luxEcon, SmuggEcon) <= 0"),
              "");
    EXPECT_EQ(list("SELECT _id FROM ResourcesByResource WHERE MIN(popEcon, farmEcon, mineEcon, refineEcon, "
                   "industEcon, orbitalEcon, luxEcon, SmuggEcon) >= 0"),
              "");
    EXPECT_EQ(list("SELECT _id FROM ResourcesByResource WHERE legal NOT BETWEEN 1 AND 10 OR permit NOT BETWEEN 0 "
                   "AND 4"),
              "");
}

TEST_F(WorldCatalogueTest, ContactTypesCoverTheIdsTheRulesName) {
    EXPECT_EQ(value("SELECT COUNT(*) FROM Contact WHERE _id BETWEEN 1 AND 92"), 92);
    // Faction envoys (factions 1 to 9) sell rank; the medical conditioners and story types exist.
    EXPECT_EQ(list("SELECT _id FROM Contact WHERE _id IN (63, 62, 44, 61, 60, 22, 59, 26, 31) AND offerRank < 1"), "");
    EXPECT_EQ(value("SELECT COUNT(*) FROM Contact WHERE _id IN (1, 5, 8, 18, 19, 33, 38, 40, 45, 46, 51, 55, 56, 61, "
                    "65, 76, 77)"),
              17);
    EXPECT_GT(value("SELECT COUNT(*) FROM Contact WHERE startingContact = 1 AND unlockId < 0"), 3);
    EXPECT_GT(value("SELECT COUNT(*) FROM Contact WHERE powerLevel > 0"), 0);
    struct Range {
        const char* column;
        const char* allowed;
    };
    const Range ranges[] = {
        {"offerMission", "offerMission BETWEEN 0 AND 16"},
        {"offerService", "offerService = 0 OR offerService BETWEEN 21 AND 44"},
        {"offerBuyRumor", "offerBuyRumor IN (0, 28, 29, 44)"},
        {"offerBuyData", "offerBuyData IN (0, 1, 2)"},
        {"offerPardon", "offerPardon IN (0, 1, 2)"},
        {"offerDiscount", "offerDiscount = 0 OR offerDiscount BETWEEN 31 AND 40"},
        {"offerRecruit", "offerRecruit = 0 OR offerRecruit IN (SELECT _id FROM JobConfig WHERE groupId = 1)"},
        {"typeName", "typeName <> ''"},
    };
    for (const Range& range : ranges) {
        EXPECT_EQ(list(std::string("SELECT _id FROM Contact WHERE NOT (") + range.allowed + ")"), "") << range.column;
    }
}

TEST_F(WorldCatalogueTest, ContactTraitsFillFourGroups) {
    EXPECT_EQ(value("SELECT COUNT(*) FROM ContactTrait WHERE _id BETWEEN 1 AND 70"), 70);
    for (int group = 1; group <= 4; ++group) {
        EXPECT_GT(value("SELECT COUNT(*) FROM ContactTrait WHERE traitGroupId = " + std::to_string(group)), 1) << group;
    }
    EXPECT_EQ(list("SELECT _id FROM ContactTrait WHERE traitGroupId NOT BETWEEN 1 AND 4"), "");
    // The faction traits 1 to 9 are the allegiance group new contacts draw their faction link from.
    EXPECT_EQ(list("SELECT _id FROM ContactTrait WHERE _id BETWEEN 1 AND 9 AND traitGroupId <> 1"), "");
    EXPECT_EQ(list("SELECT _id FROM ContactTrait WHERE traitScore <> 0 AND traitScore NOT IN "
                   "(SELECT _id FROM JobConfig WHERE groupId = 1)"),
              "");
}

TEST_F(WorldCatalogueTest, StoryAndRegionIdsResolve) {
    const char* rules[][2] = {
        {"RegionMapWorld without region",
         "SELECT _id FROM RegionMapWorld WHERE regionId NOT IN (SELECT _id FROM Region)"},
        {"RegionMapGate without region",
         "SELECT _id FROM RegionMapGate WHERE regionId NOT IN (SELECT _id FROM Region)"},
        {"region without map size", "SELECT _id FROM Region WHERE _id NOT IN (SELECT _id FROM RegionMapData)"},
        {"region without worlds", "SELECT _id FROM Region WHERE _id NOT IN (SELECT regionId FROM RegionMapWorld)"},
        {"world twice", "SELECT regionId FROM RegionMapWorld GROUP BY regionId, worldId HAVING COUNT(*) > 1"},
        {"gate twice", "SELECT regionId FROM RegionMapGate GROUP BY regionId, gateId HAVING COUNT(*) > 1"},
        {"bad levels", "SELECT _id FROM Region WHERE minLevel < 1 OR maxLevel < minLevel"},
        {"no safe flag", "SELECT _id FROM Region WHERE safeRegion NOT IN (0, 1)"},
        {"block group block",
         "SELECT _id FROM BlockGroup WHERE block1 NOT IN (SELECT _id FROM Block2) "
         "OR (COALESCE(block2, 0) > 0 AND block2 NOT IN (SELECT _id FROM Block2))"},
    };
    for (const auto& rule : rules) {
        EXPECT_EQ(list(rule[1]), "") << rule[0];
    }
    // The first galaxy generator draws from regions up to 46; new games need a starting event.
    EXPECT_GE(value("SELECT COUNT(*) FROM Region WHERE _id <= 46"), 40);
    EXPECT_GT(value("SELECT COUNT(*) FROM Region WHERE safeRegion = 1"), 0);
    EXPECT_GT(value("SELECT COUNT(*) FROM Block2 WHERE eventType = 'StartingEvent'"), 0);
    EXPECT_GT(value("SELECT COUNT(*) FROM LibraryPage"), 0);
    EXPECT_GT(value("SELECT COUNT(*) FROM Backer"), 0);
}

// Where one object of a group lands as the region map reads it: the object's
// origin snapped to the grid and turned into a tile counted from the top.
struct Tile {
    int column;
    int row;
};
Tile objectTile(engine::CCDictionary* object, int tileSize, int rows) {
    auto text = [object](const char* key) {
        auto* v = dynamic_cast<engine::CCString*>(object->objectForKey(key));
        return v != nullptr ? std::atoi(v->getCString()) : -1000;
    };
    int snappedY = text("y") / tileSize * tileSize + 1;
    return {text("x") / tileSize, (rows * tileSize - snappedY) / tileSize};
}

std::vector<std::vector<int>> rowsOf(CppSQLite3DB& db, const std::string& sql) {
    std::vector<std::vector<int>> out;
    CppSQLite3Query q = db.query(sql.c_str());
    for (; !q.atEnd(); q.next()) out.push_back({q.getIntAt(0, -1), q.getIntAt(1, -1), q.getIntAt(2, -1)});
    return out;
}

// The objects of a group as (name, column, row), in file order.
std::vector<std::vector<int>> groupTiles(engine::CCTMXMapInfo* info, const char* name, int tile, int rows) {
    std::vector<std::vector<int>> out;
    engine::CCArray* groups = info->getObjectGroups();
    for (unsigned int g = 0; groups != nullptr && g < groups->count(); ++g) {
        auto* group = static_cast<engine::CCTMXObjectGroup*>(groups->objectAtIndex(g));
        if (group->getGroupName() != name) continue;
        for (unsigned int i = 0; i < group->getObjects()->count(); ++i) {
            auto* object = static_cast<engine::CCDictionary*>(group->getObjects()->objectAtIndex(i));
            auto* id = dynamic_cast<engine::CCString*>(object->objectForKey("name"));
            Tile t = objectTile(object, tile, rows);
            out.push_back({id != nullptr ? std::atoi(id->getCString()) : -1, t.column, t.row});
        }
    }
    return out;
}

engine::CCTMXLayerInfo* layerNamed(engine::CCTMXMapInfo* info, const std::string& name) {
    engine::CCArray* layers = info->getLayers();
    for (unsigned int i = 0; layers != nullptr && i < layers->count(); ++i) {
        auto* layer = static_cast<engine::CCTMXLayerInfo*>(layers->objectAtIndex(i));
        if (layer->m_sName == name) return layer;
    }
    return nullptr;
}

bool hasProperty(engine::CCTMXMapInfo* info, int gid, const char* key) {
    auto* props = dynamic_cast<engine::CCDictionary*>(info->getTileProperties()->objectForIntKey(gid));
    return props != nullptr && props->objectForKey(key) != nullptr;
}

TEST_F(WorldCatalogueTest, EveryRegionMapHoldsItsWorldsAndGates) {
    CppSQLite3Query regions = s_data->db().query("SELECT _id, tmxPath FROM Region ORDER BY _id");
    int checked = 0;
    for (; !regions.atEnd(); regions.next()) {
        const int region = regions.getIntAt(0, -1);
        const std::string path = resourceFolder() + "/" + regions.getStringAt(1, "");
        SCOPED_TRACE(path);
        ASSERT_TRUE(fs::exists(path));
        engine::CCTMXMapInfo* info = engine::CCTMXMapInfo::createWithTMXFile(path.c_str());
        ASSERT_NE(info, nullptr);
        const int cols = static_cast<int>(info->getMapSize().width), rows = static_cast<int>(info->getMapSize().height);
        const int tile = static_cast<int>(info->getTileSize().width);
        const std::string id = std::to_string(region);
        EXPECT_EQ(value("SELECT width FROM RegionMapData WHERE _id = " + id), cols);
        EXPECT_EQ(value("SELECT height FROM RegionMapData WHERE _id = " + id), rows);

        auto worlds = rowsOf(s_data->db(), "SELECT worldId, tileX, tileY FROM RegionMapWorld WHERE regionId = " + id +
                                               " ORDER BY worldId");
        auto gates = rowsOf(
            s_data->db(), "SELECT gateId, tileX, tileY FROM RegionMapGate WHERE regionId = " + id + " ORDER BY gateId");
        EXPECT_EQ(groupTiles(info, "Worlds", tile, rows), worlds);
        EXPECT_EQ(groupTiles(info, "Gates", tile, rows), gates);
        EXPECT_FALSE(groupTiles(info, "Blocks", tile, rows).empty());

        // The Worlds layer carries the world id under each world; the backdrop is open space there.
        engine::CCTMXLayerInfo* worldLayer = layerNamed(info, "Worlds");
        engine::CCTMXLayerInfo* space = layerNamed(info, "Space");
        ASSERT_NE(worldLayer, nullptr);
        ASSERT_NE(space, nullptr);
        ASSERT_NE(layerNamed(info, "Blocks"), nullptr);
        ASSERT_NE(layerNamed(info, "Gates"), nullptr);
        ASSERT_EQ(worldLayer->getTileCount(), static_cast<unsigned int>(cols * rows));
        for (const auto& w : worlds) {
            size_t at = static_cast<size_t>(w[2]) * cols + w[1];
            EXPECT_EQ(worldLayer->m_pTiles[at], static_cast<uint32_t>(w[0])) << "world " << w[0];
            EXPECT_TRUE(hasProperty(info, static_cast<int>(space->m_pTiles[at]), "m") ||
                        hasProperty(info, static_cast<int>(space->m_pTiles[at]), "d"))
                << "world " << w[0];
        }
        EXPECT_TRUE(hasProperty(info, 1, "m") && hasProperty(info, 2, "d") && hasProperty(info, 3, "s"));
        engine::CCPoolManager::sharedPoolManager()->pop();
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
