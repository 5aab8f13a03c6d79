/*
 * Answers the result rules from the running game and carries out the changes they ask for, holding
 * nothing itself but the map pointer. Calls go either to the region map or, through it, to the
 * ship sprite, its crew dictionary and its component summary, all fetched anew each time. An
 * answer therefore reflects changes made a moment before, and a rule that needs an earlier value
 * has to read it before it makes the change. A few methods do more than forward: they put 0 in
 * place of a missing row, turn an id into a member, or measure an effect by comparing totals.
 */
#include "game/combat/KVRegionMapOutcomeGame.h"

#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"

namespace {

// Sums the spirit of the members in the dictionary; an empty crew gives 0. The cast is unchecked,
// so the dictionary may hold character rows only.
int crewSpiritTotal(engine::CCDictionary* crew) {
    int total = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        total += static_cast<KVEGameCharacterModel*>(element->getObject())->getSpirit();
    }
    return total;
}

}  // namespace

// Goes through ourShipRow, so the id and the row come from the same ship; a ship row must be
// present.
int KVRegionMapOutcomeGame::ourShipId() {
    return ourShipRow()->getId();
}

KVEGameShipModel* KVRegionMapOutcomeGame::ourShipRow() {
    return map->getShipSprite()->getShip();
}

KVEGameCharacterModel* KVRegionMapOutcomeGame::findCrewMember(int characterId) {
    return map->getShipSprite()->findCrewMember(characterId);
}

KVEGameCharacterModel* KVRegionMapOutcomeGame::captain() {
    return map->getShipSprite()->getCaptain();
}

engine::CCArray* KVRegionMapOutcomeGame::ourCompartments() {
    return map->getShipSprite()->getCompartments();
}

KVEShipDeckCompartmentModel* KVRegionMapOutcomeGame::findCompartment(int compartmentId) {
    return map->findCompartment(compartmentId);
}

int KVRegionMapOutcomeGame::giveXpToRandomCrew(int amount, int picks) {
    return map->giveXpToRandomCrew(amount, picks);
}

int KVRegionMapOutcomeGame::giveCrewXp(int characterId, int amount) {
    return map->giveCrewXp(characterId, amount);
}

// A member at 0 or with a steady morale loses less than asked: the loss
// told is the crew's total before less after.
int KVRegionMapOutcomeGame::loseCrewMorale(int amount, int count) {
    engine::CCDictionary* crew = map->getShipSprite()->getCrew();
    // The total has to be taken before the call below, since the loss is known only as a
    // difference: 120 before and 112 after returns 8, even if amount times count was 10. Both sums
    // run over the same dictionary, so the crew must not gain or lose members in between.
    const int before = crewSpiritTotal(crew);
    map->loseSpiritRandomCrew(amount, count);
    return before - crewSpiritTotal(crew);
}

void KVRegionMapOutcomeGame::raiseCrewSpirit(int characterId, int amount, bool shared) {
    map->raiseCrewSpirit(characterId, amount, shared);
}

void KVRegionMapOutcomeGame::loseCrewSpirit(int characterId, int amount) {
    map->loseCrewSpirit(characterId, amount);
}

void KVRegionMapOutcomeGame::checkCrewTraits(int code, int favourable) {
    map->checkCrewTraits(code, favourable);
}

void KVRegionMapOutcomeGame::checkMemberTraits(int characterId, int code, int favourable) {
    // This overload takes the member rather than an id, so the id is looked up first; the
    // two-argument one in checkCrewTraits names no member.
    map->checkCrewTraits(map->getShipSprite()->findCrewMember(characterId), code, favourable);
}

KVECharacterRankModel* KVRegionMapOutcomeGame::characterRank(int factionId) {
    return map->getCharacterRank(factionId);
}

int KVRegionMapOutcomeGame::quadrantRumorType() {
    return map->getQuadrantRumorType();
}

engine::CCDictionary* KVRegionMapOutcomeGame::regionPlanets() {
    return map->getRegionPlanets();
}

int KVRegionMapOutcomeGame::currentRegionId() {
    KVERegionModel* region = map->getCurrentRegion();
    // Without a current region the answer is 0, so a caller can compare ids without testing for
    // null.
    return region != nullptr ? region->getId() : 0;
}

