// A test fixture with a launched captain's game open in a crew-services
// controller (see CrewServicesRegionMap): a temporary player home, the
// captain launched from the first template, the controller opened as the
// scene opens it, and a keyed connection of its own for reading what the
// controller committed. Header only.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCPoolManager.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/map/CrewServicesRegionMap.h"

template <class Controller = CrewServicesRegionMap>
class LaunchedGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        core.open();
        data.open(false);
        gameId = launchFirstTemplateCaptain(core, data, "Wren Calder");
        ASSERT_GT(gameId, 0);
        data.close();
        core.close();
        map = std::make_unique<Controller>();
        map->openLikeTheScene();
        ASSERT_NE(map->getShipSprite(), nullptr);
    }
    void TearDown() override {
        map.reset();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // Column 0 of the first row of a query on the committed save (-99 when
    // no row): commit first to see the controller's writes.
    int saved(const std::string& sql) {
        CppSQLite3DB db;
        db.open(KWGGameDb::gameDbPath(gameId));
        const std::string key = KVEDbKeys::save();
        db.setKey(key.data(), static_cast<int>(key.size()));
        return db.queryInt(sql.c_str(), -99);
    }
    int committed(const std::string& sql) {
        map->commitGame();
        return saved(sql);
    }
    // Runs a change on the save beside the controller, between two of its
    // transactions.
    void changeSave(const std::string& sql) {
        map->getGameDb()->commitTransaction();
        CppSQLite3DB db;
        db.open(KWGGameDb::gameDbPath(gameId));
        const std::string key = KVEDbKeys::save();
        db.setKey(key.data(), static_cast<int>(key.size()));
        db.execute(sql.c_str());
        db.close();
        map->getGameDb()->beginTransaction();
    }

    TemporaryHome home{"map"};
    KVXCoreDb core;
    KWGDataDb data;
    int gameId = -1;
    std::unique_ptr<Controller> map;
};
