// The crew's talents after a won ship fight, apart from the victory screen:
// what each talent does when chosen (repairs to the hull, the components,
// the weapons and the small craft, searching the enemy hold, an honourable
// approach, bombing the wreck, xeno artifacts, morale, healing and
// interrogation). Each makes its own draws from the game's generator and
// its own writes to the save, reports what it did as result rows through
// KVOutcomeReports and starts its cooldown when it had an effect; a talent
// that settles the beaten ship's fate does it through the victory's own
// orders (KVVictoryOutcome). It includes no engine node and no UI header.
// The prize claims have rules of their own (KVPrizeClaimOutcome).
#pragma once

#include "game/outcomes/KVVictoryOutcome.h"

class KVETalentModel;

// What a talent does after a won ship fight (the Talent rows' resultType).
enum KVVictoryTalentResult {
    KVTalentHullRepair = 1,
    KVTalentHiddenCargo = 8,
    KVTalentHonourableApproach = 9,
    KVTalentBombing = 15,
    KVTalentXenoArtifacts = 16,
    KVTalentMorale = 18,
    KVTalentHealing = 19,
    KVTalentRepairs = 20,
    KVTalentWeaponRepairs = 21,
    KVTalentInterrogation = 22,
    KVTalentPrizeClaim = 28,
    KVTalentSmallCraftRepair = 31,
};

// What the talents have done on this victory; the screen keeps it.
struct KVVictoryTalentState {
    int searchCount = 0;      // searches of the enemy hold by the hidden-cargo talent
    bool intelTaken = false;  // the prisoners have been interrogated
};

// How a talent's use ended, for the screen.
enum class KVTalentEnd {
    Idle,         // it found nothing to do; its cooldown stays free
    Used,         // it worked; its cooldown started
    OrdersMoved,  // it worked and moved the beaten ship's fate: the orders' state is kept
};

// What the talents work on; none of it is owned.
struct KVVictoryTalentSetup {
    KVVictoryOutcomeSetup victory;  // the won fight's rules
    int enemyHoldCapacity = 0;      // the cargo units the beaten ship's holds take
    KVVictoryTalentState* state = nullptr;
};

class KVVictoryTalentOutcome {
public:
    explicit KVVictoryTalentOutcome(const KVVictoryTalentSetup& setup)
        : setup(setup), victory(setup.victory), gameDb(setup.victory.context.gameDb), game(setup.victory.game) {}

    // Uses a talent of our crew (any but a prize claim).
    KVTalentEnd useTalent(KVETalentModel* talent);

private:
    // The talent's cooldown starts when it had an effect.
    KVTalentEnd finish(KVETalentModel* talent, bool cooldown);
    void coolDown(KVETalentModel* talent);
    KVTalentEnd repairHull(KVETalentModel* talent);
    KVTalentEnd searchHiddenCargo(KVETalentModel* talent);
    KVTalentEnd approachHonourably(KVETalentModel* talent);
    KVTalentEnd bombWreck(KVETalentModel* talent);
    KVTalentEnd recoverXenoArtifacts(KVETalentModel* talent);
    KVTalentEnd raiseLowMorale(KVETalentModel* talent);
    KVTalentEnd healWounded(KVETalentModel* talent);
    KVTalentEnd repairComponents(KVETalentModel* talent);
    KVTalentEnd repairForSalvage(KVETalentModel* talent);
    KVTalentEnd repairWeapons(KVETalentModel* talent);
    KVTalentEnd interrogateCrew(KVETalentModel* talent);
    KVTalentEnd repairSmallCraft(KVETalentModel* talent);

    KVVictoryTalentSetup setup;
    KVVictoryOutcome victory;
    KWGGameDb* gameDb;
    KVRunningGame* game;
};
