// The results of Influence Conflict (5 and its twin 43).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalInfluenceResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void influenceConflict(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
