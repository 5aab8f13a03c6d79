// The results of the Horrific Storm (210) and the Zucho Anti-Ship Mine (215).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalHazardResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void horrificStorm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void antiShipMine(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
