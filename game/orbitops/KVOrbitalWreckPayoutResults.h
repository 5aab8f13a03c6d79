// The results of the salvage payouts: Bombed Salvage (116) and Roviru Debris
// Field (202).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalWreckPayoutResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void bombedSalvage(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void roviruDebris(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
