/*
 * Settles what happens when the ship reaches a world: recordVisit keeps the visit and its
 * first-time rewards, and applyArrivalEffects plays out the system's condition and a possible
 * scouting talent. The planet's rumor type selects a meteor storm, spores or an ion storm, and
 * crew talents may soften or block the first and last of these. Results go to the save through the
 * game database, to ship and crew through the region map, and to the player as HUD events on the
 * orbit. A talent that takes effect is stamped with the current turn.
 */
#include "game/orbit/KVOrbitArrival.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/orbit/KVWorldOrbit.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameKnownPlanetModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVERegionModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/KVEShipsLogModel.h"
#include "models/RowText.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kWorldsVisitedScore = 1;
constexpr int kFirstVisitLogType = 4;
constexpr int kArrivalTalentAction = 17;
constexpr int kMeteorAction = 46;
constexpr int kSporesAction = 19;
constexpr int kIonStormAction = 20;
constexpr int kScoutAction = 39;
constexpr int kScoutResult = 3;
constexpr int kScienceResult = 40;
constexpr int kXpResult = 8;
constexpr int kScienceFaction = 50;
constexpr int kPlainLogKind = 18;

}  // namespace

int KVOrbitArrival::turn() {
    return orbit.getGameData()->getTurn();
}

int KVOrbitArrival::shipId() {
    return orbit.getOrbitMap()->getShipSprite()->getShip()->getId();
}

void KVOrbitArrival::logPlain(const char* text) {
    orbit.addHudEvent(KVEShipsLogModel::createEntry(turn(), text, kPlainLogKind, ""));
}

// Looks up the job name of the talent, which the entry shows along with the text and the talent
// itself.
void KVOrbitArrival::logTalent(const char* text, KVETalentModel* talent) {
    const std::string job = orbit.getDataDb()->readJobConfigName(talent->getJobType(), false);
    orbit.addHudEvent(KVEShipsLogModel::createTalentEntry(turn(), text, talent, job));
}

// ---- The visit

void KVOrbitArrival::recordVisit() {
    KWGGameDb* gameDb = orbit.getGameDb();
    KVEMapPlanetModel* planet = orbit.getPlanet();
    // Counted before the visit is written, so 0 means a first arrival. The planet model is given
    // this earlier count too, and so still shows 0 during a first visit.
    const int known = gameDb->countGameKnownPlanet(planet->getId());
    planet->setKnownPlanetCount(known);
    KVEGameKnownPlanetModel* visit = KVEGameKnownPlanetModel::create();
    visit->setPlanetId(planet->getId());
    visit->setTurnCreated(turn());
    // A return visit only updates the existing row. The early exit is what limits arrival talents,
    // trait events, score and log entry to one time per world.
    if (known != 0) {
        gameDb->updateGameKnownPlanet(visit);
        return;
    }
    gameDb->insertGameKnownPlanet(visit);
    orbit.applyArrivalTalents(kArrivalTalentAction, planet->getFactionId());
    orbit.applyCrewTraitEvents(kArrivalTalentAction);
    KVEGameScoreModel* score = gameDb->readGameScore(kWorldsVisitedScore);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    // Runs on the raised and stored score, so an award for the tenth world is checked with 10 and
    // not 9.
    orbit.getOrbitMap()->checkAwards(score);
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setRegionId(orbit.getOrbitMap()->getCurrentRegion()->getId());
    log->setEntryTypeId(kFirstVisitLogType);
    log->setGameTurn(turn());
    log->setLogEntry(rowFormat("Made world-fall at %s for the first time.", planet->getName().c_str()));
    gameDb->insertCaptainsLog(log);
}

// ---- The system condition

void KVOrbitArrival::applyArrivalEffects() {
    KVERumorPlanetModel* rumor = orbit.getPlanetRumor();
    // Without a rumor the type is 0, which matches no condition, and the arrival goes straight to
    // the scouting talent.
    const int type = rumor != nullptr ? rumor->getRumorType() : 0;
    bool skipScouting = false;
    if (type == 2) {
        skipScouting = meteorStorm();
    } else if (type == 4 || type == 13) {
        xenoSpores();
    } else if (type == 6) {
        ionStorm();
    }
    // Only a meteor storm met by a talent holds scouting back; spores, an ion storm or an
    // unanswered meteor storm leave it open.
    if (!skipScouting) {
        scoutingTalent();
    }
}

