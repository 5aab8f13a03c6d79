/*
 * Gathers the install calls of the orbital result groups in one place, so that a single call to
 * installAll fills the handler table. A static flag makes later calls return at once.
 */
#include "game/orbitops/KVOrbitalResults.h"

#include "game/orbitops/KVOrbitalDangerResults.h"
#include "game/orbitops/KVOrbitalEncounterResults.h"
#include "game/orbitops/KVOrbitalInfluenceResults.h"
#include "game/orbitops/KVOrbitalIntelResults.h"
#include "game/orbitops/KVOrbitalPayoutResults.h"
#include "game/orbitops/KVOrbitalShipEncounterResults.h"
#include "game/orbitops/KVOrbitalRareCardResults.h"
#include "game/orbitops/KVOrbitalMissionResults.h"
#include "game/orbitops/KVOrbitalStormResults.h"
#include "game/orbitops/KVOrbitalCombatResults.h"
#include "game/orbitops/KVOrbitalDistressResults.h"
#include "game/orbitops/KVOrbitalCreditResults.h"
#include "game/orbitops/KVOrbitalSalvageResults.h"
#include "game/orbitops/KVOrbitalStashResults.h"
#include "game/orbitops/KVOrbitalOfferResults.h"
#include "game/orbitops/KVOrbitalStandingResults.h"
#include "game/orbitops/KVOrbitalCrewFateResults.h"
#include "game/orbitops/KVOrbitalFuelAmbushResults.h"
#include "game/orbitops/KVOrbitalStandingLossResults.h"
#include "game/orbitops/KVOrbitalConflictDealResults.h"
#include "game/orbitops/KVOrbitalCargoLootResults.h"
#include "game/orbitops/KVOrbitalXenoEncounterResults.h"
#include "game/orbitops/KVOrbitalWreckPayoutResults.h"
#include "game/orbitops/KVOrbitalHazardResults.h"
#include "game/orbitops/KVOrbitalWindfallResults.h"
#include "game/orbitops/KVOrbitalLeadResults.h"

// Callers need not track whether the handlers are in place: the first call installs them and a
// repeated call changes nothing. A new group needs its header included above and its install call
// added to this list, or its cards will not be registered from here.
void KVOrbitalResults::installAll() {
    // Keeps its value between calls and lasts as long as the program, so there is no way here to
    // install the groups a second time.
    static bool installed = false;
    if (installed) {
        return;
    }
    // Set before the groups run, so a call to installAll from inside one of them would return
    // instead of starting over.
    installed = true;
    KVOrbitalIntelResults::install();
    KVOrbitalEncounterResults::install();
    KVOrbitalInfluenceResults::install();
    KVOrbitalPayoutResults::install();
    KVOrbitalDangerResults::install();
    KVOrbitalShipEncounterResults::install();
    KVOrbitalRareCardResults::install();
    KVOrbitalMissionResults::install();
    KVOrbitalStormResults::install();
    KVOrbitalCombatResults::install();
    KVOrbitalDistressResults::install();
    KVOrbitalCreditResults::install();
    KVOrbitalSalvageResults::install();
    KVOrbitalStashResults::install();
    KVOrbitalOfferResults::install();
    KVOrbitalStandingResults::install();
    KVOrbitalCrewFateResults::install();
    KVOrbitalFuelAmbushResults::install();
    KVOrbitalStandingLossResults::install();
    KVOrbitalConflictDealResults::install();
    KVOrbitalCargoLootResults::install();
    KVOrbitalXenoEncounterResults::install();
    KVOrbitalWreckPayoutResults::install();
    KVOrbitalHazardResults::install();
    KVOrbitalWindfallResults::install();
    KVOrbitalLeadResults::install();
}
