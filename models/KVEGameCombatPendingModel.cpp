/*
 * Keeps a pending combat's range and hostility inside their limits and works out how hostile the
 * encountered captain is. computeHostility starts from the row's hostility index, lets
 * weighStanding adjust it by captain type, then adds capped reputation steps and the shifts for
 * the rumor and both conflicts, and bounds the sum last. It only reads the row, so a caller that
 * wants the result kept must store it.
 */
#include "models/KVEGameCombatPendingModel.h"

#include <algorithm>

#include "models/KVECharacterRankModelBase.h"
#include "models/KVEGameConflictModelBase.h"
#include "models/KVERumorQuadrantModelBase.h"
#include "models/KVGameTypes.h"

namespace {

const int kLawfulTrait = 169;

// How the captain type weighs the enemy standing: the reputation divisor and
// whether the local faction's standing counts as well.
struct Standing {
    // The row's hostility index with the type's edict, permit, rank and trait additions already in
    // it.
    int hostility;
    bool countsLocal;
    // Reputation points per hostility step; it must not be 0, because computeHostility divides by
    // it.
    int divisor;
};

// A smaller divisor makes a type react more strongly: reputation 20 gives a zealot 20 / 5 = 4
// steps, later cut to 2, but a bounty hunter 20 / 25 = 0.
Standing weighStanding(int aiType, int hostility, const KVECharacterRankModelBase& enemy, int traitCode) {
    // Types that use this value count the local standing only when the enemy's faction is 0.
    bool countsLocal = enemy.getFactionId() == 0;
    int lawful = traitCode == kLawfulTrait ? 1 : 0;
    switch (aiType) {
    case KVCaptainTypeBountyHunter:
        if (enemy.getEdict() >= 1) {
            hostility += enemy.getEdict() > 3 ? 2 : 1;
        }
        return {hostility + lawful, true, 25};
    case KVCaptainTypeSmuggler:
        return {hostility, countsLocal, 20};
    case KVCaptainTypePirate:
        return {hostility + (enemy.getPermit() > 0 ? 1 : 0), true, 10};
    case KVCaptainTypeMilitaryOfficer:
        if (enemy.getPermit() > 1 || enemy.getRank() >= 1) {
            hostility += enemy.getRank() > 4 ? 2 : 1;
        }
        return {hostility + lawful, enemy.getRank() < 3, 15};
    case KVCaptainTypeMerchant:
        return {hostility + (enemy.getPermit() > 1 ? 1 : 0) + lawful, true, 15};
    case KVCaptainTypeExplorer:
        return {hostility, true, 20};
    case KVCaptainTypeZealot:
        return {hostility + lawful, countsLocal, 5};
    default:
        return {hostility, countsLocal, 10};
    }
}

int rumorShift(int rumorType, int a) {
    switch (rumorType) {
    case 1:
        return a == KVCaptainTypePirate || a == KVCaptainTypeSpy ? -1 : 0;
    case 2:
        return a == KVCaptainTypeMilitaryOfficer ? -1 : 0;
    case 3:
        return -1;
    case 4:
        return a == KVCaptainTypeMerchant ? -1 : 0;
    case 5:
        return a == KVCaptainTypeSmuggler || a == KVCaptainTypeMilitaryOfficer ? -1 : 0;
    case 6:
        return 1;
    case 8:
    case 9:
        // Smugglers and pirates get -1, merchants 1 - 1 = 0, and the other types 1.
        return (a == KVCaptainTypeSmuggler || a == KVCaptainTypePirate ? -1 : 1) - (a == KVCaptainTypeMerchant ? 1 : 0);
    default:
        return 0;
    }
}

int enemyConflictShift(int conflictType, int a) {
    switch (conflictType) {
    case 2:
        return a == KVCaptainTypeMerchant || a == KVCaptainTypeSmuggler ? -1 : 0;
    case 3:
        return a == KVCaptainTypeSpy ? -1 : 0;
    case 4:
    case 7:
        return -1;
    case 5:
        return 1;
    default:
        return 0;
    }
}

// Unlike in enemyConflictShift, type 1 matters here for military officers, while types 5 and 7
// shift nothing.
int localConflictShift(int conflictType, int a) {
    switch (conflictType) {
    case 1:
        return a == KVCaptainTypeMilitaryOfficer ? -1 : 0;
    case 2:
        return a == KVCaptainTypeMerchant || a == KVCaptainTypeSmuggler ? -1 : 0;
    case 3:
        return a == KVCaptainTypeSpy ? -1 : 0;
    case 4:
        return -1;
    default:
        return 0;
    }
}

}  // namespace

KVEGameCombatPendingModel* KVEGameCombatPendingModel::create() {
    return createRow<KVEGameCombatPendingModel>();
}

KVEGameCombatPendingModel::~KVEGameCombatPendingModel() = default;

void KVEGameCombatPendingModel::changeRange(int delta) {
    setCombatRange(std::clamp(getCombatRange() + delta, int(KVCombatRangeClosest), int(KVCombatRangeEscaped)));
}

// An index of 4 with a delta of 3 stops at 5.
void KVEGameCombatPendingModel::changeHostility(int delta) {
    setHostilityIndex(std::min(std::max(getHostilityIndex() + delta, -5), 5));
}

int KVEGameCombatPendingModel::computeHostility(const KVECharacterRankModelBase& enemyStanding,
                                                const KVECharacterRankModelBase& localStanding,
                                                const KVERumorQuadrantModelBase& quadrantRumor,
                                                const KVEGameConflictModelBase& enemyConflict,
                                                const KVEGameConflictModelBase& localConflict, int traitCode) const {
    int a = getAiType();
    Standing standing = weighStanding(a, getHostilityIndex(), enemyStanding, traitCode);
    int h = standing.hostility;
    // Only the upper side is capped here, so a negative reputation pulls hostility down freely
    // until the final bound. The division drops the remainder towards zero: with divisor 10, -35
    // gives -3.
    int fromRep = std::min(enemyStanding.getRep() / standing.divisor, 2);
    // When both rows name the same faction, its reputation is already in fromRep and must not
    // count twice.
    if (standing.countsLocal && enemyStanding.getFactionId() != localStanding.getFactionId()) {
        h += std::min(std::max(localStanding.getRep() / standing.divisor, -1), 1);
    }
    h += fromRep;
    h += rumorShift(quadrantRumor.getRumorType(), a);
    h += enemyConflictShift(enemyConflict.getConflictType(), a);
    h += localConflictShift(localConflict.getConflictType(), a);
    // Merchants and explorers stop at -1 whatever the sum, other types at -5: a sum of -4 gives a
    // merchant -1 and a pirate -4.
    if (h >= -1) {
        return std::min(h, 5);
    }
    return a == KVCaptainTypeMerchant || a == KVCaptainTypeExplorer ? -1 : std::max(h, -5);
}
