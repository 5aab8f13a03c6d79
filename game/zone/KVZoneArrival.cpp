/*
 * Carries out what happens to ship and crew on reaching a zone: possible infection, desertion, one
 * arrival talent and an automatic refuel. processNewArrival() runs trait events, then desertion,
 * then talents, while infection and refuelling are separate calls. Desertion gathers candidates in
 * memory, lets officer traits and pay raises hold them back, and then removes the rest from the
 * database and the ship's crew. Each talent effect reports whether it took hold, which ends the
 * search for another. Raises and arrival talents both stamp the turn of use on the talent, and
 * outcomes are posted as log entries through the zone delegate.
 */
#include "game/zone/KVZoneArrival.h"

#include <algorithm>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "models/KVRecordStates.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/RumorTexts.h"
#include "rules/StandingTexts.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/lists/KVEGenericTableItem.h"

using engine::CCArray;

namespace {

constexpr int kArrivalWilderness = 9;
constexpr int kArrivalOrbitalStation = 10;
constexpr int kArrivalRumorStarportClosed = 5;
constexpr int kArrivalRumorFirstInfections = 15;
constexpr int kArrivalRumorCrimsonPox = 16;
constexpr int kArrivalSystemDisaster = 11;
constexpr int kArrivalSystemConstruction = 12;
constexpr int kArrivalContagion = 100;
// Serves two lookups: the crew trait events of an arrival and the arrival talents outside the
// wilderness.
constexpr int kArrivalTraitAction = 15;
constexpr int kArrivalWildTalentAction = 47;
constexpr int kArrivalDesertionAction = 41;
constexpr int kArrivalTraitMagnetic = 12;
constexpr int kArrivalTraitLoyal = 75;
constexpr int kArrivalTraitRestless = 205;
// Members are at risk up to 34 and sure to stay from 36, so a rescue that works through spirit has
// to lift it to 36 or more.
constexpr int kArrivalAtRiskSpirit = 34;
constexpr int kArrivalStaySpirit = 36;
constexpr int kArrivalMostDeserters = 5;
constexpr int kArrivalDesertionScore = 33;
constexpr int kArrivalDesertionAdviceState = KVRecordStates::kArrivalDesertionAdvice;
constexpr int kArrivalAutoRefuelState = KVRecordStates::kRepairAutoRefuel;
constexpr int kArrivalCharismaAttribute = 5;

}  // namespace

KVZoneArrival::KVZoneArrival(KVZoneDelegate& zoneDelegate, KVRegionMap& regionMap, KVMapGameActivity& gameActivity)
    : zone(zoneDelegate), map(regionMap), activity(gameActivity) {}

int KVZoneArrival::currentTurn() const {
    return map.getGameData()->getTurn();
}

// Dereferences the sprite and its ship row unchecked, so desertion and talents may run only while
// the map has a ship.
int KVZoneArrival::shipId() const {
    return map.getShipSprite()->getShip()->getId();
}

std::string KVZoneArrival::jobName(int jobType) const {
    return map.getDataDb()->readJobConfigName(jobType, false);
}

// Only posts the entry. The caller starts the cooldown itself, once it knows the talent worked.
void KVZoneArrival::postTalent(const std::string& title, KVETalentModel* talent, const std::string& detail) {
    KVEShipsLogModel* entry =
        KVEShipsLogModel::createTalentEntry(currentTurn(), title, talent, jobName(talent->getJobType()));
    entry->setDetail(detail);
    zone.addHudEvent(entry);
}

void KVZoneArrival::startCooldown(KVETalentModel* talent) {
    // Keyed by getGameTalentId(), not by the getId() that the arrival loop tests for an empty row.
    map.getGameDb()->updateTalentUsedTurn(currentTurn(), talent->getGameTalentId());
}

int KVZoneArrival::holderSkill(KVETalentModel* talent) const {
    KVEGameCharacterModel* holder = map.getShipSprite()->findCrewMember(talent->getGameCharacterId());
    // A holder who is not among the ship's crew counts as skill 0, which is why several callers
    // apply a minimum or add a constant.
    return holder == nullptr ? 0 : holder->getSkillByKey(talent->getSkillType());
}

