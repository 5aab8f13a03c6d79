// The crew's talents on the victory screen: which talents the beaten ship's
// state offers, one row per talent type, and a chosen talent handed to its
// rules (KVVictoryTalentOutcome; the prize claims live in
// KVCombatResolutionVictoryPrize.cpp, by KVPrizeClaimOutcome).
#include <map>
#include <set>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTalentIds.h"
#include "models/KVXGameDataModel.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// These action types are the keys by which appendTalents asks the game database for usable
// talents; they are not talent types.
constexpr int kAlwaysTalentAction = 83;
constexpr int kSmugglerTalentAction = 68;
constexpr int kCaptiveTalentAction = 69;
constexpr int kDisabledTalentAction = 66;
// Compared with getTalentType(), unlike the action types above: a talent of this type gets no row
// when the enemy faction id is 0.
constexpr int kNamedFactionTalent = 269;

KVEGenericTableItem* victoryTalentRow(KVETalentModel* talent, int index, int count) {
    KVEGenericTableItem* row = KVEGenericTableItem::create();
    row->setItemId(2);
    row->setType(0);
    // The reference is the talent's position in getTalents(), so the list must not be reordered
    // once its rows are built.
    row->setRefId(index);
    row->setCount(count);
    row->setTitle(talent->getTalentName());
    row->setText(talent->getTalentName2());
    row->setImageName(talent->getPngPath());
    row->setDisabled(0);
    return row;
}

}  // namespace

// ---- The rows

void KVCombatResolutionVictory::appendTalents(int actionType) {
    getTalents()->addObjectsFromArray(
        getGameDb()->readTalentsUsableByAction(getGameData()->getTurn(), actionType, ourShip()->getShip()->getId()));
}

// Gathers talents by the ship's fate, trims the list, then builds rows from what is left. It only
// appends to getTalents(), so entries left from an earlier build would raise the crew counts.
void KVCombatResolutionVictory::addTalentRows() {
    const int fate = getPending()->getResTypeId();
    const int type = getPending()->getAiType();
    const bool xeno = isXenoOpponent();
    appendTalents(kAlwaysTalentAction);
    if (xeno) {
        appendTalents(KVTalentIds::kXenoVictoryAction);
    }
    // The branches exclude each other: a disabled ship offers captive talents and prize claims,
    // while the salvage talents need a fate other than ransomed, parted or prize, and a ship not
    // yet dealt with.
    if (fate == KVVictoryDisabled) {
        if (type == 2) {
            appendTalents(kSmugglerTalentAction);
        } else if (type == 1 || type == 3 || type == 4 || type == 7 || type == 8) {
            appendTalents(kCaptiveTalentAction);
        }
        addPrizeClaims();
        appendTalents(kDisabledTalentAction);
    } else if (fate != KVVictoryRansomed && fate != KVVictoryParted && fate != KVVictoryPrize && !tally.shipDealtWith) {
        appendTalents(KVTalentIds::kSalvageVictoryAction);
        if (xeno) {
            appendTalents(KVTalentIds::kXenoWreckVictoryAction);
        }
    }
    // A parted ship gets no rows at all, though the talents appended above stay in the list.
    if (fate == KVVictoryParted) {
        return;
    }
    engine::CCArray* talents = getTalents();
    const int shipId = ourShip()->getShip()->getId();
    // Walking backwards keeps the indexes still to be visited valid while entries are removed.
    for (int i = static_cast<int>(talents->count()) - 1; i >= 0; --i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(static_cast<unsigned int>(i)));
        // A talent that needs a small craft stays only if its holder pilots that very type on our
        // ship. This runs before the count, so crew without the craft do not add to a row's
        // number.
        if (talent->getReqCraftType() > 0 && getGameDb()->readGameSmallCraftTypeByPilot(
                                                 shipId, talent->getGameCharacterId()) != talent->getReqCraftType()) {
            talents->removeObjectAtIndex(static_cast<unsigned int>(i), true);
        }
    }
    // One talent of each type stays, the one that stood last; its row
    // counts the crew who hold the type.
    std::map<int, int> counts;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        ++counts[static_cast<KVETalentModel*>(talents->objectAtIndex(i))->getTalentType()];
    }
    std::set<int> seen;
    for (int i = static_cast<int>(talents->count()) - 1; i >= 0; --i) {
        const int talentType =
            static_cast<KVETalentModel*>(talents->objectAtIndex(static_cast<unsigned int>(i)))->getTalentType();
        if (!seen.insert(talentType).second) {
            // Fast removal fills the gap with the last entry, which this backward walk has already
            // passed. With types 5, 7, 5 the first 5 goes and the last takes its place, leaving 5,
            // 7 with counts 2 and 1.
            talents->fastRemoveObjectAtIndex(static_cast<unsigned int>(i));
        }
    }
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        const int result = talent->getResultType();
        if ((xeno && (result == KVTalentInterrogation || result == KVTalentHonourableApproach)) ||
            (!xeno && result == KVTalentXenoArtifacts) ||
            (enemyFactionId() == 0 && talent->getTalentType() == kNamedFactionTalent)) {
            // A skipped talent stays in the list, so row references can have gaps but still match
            // list positions.
            continue;
        }
        getCommands()->addObject(victoryTalentRow(talent, static_cast<int>(i), counts[talent->getTalentType()]));
    }
}

// ---- Choosing one

// A talent's rules do its work; the list is rebuilt after it.
void KVCombatResolutionVictory::useTalent(int /*row*/, KVETalentModel* talent) {
    // Prize claims have their own rules, and claimPrize stores the orders and rebuilds the list
    // itself, hence the early return.
    if (talent->getResultType() == KVTalentPrizeClaim) {
        claimPrize(talent);
        return;
    }
    if (talentOutcome().useTalent(talent) == KVTalentEnd::OrdersMoved) {
        storeOrderState();
    }
    buildCommands();
}

// Builds the rules afresh for each use from the current fight. What must last between uses lives
// in talentState, which the rules reach by pointer, so the returned object must not outlive this
// screen.
KVVictoryTalentOutcome KVCombatResolutionVictory::talentOutcome() {
    KVVictoryTalentSetup setup;
    setup.victory = victoryRules();
    setup.enemyHoldCapacity = getEnemyShip()->getComponentSummary()->getHoldsCargo();
    setup.state = &talentState;
    return KVVictoryTalentOutcome(setup);
}