int KVRegionMapOutcomeGame::currentEra() {
    return map->getCurrentEra();
}

KVEMapZoneModel* KVRegionMapOutcomeGame::pickZone(int factionId, int zoneType, int distance) {
    // The last argument is fixed at -1 here; callers choose only the faction, the zone type and
    // the distance.
    return map->pickZoneByFactionDistance(factionId, zoneType, distance, -1);
}

void KVRegionMapOutcomeGame::runEraEvent(int code, int argument) {
    map->runEraEvent(code, argument);
}

void KVRegionMapOutcomeGame::addCargoUnits(int units) {
    map->getShipSprite()->addCargoUnits(units);
}

void KVRegionMapOutcomeGame::checkAwards(KVEGameScoreModel* score) {
    map->checkAwards(score);
}

void KVRegionMapOutcomeGame::addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) {
    map->addConflictScore(conflict, factionId, points);
}

void KVRegionMapOutcomeGame::postLogEvent(KVEShipsLogModel* entry, bool now) {
    map->postLogEvent(entry, now);
}

int KVRegionMapOutcomeGame::crewCapacity() {
    return map->getShipSprite()->crewCapacity();
}

int KVRegionMapOutcomeGame::crewCount() {
    return static_cast<int>(map->getShipSprite()->getCrew()->count());
}

int KVRegionMapOutcomeGame::medicalRating() {
    KVEShipComponentModel* summary = map->getShipSprite()->getComponentSummary();
    // A ship without a component summary rates 0 here, just as its jump cost and cargo capacity
    // read 0 below.
    return summary != nullptr ? summary->getMedicalRating() : 0;
}

void KVRegionMapOutcomeGame::takeAboard(KVEGameCharacterModel* member) {
    // Enters the member under its game character id in the dictionary that crewCount counts and
    // loseCrewMorale sums, so both include it from here on. The jobs are rebuilt afterwards so
    // that the rebuild meets a crew with the newcomer in it.
    map->getShipSprite()->getCrew()->setObjectForIntKey(member, member->getGameCharacterId());
    map->rebuildShipJobs();
}

void KVRegionMapOutcomeGame::setCargoUnits(int units) {
    // Replaces the total that cargoUnits reads, whereas addCargoUnits takes a change in units.
    map->getShipSprite()->setCargoTotal(units);
}

void KVRegionMapOutcomeGame::healCrew(int characterId, int amount) {
    map->healCrew(characterId, amount);
}

int KVRegionMapOutcomeGame::healMostWounded(int count, int amount, bool mostWoundedFirst) {
    return map->healMostWounded(count, amount, mostWoundedFirst);
}

void KVRegionMapOutcomeGame::killCaptain(const std::string& epitaph) {
    map->killCaptain(epitaph);
}

void KVRegionMapOutcomeGame::runRumorLifecycle() {
    map->runRumorLifecycle();
}

int KVRegionMapOutcomeGame::jumpCost() {
    KVEShipComponentModel* summary = map->getShipSprite()->getComponentSummary();
    return summary != nullptr ? summary->getJumpCost() : 0;
}

void KVRegionMapOutcomeGame::shiftLastEncounterTurn(int delta) {
    map->shiftLastEncounterTurn(delta);
}

int KVRegionMapOutcomeGame::cargoUnits() {
    return map->getShipSprite()->getCargoTotal();
}

int KVRegionMapOutcomeGame::cargoCapacity() {
    KVEShipComponentModel* summary = map->getShipSprite()->getComponentSummary();
    // With no summary the capacity is 0 while cargoUnits still tells what is carried, so capacity
    // less cargo can be negative: 0 - 12 = -12.
    return summary != nullptr ? summary->getHoldsCargo() : 0;
}

int KVRegionMapOutcomeGame::raiseLowestSpirit(int amount, int count, bool lowestFirst) {
    return map->raiseLowestSpirit(amount, count, lowestFirst);
}

int KVRegionMapOutcomeGame::currentWorldId() {
    return map->getCurrentWorldId();
}

int KVRegionMapOutcomeGame::landedZoneId() {
    return map->getLandedZoneId();
}
