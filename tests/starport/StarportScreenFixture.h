// The fixture of the starport's screen tests: a launched captain's game open
// in the crew-services controller (a real save that commits), the headless
// stage with the generated sheets, and a landing zone whose ratings are all
// 10. Screens are pushed as their openers push them. Header only.
#pragma once

#include <memory>
#include <string>

#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCNode.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/starport/StarportTestZone.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/map/LaunchedGameFixture.h"

class StarportScreenTest : public LaunchedGameFixture<CrewServicesRegionMap>, protected HeadlessStage {
protected:
    void SetUp() override { openAt(1742, 980); }
    void TearDown() override {
        closeStage();
        zone.reset();
        LaunchedGameFixture::TearDown();
        KVScreens::uninstall(KVScreenId::ReplaceComponent);
    }

    void openAt(float width, float height) {
        ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
        // The checks look at the moments reached, not the frames between.
        setAdvanceUnseen(true);
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        // A compartment's replacement as the app installs it.
        KVScreens::install(KVScreenId::ReplaceComponent, KVZoneStarportComponents::makeReplaceComponent);
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture::SetUp());
        zone = std::make_unique<StarportTestZone>(map.get(), 4242, 10, 0);
    }

    KVMapShipSprite* ship() { return map->getShipSprite(); }
    int shipId() { return ship()->getShip()->getId(); }
    int money() { return map->getGameData()->getMoney(); }
    void setMoney(int amount) {
        map->getGameData()->setMoney(amount);
        map->getGameDb()->updateGameDataPosition(map->getGameData());
    }

    // A screen in its own scene, pushed and settled.
    engine::CCNode* pushSettled(engine::CCNode* screen) {
        engine::CCScene* pushed = engine::CCScene::create();
        pushed->addChildKeepZ(screen);
        director->pushScene(pushed);
        advance(0.6f);
        return screen;
    }
    // A screen over the stage's scene, as the zone hub adds its panels.
    engine::CCNode* addSettled(engine::CCNode* screen) {
        director->getRunningScene()->addChildWithZ(screen, 22);
        advance(0.6f);
        return screen;
    }
    template <class T>
    T* runningScreen() {
        return findDescendant<T>(director->getRunningScene());
    }
    // What a button carrying key as its user object sends.
    static engine::CCNode* keyedSender(int key) {
        engine::CCNode* sender = engine::CCNode::create();
        sender->setUserObject(engine::CCInteger::create(key));
        return sender;
    }

    std::unique_ptr<StarportTestZone> zone;
};