// ---- Epidemic

void KVZoneArrival::exposeToEpidemic() {
    const KVEMapZoneModel* row = zone.getZone();
    bool exposed = false;
    // A wilderness is spared only from the Crimson Pox. First infections, tested below, can strike
    // in any zone type.
    if (row->getZoneType() != kArrivalWilderness && zone.zoneRumorType() == kArrivalRumorCrimsonPox) {
        exposed = randomBelow(100) < 8;
    } else if (zone.zoneRumorType() == kArrivalRumorFirstInfections) {
        exposed = randomBelow(100) < 4;
    }
    if (exposed) {
        map.checkCrewTraits(kArrivalContagion, 0);
    }
}

// The result tells the caller to show the desertion advice. It is true only the first time crew
// are lost, because the state row inserted then blocks later ones.
bool KVZoneArrival::processNewArrival() {
    activity.applyCrewTraitEvents(kArrivalTraitAction);
    bool advice = false;
    // Counts those who left, so an arrival where a raise or trait kept everybody aboard does not
    // use up the advice.
    if (runDesertion() >= 1) {
        KVEGameStateModel* shown = map.getGameDb()->readGameState(kArrivalDesertionAdviceState);
        if (shown == nullptr || shown->getId() == -1) {
            map.getGameDb()->insertGameState(kArrivalDesertionAdviceState, 1);
            advice = true;
        }
    }
    // Runs after desertion, so the usable talents are read once the departed crew have been
    // deleted and raises have stamped theirs.
    runArrivalTalents();
    return advice;
}

// ---- Desertion

bool KVZoneArrival::desertionPossible() {
    const KVEMapZoneModel* row = zone.getZone();
    // All of these must hold. Economy 5, effective spice 3 and effective starport 4 are the least
    // that tempt the crew, and the last two come from the delegate, not straight from the zone
    // row.
    return row->getZoneType() != kArrivalWilderness && row->getFactionId() != 10 && row->getEconRating() >= 5 &&
           zone.effectiveSpiceRating() >= 3 && zone.effectiveStarportRating() >= 4;
}

// Returns the members whose roll went against them. Through lowest it also hands back the
// lowest-level ordinary crew member who was not at risk, or null; runDesertion() uses that one
// when the ship is overcrowded.
CCArray* KVZoneArrival::rollDeserters(KVEGameCharacterModel*& lowest) {
    CCArray* deserters = CCArray::create();
    lowest = nullptr;
    const KVEMapZoneModel* row = zone.getZone();
    const int turn = currentTurn();
    // Keeps the base between 25 and 60: a death chance of 20 gives 80, cut to 60, and one of 90
    // gives 10, raised to 25.
    const int baseChance = std::min(std::max(100 - map.getGameData()->getBaseDeathChance(), 25), 60);
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map.getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        const bool plain = member->getStoryCharacterId() == 0;
        // Ordinary crew always qualify, other crew types only with the Restless trait. Story
        // characters never leave.
        const bool restless = member->getCrewTypeId() == KVCrewTypeCrew || member->hasTrait(kArrivalTraitRestless);
        if (plain && restless && member->getSpirit() <= kArrivalAtRiskSpirit) {
            int chance = baseChance;
            // A member of the zone's own faction is far likelier to go: a base of 60 becomes 110,
            // above any roll below 100.
            if (member->getFactionId() == row->getFactionId()) chance += 50;
            if (rankTitleStyle(row->getFactionId()) != rankTitleStyle(member->getFactionId())) chance -= 25;
            const int age = turn - member->getCreatedTurn();
            // Long service counts from turn 1041, where it takes off 6, and reaches its limit of
            // 35 at 5950 turns. A base of 40, less 25 for title style and 10 for 1700 turns,
            // leaves 5.
            if (age >= 1041) chance -= std::min(age / 170, 35);
            if (randomBelow(100) < chance) deserters->addObject(member);
        } else if (plain && member->getCrewTypeId() == KVCrewTypeCrew && member->getLevel() < 41 &&
                   (lowest == nullptr || member->getLevel() < lowest->getLevel())) {
            // An ordinary member gets here only with spirit above 34, so this one can't also be in
            // deserters. Among equal levels the first one met is kept.
            lowest = member;
        }
    }
    return deserters;
}

