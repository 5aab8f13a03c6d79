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

void KVOrbitalResults::installAll() {
    static bool installed = false;
    if (installed) {
        return;
    }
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
}
