/*
 * Turns story requests into database rows: missions offered or dropped, and pending ship or crew
 * combats. The building of missions, ships and crews is left to maker functions, which have to be
 * installed before the first request. They are kept once for the whole program, not per object, so
 * a later install replaces the maker for all users. A request that cannot be met writes a log line
 * and returns 0, so callers can test the result.
 */
#include "game/world/era/KVEraRequests.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVStoryEffects.h"
#include "models/KVEBlockCrewCombatModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEMissionConfigModel.h"
#include "platform/base/CCLog.h"
#include "rules/GameValues.h"

namespace {

// Each maker starts as null, and the requests test for that before calling it.
KVEraRequests::MissionMaker eraMissionMaker = nullptr;
KVEraRequests::ConfigMissionMaker eraConfigMissionMaker = nullptr;
KVEraRequests::CombatShipMaker eraCombatShipMaker = nullptr;
KVEraRequests::CombatCrewMaker eraCombatCrewMaker = nullptr;

constexpr int kEraShipCombat = 1;
constexpr int kEraCrewCombat = 2;
constexpr int kEraCrewCombatsCounter = 19;

}  // namespace

void KVEraRequests::installMissionMaker(MissionMaker maker) {
    eraMissionMaker = maker;
}

void KVEraRequests::installConfigMissionMaker(ConfigMissionMaker maker) {
    eraConfigMissionMaker = maker;
}

void KVEraRequests::installCombatShipMaker(CombatShipMaker maker) {
    eraCombatShipMaker = maker;
}

void KVEraRequests::installCombatCrewMaker(CombatCrewMaker maker) {
    eraCombatCrewMaker = maker;
}

int KVEraRequests::storyMission(int missionTemplate, int contactId, bool acceptAtOnce) {
    if (eraMissionMaker == nullptr) {
        engine::CCLog("Story mission %d cannot be offered: no mission builder.", missionTemplate);
        return 0;
    }
    // The maker stores the mission and returns its id; zero or less means that none was built.
    const int missionId = eraMissionMaker(map, contactId, missionTemplate);
    if (missionId <= 0) {
        engine::CCLog("Story mission %d was not built.", missionTemplate);
        return 0;
    }
    // Accepting touches two things, the mission's own state and its step, so both updates belong
    // together.
    if (acceptAtOnce) {
        map.getGameDb()->updateGameMissionAcceptState(missionId, 0);
        map.getGameDb()->updateGameMissionStepAccepted(missionId);
    }
    return missionId;
}

int KVEraRequests::configMission(int groupId) {
    KVEMissionConfigModel* config = map.getDataDb()->readMissionConfig(groupId, 1);
    // A missing row comes back as a model with id -1, not as a null pointer.
    if (config->getId() == -1) {
        engine::CCLog("Mission group %d has no mission to offer.", groupId);
        return 0;
    }
    if (eraConfigMissionMaker == nullptr) {
        engine::CCLog("Mission group %d cannot be offered: no mission builder.", groupId);
        return 0;
    }
    // Option 2 of the row holds the story id of the contact who gives the mission, and is turned
    // into a contact id here.
    const int contactId = map.getGameDb()->lookupGameContactByStoryId(config->getOption2());
    return eraConfigMissionMaker(map, contactId, groupId);
}

// Deletes missions of the given types through a different call from dropOfferedMissions, which
// goes through the pending ones only.
void KVEraRequests::dropMissions(std::initializer_list<int> types) {
    for (int type : types) {
        map.getGameDb()->deleteGameMissionByType(type);
    }
}

void KVEraRequests::dropOfferedMissions(std::initializer_list<int> types) {
    for (int type : types) {
        map.getGameDb()->deleteGameMissionPendingByType(type);
    }
}

int KVEraRequests::shipCombat(int factionId, int winBlock, int drawBlock, int lossBlock) {
    if (eraCombatShipMaker == nullptr) {
        engine::CCLog("A ship combat against faction %d cannot be set up: no ship maker.", factionId);
        return 0;
    }
    // The ship is built two levels above the current encounter level, and before the combat row,
    // which has to carry its id. At encounter level 6 the opponent is level 8.
    const int shipId = eraCombatShipMaker(map, factionId, map.getEncounterLevel() + 2);
    if (shipId <= 0) {
        engine::CCLog("No opponent ship of faction %d was built.", factionId);
        return 0;
    }
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(kEraShipCombat);
    pending->setCombatState(0);
    pending->setCombatShipId(shipId);
    pending->setCombatRange(5);
    pending->setCombatTurn(0);
    pending->setHostilityIndex(-5);
    pending->setCombatFactionId(factionId);
    pending->setAiType(4);
    pending->setResTypeId(0);
    pending->setWinBlockId(winBlock);
    pending->setDrawBlockId(drawBlock);
    pending->setLossBlockId(lossBlock);
    // The combat is only stored as pending here; the caller gets the id of the new row.
    return static_cast<int>(map.getGameDb()->insertGameCombatPending(pending));
}

int KVEraRequests::crewCombat(int blockCrewCombatId, int missionStepId) {
    KVEBlockCrewCombatModel* row = map.getDataDb()->readBlockCrewCombat(blockCrewCombatId);
    // The row is checked before the maker, so an unknown combat id is reported as such even when
    // no maker is installed.
    if (row->getId() == -1) {
        engine::CCLog("Crew combat %d is not in the game data.", blockCrewCombatId);
        return 0;
    }
    if (eraCombatCrewMaker == nullptr) {
        engine::CCLog("Crew combat %d cannot be set up: no crew maker.", blockCrewCombatId);
        return 0;
    }
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(kEraCrewCombat);
    pending->setCombatFactionId(normalizeFactionId(row->getFactionId()));
    pending->setCombatTurn(1);
    pending->setAiType(row->getCrewTypeId());
    pending->setPreBlockId(row->getPreBlockId());
    pending->setWinBlockId(row->getWinBlockId());
    pending->setLossBlockId(row->getLossBlockId());
    pending->setMissionStepId(missionStepId);
    // The row has to be inserted before the crew is made, because the maker needs its id to tie
    // the crew to this combat.
    const int pendingId = static_cast<int>(map.getGameDb()->insertGameCombatPending(pending));
    // The bonus is a percentage on top of the encounter level, and the cast cuts off the fraction:
    // a bonus of 25 at level 5 gives 1.25 times 5, or 6.25, so level 6. Dividing by 100.0 matters,
    // as whole-number division would turn any bonus below 100 into 0.
    const int level = static_cast<int>((row->getChallengeLevelBonus() / 100.0 + 1.0) * map.getEncounterLevel());
    eraCombatCrewMaker(map, row->getCrewTypeId(), row->getFactionId(), level, pendingId);
    // Counted only once the combat is stored and its crew requested; the early returns above leave
    // the counter alone.
    KVStoryEffects(map).raiseScore(kEraCrewCombatsCounter, 1);
    return pendingId;
}