// Returns true when a Magnetic officer holds the whole group. Loyal works differently, through the
// spirit of its own holder.
bool KVZoneArrival::applyOfficerTraits(CCArray* deserters, std::string& message) {
    bool magnetic = false;
    CCArray* traits = map.getGameDb()->readGameCharacterTraitsByAction(kArrivalDesertionAction, shipId());
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        KVEGameCharacterModel* holder = map.getShipSprite()->findCrewMember(trait->getGameCharacterId());
        // A trait whose holder is not in the ship's crew has no effect.
        if (holder == nullptr) continue;
        if (trait->getTraitId() == kArrivalTraitMagnetic) {
            // Ordinary crew can't use this trait. The holder's attribute plus 10 is the bar, so 20
            // succeeds on a roll below 30.
            if (holder->getCrewTypeId() != KVCrewTypeCrew &&
                randomBelow(100) < holder->getAttribute(kArrivalCharismaAttribute) + 10) {
                message = rowFormat("%s's Magnetic Trait has prevented %d crew from abandoning our ship.",
                                    holder->getDisplayName().c_str(), static_cast<int>(deserters->count()));
                magnetic = true;
            }
        } else if (trait->getTraitId() == kArrivalTraitLoyal) {
            if (holder->getSpirit() <= kArrivalAtRiskSpirit && randomFrom1(100) <= 79) {
                // 40 is above the staying mark, so runDesertion() passes over this member even
                // though they remain in the deserters list.
                holder->setSpirit(40);
                message = rowFormat("%s's Loyal Trait has kept helped us retain our faithful crew member.",
                                    holder->getDisplayName().c_str());
            }
        }
    }
    return magnetic;
}

// Uses up one talent from raises to keep one member. The list must not be empty, since the random
// pick is used without a test.
void KVZoneArrival::giveRaise(KVEGameCharacterModel* member, CCArray* raises) {
    auto* talent = static_cast<KVETalentModel*>(raises->randomObject());
    // Removing the talent gives up the array's hold on it, so this reference keeps it alive until
    // the release at the end. The removal stops one talent from saving two members on the same
    // arrival.
    talent->retain();
    raises->removeObject(talent, true);
    startCooldown(talent);
    // An absent or unskilled holder still counts as 10 for the spirit raise below.
    const int skill = std::max(holderSkill(talent), 10);
    member->setPayRate(member->getPayRate() + 2);
    // The pay rate lives on the GameCharacter row, keyed by its own id.
    map.getGameDb()->updateCharacterPayRate(member->getId(), member->getPayRate());
    postTalent(rowFormat("%s did not desert in return for a $2 raise.", member->getDisplayName().c_str()), talent, "");
    // Only this result type adds a spirit gain to the raise. It is addressed by game character id,
    // whereas the pay rate above uses the row's own id.
    if (talent->getResultType() == 18) {
        map.raiseCrewSpirit(member->getGameCharacterId(), skill, false);
    }
    talent->release();
}

// Writes both log entries while the member's details are at hand, then recovers the gear before
// the character row is deleted. Nothing may read the member through the crew after the last line.
void KVZoneArrival::desert(KVEGameCharacterModel* member) {
    const int turn = currentTurn();
    const std::string job = jobName(member->getJobType());
    KVEShipsLogModel* entry =
        KVEShipsLogModel::createEntry(turn, rowFormat("%s left and did not return.", member->getDisplayName().c_str()),
                                      10, rowFormat("Level %d %s Deserted", member->getLevel(), job.c_str()));
    zone.addHudEvent(entry);
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setGameTurn(turn);
    log->setLogEntry(rowFormat("%s, a level %d %s, has quit the crew.", member->getDisplayName().c_str(),
                               member->getLevel(), job.c_str()));
    log->setEntryTypeId(1);
    // Region 0 stands in when the map has no current region.
    log->setRegionId(map.getCurrentRegion() == nullptr ? 0 : map.getCurrentRegion()->getId());
    map.getGameDb()->insertCaptainsLog(log);
    const int characterId = member->getGameCharacterId();
    map.recoverCrewGear(characterId);
    map.getGameDb()->deleteGameCharacter(characterId);
    // The crew is keyed by game character id. Removing here is possible because the loop in
    // rollDeserters() has already finished walking the dictionary.
    map.getShipSprite()->getCrew()->removeObjectForIntKey(characterId);
}

