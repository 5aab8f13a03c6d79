/*
 * Carries out what a story option asks for by turning each port call into work on the mission run,
 * its map and the save. Simple questions are passed straight on, while the longer methods chain
 * several steps: pick a crew member or contact, change it, store it and report back in a small
 * result struct. The one piece of state kept between calls is the local contact, which
 * findLocalContact() must fill before the influence, name or title is asked for.
 */
#include "game/missionrun/KVMissionRunStoryOutcomes.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/opponents/KVOpponentCrew.h"
#include "models/GameRandom.h"
#include "models/KVEBlockCrewCombatModel.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/GameValues.h"

namespace {

constexpr int kCrewCombatScore = 19;  // the crew fights fought

}  // namespace

KVMissionOutcome& KVMissionRunStoryOutcomes::outcome() {
    return run.editOutcome();
}

bool KVMissionRunStoryOutcomes::rollSkillSave(int skillId, int attributeId, int oppositionDice, int bonusDice) {
    return run.rollSkillSave(skillId, attributeId, oppositionDice, bonusDice);
}

int KVMissionRunStoryOutcomes::zoneMilitaryRating() {
    return run.getZone()->getMilitaryRating();
}

int KVMissionRunStoryOutcomes::zoneGovRating() {
    return run.getZone()->getGovRating();
}

int KVMissionRunStoryOutcomes::zoneEconRating() {
    return run.getZone()->getEconRating();
}

int KVMissionRunStoryOutcomes::zoneSpiceRating() {
    return run.getZone()->getSpiceRating();
}

int KVMissionRunStoryOutcomes::zoneFactionId() {
    return run.getZone()->getFactionId();
}

// Without a captain aboard the attribute reads as 0, so callers need no check of their own.
int KVMissionRunStoryOutcomes::captainAttribute(int attributeId) {
    KVEGameCharacterModel* captain = run.getMissionMap()->getShipSprite()->getCaptain();
    return captain != nullptr ? captain->getAttribute(attributeId) : 0;
}

// Reuses the contact the run already holds and searches only when there is none. The result stays
// in the contact member, which starts null and is dereferenced unchecked by localInfluence(),
// localName() and localTitle(), so this call has to come first. An id below 1 means nobody was
// found, and the method then returns false.
bool KVMissionRunStoryOutcomes::findLocalContact() {
    contact = run.getLocalContact();
    if (contact == nullptr) contact = run.findLocalContact();
    return contact->getId() >= 1;
}

int KVMissionRunStoryOutcomes::localInfluence() {
    return contact->getInfluenceScore();
}

std::string KVMissionRunStoryOutcomes::localName() {
    return contact->fullName();
}

std::string KVMissionRunStoryOutcomes::localTitle() {
    return contact->title();
}

int KVMissionRunStoryOutcomes::missionType() {
    return run.getMission()->getMissionType();
}

int KVMissionRunStoryOutcomes::stepPayment() {
    return run.getMissionStep()->getPayment();
}

std::string KVMissionRunStoryOutcomes::missionItemName() {
    KVEGameMissionItemModel* item = run.getMissionItem();
    return item != nullptr ? item->getItemName() : std::string();
}

// Returns -1 when the mission has no item, which keeps that case apart from an item whose legal
// value is 0.
int KVMissionRunStoryOutcomes::missionItemLegal() {
    KVEGameMissionItemModel* item = run.getMissionItem();
    return item != nullptr ? item->getLegal() : -1;
}

bool KVMissionRunStoryOutcomes::randomCoin() {
    // The leading :: picks the free function. Without it the name would resolve to this method,
    // which would call itself without end.
    return ::randomCoin();
}

int KVMissionRunStoryOutcomes::randomBelow(int count) {
    return ::randomBelow(count);
}

void KVMissionRunStoryOutcomes::addResultLine(const std::string& text, const std::string& iconFile,
                                              const std::string& fontFile) {
    run.addResultLine(text, iconFile, fontFile);
}

// Changes only the step in memory, as setStepPayment() does; setStepAction() is the setter here
// that also writes the step to the save.
void KVMissionRunStoryOutcomes::setWinBlock(int blockId) {
    run.getMissionStep()->setWinBlockId(blockId);
}

void KVMissionRunStoryOutcomes::setStepAction(int actionId) {
    KVEGameMissionStepModel* step = run.getMissionStep();
    step->setMissionActionId(actionId);
    run.getGameDb()->updateGameMissionStep(step);
}

