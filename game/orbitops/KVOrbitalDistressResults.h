// The results of the two Distress Signal cards (47 and 49): a lost ship, a
// trap that becomes a ship fight, a rescue that pays or earns Reputation,
// salvage from the wreck, or a survivor who joins the crew.
#pragma once

class KVEExplorerResultModel;
class KVEMapZoneModel;
class KVWorldOrbitOps;

class KVOrbitalDistressResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void distressSignal(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void faintSignal(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void lostShip(KVWorldOrbitOps& screen);
    static void moraleLoss(KVWorldOrbitOps& screen);
    static void bountyHunterTrick(KVWorldOrbitOps& screen);
    static void pirateTrap(KVWorldOrbitOps& screen, const char* line);
    static void salvageWreck(KVWorldOrbitOps& screen);
    static void rescueSurvivor(KVWorldOrbitOps& screen);
    static KVEMapZoneModel* survivorHome(KVWorldOrbitOps& screen);
};