// Adds to a running total and stores it before the awards are checked against the same score
// object.
void KVZoneArrival::countDeserters(int deserted) {
    KVEGameScoreModel* score = map.getGameDb()->readGameScore(kArrivalDesertionScore);
    score->setScoreValue(score->getScoreValue() + deserted);
    map.getGameDb()->updateGameScore(score);
    map.checkAwards(score);
}

// Returns how many left, not how many were tempted. The steps depend on their order: candidates
// first, then traits that may rescue them, then the queue that decides who gets a raise or goes.
int KVZoneArrival::runDesertion() {
    if (!desertionPossible()) {
        return 0;
    }
    KVEGameCharacterModel* lowest = nullptr;
    CCArray* deserters = rollDeserters(lowest);
    std::string message;
    // Must precede the loop below, which reads the spirit that a Loyal trait may have changed.
    const bool magnetic = applyOfficerTraits(deserters, message);
    std::vector<KVEGameCharacterModel*> order;
    for (unsigned int i = 0; i < deserters->count(); ++i) {
        order.push_back(static_cast<KVEGameCharacterModel*>(deserters->objectAtIndex(i)));
    }
    // Lower crew type values come first and, within a type, the most experienced. Raises go to the
    // front of this queue, so it decides who is kept; ties stay in the order they were rolled.
    std::stable_sort(order.begin(), order.end(), [](KVEGameCharacterModel* a, KVEGameCharacterModel* b) {
        if (a->getCrewTypeId() != b->getCrewTypeId()) return a->getCrewTypeId() < b->getCrewTypeId();
        return a->getExperience() > b->getExperience();
    });
    // With more crew than the ship can hold, one further member joins the queue without any roll.
    // A crew exactly at capacity is left alone.
    if (lowest != nullptr &&
        map.getShipSprite()->crewCapacity() < map.getGameDb()->countGameCharacterCrewByShip(shipId())) {
        // This member's spirit was above 34, so it is lowered to stop the staying test in the loop
        // from passing them over. They are added after the sort and so come last in line for a
        // raise.
        lowest->setSpirit(25);
        deserters->addObject(lowest);
        order.push_back(lowest);
    }
    CCArray* raises = map.getGameDb()->readTalentsUsableRandomOrder(currentTurn(), kArrivalDesertionAction, shipId());
    // An empty list lets the loop ask for a count without a null test.
    if (raises == nullptr) raises = CCArray::create();
    int deserted = 0;
    bool jobsChanged = false;
    bool magneticLogged = false;
    // Each member meets the first case that fits. With two raises, no Magnetic officer and eight
    // low-spirit members, the first two get raises, the next five leave and the eighth stays
    // because the limit is reached.
    for (KVEGameCharacterModel* member : order) {
        if (member->getSpirit() >= kArrivalStaySpirit) {
            jobsChanged = true;
        } else if (magnetic) {
            if (!magneticLogged) {
                // One message covers the whole group, so it is posted at the first member held
                // back and not repeated.
                zone.addHudEvent(KVEShipsLogModel::createEntry(currentTurn(), message, 16, ""));
                magneticLogged = true;
            }
        } else if (raises->count() > 0) {
            giveRaise(member, raises);
            jobsChanged = true;
        } else if (deserted < kArrivalMostDeserters) {
            desert(member);
            ++deserted;
            jobsChanged = true;
        }
    }
    // Done once after the loop, so the jobs are rebuilt from the final crew and not after each
    // departure.
    if (jobsChanged) map.rebuildShipJobs();
    if (deserted >= 1) countDeserters(deserted);
    return deserted;
}

