// The slow clock of the galaxy: each run of the rumor lifecycle takes one
// step of one of five world processes, drawn at random: zone rumors, system
// rumors (about a planet), quadrant rumors, faction conflicts or contacts.
// A rumor step ends one expired rumor (shifting the influence of the
// contacts it touched) or else may start one, with a type weighted by the
// place, the turn and the era; a zone rumor that starts or ends drops its
// zone's stored economy. Starts, ends and influence shifts go to the galaxy
// news. The region map runs it for its queued action 22 and on entering a
// quadrant; it writes inside the open save transaction.
#pragma once

class KVEMapPlanetModel;
class KVEMapZoneModel;
class KVERumorPlanetModel;
class KVERumorQuadrantModel;
class KVERumorZoneModel;
class KVRegionMap;

class KVRumorLifecycle {
public:
    explicit KVRumorLifecycle(KVRegionMap& map) : map(map) {}

    // One step of a process drawn at random; activeQuadrants is the number of
    // active quadrants of the galaxy.
    void run(int activeQuadrants);
    void runZoneStep();
    void runSystemStep();
    void runQuadrantStep(int activeQuadrants);

    // The type rolls of a new rumor at a place (one draw each).
    int rollZoneRumorType(KVEMapZoneModel* zone);
    int rollSystemRumorType(KVEMapPlanetModel* planet);
    int rollQuadrantRumorType();

private:
    void endZoneRumor(KVERumorZoneModel* rumor);
    void shiftZoneInfluence(KVERumorZoneModel* rumor);
    void startZoneRumor();
    void endSystemRumor(KVERumorPlanetModel* rumor);
    void startSystemRumor();
    void endQuadrantRumor(KVERumorQuadrantModel* rumor);
    void startQuadrantRumor(int activeQuadrants);
    // Crimson pox medicine in demand: the zone type's 27th or 43rd goods row.
    bool zoneNeedsMedicine(int zoneType);
    int now();

    KVRegionMap& map;
};
