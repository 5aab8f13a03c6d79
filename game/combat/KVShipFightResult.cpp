// A fight's result as rules: its one ending, what it writes into the
// fight's row for the result screens to read, and a story's win block that
// may change a victory.
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipCombatEnding.h"
#include "game/combat/KVShipFight.h"
#include "game/combat/KVRunningGame.h"
#include "models/KVEBlock2Model.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"

namespace {

// These two are post codes of a win block: 555 is looked for in its first code and 556 in its
// second. The argument beside each code is written into the pending row, as the result type for
// 555 and as the end reason for 556.
constexpr int kDestroyingCode = 555;
constexpr int kReasonCode = 556;
constexpr int kHullRuptured = 1;
constexpr int kWinBlockReason = 10;

}  // namespace

// The banner is shown as the ending is written; a draw shows it before.
void KVShipFight::endFight(const KVShipCombatAction& ending) {
    // When beginEnding refuses, nothing of this ending is recorded, shown or queued, which keeps a
    // fight to one result.
    if (!beginEnding()) {
        return;
    }
    int screen = KVShipActionDrawScreen;
    if (ending.type == KVShipActionVictory) {
        // A victory or defeat carries its reason in value2, a draw in value1. The win block must
        // come after this call, since it reads and overwrites the reason and result type recorded
        // here.
        recordVictory(ending.value2);
        applyWinBlock();
        screen = KVShipActionVictoryScreen;
    } else if (ending.type == KVShipActionDefeat) {
        recordDefeat(ending.value2, standingWith(enemy->getShip()->getFactionId()));
        screen = KVShipActionDefeatScreen;
    } else {
        recordDraw(ending.value1);
        reactions->fightEnded(ending);
    }
    // The row is written once all changes to pending are made, and the save is released and
    // committed before the result screen is queued, so that screen finds the finished row.
    writeResult();
    game->holdSave(false);
    game->commit();
    if (ending.type != KVShipActionDraw) {
        reactions->fightEnded(ending);
    }
    queueAction(KVShipCombatAction::make(screen, 0));
}

// The captain's standing with a faction; 0 when none is kept.
int KVShipFight::standingWith(int factionId) const {
    KVECharacterRankModel* rank = game->characterRank(factionId);
    return rank != nullptr ? rank->getRep() : 0;
}

// A story's win block may turn the victory into the enemy's destruction or
// give it its own end reason.
void KVShipFight::applyWinBlock() {
    if (pending->getWinBlockId() <= 0 || dataDb == nullptr) {
        return;
    }
    KVEBlock2Model* block = dataDb->readBlock2(pending->getWinBlockId());
    // A block that cannot be read, has id -1 or whose conditions fail against the enemy's faction
    // leaves the victory as recorded.
    if (block == nullptr || block->getId() == -1 || !game->blockHolds(block, enemy->getShip()->getFactionId())) {
        return;
    }
    bool brokenUpHere = false;
    if (block->getPostCode1() == kDestroyingCode) {
        pending->setResTypeId(block->getPostCodeArg1());
        // When the second code is 556 as well, only the result type is set here; the reason and
        // the breaking up are left to the step below.
        if (block->getPostCodeArg1() == 1 && block->getPostCode2() != kReasonCode) {
            if (pending->getResAltTypeId() != kHullRuptured) {
                brokenUpHere = true;
                breakUp(enemy);
            }
            pending->setResAltTypeId(kHullRuptured);
        }
    }
    if (block->getPostCode2() == kReasonCode) {
        // The old reason has to be tested before it is overwritten below. A victory recorded with
        // reason 1 or 10 causes no further break-up here.
        if (!brokenUpHere && pending->getResAltTypeId() != kHullRuptured &&
            pending->getResAltTypeId() != kWinBlockReason) {
            breakUp(enemy);
        }
        pending->setResAltTypeId(block->getPostCodeArg2());
        // These two reasons force result type 1 over an argument stored above: with 555 and
        // argument 4, then 556 and argument 10, the type goes from 4 to 1 and the reason ends as
        // 10.
        if (block->getPostCodeArg2() == kWinBlockReason || block->getPostCodeArg2() == kHullRuptured) {
            pending->setResTypeId(1);
        }
    }
}

void KVShipFight::recordVictory(int reason) {
    pending->setCombatState(KVCombatStateVictory);
    pending->setResAltTypeId(reason);
    pending->setResTypeId(KVShipCombatEnding::victoryResultType(enemy->getShip()->getHull()));
}

void KVShipFight::recordDefeat(int reason, int enemyFactionRep) {
    pending->setCombatState(KVCombatStateDefeat);
    pending->setResAltTypeId(reason);
    // A ship without a captain counts as one whose captain has health 0.
    KVEGameCharacterModel* captain = ours->getCaptain();
    pending->setResTypeId(KVShipCombatEnding::defeatResultType(captain != nullptr ? captain->getHealth() : 0,
                                                               ours->getShip()->getHull(), pending->getAiType(),
                                                               enemyFactionRep));
}

void KVShipFight::recordDraw(int reason) {
    pending->setCombatState(KVCombatStateDraw);
    pending->setResTypeId(KVShipCombatEnding::drawResultType(pending->getHostilityIndex()));
    pending->setResAltTypeId(reason);
}

// Until this call the result stands only in the pending model; without a game database it stays
// there.
void KVShipFight::writeResult() {
    if (gameDb != nullptr) {
        gameDb->updateGameCombatPending(pending);
    }
}