// ---- Arrival talents

int KVZoneArrival::runArrivalTalents() {
    // Wilderness arrivals look up a separate set of talents.
    const int action =
        zone.getZone()->getZoneType() == kArrivalWilderness ? kArrivalWildTalentAction : kArrivalTraitAction;
    CCArray* talents = map.getGameDb()->readTalentsUsableRandomOrder(currentTurn(), action, shipId());
    // The list comes in random order and the first success ends it, so at most one talent works
    // per arrival. One that fails starts no cooldown and stays usable.
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getId() != -1 && applyTalent(talent)) {
            return talent->getResultType();
        }
    }
    return -1;
}

// Each effect must return false before it starts a cooldown or posts anything, because false sends
// the search on to the next talent. Result types not listed here are treated the same way.
bool KVZoneArrival::applyTalent(KVETalentModel* talent) {
    switch (talent->getResultType()) {
    case 1:
        return repairSpread(talent);
    case 2:
        return discoverTrait(talent);
    case 3:
        return learnRumor(talent);
    case 4:
        return meetContact(talent);
    case 8:
        return repairCompartments(talent);
    case 9:
        return freeMedicalCare(talent);
    case 22:
        return uncoverIntel(talent);
    case 40:
        return uncoverScience(talent);
    default:
        return false;
    }
}

bool KVZoneArrival::repairSpread(KVETalentModel* talent) {
    // The amount applies to each compartment, not to the total, and the zone's richness sets its
    // lower limit.
    const int amount = std::max(randomBelow(holderSkill(talent)) + 2, zone.getZone()->getRichnessRating());
    CCArray* compartments = map.getShipSprite()->getCompartments();
    int repaired = 0;
    int touched = 0;
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count() && touched < 2; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // Undamaged compartments are skipped without using up one of the two places.
        if (compartment->getComponentDamage() < 1) continue;
        // Adds up what each repair reports, so 12 and 7 are logged as 19%.
        repaired += compartment->repairDamage(amount);
        map.getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        ++touched;
    }
    // A ship with nothing to repair leaves the talent ready for another arrival.
    if (repaired < 1) return false;
    startCooldown(talent);
    map.refreshCompartments();
    postTalent(rowFormat("Repaired %d%% Damage spread across components of our ship.", repaired), talent, "");
    return true;
}

bool KVZoneArrival::repairCompartments(KVETalentModel* talent) {
    // Differs from repairSpread() in that the amount follows the skill directly, with a minimum of
    // 10, and more compartments can be reached.
    const int amount = std::max(holderSkill(talent), 10);
    const int limit = randomFrom1(2) + 2;
    CCArray* compartments = map.getShipSprite()->getCompartments();
    int repaired = 0;
    int count = 0;
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count() && count < limit; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentDamage() < 1) continue;
        repaired += compartment->repairDamage(amount);
        map.getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        ++count;
    }
    if (count < 1) return false;
    startCooldown(talent);
    map.refreshCompartments();
    const std::string title = count == 1 ? rowFormat("Repaired %d damage on 1 ship component.", repaired)
                                         : rowFormat("Repaired %d damage on %d ship components.", repaired, count);
    // Built here and not through postTalent(), because the damage figure has to be set before the
    // entry is posted.
    KVEShipsLogModel* entry =
        KVEShipsLogModel::createTalentEntry(currentTurn(), title, talent, jobName(talent->getJobType()));
    entry->setComponentDamage(count * amount);
    zone.addHudEvent(entry);
    return true;
}

