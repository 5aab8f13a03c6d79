#include "game/orbitops/KVOrbitalResults.h"

#include "game/orbitops/KVOrbitalDangerResults.h"
#include "game/orbitops/KVOrbitalEncounterResults.h"
#include "game/orbitops/KVOrbitalInfluenceResults.h"
#include "game/orbitops/KVOrbitalIntelResults.h"
#include "game/orbitops/KVOrbitalPayoutResults.h"
#include "game/orbitops/KVOrbitalShipEncounterResults.h"
#include "game/orbitops/KVOrbitalRareCardResults.h"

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
}
