/*
 * Keeps one ship's rows, effects, crew and turn marks in its own members and answers the fight
 * from them. Rows arrive through setters that swap the old link for the new one, and the
 * destructor drops each link. Effects are held twice, as a list and as running totals, and action
 * points draw on those totals, so effects belong in place before the points are reset.
 */
#include "game/combat/KVPlainFightShip.h"

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/RowLink.h"
#include "rules/ShipCombatOdds.h"

// The containers and the totals exist from here on, which is why later code uses them without null
// checks.
KVPlainFightShip::KVPlainFightShip() {
    replaceRowLink(effectTotals, KVEShipEffectModel::create());
    replaceRowLink(shipEffects, engine::CCArray::create());
    replaceRowLink(compartments, engine::CCArray::create());
    replaceRowLink(weapons, engine::CCArray::create());
    replaceRowLink(smallCraft, engine::CCArray::create());
    replaceRowLink(crew, engine::CCDictionary::create());
}

KVPlainFightShip::~KVPlainFightShip() {
    dropRowLink(ship);
    dropRowLink(shipType);
    dropRowLink(engineRow);
    dropRowLink(summary);
    dropRowLink(effectTotals);
    dropRowLink(shipEffects);
    dropRowLink(compartments);
    dropRowLink(weapons);
    dropRowLink(smallCraft);
    dropRowLink(crew);
    dropRowLink(captain);
    dropRowLink(jobSkills);
    dropRowLink(officerSkills);
}

void KVPlainFightShip::setShip(KVEGameShipModel* row) {
    replaceRowLink(ship, row);
}

void KVPlainFightShip::setShipType(KVEShipTypeModel* row) {
    replaceRowLink(shipType, row);
}

void KVPlainFightShip::setEngine(KVEShipEngineModel* row) {
    replaceRowLink(engineRow, row);
}

void KVPlainFightShip::setComponentSummary(KVEShipComponentModel* row) {
    replaceRowLink(summary, row);
}

void KVPlainFightShip::setWeapons(engine::CCArray* rows) {
    replaceRowLink(weapons, rows);
}

void KVPlainFightShip::setCaptain(KVEGameCharacterModel* member) {
    replaceRowLink(captain, member);
}

void KVPlainFightShip::setShipJobSkills(KVEJobModel* row) {
    replaceRowLink(jobSkills, row);
}

void KVPlainFightShip::setOfficerSkills(KVEJobModel* row) {
    replaceRowLink(officerSkills, row);
}

// List and totals change together; adding to the list alone would leave the effect without
// influence on the totals. A null effect changes neither.
void KVPlainFightShip::addShipEffect(KVEShipEffectModel* effect) {
    if (effect == nullptr) {
        return;
    }
    shipEffects->addObject(effect);
    sumShipEffectModifiers(effectTotals, effect);
}

// Fresh totals replace the summed ones, since nothing here subtracts a single effect.
void KVPlainFightShip::resetShipEffects() {
    replaceRowLink(effectTotals, KVEShipEffectModel::create());
    shipEffects->removeAllObjects();
}

KVEGameCharacterModel* KVPlainFightShip::findCrewMember(int characterId) {
    return static_cast<KVEGameCharacterModel*>(crew->objectForIntKey(characterId));
}

// All or nothing: with 3 points left, a cost of 4 returns false and leaves 3, while a cost of 3
// leaves 0.
bool KVPlainFightShip::spendActionPoints(int points) {
    if (actionPoints < points) {
        return false;
    }
    actionPoints -= points;
    return true;
}

// Sets the points anew, so unspent ones are not carried over. Without an engine row only the
// reactor bonus remains.
void KVPlainFightShip::resetActionPoints() {
    actionPoints = (engineRow != nullptr ? engineRow->getActionPoints() : 0) + effectTotals->getReactorBonus();
}

void KVPlainFightShip::clearTurnMarks() {
    damageTaken = 0;
    criticalHitsTaken = 0;
    hitThisTurn = false;
}
