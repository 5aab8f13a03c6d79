// A won ship fight on its rules alone: a launched captain's game with a
// trained crew and her standings, a beaten ship of a case's faction and
// kind, and the victory's rules set over them as the router serves the
// fight to the victory screen, reporting into recorded rows. No stage.
// Header only.
#pragma once

#include <memory>
#include <string>

#include "SeededVictoryOrders.h"
#include "db/KWGGameDb.h"
#include "game/combat/KVRegionMapGame.h"
#include "game/combat/KVShipOutcomeSetup.h"
#include "game/outcomes/KVVictoryOutcome.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/RowText.h"
#include "tests/support/combat/CombatStage.h"
#include "tests/support/combat/FightRows.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/map/KeptSaveFixture.h"
#include "tests/support/map/LaunchedGameFixture.h"

class WonFightFixture : public KeptSaveFixture<LaunchedGameFixture<CombatRegionMap>> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture<CombatRegionMap>::SetUp());
        trainShipCrew(map.get());
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        game = std::make_unique<KVRegionMapGame>(map.get());
    }

    // A ship fight's rows in a state against a new ship of a faction crewed
    // like ours; the pending row's id, the ship's in enemyShipId.
    int addShipFight(int faction, int aiType, int state, int& enemyShipId) {
        enemyShipId = addEnemyTwin(
            map.get(), [this](const std::string& sql) { changeSave(sql); }, faction, true);
        return addFightPending(map.get(), 1, state, enemyShipId, aiType, -3);
    }

    // What the rules of a fight's ending share, for the pending row of a
    // fight against a ship of a faction, as a result screen reads them.
    void fillOutcomeSetup(KVShipOutcomeSetup& setup, int pendingId, int faction) {
        setup.context = map->gameContext();
        setup.pending = map->getGameDb()->readGameCombatPending(pendingId);
        setup.enemyRank = map->getCharacterRank(faction);
        setup.enemyFactionId = faction;
        setup.game = game.get();
        setup.reports = &reports;
    }

    // A won fight against a new ship of the case's faction, as the router
    // serves it to the victory screen.
    KVVictoryOutcomeSetup wonFight(int faction, int aiType, bool lowTanks) {
        const SaveChange change = [this](const std::string& sql) { changeSave(sql); };
        const int enemyShipId = addEnemyTwin(map.get(), change, faction, true);
        if (lowTanks) {
            lowerTanks(map.get(), change, enemyShipId);
        }
        const int pendingId = addFightPending(map.get(), 1, 2, enemyShipId, aiType, -3);
        changeSave(
            rowFormat("UPDATE GameCombatPending SET resTypeId = 2, resAltTypeId = 1 WHERE _id = %d;", pendingId));
        KWGGameDb* gameDb = map->getGameDb();
        KVVictoryOutcomeSetup setup;
        setup.context = map->gameContext();
        setup.pending = gameDb->readGameCombatPending(pendingId);
        setup.enemyShip = gameDb->readGameShip(enemyShipId);
        setup.enemyRank = map->getCharacterRank(setup.enemyShip->getFactionId());
        setup.quadrantRank = map->getCharacterRank(quadrantFaction());
        setup.game = game.get();
        setup.reports = &reports;
        setup.tally = &tally;
        return setup;
    }
    int quadrantFaction() {
        KVEMapQuadrantModel* quadrant = map->getCurrentQuadrant();
        return quadrant != nullptr ? quadrant->getFactionId() : 0;
    }
    int money() { return committed("SELECT money FROM GameData;"); }
    int reputation() {
        return reputationOverAll([this](const std::string& sql) { return committed(sql); });
    }
    int weightedReputation() {
        return reputationByFaction([this](const std::string& sql) { return committed(sql); });
    }

    std::unique_ptr<KVRegionMapGame> game;
    RecordedReports reports;
    KVVictoryTally tally;
};
