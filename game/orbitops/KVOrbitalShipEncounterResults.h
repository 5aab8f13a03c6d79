// The results of the patrol, covert-operation and blockade ship encounters (18 to 23, 27 to 38).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalShipEncounterResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void shipEncounter(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
