/*
 * Gives a fight its access to the running game, forwarding calls to the region map and, for the
 * ship, crew, compartments and cargo, to the map's ship sprite. Answers are fetched anew on each
 * call, so they follow changes made during the fight. What is kept between calls is the retained
 * fight row, the flag for the held save files, and two optional callbacks: one runs after the
 * captain's death is committed, the other plays a story block. The map must outlive this object,
 * since the destructor still reaches the save through it.
 */
#include "game/combat/KVRegionMapGame.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "platform/base/CCLog.h"

namespace {

// The talent code a survivor's traits answer to.
constexpr int kSurvivorTraitCode = 49;

// An empty crew totals 0. loseCrewMorale calls this before and after a loss and reports the
// difference.
int crewSpiritTotal(engine::CCDictionary* crew) {
    int total = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        total += static_cast<KVEGameCharacterModel*>(element->getObject())->getSpirit();
    }
    return total;
}

}  // namespace

KVRegionMapGame::~KVRegionMapGame() {
    // The catch does more than log: it lets the destructor go on to release the fight row, and it
    // keeps a database error from leaving the destructor, which would end the program.
    try {
        holdSave(false);
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("fight: the save's files could not be let go: %s", error.errorMessage());
    }
    if (row != nullptr) {
        row->release();
    }
}

void KVRegionMapGame::setFightRow(KVEGameCombatPendingModel* fightRow) {
    // The new row is retained before the old one is released, so setting the same row again never
    // drops its last reference: a count of 1 goes to 2 and back to 1. Null is accepted and just
    // lets the current row go.
    if (fightRow != nullptr) {
        fightRow->retain();
    }
    if (row != nullptr) {
        row->release();
    }
    row = fightRow;
}

// ---- Our ship

int KVRegionMapGame::ourShipId() {
    // Needs the map to have a ship sprite with a ship row; neither is checked on the way.
    return ourShipRow()->getId();
}

KVEGameShipModel* KVRegionMapGame::ourShipRow() {
    return map->getShipSprite()->getShip();
}

KVEGameCharacterModel* KVRegionMapGame::findCrewMember(int characterId) {
    return map->getShipSprite()->findCrewMember(characterId);
}

KVEGameCharacterModel* KVRegionMapGame::captain() {
    return map->getShipSprite()->getCaptain();
}

engine::CCArray* KVRegionMapGame::ourCompartments() {
    return map->getShipSprite()->getCompartments();
}

KVEShipDeckCompartmentModel* KVRegionMapGame::findCompartment(int compartmentId) {
    return map->findCompartment(compartmentId);
}

int KVRegionMapGame::jumpCost() {
    KVEShipComponentModel* summary = map->getShipSprite()->getComponentSummary();
    // A ship without a component summary reports a jump cost of 0, which a caller can't tell from
    // a free jump.
    return summary != nullptr ? summary->getJumpCost() : 0;
}

int KVRegionMapGame::cargoUnits() {
    return map->getShipSprite()->getCargoTotal();
}

void KVRegionMapGame::addCargoUnits(int units) {
    // Adds to the total, where setCargoUnits replaces it. Neither compares the result with
    // cargoCapacity here, so the caller has to work out the room first.
    map->getShipSprite()->addCargoUnits(units);
}

void KVRegionMapGame::setCargoUnits(int units) {
    map->getShipSprite()->setCargoTotal(units);
}

int KVRegionMapGame::cargoCapacity() {
    KVEShipComponentModel* summary = map->getShipSprite()->getComponentSummary();
    // Without a summary the capacity is 0 even if cargo is aboard: with 12 units loaded, capacity
    // less units gives -12, so a caller computing room must expect a negative number.
    return summary != nullptr ? summary->getHoldsCargo() : 0;
}

int KVRegionMapGame::crewCapacity() {
    return map->getShipSprite()->crewCapacity();
}

int KVRegionMapGame::crewCount() {
    return static_cast<int>(map->getShipSprite()->getCrew()->count());
}

