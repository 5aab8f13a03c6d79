// The conscript screen's pressing of a member into our crew: the
// conscripts' rules press, the screen says so and lists who is left.
#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVCombatResoVicDel.h"
#include "game/outcomes/KVCombatResolutionVictoryEnslave.h"
#include "models/KVEGameCharacterModel.h"

KVConscriptOutcome KVCombatResolutionVictoryEnslave::conscriptRules() {
    return KVConscriptOutcome(victoryDelegate->victoryRules());
}

bool KVCombatResolutionVictoryEnslave::pressMember(int index) {
    KVConscriptOutcome rules = conscriptRules();
    const int berths = rules.freeBerths();
    if (index < 0 || index >= static_cast<int>(shownCrew->count()) || berths <= 0) {
        return false;
    }
    auto* member = static_cast<KVEGameCharacterModel*>(shownCrew->objectAtIndex(static_cast<unsigned int>(index)));
    member->retain();
    showToast("Crew conscripted!");
    rules.press(member);
    victoryDelegate->keepOrders();
    if (berths > 1) {
        selectedIndex = -1;
        candidates->removeObject(member);
        reloadCrew(false);
    } else {
        navigateBack(false);
    }
    member->release();
    return true;
}
