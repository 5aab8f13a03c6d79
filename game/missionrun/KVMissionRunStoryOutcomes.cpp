#include "game/missionrun/KVMissionRunStoryOutcomes.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapZoneModel.h"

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

void KVMissionRunStoryOutcomes::launchCrewCombat(int blockCrewCombatId, bool popAfter, bool linkStep) {
    run.launchCrewCombat(blockCrewCombatId, popAfter, linkStep);
}

void KVMissionRunStoryOutcomes::launchShipCombat(int blockShipCombatId, bool popAfter, int rangeOffset) {
    run.launchShipCombat(blockShipCombatId, popAfter, rangeOffset);
}

void KVMissionRunStoryOutcomes::postFailedTestLog(const std::string& title) {
    run.postFailedTestLog(title);
}