int KVRegionMapGame::medicalRating() {
    KVEShipComponentModel* summary = map->getShipSprite()->getComponentSummary();
    return summary != nullptr ? summary->getMedicalRating() : 0;
}

void KVRegionMapGame::takeAboard(KVEGameCharacterModel* member) {
    // The crew is keyed by character id, so a member with an id already aboard takes that entry's
    // place. The jobs are rebuilt afterwards, once the newcomer is in the crew.
    map->getShipSprite()->getCrew()->setObjectForIntKey(member, member->getGameCharacterId());
    map->rebuildShipJobs();
}

void KVRegionMapGame::leaveCrew(KVEGameCharacterModel* member) {
    if (engine::CCDictionary* crew = map->getShipSprite()->getCrew()) {
        crew->removeObjectForIntKey(member->getGameCharacterId());
    }
}

void KVRegionMapGame::recoverGear(int characterId) {
    map->recoverCrewGear(characterId);
}

// ---- The crew

int KVRegionMapGame::giveXpToRandomCrew(int amount, int picks) {
    return map->giveXpToRandomCrew(amount, picks);
}

int KVRegionMapGame::giveCrewXp(int characterId, int amount) {
    return map->giveCrewXp(characterId, amount);
}

// A member at 0 or with a steady morale loses less than asked: the loss
// told is the crew's total before less after.
int KVRegionMapGame::loseCrewMorale(int amount, int count) {
    engine::CCDictionary* crew = map->getShipSprite()->getCrew();
    // The total has to be taken before the call below, which changes the members themselves. With
    // 40 before and 33 after, the result is 7, whatever amount and count asked for.
    const int before = crewSpiritTotal(crew);
    map->loseSpiritRandomCrew(amount, count);
    return before - crewSpiritTotal(crew);
}

void KVRegionMapGame::raiseCrewSpirit(int characterId, int amount, bool shared) {
    map->raiseCrewSpirit(characterId, amount, shared);
}

int KVRegionMapGame::raiseLowestSpirit(int amount, int count, bool lowestFirst) {
    return map->raiseLowestSpirit(amount, count, lowestFirst);
}

void KVRegionMapGame::loseCrewSpirit(int characterId, int amount) {
    map->loseCrewSpirit(characterId, amount);
}

void KVRegionMapGame::healCrew(int characterId, int amount) {
    map->healCrew(characterId, amount);
}

int KVRegionMapGame::healMostWounded(int count, int amount, bool mostWoundedFirst) {
    return map->healMostWounded(count, amount, mostWoundedFirst);
}

void KVRegionMapGame::checkCrewTraits(int code, int favourable) {
    map->checkCrewTraits(code, favourable);
}

void KVRegionMapGame::checkMemberTraits(int characterId, int code, int favourable) {
    // The map's trait check for one member takes the model, so the id is looked up among the
    // ship's crew first; checkCrewTraits above names no member.
    map->checkCrewTraits(map->getShipSprite()->findCrewMember(characterId), code, favourable);
}

int KVRegionMapGame::deathSave(KVEGameCharacterModel* member) {
    return map->crewTraitBonus(member->getGameCharacterId());
}

void KVRegionMapGame::memberSurvived(KVEGameCharacterModel* member) {
    map->checkCrewTraits(member, kSurvivorTraitCode, 0);
}

void KVRegionMapGame::storyCharacterFell(KVEGameCharacterModel* member) {
    map->applyBlockCode(member);
}

void KVRegionMapGame::killCaptain(const std::string& epitaph) {
    map->killCaptain(epitaph);
}

void KVRegionMapGame::captainDied() {
    // The game-over screen opens the save again.
    holdSave(false);
    // The death is recorded before the commit so that the commit includes it, and the callback
    // comes last, when the save already shows the captain dead.
    map->killCaptain("Killed in crew combat.");
    map->commitGame();
    if (afterCaptainDied) {
        afterCaptainDied();
    }
}

// ---- The fight and the story