void KVMissionRunStoryOutcomes::setStepPayment(int payment) {
    run.getMissionStep()->setPayment(payment);
}

void KVMissionRunStoryOutcomes::setStoryFlag(int flag) {
    KVMissionCaseSteps::setStoryState(run, flag);
}

void KVMissionRunStoryOutcomes::runEraEvent(int code, int argument) {
    run.getMissionMap()->runEraEvent(code, argument);
}

// Looks through the steps of the segment after the current one, in the same mission, and deletes
// the first whose action matches. From segment 2, for example, it searches segment 3. It stops
// after one deletion, so a second step with the same action stays, and without a match nothing
// changes.
void KVMissionRunStoryOutcomes::dropNextSegmentStep(int actionId) {
    KWGGameDb* gameDb = run.getGameDb();
    KVEGameMissionStepModel* step = run.getMissionStep();
    engine::CCArray* next = gameDb->readGameMissionStepSegment(step->getMissionId(), step->getMissionSegmentId() + 1);
    for (unsigned int i = 0; i < next->count(); ++i) {
        auto* candidate = static_cast<KVEGameMissionStepModel*>(next->objectAtIndex(i));
        if (candidate->getMissionActionId() == actionId) {
            gameDb->deleteGameMissionStep(candidate->getId());
            return;
        }
    }
}

void KVMissionRunStoryOutcomes::loseStoryContactRep(int storyId, int loss) {
    KWGGameDb* gameDb = run.getGameDb();
    const int contactId = gameDb->lookupGameContactByStoryId(storyId);
    // An id below 1 means the save has no contact for this story id, and the loss is then skipped.
    if (contactId >= 1) {
        KVEGameContactModel* contact = gameDb->readGameContact(contactId);
        // The local contact hides the member of the same name, so the local contact found earlier
        // is untouched. No lower bound is applied here: a rep of 5 with a loss of 8 is stored as
        // -3.
        contact->setContactRep(contact->getContactRep() - loss);
        gameDb->updateGameContact(contact);
    }
}

int KVMissionRunStoryOutcomes::raiseCrewMorale(int limit, int gain) {
    KVRegionMap* map = run.getMissionMap();
    engine::CCDictionary* crew = map->getShipSprite()->getCrew();
    int raised = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // Members already at full spirit are passed over and don't use up the limit. With a limit
        // of 2 and five members below their maximum, the first two in the dictionary's order are
        // raised and 2 is returned.
        if (member->getSpirit() < member->getMaxSpirit() && raised < limit) {
            map->raiseCrewSpirit(member->getGameCharacterId(), gain, false);
            ++raised;
        }
    }
    return raised;
}

// Writes a log entry about the envoy and creates the contact, both tied to the zone we are landed
// at. That zone comes from the map, not from the run's zone.
void KVMissionRunStoryOutcomes::installEnvoy(const std::string& who, const std::string& name, int contactType,
                                             int gender) {
    KVRegionMap* map = run.getMissionMap();
    KWGGameDb* gameDb = run.getGameDb();
    const int landedId = map->getLandedZoneId();
    KVEMapZoneModel* landed = gameDb->readMapZone(landedId);
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setGameTurn(run.getGameData()->getTurn());
    entry->setLogEntry(rowFormat("We have helped install %s at %s to support the aims of the coalition.", who.c_str(),
                                 landed->getName().c_str()));
    entry->setEntryTypeId(21);
    gameDb->insertCaptainsLog(entry);
    const int contactId = map->createContact(contactType, 12, landedId, name, gender);
    // The contact is read back by its new id because the standing below isn't passed to
    // createContact(). It has to be set on the model and stored in a second write.
    KVEGameContactModel* contact = gameDb->readGameContact(contactId);
    contact->setCharacterKnows(1);
    contact->setInfluenceScore(40);
    contact->setContactRep(12);
    gameDb->updateGameContact(contact);
}

void KVMissionRunStoryOutcomes::launchCrewCombat(int blockCrewCombatId, bool popAfter, bool linkStep) {
    run.launchCrewCombat(blockCrewCombatId, popAfter, linkStep);
}

std::string KVMissionRunStoryOutcomes::jobName(const KVEGameCharacterModel* member) {
    return run.getDataDb()->readJobConfigName(member->getJobType(), false);
}

