// A crew fight on its model alone, without a stage or a screen: a launched
// captain's game open in a region map controller (see LaunchedGameFixture),
// the fight's rows written as an encounter writes them, and the fight
// loaded and opened on its model and steps, the game around it answered
// by the controller. A test may show the fight to a view of its own.
// Header only.
#pragma once

#include <memory>

#include "db/KWGGameDb.h"
#include "game/crewcombat/KVCrewFight.h"
#include "game/combat/KVRegionMapGame.h"
#include "game/crewcombat/KVCrewFightSteps.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "tests/support/map/CrewFightRows.h"
#include "tests/support/map/LaunchedGameFixture.h"

class CrewFightOnModel : public LaunchedGameFixture<> {
protected:
    // The pending crew fight of our first `ours` members against `enemies`
    // raiders of a faction; answers the row's id.
    int addCrewFight(int ours, int enemies, int aiType = 1, int factionId = 2) {
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatType(2);
        pending->setCombatState(0);
        pending->setCombatShipId(0);
        pending->setAiType(aiType);
        pending->setCombatFactionId(factionId);
        const int rowId = static_cast<int>(map->getGameDb()->insertGameCombatPending(pending));
        map->commitGame();
        const int shipId = map->getShipSprite()->getShip()->getId();
        changeSave(crewfight::ourFightersSql(rowId, shipId, ours) +
                   crewfight::enemyFightersSql(rowId, shipId, enemies));
        return rowId;
    }

    // Loads the row's fighters and opens the fight, shown to view (null
    // nobody), with the computer on both sides.
    void openFight(int rowId, KVCrewFightView* view = nullptr) {
        row = map->getGameDb()->readGameCombatPending(rowId);
        game = std::make_unique<KVRegionMapGame>(map.get());
        game->setFightRow(row);
        fight = std::make_unique<KVCrewFight>();
        fight->useRows(map->gameContext());
        fight->setView(view);
        steps = std::make_unique<KVCrewFightSteps>(*fight, *game);
        fight->loadFighters(row, *game);
        steps->open();
        steps->setAutoCombat(true);
    }

    void TearDown() override {
        steps.reset();
        fight.reset();
        game.reset();
        LaunchedGameFixture<>::TearDown();
    }

    KVEGameCombatPendingModel* row = nullptr;  // the fight's; its game keeps it
    std::unique_ptr<KVRegionMapGame> game;
    std::unique_ptr<KVCrewFight> fight;
    std::unique_ptr<KVCrewFightSteps> steps;
};