int KVRegionMapGame::configValue(int configId) {
    return map->getConfigValue(configId);
}

int KVRegionMapGame::hostilityLevel() {
    return map->hostilityLevel();
}

bool KVRegionMapGame::blockHolds(KVEBlock2Model* block, int factionId) {
    // The standing used is that of the faction passed in, while playOpeningBlock uses the faction
    // of the current quadrant. This only answers the question; it doesn't apply the block's
    // effects.
    return blockPreconditionsMet(block, map->gameContext(), map, map->getCharacterRank(factionId), nullptr);
}

void KVRegionMapGame::playOpeningBlock(int blockId) {
    KVEBlock2Model* block = map->getDataDb()->readBlock2(blockId);
    // A block that wasn't found may come back as null or as a model with id -1; both end here with
    // nothing played.
    if (block == nullptr || block->getId() == -1) {
        return;
    }
    KVEMapQuadrantModel* quadrant = map->getCurrentQuadrant();
    // Outside any quadrant the standing is looked up for faction 0. The same rank then serves the
    // preconditions, the effects and the callback.
    KVECharacterRankModel* rank = map->getCharacterRank(quadrant != nullptr ? quadrant->getFactionId() : 0);
    if (!blockPreconditionsMet(block, map->gameContext(), map, rank, nullptr)) {
        return;
    }
    // An "Event" block takes effect at once and never reaches the callback. Other types are handed
    // over by id, and do nothing if no callback is set.
    if (block->getEventType() == "Event") {
        applyBlockPostEffects(block, map->gameContext(), map, rank, nullptr);
        return;
    }
    if (playBlock) {
        playBlock(block->getId(), rank);
    }
}

// ---- The world

KVECharacterRankModel* KVRegionMapGame::characterRank(int factionId) {
    return map->getCharacterRank(factionId);
}

int KVRegionMapGame::quadrantRumorType() {
    return map->getQuadrantRumorType();
}

engine::CCDictionary* KVRegionMapGame::regionPlanets() {
    return map->getRegionPlanets();
}

int KVRegionMapGame::currentWorldId() {
    return map->getCurrentWorldId();
}

int KVRegionMapGame::landedZoneId() {
    return map->getLandedZoneId();
}

int KVRegionMapGame::currentRegionId() {
    KVERegionModel* region = map->getCurrentRegion();
    // With no current region the id is 0.
    return region != nullptr ? region->getId() : 0;
}

int KVRegionMapGame::currentEra() {
    return map->getCurrentEra();
}

KVEMapZoneModel* KVRegionMapGame::pickZone(int factionId, int zoneType, int distance) {
    // The last argument is fixed at -1, so callers can't choose it.
    return map->pickZoneByFactionDistance(factionId, zoneType, distance, -1);
}

void KVRegionMapGame::runEraEvent(int code, int argument) {
    map->runEraEvent(code, argument);
}

void KVRegionMapGame::shiftLastEncounterTurn(int delta) {
    map->shiftLastEncounterTurn(delta);
}

void KVRegionMapGame::runRumorLifecycle() {
    map->runRumorLifecycle();
}

void KVRegionMapGame::checkAwards(KVEGameScoreModel* score) {
    map->checkAwards(score);
}

void KVRegionMapGame::addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) {
    map->addConflictScore(conflict, factionId, points);
}

void KVRegionMapGame::postLogEvent(KVEShipsLogModel* entry, bool now) {
    map->postLogEvent(entry, now);
}

// ---- The save

void KVRegionMapGame::commit() {
    map->commitGame();
}

void KVRegionMapGame::holdSave(bool held) {
    // Repeated requests stop here, so holds don't nest: after two calls with true, a single false
    // lets the files go. Without an open save the flag stays as it was.
    if (held == saveHeld || map->getGameDb() == nullptr) {
        return;
    }
    map->getGameDb()->holdLocks(held);
    // Set only once holdLocks has returned, so a call that threw can be repeated, as the
    // destructor does for a failed release.
    saveHeld = held;
}
