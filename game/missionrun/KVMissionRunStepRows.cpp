/*
 * Answers what a story step's rows ask about and puts the rows on the screen, by handing each call
 * to one of two helpers. The mission run supplies flags, money, talents, zone ratings and the
 * plain and skill rows. The approach terms, built on that same run, supply most of the wording and
 * the influence row. Apart from those two members the class keeps no state, so the run must
 * outlive it.
 */
#include "game/missionrun/KVMissionRunStepRows.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"

namespace {

// The action of the life-saving talent.
constexpr int kLifeSaverAction = 49;

}  // namespace

// A flag counts as set when its row in the save has an id other than -1. The read therefore has to
// hand back a model even for an unset flag, with -1 as the mark of absence.
bool KVMissionRunStepRows::flagSet(int flag) {
    return run.getGameDb()->readGameState(flag)->getId() != -1;
}

int KVMissionRunStepRows::money() {
    return run.getGameData()->getMoney();
}

// Asks the save which talents for this action can be used on the current turn by the ship we fly.
// A null list and an empty one both mean nobody is ready.
bool KVMissionRunStepRows::lifeSaverReady() {
    engine::CCArray* ready = run.getGameDb()->readTalentsUsableByAction(
        run.getGameData()->getTurn(), kLifeSaverAction, run.getMissionMap()->getShipSprite()->getShip()->getId());
    return ready != nullptr && ready->count() > 0;
}

bool KVMissionRunStepRows::findLocalContact() {
    return terms.findLocalContact();
}

std::string KVMissionRunStepRows::zoneName() {
    return run.getZone()->getName();
}

std::string KVMissionRunStepRows::zoneFactionName() {
    return terms.zoneFaction();
}

int KVMissionRunStepRows::zoneGovRating() {
    return run.getZone()->getGovRating();
}

int KVMissionRunStepRows::againstFaction() {
    return run.getMissionStep()->getAgainstFactionId();
}

std::string KVMissionRunStepRows::segmentDesc() {
    return terms.segmentDesc();
}

std::string KVMissionRunStepRows::fee(float share) {
    return terms.fee(share);
}

std::string KVMissionRunStepRows::localName() {
    return terms.localName();
}

std::string KVMissionRunStepRows::localTitle() {
    return terms.localTitle();
}

std::string KVMissionRunStepRows::itemName() {
    return terms.itemName();
}

std::string KVMissionRunStepRows::contactName() {
    return terms.contactName();
}

void KVMissionRunStepRows::addOptionRow(const std::string& title, const std::string& text, const std::string& subtext,
                                        int optionId, const std::string& icon) {
    run.addOptionRow(title, text, subtext, optionId, icon);
}

void KVMissionRunStepRows::addSkillRow(const std::string& title, const std::string& text, int skillId, int attributeId,
                                       int optionId) {
    run.addSkillRow(title, text, skillId, attributeId, optionId);
}

void KVMissionRunStepRows::addInfluenceRow(const char* title, const std::string& text, int optionId) {
    terms.addInfluenceRow(title, text, optionId);
}

void KVMissionRunStepRows::showStepDescription(const std::string& extraText, const std::string& warning) {
    run.showStepDescription(extraText, warning);
}

// Blanks the title on the step model in memory; no write to the save follows here.
void KVMissionRunStepRows::clearStepTitle() {
    run.getMissionStep()->setStepTitle("");
}

void KVMissionRunStepRows::raiseCombatChallengeBonus(int by) {
    run.raiseCombatChallengeBonus(by);
}

void KVMissionRunStepRows::setCanLeave(bool on) {
    run.setCanLeave(on);
}
