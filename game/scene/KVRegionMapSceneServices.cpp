// The crew, fatality, compartment, game-service, ship-operations, award,
// trait and story-block operations of the region map. They are filled in by
// the crew and services classes of the map; until then each answers the
// quiet value (0, null, false) or does nothing.
#include "game/scene/KVRegionMapScene.h"

int KVRegionMapScene::getCurrentEra() {
    return 0;
}
bool KVRegionMapScene::hasEraOccurred(int) {
    return false;
}
void KVRegionMapScene::postLogEvent(KVEShipsLogModel*, bool) {}
void KVRegionMapScene::addConflictScore(KVEGameConflictModel*, int, int) {}
KVEMapZoneModel* KVRegionMapScene::pickZoneByFactionDistance(int, int, int, int) {
    return nullptr;
}
void KVRegionMapScene::linkContacts(KVEGameContactModel*, int) {}
int KVRegionMapScene::createContact(int, int, int, const std::string&, int) {
    return 0;
}
int KVRegionMapScene::createStoryContact(int, int) {
    return 0;
}
bool KVRegionMapScene::hasPendingCombat() {
    return false;
}
bool KVRegionMapScene::isDifficultyAtLeast(int) {
    return false;
}
void KVRegionMapScene::runRumorLifecycle() {}
void KVRegionMapScene::rebuildShipJobs() {}
void KVRegionMapScene::refreshShipJobs() {}
void KVRegionMapScene::loseCrewSpirit(int, int) {}
void KVRegionMapScene::raiseCrewSpirit(int, int, bool) {}
void KVRegionMapScene::damageCrewHealth(int, int) {}
void KVRegionMapScene::healCrew(int, int) {}
void KVRegionMapScene::woundRandomCrew(int, int, bool) {}
int KVRegionMapScene::healMostWounded(int, int, bool) {
    return 0;
}
int KVRegionMapScene::loseSpiritRandomCrew(int, int) {
    return 0;
}
int KVRegionMapScene::raiseLowestSpirit(int, int, bool) {
    return 0;
}
int KVRegionMapScene::giveXpToRandomCrew(int, int) {
    return 0;
}
int KVRegionMapScene::giveCrewXp(int, int) {
    return 0;
}
int KVRegionMapScene::recoverCrewGear(int) {
    return 0;
}
int KVRegionMapScene::crewTraitBonus(int) {
    return 0;
}
int KVRegionMapScene::resolveCrewFatality(KVEGameCharacterModel*) {
    return 0;
}
int KVRegionMapScene::applyBlockCode(KVEGameCharacterModel*) {
    return 0;
}
bool KVRegionMapScene::damageCompartment(int) {
    return false;
}
bool KVRegionMapScene::repairCompartment(int) {
    return false;
}
KVEShipDeckCompartmentModel* KVRegionMapScene::findCompartment(int) {
    return nullptr;
}
void KVRegionMapScene::checkAwards(KVEGameScoreModel*) {}
int KVRegionMapScene::getUnlockState(int) {
    return 0;
}
int KVRegionMapScene::createPendingCombat(int, int, int, int, bool) {
    return 0;
}
int KVRegionMapScene::getEncounterLevel() {
    return 0;
}
int KVRegionMapScene::eraProgressScore() {
    return 0;
}
bool KVRegionMapScene::blockRequirementsMet(KVEBlock2Model*) {
    return false;
}
void KVRegionMapScene::applyBlockEffects(KVEBlock2Model*) {}
void KVRegionMapScene::runEraEvent(int, int) {}
void KVRegionMapScene::shiftLastEncounterTurn(int) {}
int KVRegionMapScene::killCaptain(const std::string&) {
    return 0;
}
void KVRegionMapScene::deleteContact(int) {}
bool KVRegionMapScene::checkCrewTraits(KVEGameCharacterModel*, int, int) {
    return false;
}
int KVRegionMapScene::getEncounterPending() {
    return 0;
}
void KVRegionMapScene::runShipOperations() {}