bool KVZoneArrival::discoverTrait(KVETalentModel* talent) {
    KVEGameCharacterModel* member = map.getShipSprite()->pickRandomCrew(true);
    if (member == nullptr) return false;
    KVEGameCharacterTraitModel* trait = map.getGameDb()->readGameCharacterTraitRandom(member->getGameCharacterId());
    // One pick only: if it is missing or already known, this talent gives up and the search moves
    // on.
    if (trait == nullptr || trait->getId() == -1 || trait->getCharacterKnows() == 1) return false;
    trait->setCharacterKnows(1);
    map.getGameDb()->updateGameCharacterTrait(trait);
    // Reads the traits again after the update, so the member in memory also shows the one just
    // revealed.
    member->setTraits(map.getGameDb()->readGameCharacterTraits(member->getGameCharacterId()));
    startCooldown(talent);
    postTalent(
        rowFormat("Discovered that %s has %s Trait.", member->getDisplayName().c_str(), trait->getTraitName().c_str()),
        talent, "");
    return true;
}

bool KVZoneArrival::learnRumor(KVETalentModel* talent) {
    // A skill of 30 needs a roll below 40. The roll comes before the request for a rumor, so a
    // failed one never reaches learnRandomRumor().
    if (randomFrom1(100) >= holderSkill(talent) + 10) return false;
    KVEGenericTableItem* item = activity.learnRandomRumor();
    if (item == nullptr || item->getRefId() == -1) return false;
    startCooldown(talent);
    postTalent(rowFormat("%s: %s", item->getText().c_str(), item->getTitle().c_str()), talent, "");
    return true;
}

bool KVZoneArrival::meetContact(KVETalentModel* talent) {
    if (randomFrom1(100) >= holderSkill(talent) + 10) return false;
    const bool wild = zone.getZone()->getZoneType() == kArrivalWilderness;
    // In the wilderness the contact's faction is drawn at random; elsewhere it is the zone's own.
    const int faction = wild ? randomFrom1(9) : zone.getZone()->getFactionId();
    KVEGameContactModel* contact = activity.introduceContact(faction, -1, false);
    if (contact == nullptr) return false;
    startCooldown(talent);
    // The contact's home is looked up by its own zone id, as it need not be the zone just reached.
    KVEMapZoneModel* home = map.getGameDb()->readMapZone(contact->getMapZoneId());
    postTalent(rowFormat("Learned of %s %s", factionShortName(contact->getFactionId()), contact->title().c_str()),
               talent,
               rowFormat("%s %s resides on %s in the %s.", contact->title().c_str(), contact->getDisplayName().c_str(),
                         home->getName().c_str(), home->getQuadName().c_str()));
    return true;
}

bool KVZoneArrival::freeMedicalCare(KVETalentModel* talent) {
    KVEShipComponentModel* summary = map.getShipSprite()->getComponentSummary();
    const KVEMapZoneModel* row = zone.getZone();
    // The ship's medical rating must exceed the zone's economy; 6 against 6 does nothing. Faction
    // 0 has no Rep to earn here.
    if (summary == nullptr || summary->getMedicalRating() <= row->getEconRating() || row->getFactionId() == 0) {
        return false;
    }
    KVECharacterRankModel* rank = zone.getFactionRank();
    // Rep above 30 limits the gain to 4. A draw of 7 then gives 4, while at Rep 10 it gives 7; a
    // draw of 0 is raised to 2 in both cases.
    const int cap = rank != nullptr && rank->getRep() > 30 ? 4 : 10;
    const int gain = std::min(cap, std::max(randomBelow(summary->getMedicalRating()), 2));
    if (rank != nullptr) {
        rank->addReputation(gain);
        map.getGameDb()->updateCharacterRank(rank);
    }
    startCooldown(talent);
    postTalent(rowFormat("Free medical care adds %d %s Rep", gain, factionName(row->getFactionId())), talent, "");
    return true;
}

