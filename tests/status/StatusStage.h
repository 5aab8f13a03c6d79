// The ship status screen and the record book over a launched captain's game,
// headless: the stage at a design size with every sprite sheet, the
// captain's game open in the crew-services controller (a real save that
// commits), and helpers to push a screen as its opener does, to find the
// screen the director shows and to seed the save's record tables.
// Header only.
#pragma once

#include <string>

#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/map/KVScreens.h"
#include "game/shipyard/KVZoneStarportDryDock.h"
#include "game/status/KVStatusBookScreens.h"
#include "models/KVEGameShipModel.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "tests/support/NodeSearch.h"
#include "ui/base/KVLayer.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/map/LaunchedGameStage.h"

class StatusStage : public LaunchedGameStage<> {
protected:
    // The device (if any) is set by the caller. The books' pages, the
    // craft's pilots and the dry dock open through the registry with the
    // makers the app installs.
    void openAt(float width, float height) {
        openGame(width, height, nullptr);
        KVStatusBookScreens::install();
        KVScreens::install(KVScreenId::CraftPilots, KVStatusCraftCrewSelect::make);
        KVScreens::install(KVScreenId::DryDock, KVZoneStarportDryDock::make);
    }
    void TearDown() override {
        KVStatusBookScreens::uninstall();
        KVScreens::uninstall(KVScreenId::CraftPilots);
        KVScreens::uninstall(KVScreenId::DryDock);
        LaunchedGameStage<>::TearDown();
    }

    // A screen in its own scene, pushed and settled.
    engine::CCNode* pushSettled(engine::CCNode* screen) {
        engine::CCScene* pushed = engine::CCScene::create();
        pushed->addChildKeepZ(screen);
        engine::CCDirector::sharedDirector()->pushScene(pushed);
        EXPECT_TRUE(test_support::advanceUntilQuiet(*this, 10.0f, "the pushed screen to settle"));
        return screen;
    }
    // The screen of type T in the running scene; null when none.
    template <class T>
    T* runningScreen() {
        return findDescendant<T>(engine::CCDirector::sharedDirector()->getRunningScene());
    }
    int shipId() { return map->getShipSprite()->getShip()->getId(); }
    // The toast a screen shows now; "<none>" without one.
    static std::string toastOf(engine::CCNode* screen) {
        auto* label = dynamic_cast<engine::CCLabelBMFont*>(screen->getChildByTag(kKVToastTag));
        return label != nullptr ? label->getString() : "<none>";
    }
    // The text of column 0 of the first row of a query on the committed save.
    std::string savedText(const std::string& sql) {
        map->commitGame();
        CppSQLite3DB db;
        openLaunchedSave(db, gameId);
        CppSQLite3Query row = db.query(sql.c_str());
        return row.atEnd() ? std::string("<no row>") : std::string(row.getStringAt(0, "<null>"));
    }
    // A second ship of the captain, docked at a zone (a copy of the active one).
    int dockSecondShip() {
        const std::string id = std::to_string(shipId());
        changeSave("CREATE TEMP TABLE docked AS SELECT * FROM GameShip WHERE _id = " + id +
                   "; UPDATE docked SET _id = (SELECT max(_id) + 1 FROM GameShip), active = 0, mapZoneId = 4242, "
                   "displayName = 'Second Wind'; INSERT INTO GameShip SELECT * FROM docked; DROP TABLE docked;");
        return saved("SELECT max(_id) FROM GameShip");
    }
};
