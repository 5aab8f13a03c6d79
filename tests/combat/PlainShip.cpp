/*
 * Turns a handful of numbers into a complete fight ship by creating each model, filling the fields
 * the state names and handing it to the ship. Hull and maximum hull come from the same number, so
 * a ship starts undamaged. The caller owns the returned ship.
 */
#include "PlainShip.h"

#include "engine/CCDictionary.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"

std::unique_ptr<KVPlainFightShip> plainShip(const PlainShipState& state) {
    auto ship = std::make_unique<KVPlainFightShip>();
    KVEGameShipModel* row = KVEGameShipModel::create();
    row->setHull(state.hull);
    row->setHullMax(state.hull);
    row->setShipPlayerId(state.shipPlayerId);
    row->setDisplayName(state.name);
    ship->setShip(row);
    KVEShipComponentModel* summary = KVEShipComponentModel::create();
    summary->setSkPilot(state.pilot);
    summary->setSkShipOps(state.shipOps);
    summary->setHoldsCrew(state.capacity);
    // Only this id follows state.engine; the engine row below is created in any case, even for an
    // engine of 0.
    summary->setShipEngineId(state.engine);
    ship->setComponentSummary(summary);
    KVEShipTypeModel* type = KVEShipTypeModel::create();
    type->setMaxLifeSupport(100);
    ship->setShipType(type);
    KVEShipEngineModel* engine = KVEShipEngineModel::create();
    engine->setShipAgile(state.agility);
    engine->setShipSpeed(state.speed);
    ship->setEngine(engine);
    for (int i = 0; i < state.crew; ++i) {
        // Keys run from 1 to state.crew. The captain made below is not added here, so it does not
        // count towards the crew.
        ship->getCrew()->setObjectForIntKey(KVEGameCharacterModel::create(), i + 1);
    }
    if (state.captain) {
        KVEGameCharacterModel* captain = KVEGameCharacterModel::create();
        captain->setHealth(state.captainHealth);
        ship->setCaptain(captain);
    }
    ship->setAverageSpirit(state.morale);
    return ship;
}
