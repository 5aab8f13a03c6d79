// A test fixture with a launched captain's game open in a crew-services
// controller (see CrewServicesRegionMap): a temporary player home, the
// captain launched from the first template, the controller opened as the
// scene opens it, and keyed connections of its own for reading what the
// controller committed and for changing the save and the galaxy beside it.
// The disk's syncs are deferred while it lasts, as the game defers them.
// Header only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "db/KVEDbKeys.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "engine/CCPoolManager.h"
#include "tests/support/db/OpenKeyed.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/db/DeferredSyncs.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/map/CrewServicesRegionMap.h"

template <class Controller = CrewServicesRegionMap>
class LaunchedGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gameId = launchFirstTemplateCaptain("Wren Calder", launchMapId, launchTemplateIndex);
        ASSERT_GT(gameId, 0);
        openController();
    }
    // Opens the launched game in a new controller as the scene opens it.
    void openController() {
        map = std::make_unique<Controller>();
        map->openLikeTheScene();
        ASSERT_NE(map->getShipSprite(), nullptr);
    }
    void TearDown() override {
        map.reset();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    // Another connection opens the save and the galaxy only while the
    // controller's does not keep them locked (as it does through a fight).
    void letGoOfSave() {
        if (map != nullptr) {
            map->getGameDb()->holdLocks(false);
        }
    }
    // Column 0 of the first row of a query on the committed save (-99 when
    // no row): commit first to see the controller's writes.
    int saved(const std::string& sql) {
        letGoOfSave();
        CppSQLite3DB db;
        openLaunchedSave(db, gameId);
        return db.queryInt(sql.c_str(), -99);
    }
    int committed(const std::string& sql) { return committedSaveValue(map.get(), sql); }
    // Runs a change on the save beside the controller, between two of its
    // transactions.
    void changeSave(const std::string& sql) { changeRunningSave(map.get(), sql); }
    // Runs a change on the captain's galaxy (the map_*.db beside the save)
    // the same way.
    void changeGalaxy(const std::string& sql) {
        letGoOfSave();
        map->getGameDb()->commitTransaction();
        for (const auto& entry : std::filesystem::directory_iterator(TemporaryHome::documents())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("map_", 0) == 0 && entry.path().extension() == ".db") {
                CppSQLite3DB db;
                openKeyed(db, entry.path().string(), KVEDbKeys::map());
                db.execute(sql.c_str());
                db.close();
            }
        }
        map->getGameDb()->beginTransaction();
    }

    DeferredSyncs syncs;  // as the launched game defers them
    TemporaryHome home{"map"};
    int gameId = -1;
    int launchMapId = 1;          // the packaged galaxy the captain starts on (set before SetUp)
    int launchTemplateIndex = 0;  // the built-in captain launched (set before SetUp)
    std::unique_ptr<Controller> map;
};