KVStoryOutcomePort::TalentRescue KVMissionRunStoryOutcomes::rescueByTalent(int talentAction) {
    TalentRescue rescue;
    KWGGameDb* gameDb = run.getGameDb();
    KVMapShipSprite* ship = run.getMissionMap()->getShipSprite();
    const int turn = run.getGameData()->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, talentAction, ship->getShip()->getId());
    // No usable talent can show up as null or as a model with id -1. Either way the result goes
    // back untouched and no one is hurt.
    if (talent == nullptr || talent->getId() == -1) {
        return rescue;
    }
    // The rescue counts from here on, even if no victim can be picked. The patient's fields then
    // stay as they were, but the talent is still reported and marked as used.
    rescue.rescued = true;
    KVEGameCharacterModel* victim = ship->pickRandomCrew(true);
    KVEGameCharacterModel* medic = ship->findCrewMember(talent->getGameCharacterId());
    rescue.medicName = medic != nullptr ? medic->getDisplayName() : std::string();
    if (victim != nullptr) {
        const int doctor = medic != nullptr ? medic->getSkillByKey("SKILLS_DOCTOR") : 0;
        // The victim takes their current health as damage, less three times the ship's medical
        // rating, the medic's doctor skill and a flat 20. With health 100, rating 10 and skill 5
        // that is 100 - 30 - 5 - 20 = 45. With health 40 it would be -15, which the check below
        // turns into 1, so good care never passes on a negative damage.
        int damage = victim->getHealth() - 3 * ship->getComponentSummary()->getMedicalRating() - doctor - 20;
        if (damage < 0) {
            damage = 1;
        }
        run.getMissionMap()->damageCrewHealth(victim->getGameCharacterId(), damage);
        rescue.patientJob = jobName(victim);
        rescue.patientName = victim->getDisplayName();
    }
    rescue.talentName = talent->getTalentName();
    rescue.talentIcon = talent->iconPath();
    // Stores the current turn as the talent's last use; the lookup above is given the turn to
    // decide what is usable.
    gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    return rescue;
}

KVStoryOutcomePort::CrewPeril KVMissionRunStoryOutcomes::riskCrewLife(int traitAction) {
    CrewPeril peril;
    KVEGameCharacterModel* member = run.getMissionMap()->getShipSprite()->pickRandomCrew(true);
    if (member == nullptr) {
        return peril;
    }
    // Name, level, job and the shown chance are all gathered before the fatality is resolved, so
    // the report describes the member as they were beforehand, whatever the outcome does to them.
    peril.anyone = true;
    peril.name = member->getDisplayName();
    peril.level = member->getLevel();
    peril.job = jobName(member);
    KVRegionMap* map = run.getMissionMap();
    peril.deathSave = shownChance(map->crewTraitBonus(member->getGameCharacterId()));
    peril.died = map->resolveCrewFatality(member) != 0;
    // The jobs are rebuilt whether the member lived or died; the trait check after it runs only
    // for a survivor.
    map->rebuildShipJobs();
    if (!peril.died) {
        map->checkCrewTraits(nullptr, traitAction, true);
    }
    return peril;
}

void KVMissionRunStoryOutcomes::launchKeptCrewCombat(int blockCrewCombatId) {
    KWGGameDb* gameDb = run.getGameDb();
    KVOpponentCrew::Party party;
    int bonus = 0;
    KVEGameCombatPendingModel* pending = run.crewCombatPending(blockCrewCombatId, party, bonus);
    // The pending fight is inserted first because its new row id must be in the party before the
    // opposing crew is created.
    party.combatPendingId = static_cast<int>(gameDb->insertGameCombatPending(pending));
    run.markCombatLaunched();
    KVRegionMap* map = run.getMissionMap();
    // Raises the encounter level by the bonus percentage and drops the fraction. A bonus of 25 at
    // level 10 gives 1.25 * 10 = 12.5, so the challenge level is 12; a bonus of 0 leaves the level
    // as it is.
    party.challengeLevel =
        static_cast<int>((static_cast<float>(bonus) / 100.0f + 1.0f) * static_cast<float>(map->getEncounterLevel()));
    std::string leaderName;
    KVOpponentCrew::createCombatCrew(run.getDataDb(), gameDb, party, leaderName, 0);
    KVEGameScoreModel* score = gameDb->readGameScore(kCrewCombatScore);
    // The count is raised and stored before the award check, so the check sees this fight
    // included.
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    map->checkAwards(score);
}

void KVMissionRunStoryOutcomes::launchShipCombat(int blockShipCombatId, bool popAfter, int rangeOffset) {
    run.launchShipCombat(blockShipCombatId, popAfter, rangeOffset);
}

void KVMissionRunStoryOutcomes::postFailedTestLog(const std::string& title) {
    run.postFailedTestLog(title);
}
