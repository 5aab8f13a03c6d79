// The results of the cards that pay out of a faction conflict and take a side
// in it: Spy War Leak (111), Trade Ban Coercion (112) and Trade War
// Bribery (113).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalConflictDealResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void spyWarLeak(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void coercion(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
