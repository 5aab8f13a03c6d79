// The results of the cards that cost the captain standing: Major Setback
// (105), Unjust Accusations (106) and Reputation Loss (123).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalStandingLossResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void majorSetback(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void unjustAccusations(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void reputationLoss(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
