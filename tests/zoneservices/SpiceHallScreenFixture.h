// The fixture of the spice hall's screen tests: a launched captain's game
// open in the crew-services controller (a real save that commits), the
// headless stage with the generated sheets, and a landing zone whose clinic,
// hall and recruits are open, served by the crew services. The crew start
// hale, content and paid. Header only.
#pragma once

#include <memory>
#include <vector>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/map/LaunchedGameFixture.h"
#include "tests/support/zone/CrewServiceZoneDelegate.h"

constexpr int kSpiceHallZoneId = 4646;
constexpr int kSpiceHallTurn = 1000;

class SpiceHallScreenTest : public LaunchedGameFixture<CrewServicesRegionMap>, protected HeadlessStage {
protected:
    void SetUp() override { openAt(1742, 980); }
    void TearDown() override {
        closeStage();
        zone.reset();
        LaunchedGameFixture::TearDown();
    }

    void openAt(float width, float height) {
        ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
        // The checks look at the moments reached, not the frames between.
        setAdvanceUnseen(true);
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture::SetUp());
        changeSave("DELETE FROM GameTalent;");
        changeSave("DELETE FROM GameCharacterTrait;");
        zone = std::make_unique<CrewServiceZoneDelegate>(*map);
        zone->setUpZone(kSpiceHallZoneId);
        zone->getZone()->setPopulationRating(5);
        zone->getZone()->setFactionId(2);
        zone->getZone()->setSpiceRating(6);
        zone->getFactionRank()->setFactionId(2);
        zone->setStocks(2, 2, 5);
        map->getGameData()->setTurn(kSpiceHallTurn);
        setMoney(100000);
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
            auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
            member->setTraits(engine::CCArray::create());
            member->setHealth(member->getMaxHealth());
            member->setSpirit(100);
            member->setPayTurn(kSpiceHallTurn);
            if (member->getCrewTypeId() != 1) hands.push_back(member);
        }
    }

    KVMapShipSprite* ship() { return map->getShipSprite(); }
    int money() { return map->getGameData()->getMoney(); }
    void setMoney(int amount) {
        map->getGameData()->setMoney(amount);
        map->getGameDb()->updateGameDataPosition(map->getGameData());
    }
    // Free bunks: the crew counted into the pools leave n empty.
    void leaveBunks(int n) { ship()->getShipJobSkills()->setMemberCount(ship()->crewCapacity() - n); }
    // A screen over the stage's scene, as the zone hub adds its panels.
    engine::CCNode* addSettled(engine::CCNode* screen) {
        director->getRunningScene()->addChildWithZ(screen, 22);
        advance(0.6f);
        return screen;
    }

    std::unique_ptr<CrewServiceZoneDelegate> zone;
    std::vector<KVEGameCharacterModel*> hands;  // the crew but the captain, in load order
};
