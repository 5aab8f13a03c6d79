/*
 * Applies small shared effects: two methods change only the outcome passed in, while setStoryState
 * writes to the game database at once.
 */
#include "game/missionrun/KVMissionCaseSteps.h"

#include "db/KWGGameDb.h"
#include "game/missionrun/KVMissionOutcome.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"

void KVMissionCaseSteps::handOver(KVMissionOutcome& outcome, bool intimidate, bool negotiate, bool stealth) {
    outcome.usedIntimidate = intimidate;
    outcome.usedNegotiate = negotiate;
    outcome.usedStealth = stealth;
    // Cleared whatever they held before, so a case that needs one set must do it after this call.
    outcome.counterAdvanced = false;
    outcome.shipCombatLaunched = false;
    outcome.closeAfterCombat = false;
}

void KVMissionCaseSteps::loseRep(KVMissionOutcome& outcome, int x) {
    const int loss = halfPlusRandomHalf(x);
    outcome.againstFactionRepChange -= loss;
}

void KVMissionCaseSteps::setStoryState(KVZoneMissionRun& run, int stateType) {
    run.getGameDb()->insertGameState(stateType, 1);
}
