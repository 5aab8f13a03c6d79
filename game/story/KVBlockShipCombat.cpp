/*
 * Turns a story fight's data row into a built opponent ship and a stored pending-combat row, which
 * later code picks up by its id. The ship comes first, because the pending row needs its id. The
 * installed ship maker is the one piece of shared state, and without it request gives up before
 * writing anything.
 */
#include "game/story/KVBlockShipCombat.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/story/KVBlockCombatCounters.h"
#include "game/story/KVXBlockEngineDelegate.h"
#include "models/KVEBlockShipCombatModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVGameTypes.h"
#include "platform/base/CCLog.h"
#include "rules/GameValues.h"
#include "rules/activity/KVRegionMapBase.h"

namespace {

// One maker serves the whole program; null means that none is installed.
KVBlockShipCombat::ShipMaker blockShipMaker = nullptr;

// The patrol that hails the ship instead of attacking it.
const int kBlockHailingPatrol = 27;
const int kBlockShipHailed = 0;
const int kBlockShipHostile = -100;
// A story ship fight opens at long range, before any turn.
const int kBlockShipCombatRange = 5;

// The level is the encounter level plus the row's bonus: 4 and 2 give 6. Without a block engine
// the base is 0, so the bonus alone counts.
KVBlockShipCombat::Opponent blockShipOpponent(KVEBlockShipCombatModel* row, int faction,
                                              KVXBlockEngineDelegate* blockEngine) {
    KVBlockShipCombat::Opponent opponent;
    opponent.aiType = row->getShipAiType();
    opponent.factionId = faction;
    opponent.level = (blockEngine ? blockEngine->getEncounterLevel() : 0) + row->getChallengeLevelBonus();
    opponent.shipName = row->getShipName();
    opponent.captainName = row->getCaptainName();
    opponent.storyId = row->getStoryId();
    return opponent;
}

}  // namespace

void KVBlockShipCombat::installShipMaker(ShipMaker maker) {
    blockShipMaker = maker;
}

bool KVBlockShipCombat::canRequest() {
    return blockShipMaker != nullptr;
}

// Row 27 gives 0; any other id gives -100, whether or not such a row exists.
int KVBlockShipCombat::hostilityFor(int blockShipCombatId) {
    return blockShipCombatId == kBlockHailingPatrol ? kBlockShipHailed : kBlockShipHostile;
}

int KVBlockShipCombat::request(KVRegionMapBase* regionMap, KVXBlockEngineDelegate* blockEngine, int blockShipCombatId) {
    KVEBlockShipCombatModel* row = regionMap->getDataDb()->readBlockShipCombat(blockShipCombatId);
    // A missing row arrives as an object with id -1, not as null, so the id is what has to be
    // tested.
    if (row->getId() == -1 || blockShipMaker == nullptr) {
        engine::CCLog("Story ship fight %d cannot be set up.", blockShipCombatId);
        return 0;
    }
    // Normalized once, so that the ship and the pending row carry the same faction.
    const int faction = normalizeFactionId(row->getFactionId());
    const int shipId = blockShipMaker(regionMap, blockShipOpponent(row, faction, blockEngine));
    if (shipId <= 0) {
        engine::CCLog("Story ship fight %d: no opponent ship was built.", blockShipCombatId);
        return 0;
    }
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    pending->setCombatType(KVCombatTypeShip);
    pending->setCombatShipId(shipId);
    // A non-zero immediateCombat skips the encounter stage and opens in the fighting state.
    pending->setCombatState(row->getImmediateCombat() != 0 ? KVCombatStateFighting : KVCombatStateEncounter);
    pending->setCombatRange(kBlockShipCombatRange);
    pending->setCombatTurn(0);
    pending->setHostilityIndex(hostilityFor(blockShipCombatId));
    pending->setCombatFactionId(faction);
    pending->setAiType(row->getShipAiType());
    pending->setResTypeId(0);
    pending->setPreBlockId(row->getPreBlockId());
    pending->setWinBlockId(row->getWinBlockId());
    pending->setLossBlockId(row->getLossBlockId());
    pending->setDrawBlockId(row->getDrawBlockId());
    KWGGameDb* gameDb = regionMap->getGameDb();
    const int pendingId = static_cast<int>(gameDb->insertGameCombatPending(pending));

    // Raised only after the pending row is inserted: a request that returned 0 above has counted
    // no fight.
    KVBlockCombatCounters::raise(gameDb, blockEngine, KVBlockCombatCounters::kShipFights);
    if (isXenoFactionAlt(row->getShipAiType()))
        KVBlockCombatCounters::raise(gameDb, blockEngine, KVBlockCombatCounters::kXenoShipFights);
    return pendingId;
}
