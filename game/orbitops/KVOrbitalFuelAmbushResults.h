// The results of the fuel losses (81, 100), the ambushes at the salvage site
// (84, 85, 92, 96, 97) and the Debris Field (102).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalFuelAmbushResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void difficultPassage(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void emergencyRefueling(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void salvageAmbush(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void debrisField(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
