// The results of the unexpected ships (3, 4) and the distress signal (9).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalEncounterResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void unexpectedShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void powerfulShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void distressSignal(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
