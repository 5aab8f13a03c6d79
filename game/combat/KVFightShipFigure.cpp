/*
 * Passes what a fight asks or changes straight on to one map figure and keeps no marks or rows
 * here, so a change is visible at once to other holders of that figure. The pointer is used in
 * each call without a check, so it has to be set and alive for as long as the fight uses this
 * object. Crew spirit and job skills are brought in from the database by their read methods; the
 * matching getters only ask the figure.
 */
#include "game/combat/KVFightShipFigure.h"

#include "db/KWGGameDb.h"
#include "game/combat/KVCombatShipLoader.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"

KVEGameShipModel* KVFightShipFigure::getShip() {
    return figure->getShip();
}

KVEShipTypeModel* KVFightShipFigure::getShipType() {
    return figure->getShipType();
}

KVEShipEngineModel* KVFightShipFigure::getEngine() {
    return figure->getEngine();
}

KVEShipComponentModel* KVFightShipFigure::getComponentSummary() {
    return figure->getComponentSummary();
}

void KVFightShipFigure::setComponentSummary(KVEShipComponentModel* summary) {
    figure->setComponentSummary(summary);
}

// The loader gets the figure itself and returns nothing here, so getShipJobSkills() and
// getOfficerSkills() keep asking the figure afterwards.
void KVFightShipFigure::readJobSkills(KWGGameDb* gameDb) {
    KVCombatShipLoader::readJobSkills(figure, gameDb);
}

KVEShipEffectModel* KVFightShipFigure::getEffectTotals() {
    return figure->getEffectTotals();
}

engine::CCArray* KVFightShipFigure::getShipEffects() {
    return figure->getShipEffects();
}

void KVFightShipFigure::addShipEffect(KVEShipEffectModel* effect) {
    figure->addShipEffect(effect);
}

void KVFightShipFigure::resetShipEffects() {
    figure->resetShipEffects();
}

engine::CCArray* KVFightShipFigure::getCompartments() {
    return figure->getCompartments();
}

engine::CCArray* KVFightShipFigure::getWeapons() {
    return figure->getWeapons();
}

engine::CCArray* KVFightShipFigure::getSmallCraft() {
    return figure->getSmallCraft();
}

engine::CCDictionary* KVFightShipFigure::getCrew() {
    return figure->getCrew();
}

KVEGameCharacterModel* KVFightShipFigure::getCaptain() {
    return figure->getCaptain();
}

KVEGameCharacterModel* KVFightShipFigure::findCrewMember(int characterId) {
    return figure->findCrewMember(characterId);
}

int KVFightShipFigure::getAverageSpirit() {
    return figure->getAverageSpirit();
}

// Takes the average from the database by the ship's id and stores it on the figure, where
// getAverageSpirit() finds it. The figure needs its ship row by then, because the id is read
// through it.
void KVFightShipFigure::readAverageSpirit(KWGGameDb* gameDb) {
    figure->setAverageSpirit(gameDb->averageCrewSpirit(figure->getShip()->getId()));
}

KVEJobModel* KVFightShipFigure::getShipJobSkills() {
    return figure->getShipJobSkills();
}

KVEJobModel* KVFightShipFigure::getOfficerSkills() {
    return figure->getOfficerSkills();
}

bool KVFightShipFigure::hasActionPoints(int points) {
    return figure->hasActionPoints(points);
}

bool KVFightShipFigure::spendActionPoints(int points) {
    return figure->spendActionPoints(points);
}

void KVFightShipFigure::resetActionPoints() {
    figure->resetActionPoints();
}

int KVFightShipFigure::getDamageTaken() {
    return figure->getDamageTaken();
}

void KVFightShipFigure::addDamageTaken(int points) {
    figure->addDamageTaken(points);
}

int KVFightShipFigure::getCriticalHitsTaken() {
    return figure->getCriticalHitsTaken();
}

void KVFightShipFigure::setCriticalHitsTaken(int count) {
    figure->setCriticalHitsTaken(count);
}

// The figure's combat flag B carries this mark; the setter and clearTurnMarks() use the same flag,
// so the three must change together.
bool KVFightShipFigure::hasHitThisTurn() {
    return figure->isCombatFlagB();
}

void KVFightShipFigure::setHitThisTurn(bool hit) {
    figure->setCombatFlagB(hit);
}

// Damage is set to 0 directly because addDamageTaken() can only add to it. Action points are left
// alone and have their own reset.
void KVFightShipFigure::clearTurnMarks() {
    figure->setDamageTaken(0);
    figure->setCriticalHitsTaken(0);
    figure->setCombatFlagB(false);
}
