// The results of the windfall cards: Fuel Harvest (107), Impactful
// Expedition (108), Ancient Gear (109), the credit scores (206, 207) and the
// experience windfalls (208, 209).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalWindfallResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void fuelHarvest(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void impactfulExpedition(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void ancientGear(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void creditScore(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void experienceWindfall(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
