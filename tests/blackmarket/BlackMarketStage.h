// The fixture of the black-market screen tests: a launched captain's game
// open in the crew-services controller on the headless stage, landed (for
// the screen) on a town of its quadrant whose rows a recording zone
// delegate holds, and a sponsoring contact that records what the screen
// reports to it. Header only.
#pragma once

#include <utility>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCScene.h"
#include "game/blackmarket/KVZoneMarketOps.h"
#include "game/map/KVScreens.h"
#include "game/market/KVExchangeOwner.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/map/LaunchedGameFixture.h"
#include "tests/support/zone/RecordingZoneDelegate.h"
#include "tests/support/zone/TownZone.h"

class RecordingSponsor : public KVExchangeOwner {
public:
    void onChildAction(int type, int value) override { actions.emplace_back(type, value); }
    // The value of the first action of the type; 0 when none came.
    int valueOf(int type) const {
        for (const auto& action : actions) {
            if (action.first == type) return action.second;
        }
        return 0;
    }
    std::vector<std::pair<int, int>> actions;
};

// The hub's rows with a trade law of the test's choosing.
class BlackMarketZone : public RecordingZoneDelegate {
public:
    int effectiveTradeLaw() override { return tradeLaw; }
    int tradeLaw = 5;
};

class BlackMarketStage : public LaunchedGameFixture<>, protected HeadlessStage {
protected:
    void SetUp() override { openAt(1742, 980); }
    void TearDown() override {
        KVScreens::uninstall(KVScreenId::BlackMarketDraw);
        closeStage();
        LaunchedGameFixture::TearDown();
    }
    void openAt(float width, float height) {
        ASSERT_NO_FATAL_FAILURE(openStage(width, height, true));
        // The checks look at the moments reached, not the frames between.
        setAdvanceUnseen(true);
        ASSERT_NO_FATAL_FAILURE(loadSheets(allSheetFiles()));
        runEmptyScene();
        // A repeated attempt opens through the registry as the app installs it.
        KVScreens::install(KVScreenId::BlackMarketDraw, KVZoneMarketOps::makeNextDraw,
                           KVScreens::Show::ReplaceWithFade);
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture::SetUp());
        KWGGameDb* gameDb = map->getGameDb();
        zoneId = townZoneOfQuadrant(*gameDb, map->getCurrentQuadrant()->getId());
        ASSERT_GT(zoneId, 0);
        KVEMapZoneModel* zone = gameDb->readMapZone(zoneId);
        hub.setZone(zone);
        hub.setPlanet(gameDb->readMapPlanetById(zone->getPlanetId()));
        auto* rank = dynamic_cast<KVECharacterRankModel*>(
            gameDb->readCharacterRanksDict()->objectForIntKey(zone->getFactionId()));
        if (rank != nullptr) hub.setFactionRank(rank);
    }
    // The screen of an attempt at the service level, in its own scene.
    KVZoneMarketOps* openMarket(int serviceLevel, int seed = 7) {
        setRandomSeed(seed);
        KVZoneMarketOps* screen = KVZoneMarketOps::create(&hub, 5, serviceLevel, map.get());
        if (screen == nullptr) return nullptr;
        screen->setContactDetails(&sponsor);
        engine::CCScene* scene = engine::CCScene::create();
        scene->addChildKeepZ(screen);
        director->pushScene(scene);
        advance(1.2f);
        return screen;
    }
    // Every position of the hand holds the code.
    static void fillHand(KVZoneMarketOps* screen, int code) {
        for (int position = 1; position <= 5; ++position) screen->replaceCard(position, code);
    }
    int storedHands() { return committed("SELECT COUNT(*) FROM GameExplorerPending WHERE pendingType = 2;"); }

    BlackMarketZone hub;
    RecordingSponsor sponsor;
    int zoneId = -1;
};