bool KVZoneArrival::uncoverIntel(KVETalentModel* talent) {
    const KVEMapZoneModel* row = zone.getZone();
    // A roll equal to the bar succeeds here, unlike in learnRumor(): with skill 30, a roll of 40
    // passes.
    if (randomBelow(100) > holderSkill(talent) + 10 || row->getFactionId() == 0) return false;
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setRecordCount(randomFrom1(5) + 3);
    record->setTurnCreated(currentTurn());
    record->setPlanetId(zone.getPlanet()->getId());
    record->setFactionId(row->getFactionId());
    KVEGameConflictModel* conflict = map.getGameDb()->readGameConflictRandomByFaction(row->getFactionId());
    const int count = record->getRecordCount();
    std::string title;
    std::string detail;
    if (conflict != nullptr && conflict->getId() != -1) {
        record->setConflictId(conflict->getId());
        // The coin decides which side of the conflict the records belong to, and the other side
        // becomes the opponent named in the detail.
        const bool first = randomCoin();
        record->setFactionId(first ? conflict->getFactionId() : conflict->getFactionId2());
        const int opponent = first ? conflict->getFactionId2() : conflict->getFactionId();
        title = rowFormat("Uncovered %d %s Intel Records", count, factionName(record->getFactionId()));
        detail = rowFormat("Uncovered %d Intel Records detailing %s's engagement in the %s against %s.", count,
                           factionName(record->getFactionId()), conflictTypeName(conflict->getConflictType()),
                           factionName(opponent));
    } else {
        // With no conflict to report on, the records belong to the planet's faction, which may
        // differ from the zone's.
        record->setFactionId(zone.getPlanet()->getFactionId());
        record->setConflictId(0);
        title = rowFormat("Uncovered %d %s Intel Records", count, factionName(record->getFactionId()));
        detail = rowFormat("Uncovered %d Intel Records containing %s secrets.", count,
                           factionShortName(record->getFactionId()));
    }
    startCooldown(talent);
    postTalent(title, talent, detail);
    // Inserted only now that the faction and conflict are settled; the new row's id is then copied
    // back to the record.
    record->setId(static_cast<int>(map.getGameDb()->insertGameRecord(record)));
    return true;
}

bool KVZoneArrival::uncoverScience(KVETalentModel* talent) {
    if (randomBelow(100) > holderSkill(talent) + 10) return false;
    // The holder is fetched directly because the yield depends on the explorer skill, whichever
    // skill the talent itself uses.
    KVEGameCharacterModel* holder = map.getShipSprite()->findCrewMember(talent->getGameCharacterId());
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(currentTurn());
    const int h = randomFrom1(holder == nullptr ? 0 : holder->getSkillByKey("SKILLS_EXPLORER"));
    // The larger of the zone's danger and the explorer draw sets the yield: danger 6 with a draw
    // of 4 counts as 6.
    record->setRecordCount(halfPlusRandomHalf(std::max(zone.getZone()->getDangerRating(), h)));
    record->setPlanetId(zone.getPlanet()->getId());
    // These records take an id from 50 upward instead of the zone's faction, so, unlike
    // uncoverIntel(), this also works at a zone of faction 0.
    record->setFactionId(50 + randomBelow(2));
    record->setConflictId(0);
    record->setId(static_cast<int>(map.getGameDb()->insertGameRecord(record)));
    startCooldown(talent);
    const int count = record->getRecordCount();
    postTalent(rowFormat("Uncovered %d %s Scientific Intel", count, factionShortName(record->getFactionId())), talent,
               rowFormat("Uncovered %d Scientific Intel based on %s sampling.", count,
                         factionShortName(record->getFactionId())));
    return true;
}

// ---- Automatic refuelling

void KVZoneArrival::autoRefuel() {
    KVEGameStateModel* on = map.getGameDb()->readGameState(kArrivalAutoRefuelState);
    // The mere presence of the state row switches this on; its value is not read. The status test
    // relies on the order of KVServiceStatus, so reordering that enum would change which answers
    // stop the refuel.
    if (on == nullptr || on->getId() == -1 || zone.refuelStatus() < KVServiceStatusNotNeeded) {
        return;
    }
    // The refuel status ignores closures, so they are tested here. These conditions match those of
    // starportClosedNotice() in the access rules and must stay in step with them.
    if (zone.zoneRumorType() == kArrivalRumorStarportClosed) {
        return;
    }
    const int system = zone.planetRumorType();
    if (zone.getZone()->getZoneType() == kArrivalOrbitalStation &&
        (system == kArrivalSystemConstruction || system == kArrivalSystemDisaster)) {
        return;
    }
    zone.performRefuel(zone.evaluateRefuel(-1));
}
