// The results of the cards of faction standing, intel and influence: Devious
// Spies (82), Conflict Intel (94), Influence Boosted (103) and Local Favor
// (104).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalStandingResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void deviousSpies(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void conflictIntel(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void influenceBoosted(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void localFavor(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
