/*
 * Turns a story block's crew fight row into a pending combat and an enemy party. A request checks
 * the row and the installed builder, stores the pending combat to get its id, hands that id to the
 * builder with the chosen faction and level, and then raises the counters. The builder is one
 * pointer shared by all requests.
 */
#include "game/story/KVBlockCrewCombat.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/story/KVBlockCombatCounters.h"
#include "game/story/KVXBlockEngineDelegate.h"
#include "models/KVEBlockCrewCombatModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "platform/base/CCLog.h"
#include "rules/GameValues.h"
#include "rules/activity/KVRegionMapBase.h"

namespace {

KVBlockCrewCombat::PartyMaker blockCrewPartyMaker = nullptr;

// GameCombatPending.combatType of a crew fight.
const int kBlockCrewCombatType = 2;

}  // namespace

void KVBlockCrewCombat::installPartyMaker(PartyMaker maker) {
    blockCrewPartyMaker = maker;
}

bool KVBlockCrewCombat::canRequest() {
    return blockCrewPartyMaker != nullptr;
}

int KVBlockCrewCombat::partyFaction(int rowFactionId, int zoneFactionId, int localFactionId) {
    // The value -1 passes the choice on: (-1, 7, 4) gives 7 and (-1, -1, 4) gives 4.
    if (rowFactionId != -1) return rowFactionId;
    return zoneFactionId != -1 ? zoneFactionId : localFactionId;
}

int KVBlockCrewCombat::partyLevel(int challengeLevelBonus, int encounterLevel) {
    // Dividing by 100.0f keeps the fraction: a bonus of 25 at level 10 gives 1.25 x 10 = 12.5, cut
    // to 12.
    const float factor = static_cast<float>(challengeLevelBonus) / 100.0f + 1.0f;
    return static_cast<int>(factor * static_cast<float>(encounterLevel));
}

int KVBlockCrewCombat::request(KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockCrewCombatId,
                               int zoneFactionId) {
    KVEBlockCrewCombatModel* row = regionMap->getDataDb()->readBlockCrewCombat(blockCrewCombatId);
    // Both tests come before any write, so a refused request leaves no pending combat without a
    // party and raises no counter.
    if (row->getId() == -1 || blockCrewPartyMaker == nullptr) {
        engine::CCLog("Story crew fight %d cannot be set up.", blockCrewCombatId);
        return 0;
    }
    KWGGameDb* gameDb = regionMap->getGameDb();
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(kBlockCrewCombatType);
    pending->setMissionStepId(0);
    // The pending row takes the fight row's own faction; the zone and local fallbacks apply only
    // to the party below.
    pending->setCombatFactionId(normalizeFactionId(row->getFactionId()));
    pending->setCombatTurn(1);
    pending->setPreBlockId(row->getPreBlockId());
    pending->setWinBlockId(row->getWinBlockId());
    pending->setLossBlockId(row->getLossBlockId());
    pending->setAiType(row->getCrewTypeId());
    const int pendingId = static_cast<int>(gameDb->insertGameCombatPending(pending));

    // Without a block engine there is no local faction to fall back on, and level 0 makes the
    // party level 0 whatever the bonus.
    const int localFaction = blockEngine ? blockEngine->getLocalFactionId() : -1;
    const int encounterLevel = blockEngine ? blockEngine->getEncounterLevel() : 0;
    blockCrewPartyMaker(regionMap, row->getCrewTypeId(), partyFaction(row->getFactionId(), zoneFactionId, localFaction),
                        partyLevel(row->getChallengeLevelBonus(), encounterLevel), pendingId, row->getStoryId());

    KVBlockCombatCounters::raise(gameDb, blockEngine, KVBlockCombatCounters::kCrewFights);
    // A second counter on top of the general one, decided by the fight row's own faction and not
    // by the one the party fell back to.
    if (isXenoFaction(row->getFactionId()))
        KVBlockCombatCounters::raise(gameDb, blockEngine, KVBlockCombatCounters::kXenoCrewFights);
    return pendingId;
}
