/*
 * Turns a win block's post codes into the fate and end reason on the pending row, raises the
 * victory scores, and packs two order flags into one number on that row. The setup's pending row
 * is the shared state: applyWinBlock changes it in memory, while storeMark also hands it to the
 * database. readMarks and orderMark must stay exact inverses, or a continued victory would misread
 * its orders.
 */
#include "game/outcomes/KVVictoryRecords.h"

#include "db/KWGGameDb.h"
#include "game/outcomes/KVFightEndRecords.h"
#include "game/combat/KVRunningGame.h"
#include "game/outcomes/KVOutcomeScore.h"
#include "game/outcomes/KVVictoryOutcome.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVGameTypes.h"

namespace {

constexpr int kVictoryScore = 18;
constexpr int kVictoryXenoScore = 39;
constexpr int kBlockSetsFate = 555;
constexpr int kBlockSetsEnding = 556;
constexpr int kBlockSetsEndingToo = 5335;
constexpr int kBlockScoredBlock = 133;
constexpr int kBlockScore = 121;
// resAltTypeId2 once the ship has been ransomed or salvaged.
constexpr int kVictoryShipDealtWith = kKVOutcomeApplied + 1;
// Added to either mark once the piracy loss of looting has been charged.
constexpr int kVictoryLootCharged = 10;

}  // namespace

void KVVictoryRecords::applyWinBlock(KVEBlock2Model* block) {
    KVEGameCombatPendingModel* pending = setup.pending;
    if (block->getPostCode1() == kBlockSetsFate) {
        pending->setResTypeId(block->getPostCodeArg1());
        // Gives fate 1 a default end reason of 1; the second post code below can still replace it.
        if (block->getPostCodeArg1() == 1 && block->getPostCode2() != kBlockSetsEnding) {
            pending->setResAltTypeId(1);
        }
        if (block->getId() == kBlockScoredBlock) {
            countScore(kBlockScore);
        }
    }
    if (block->getPostCode2() == kBlockSetsEnding || block->getPostCode2() == kBlockSetsEndingToo) {
        // Reason 6 without a fate code is the weak case: it yields to a row already set to debris.
        // Otherwise the block's reason is written, and 10 or 1 also forces debris over the fate
        // set above.
        if (block->getPostCode1() == kBlockSetsFate || block->getPostCodeArg2() != 6) {
            pending->setResAltTypeId(block->getPostCodeArg2());
            if (block->getPostCodeArg2() == 10 || block->getPostCodeArg2() == 1) {
                pending->setResTypeId(KVVictoryDebris);
            }
        } else if (pending->getResTypeId() != KVVictoryDebris) {
            pending->setResAltTypeId(6);
        }
    }
}

void KVVictoryRecords::countVictory(bool overXeno) {
    countScore(kVictoryScore);
    if (overXeno) {
        countScore(kVictoryXenoScore);
    }
}

void KVVictoryRecords::countScore(int scoreType) {
    raiseOutcomeScore(setup.context.gameDb, setup.game, scoreType);
}

// ---- Order marks

void KVVictoryRecords::readMarks(KVVictoryTally& tally) const {
    const int mark = setup.pending->getResAltTypeId2();
    // With base A for kKVOutcomeApplied the marks are A, A+1, A+10 and A+11. A+11 reads as loot
    // charged, and taking 10 off leaves A+1, the ship dealt with.
    const bool lootCharged = mark >= kKVOutcomeApplied + kVictoryLootCharged;
    tally.shipDealtWith = mark - (lootCharged ? kVictoryLootCharged : 0) == kVictoryShipDealtWith;
    tally.lootReputationCharged = lootCharged;
}

int KVVictoryRecords::orderMark(const KVVictoryTally& tally) {
    return (tally.shipDealtWith ? kVictoryShipDealtWith : kKVOutcomeApplied) +
           (tally.lootReputationCharged ? kVictoryLootCharged : 0);
}

void KVVictoryRecords::storeMark(const KVVictoryTally& tally) {
    setup.pending->setResAltTypeId2(orderMark(tally));
    setup.context.gameDb->updateGameCombatPending(setup.pending);
}
