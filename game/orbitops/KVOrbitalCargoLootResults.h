// The results of the cards that yield goods: looted cargo (120 to 122) and
// the records of a hidden stash (114, 205).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalCargoLootResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void lootCargo(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void stashRecord(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