// Takes the first fitting talent of a list in random order, so a crew with several gets a
// different defender from time to time. Null means that nobody can help, and the caller then
// applies the full storm.
KVETalentModel* KVOrbitArrival::meteorTalent() {
    engine::CCArray* talents = orbit.getGameDb()->readTalentsUsableRandomOrder(turn(), kMeteorAction, shipId());
    const unsigned int count = talents != nullptr ? talents->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getId() == -1 || talent->getResultType() != 0) {
            continue;
        }
        if (talent->getReqCraftType() == 0) {
            return talent;
        }
        KVEGameCharacterModel* member =
            orbit.getOrbitMap()->getShipSprite()->findCrewMember(talent->getGameCharacterId());
        // A talent tied to a craft type counts only if its owner is found aboard and the small
        // craft that member pilots is of that type; otherwise the search goes on.
        if (member != nullptr &&
            talent->getReqCraftType() == orbit.getGameDb()->readGameSmallCraftTypeByPilot(
                                             member->getGameShipId(), member->getGameCharacterId())) {
            return talent;
        }
    }
    return nullptr;
}

// Returns whether a talent answered the storm. The storm does harm in either case: the talent
// lowers damage and spirit loss, while the wounds below are the same with or without it.
bool KVOrbitArrival::meteorStorm() {
    KVRegionMap* map = orbit.getOrbitMap();
    map->checkCrewTraits(nullptr, kMeteorAction, false);
    int damage = 25;
    int spiritLoss = 15;
    KVETalentModel* talent = meteorTalent();
    if (talent != nullptr) {
        KVEGameCharacterModel* member = map->getShipSprite()->findCrewMember(talent->getGameCharacterId());
        // An owner who can't be found counts as skill 0, but the talent is still logged and marked
        // as used.
        const int skill = member != nullptr ? member->getSkillByKey(talent->getSkillType()) : 0;
        // Damage and spirit loss are reduced by separate rolls, each stopped at 0. A roll of 10
        // turns 25 damage into 15, and a roll of 30 gives 0 instead of a negative value.
        damage = std::max(damage - halfPlusRandomHalf(skill), 0);
        spiritLoss = std::max(spiritLoss - halfPlusRandomHalf(skill), 0);
        logTalent(talent->getReqCraftType() == 0 ? "Defensive fire shields from meteorite damage."
                                                 : "Defensive bombing runs destroy threatening meteorite.",
                  talent);
        orbit.getGameDb()->updateTalentUsedTurn(turn(), talent->getGameTalentId());
        const int xp = randomFrom1(5);
        map->giveCrewXp(talent->getGameCharacterId(), xp);
        map->damageCompartment(damage);
    } else {
        logPlain("A shower of meteorites damaged our ship and reduced morale.");
        map->damageCompartment(damage);
        // Undefended, the ship takes 25 for certain and on heads the same again, so 50 in total at
        // worst.
        if (randomCoin()) {
            map->damageCompartment(damage);
        }
    }
    // The same number fills both arguments, so a good defence lowers both at once: 15 and 15 may
    // become 5 and 5.
    map->loseSpiritRandomCrew(spiritLoss, spiritLoss);
    map->woundRandomCrew(10, 10, true);
    map->commitGame();
    map->refreshCompartments();
    return talent != nullptr;
}

// No talent is consulted here, so nothing in this method lowers the harm; how bad it gets rests on
// three draws.
void KVOrbitArrival::xenoSpores() {
    KVRegionMap* map = orbit.getOrbitMap();
    map->checkCrewTraits(nullptr, kSporesAction, false);
    logPlain("Xeno spores floating in this system have damaged our ship and reduced morale.");
    map->damageCompartment(randomFrom1(15));
    // Both draws go into locals first because C++ leaves the order of argument evaluation open;
    // this way the amount is drawn before the count.
    const int amount = randomFrom1(35);
    const int count = randomFrom1(20);
    map->loseSpiritRandomCrew(amount, count);
    map->refreshCompartments();
}

