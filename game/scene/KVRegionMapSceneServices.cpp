// The crew, fatality, compartment, game-service, ship-operations, award and
// trait operations of the region map: each goes to the rule class that owns
// it. The era, rumor and story-block callbacks are in
// KVRegionMapSceneStory.cpp.
#include "db/KWGGameDb.h"
#include "game/scene/KVRegionMapScene.h"

// Contacts go straight to the save database, with no rule class between. The save is kept inside
// an open transaction, so this change lasts only once commitGame commits it; a kill before that
// brings back the contact as it was.
void KVRegionMapScene::linkContacts(KVEGameContactModel* contact, int linkValue) {
    getGameDb()->linkContacts(contact, linkValue);
}
void KVRegionMapScene::deleteContact(int contactId) {
    getGameDb()->deleteContact(contactId);
}

// ---- Crew condition
void KVRegionMapScene::postLogEvent(KVEShipsLogModel* entry, bool now) {
    // The scene adds no check of its own here or in the calls below: ids, amounts and flags reach
    // crewCondition just as the caller gave them.
    crewCondition.postLogEvent(entry, now);
}
void KVRegionMapScene::loseCrewSpirit(int id, int amount) {
    crewCondition.loseCrewSpirit(id, amount);
}
void KVRegionMapScene::raiseCrewSpirit(int id, int amount, bool shared) {
    crewCondition.raiseCrewSpirit(id, amount, shared);
}
void KVRegionMapScene::damageCrewHealth(int id, int amount) {
    crewCondition.damageCrewHealth(id, amount);
}
void KVRegionMapScene::healCrew(int id, int amount) {
    crewCondition.healCrew(id, amount);
}
// The count comes first and the amount second, here and in healMostWounded.
void KVRegionMapScene::woundRandomCrew(int count, int amount, bool randomize) {
    crewCondition.woundRandomCrew(count, amount, randomize);
}
int KVRegionMapScene::healMostWounded(int count, int amount, bool mostWoundedFirst) {
    return crewCondition.healMostWounded(count, amount, mostWoundedFirst);
}
// Here the amount comes before the count, the reverse of woundRandomCrew. Both are plain ints, so
// the compiler accepts a swap: (10, 2) means an amount of 10 for a count of 2, while
// woundRandomCrew needs (2, 10, ...) for the same.
int KVRegionMapScene::loseSpiritRandomCrew(int amount, int count) {
    return crewCondition.loseSpiritRandomCrew(amount, count);
}
int KVRegionMapScene::raiseLowestSpirit(int amount, int count, bool lowestFirst) {
    return crewCondition.raiseLowestSpirit(amount, count, lowestFirst);
}
// Amount first again, then the number of picks; giveCrewXp below takes a crew id in that first
// place.
int KVRegionMapScene::giveXpToRandomCrew(int amount, int picks) {
    return crewCondition.giveXpToRandomCrew(amount, picks);
}
int KVRegionMapScene::giveCrewXp(int id, int amount) {
    return crewCondition.giveCrewXp(id, amount);
}
int KVRegionMapScene::recoverCrewGear(int id) {
    return crewCondition.recoverCrewGear(id);
}
int KVRegionMapScene::crewTraitBonus(int id) {
    return crewCondition.crewTraitBonus(id);
}

// ---- Fatality, compartments and ship jobs
int KVRegionMapScene::resolveCrewFatality(KVEGameCharacterModel* member) {
    return crewFatality.resolveCrewFatality(member);
}
int KVRegionMapScene::applyBlockCode(KVEGameCharacterModel* member) {
    return crewFatality.applyBlockCode(member);
}
void KVRegionMapScene::rebuildShipJobs() {
    shipUpkeep.rebuildShipJobs();
}
void KVRegionMapScene::refreshShipJobs() {
    shipUpkeep.refreshShipJobs();
}
// refreshCompartments recounts the ship's damaged compartments from the save, and there a damage
// of 60 still counts as intact while 61 counts as damaged and to repair.
bool KVRegionMapScene::damageCompartment(int amount) {
    return shipUpkeep.damageCompartment(amount);
}
bool KVRegionMapScene::repairCompartment(int amount) {
    return shipUpkeep.repairCompartment(amount);
}
// Look a compartment up again after refreshCompartments, which gives the ship a newly read list: a
// pointer kept from before need not belong to it.
KVEShipDeckCompartmentModel* KVRegionMapScene::findCompartment(int compartmentId) {
    return shipUpkeep.findCompartment(compartmentId);
}

// ---- Game services, awards and traits
void KVRegionMapScene::addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) {
    gameServices.addConflictScore(conflict, factionId, points);
}
int KVRegionMapScene::createContact(int contactTypeId, int factionId, int mapZoneId, const std::string& name, int sex) {
    return gameServices.createContact(contactTypeId, factionId, mapZoneId, name, sex);
}
int KVRegionMapScene::createStoryContact(int groupId, int mapZoneId) {
    return gameServices.createStoryContact(groupId, mapZoneId);
}
bool KVRegionMapScene::hasPendingCombat() {
    return gameServices.hasPendingCombat();
}
bool KVRegionMapScene::isDifficultyAtLeast(int level) {
    return gameServices.isDifficultyAtLeast(level);
}
int KVRegionMapScene::getUnlockState(int unlockId) {
    return gameServices.getUnlockState(unlockId);
}
// The first four arguments are all ints, so a wrong order compiles without a word; keep to ship
// id, hostility, AI type, combat state.
int KVRegionMapScene::createPendingCombat(int shipId, int hostility, int aiType, int combatState, bool openRouter) {
    return gameServices.createPendingCombat(shipId, hostility, aiType, combatState, openRouter);
}
int KVRegionMapScene::getEncounterLevel() {
    return gameServices.getEncounterLevel();
}
int KVRegionMapScene::eraProgressScore() {
    return gameServices.eraProgressScore();
}
void KVRegionMapScene::shiftLastEncounterTurn(int delta) {
    gameServices.shiftLastEncounterTurn(delta);
}
int KVRegionMapScene::killCaptain(const std::string& epitaph) {
    return gameServices.killCaptain(epitaph);
}
void KVRegionMapScene::checkAwards(KVEGameScoreModel* score) {
    awards.checkAwards(score);
}
bool KVRegionMapScene::checkCrewTraits(KVEGameCharacterModel* member, int code, int favourable) {
    return traitChanges.checkCrewTraits(member, code, favourable);
}

// ---- The voyage's ship-operations check
int KVRegionMapScene::getEncounterPending() {
    // The scene's pending value is what shipOperations calls its hold. It is passed on as an int,
    // so a caller sees the number itself and not just a yes or no.
    return shipOperations.getEncounterHold();
}
void KVRegionMapScene::runShipOperations() {
    shipOperations.runShipOperations();
}
