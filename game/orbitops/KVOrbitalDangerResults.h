// The results of the crew and ship dangers (10 to 15), the deadly accident (16) and lost time (17).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalDangerResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void crewOrShipDanger(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void deadlyAccident(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void timeLost(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void inflictHarm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
