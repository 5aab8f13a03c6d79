// The results of the cards that reveal a hidden stash on a remote zone:
// Rare Goods Stash (67), Cached Records (79), Kloxian Medical Bays (90),
// Advanced Med Cache (91) and Shipyard Parts (95). The player can fly to
// the stash later and collect it.
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalStashResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void hiddenStash(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
