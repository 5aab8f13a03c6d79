// A ship fight played on its rules alone over a launched captain's game:
// the fight's model over our ship and an enemy ship of the save, opened as
// the screen opens it (its craft already out restored), with no stage and
// no screen; the test pops and runs every action the queue gives, as the
// screen would, and counts those the rules leave to a screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/combat/FightRows.h"
#include "db/KWGGameDb.h"
#include "game/combat/KVCombatShipLoader.h"
#include "game/combat/KVFightShipFigure.h"
#include "game/combat/KVRegionMapGame.h"
#include "game/combat/KVShipFight.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVGameTypes.h"
#include "models/RowText.h"
#include "tests/support/fight/RunActions.h"
#include "tests/support/map/LaunchedGameFixture.h"

class FightAloneFixture : public LaunchedGameFixture<> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LaunchedGameFixture<>::SetUp());
        trainShipCrew(map.get());
    }
    void TearDown() override {
        fight.reset();
        ours.reset();
        theirs.reset();
        if (enemyFigure != nullptr) {
            enemyFigure->release();
        }
        game.reset();
        LaunchedGameFixture<>::TearDown();
    }

    SaveChange change() {
        return [this](const std::string& sql) { changeSave(sql); };
    }
    SaveQuery query() {
        return [this](const std::string& sql) { return committed(sql); };
    }

    // The fight of a new pending row (hostile, so that the enemy fights
    // rather than withdraw) against the enemy ship. Null craft: the fight
    // answers from its own.
    void openFightAgainst(int shipId, KVShipFightReactions* reactions, KVShipFightCraft* craft) {
        pendingId = addFightPending(map.get(), KVCombatTypeShip, 0, shipId, 1, -3);
        KVEGameCombatPendingModel* row = map->getGameDb()->readGameCombatPending(pendingId);
        KVMapShipSprite* ourFigure = map->getShipSprite();
        enemyFigure = KVCombatShipLoader::loadFight(map->getGameDb(), map->getDataDb(), row, ourFigure);
        enemyFigure->retain();
        ours = std::make_unique<KVFightShipFigure>(ourFigure);
        theirs = std::make_unique<KVFightShipFigure>(enemyFigure);
        game = std::make_unique<KVRegionMapGame>(map.get());
        KVShipFightSetup setup;
        setup.ours = ours.get();
        setup.enemy = theirs.get();
        setup.pending = row;
        setup.context = map->gameContext();
        setup.reactions = reactions;
        setup.craft = craft;
        setup.game = game.get();
        fight = std::make_unique<KVShipFight>(setup);
        fight->restoreLaunchedCraft(ours.get());
        fight->restoreLaunchedCraft(theirs.get());
        fight->open();
    }

    // Pops and runs one action; false when both queues are empty. An
    // action the rules do not hold is counted.
    bool step(KVShipCombatAction& action) {
        if (!fight->getQueues().popAction(action)) {
            return false;
        }
        if (!fight->runRule(action)) {
            unheld.push_back(action.type);
        }
        return true;
    }

    bool runUntil(int type) {
        return runActionsUntil<KVShipCombatAction>(type, [this](KVShipCombatAction& action) { return step(action); });
    }

    int pendingColumn(const std::string& column) {
        return committed(rowFormat("SELECT %s FROM GameCombatPending WHERE _id = %d;", column.c_str(), pendingId));
    }

    std::unique_ptr<KVRegionMapGame> game;
    std::unique_ptr<KVFightShipFigure> ours;
    std::unique_ptr<KVFightShipFigure> theirs;
    KVMapShipSprite* enemyFigure = nullptr;  // retained
    std::unique_ptr<KVShipFight> fight;
    std::vector<int> unheld;  // action types the rules left to a screen
    int pendingId = -1;
};
