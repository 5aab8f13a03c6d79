// The results of the storms and salvage accidents: Meteor Storm (40),
// Radiation Storm (41), Unavoidable Fatality (61), the three grades of
// Spacewalking Danger (62 to 64) and Orbital Delays (65).
#pragma once

class KVEExplorerResultModel;
class KVWorldOrbitOps;

class KVOrbitalStormResults {
public:
    // Installs the group's handlers in the handler table.
    static void install();

private:
    static void meteorStorm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void radiationStorm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void unavoidableFatality(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void spacewalkingDanger(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
    static void orbitalDelays(KVWorldOrbitOps& screen, KVEExplorerResultModel* card);
};
