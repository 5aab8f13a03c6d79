// Prize claims on the victory screen: their rules (KVPrizeClaimOutcome)
// offer the claims among the crew's talents and take the ship; the screen
// tells a claim it cannot afford and rebuilds its list.
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVPrizeClaimOutcome.h"
#include "models/KVETalentModel.h"

KVPrizeClaimOutcome KVCombatResolutionVictory::prizeOutcome() {
    KVPrizeClaimSetup setup;
    setup.victory = victoryRules();
    setup.enemyShipType = getEnemyShip()->getShipType();
    return KVPrizeClaimOutcome(setup);
}

void KVCombatResolutionVictory::addPrizeClaims() {
    prizeOutcome().offerClaims(getTalents());
}

void KVCombatResolutionVictory::claimPrize(KVETalentModel* talent) {
    switch (prizeOutcome().claimPrize(talent)) {
    case KVPrizeClaimEnd::Unaffordable:
        showToast("We cannot afford the court fees to claim this ship as a prize ship.");
        break;
    case KVPrizeClaimEnd::Claimed:
        storeOrderState();
        break;
    case KVPrizeClaimEnd::NoCourt:
        break;
    }
    buildCommands();
}
