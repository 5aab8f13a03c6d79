// The results of the wreck in space (6), the reputation bonus (7) and extorted bribes (8).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalPayoutResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void wreckInSpace(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void reputationBonus(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void extortBribes(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
