// The results of the cards that end in a waiting fight: the ships of codes
// 115, 117 to 119, 200 and 201, and the roviru swarms of 203 and 204.
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalXenoEncounterResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void vozezeriPirate(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void shipEncounter(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void roviruShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void roviruSwarm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
