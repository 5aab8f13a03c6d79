#include "game/missionrun/KVMissionRunStoryOutcomes.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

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

int KVMissionRunStoryOutcomes::captainAttribute(int attributeId) {
    KVEGameCharacterModel* captain = run.getMissionMap()->getShipSprite()->getCaptain();
    return captain != nullptr ? captain->getAttribute(attributeId) : 0;
}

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

int KVMissionRunStoryOutcomes::missionItemLegal() {
    KVEGameMissionItemModel* item = run.getMissionItem();
    return item != nullptr ? item->getLegal() : -1;
}

bool KVMissionRunStoryOutcomes::randomCoin() {
    return ::randomCoin();
}

int KVMissionRunStoryOutcomes::randomBelow(int count) {
    return ::randomBelow(count);
}

void KVMissionRunStoryOutcomes::addResultLine(const std::string& text, const std::string& iconFile,
                                              const std::string& fontFile) {
    run.addResultLine(text, iconFile, fontFile);
}

void KVMissionRunStoryOutcomes::setWinBlock(int blockId) {
    run.getMissionStep()->setWinBlockId(blockId);
}

void KVMissionRunStoryOutcomes::setStepAction(int actionId) {
    KVEGameMissionStepModel* step = run.getMissionStep();
    step->setMissionActionId(actionId);
    run.getGameDb()->updateGameMissionStep(step);
}

void KVMissionRunStoryOutcomes::setStoryFlag(int flag) {
    KVMissionCaseSteps::setStoryState(run, flag);
}

void KVMissionRunStoryOutcomes::runEraEvent(int code, int argument) {
    run.getMissionMap()->runEraEvent(code, argument);
}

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
    if (contactId >= 1) {
        KVEGameContactModel* contact = gameDb->readGameContact(contactId);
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
        if (member->getSpirit() < member->getMaxSpirit() && raised < limit) {
            map->raiseCrewSpirit(member->getGameCharacterId(), gain, false);
            ++raised;
        }
    }
    return raised;
}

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
    KVEGameContactModel* contact = gameDb->readGameContact(contactId);
    contact->setCharacterKnows(1);
    contact->setInfluenceScore(40);
    contact->setContactRep(12);
    gameDb->updateGameContact(contact);
}

void KVMissionRunStoryOutcomes::launchCrewCombat(int blockCrewCombatId, bool popAfter, bool linkStep) {
    run.launchCrewCombat(blockCrewCombatId, popAfter, linkStep);
}

void KVMissionRunStoryOutcomes::launchShipCombat(int blockShipCombatId, bool popAfter, int rangeOffset) {
    run.launchShipCombat(blockShipCombatId, popAfter, rangeOffset);
}

void KVMissionRunStoryOutcomes::postFailedTestLog(const std::string& title) {
    run.postFailedTestLog(title);
}
