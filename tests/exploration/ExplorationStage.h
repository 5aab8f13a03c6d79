// The fixture of the exploration screen tests: a launched captain's game
// open in the crew-services controller on the headless stage, landed (for
// the screen) on a wilderness zone of its quadrant whose rows a recording
// zone delegate holds, with a zone state of eight expeditions. Header only.
#pragma once

#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVBlockPlayerScreen.h"
#include "game/map/KVScreens.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameExplorerPendingModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/AdvanceUntil.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/map/LaunchedGameFixture.h"
#include "tests/support/zone/RecordingZoneDelegate.h"
#include "tests/support/zone/TownZone.h"

// Stores a hand of finds at the zone, as a first visit would have dealt it,
// so that no fight waits on the table, and keeps it in the save.
template <class Map>
void dealQuietExplorerHand(Map* map, int zoneId) {
    KVEGameExplorerPendingModel* hand = KVEGameExplorerPendingModel::create();
    hand->setMapZoneId(zoneId);
    hand->setPendingType(KVZoneExplore::kPendingType);
    hand->setTurnExpires(map->getGameData()->getTurn() + 400);
    hand->setSlot1Id(1);
    hand->setSlot2Id(21);
    hand->setSlot3Id(3);
    hand->setSlot4Id(22);
    hand->setSlot5Id(4);
    map->getGameDb()->insertGameExplorerPending(hand);
    map->commitGame();
}

// The hub's rows, and whether the screen asked for the stash on return.
class ExplorationZone : public RecordingZoneDelegate {
public:
    void setOpenStashOnEnter(int flag) override { openStashOnEnter = flag; }
    int openStashOnEnter = 0;
};

class ExplorationStage : public LaunchedGameFixture<>, protected HeadlessStage {
protected:
    void SetUp() override { openAt(1742, 980); }
    void TearDown() override {
        closeStage();
        LaunchedGameFixture::TearDown();
        KVBlockPlayerScreen::uninstall();
        KVScreens::uninstall(KVScreenId::ExpeditionNextHand);
    }
    void openAt(float width, float height) {
        ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
        // The checks look at the moments reached, not the frames between.
        setAdvanceUnseen(true);
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        // The story block player as the app installs it.
        KVBlockPlayerScreen::install();
        // The next hand as the app installs it.
        KVScreens::install(KVScreenId::ExpeditionNextHand, KVZoneExplore::makeNextHand,
                           KVScreens::Show::ReplaceWithFade);
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture::SetUp());
        zoneId = wildernessZoneOfQuadrant(*map->getGameDb(), map->getCurrentQuadrant()->getId());
        ASSERT_GT(zoneId, 0);
        // No ready talent of the crew changes a draw unless a test gives one.
        changeSave("DELETE FROM GameTalent;");
        holdZone();
    }
    // The hub's rows read again from the save (after the game reopened).
    void holdZone() {
        KWGGameDb* gameDb = map->getGameDb();
        KVEMapZoneModel* zone = gameDb->readMapZone(zoneId);
        hub.setZone(zone);
        hub.setPlanet(gameDb->readMapPlanetById(zone->getPlanetId()));
        auto* rank = dynamic_cast<KVECharacterRankModel*>(
            gameDb->readCharacterRanksDict()->objectForIntKey(zone->getFactionId()));
        hub.setFactionRank(rank);
        KVEGameZoneStateModel* state = gameDb->readGameZoneState(zoneId);
        if (state->getId() == -1) {
            state->setMapZoneId(zoneId);
            state->setExplorerRuns(8);
            state->setId(static_cast<int>(gameDb->insertGameZoneState(state)));
        }
        hub.setZoneState(state);
    }
    // The screen in its own scene, its cards dealt and shown.
    KVZoneExplore* openExploration(int seed = 7) {
        setRandomSeed(seed);
        KVZoneExplore* screen = KVZoneExplore::create(&hub, map.get());
        if (screen == nullptr) return nullptr;
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChildKeepZ(screen);
        director->pushScene(scene);
        settle("the exploration screen to deal its cards");
        return screen;
    }
    // Runs the stage until what was started has run its course (a deal, a
    // drawn card's reveal): at most twenty seconds, else the case fails.
    void settle(const char* what) { EXPECT_TRUE(test_support::advanceUntilQuiet(*this, 20.0f, what)); }
    static std::vector<int> handCodes(KVZoneExplore* screen) {
        std::vector<int> codes;
        for (unsigned int i = 0; i < screen->getHand()->count(); ++i) {
            codes.push_back(static_cast<KVEExplorerResultModel*>(screen->getHand()->objectAtIndex(i))->getCardCode());
        }
        return codes;
    }
    // Stores these five codes as the zone's hand, as a screen dealt them.
    void storeHand(const std::vector<int>& codes, int turnExpires = 100000) {
        std::string sql =
            "DELETE FROM GameExplorerPending WHERE pendingType = 1; INSERT INTO GameExplorerPending "
            "(mapZoneId, pendingType, turnExpires, slot1Id, slot2Id, slot3Id, slot4Id, slot5Id) VALUES (" +
            std::to_string(zoneId) + ", 1, " + std::to_string(turnExpires);
        for (int code : codes) sql += ", " + std::to_string(code);
        changeSave(sql + ");");
    }
    int storedHands() { return committed("SELECT COUNT(*) FROM GameExplorerPending WHERE pendingType = 1;"); }
    std::vector<int> storedCodes() {
        std::vector<int> codes;
        for (int slot = 1; slot <= 5; ++slot) {
            codes.push_back(
                committed("SELECT slot" + std::to_string(slot) + "Id FROM GameExplorerPending WHERE pendingType = 1;"));
        }
        return codes;
    }

    ExplorationZone hub;
    int zoneId = -1;
};