// Walks the whole list of usable talents with two flags. gained allows one reward, either intel or
// XP, and shielded records that the storm is blocked. With results in the order 0, 40, 8, the
// first talent shields, the second still earns intel and the third is left unused. In the order
// 40, 0 the second talent is not spent, since the ship is already shielded.
void KVOrbitArrival::ionStorm() {
    KVRegionMap* map = orbit.getOrbitMap();
    KWGGameDb* gameDb = orbit.getGameDb();
    map->checkCrewTraits(nullptr, kIonStormAction, false);
    engine::CCArray* talents = gameDb->readTalentsUsableByAction(turn(), kIonStormAction, shipId());
    bool gained = false;
    bool shielded = false;
    const unsigned int count = talents != nullptr ? talents->count() : 0;
    for (unsigned int i = 0; i < count; ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        const int result = talent->getResultType();
        if (result == kScienceResult && !gained) {
            KVEGameCharacterModel* member = map->getShipSprite()->findCrewMember(talent->getGameCharacterId());
            KVEGameRecordModel* record = KVEGameRecordModel::create();
            record->setTurnCreated(turn());
            // The size of the record depends on the owner's command skill, with 0 taken for an
            // owner who isn't found.
            record->setRecordCount(halfPlusRandomHalf(member != nullptr ? member->getSkCommand() : 0));
            record->setPlanetId(gameDb->readMapPlanetRandom()->getId());
            record->setFactionId(kScienceFaction);
            // Puts the id from the insert back on the model, so the record in memory matches its
            // row.
            record->setId(static_cast<int>(gameDb->insertGameRecord(record)));
            gameDb->updateTalentUsedTurn(turn(), talent->getGameTalentId());
            logTalent(rowFormat("Shielded from storm; gained +%d Scientific Intel", record->getRecordCount()).c_str(),
                      talent);
            gained = shielded = true;
        } else if (result == kXpResult && !gained) {
            const int shared = halfPlusRandomHalf(24);
            // The log line reports the amount this call returns, not the rolled value passed in.
            const int xp = map->giveXpToRandomCrew(shared, 10);
            logTalent(rowFormat("Shielded from storm; gained +%d XP", xp).c_str(), talent);
            gameDb->updateTalentUsedTurn(turn(), talent->getGameTalentId());
            gained = shielded = true;
        } else if (result == 0 && !shielded) {
            logTalent("Shielded from storm", talent);
            gameDb->updateTalentUsedTurn(turn(), talent->getGameTalentId());
            shielded = true;
        }
    }
    // One shielding talent of any of the three kinds cancels the damage, the spirit loss and the
    // wounds below.
    if (shielded) {
        return;
    }
    KVEShipEffectModel* effects = map->getShipSprite()->getEffectTotals();
    const int resistance = effects != nullptr ? effects->getRadRes() : 0;
    // Resistance weakens hull damage in full and wounds by half its value. At resistance 40, a
    // roll of 30 leaves 20 damage, and a roll of 15 on the halved 20 brings the wound value from
    // 10 down to the floor of 0. Spirit loss stays at its fixed numbers.
    const int damage = std::max(50 - halfPlusRandomHalf(resistance), 0);
    const int wound = std::max(10 - halfPlusRandomHalf(resistance / 2), 0);
    logPlain("Destructive forces of the ion storm damaged our ship and reduced crew morale.");
    map->damageCompartment(damage);
    map->loseSpiritRandomCrew(25, 10);
    map->woundRandomCrew(10, wound, true);
    map->commitGame();
    map->refreshCompartments();
}

void KVOrbitArrival::scoutingTalent() {
    // Draws a single talent for this action. If it has another result type, the method ends
    // without trying a second one.
    KVETalentModel* talent = orbit.getGameDb()->readTalentUsableRandom(turn(), kScoutAction, shipId());
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != kScoutResult) {
        return;
    }
    KVEGameCharacterModel* member = orbit.getOrbitMap()->getShipSprite()->findCrewMember(talent->getGameCharacterId());
    const int skill = member != nullptr ? member->skillForTalent(talent) : 0;
    // The chance is skill plus 10 percent: skill 25 succeeds on rolls 1 to 35, and from skill 90
    // up it can't fail.
    if (randomFrom1(100) > skill + 10) {
        return;
    }
    KVEGenericTableItem* item = orbit.learnRandomRumor();
    // Nothing new to learn shows as null or a reference id of -1. Leaving here, as after a failed
    // roll, means no log entry and no used turn, so the talent isn't spent.
    if (item == nullptr || item->getRefId() == -1) {
        return;
    }
    KVEShipsLogModel* entry = KVEShipsLogModel::createFromTableItem(turn(), item);
    entry->setCharacterId(talent->getGameCharacterId());
    entry->setIconName(talent->iconPath());
    entry->setSubtitle(rowFormat("Learned Rumor by Talent: %s", talent->getTalentName().c_str()));
    orbit.addHudEvent(entry);
    orbit.getGameDb()->updateTalentUsedTurn(turn(), talent->getGameTalentId());
}
