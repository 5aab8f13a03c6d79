// The ship sprite's crew totals and condition counters recounted after the
// crew changed, and the deck compartments damaged, repaired and looked up.
// The region map scene forwards these operations here.
#pragma once

class KVEShipDeckCompartmentModel;
class KVRegionMap;

class KVShipUpkeep {
public:
    explicit KVShipUpkeep(KVRegionMap& map) : map(map) {}

    // Recounts the condition counters and unpaid crew; totals stay.
    void refreshShipJobs();
    // Rebuilds the job-skill totals as well, after a death, departure or recruit.
    void rebuildShipJobs();

    // A random compartment: true when now above 60 (damage) or below 60
    // (repair); false without compartments. Nothing else is refreshed.
    bool damageCompartment(int amount);
    bool repairCompartment(int amount);
    // The compartment of that id; null when none.
    KVEShipDeckCompartmentModel* findCompartment(int compartmentId);

private:
    void countCrewCondition(bool addOfficerSkills);

    KVRegionMap& map;
};
