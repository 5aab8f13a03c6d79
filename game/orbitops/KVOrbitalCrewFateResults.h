// The results of the cards that befall the crew: Astounding Discovery (80),
// the trait cards Xeno Infection (87), Infectious Exposure (93) and Tragic
// Event (101), Double Fatality (88) and Trait Repair (89).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalCrewFateResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void astoundingDiscovery(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void afflictTrait(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void doubleFatality(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void traitRepair(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
