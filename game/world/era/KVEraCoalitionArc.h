// The Coalition's consolidation arc: House Vidive's envoy (story contact
// 2022) with the envoy's mission and its two endings, a Clan Moklumnue
// broker (story contact 2029), a demagogue's civil unrest in a zone the
// story names, and the contact who speaks for the Coalition's dissension
// (story contact 10015).
#pragma once

class KVEraEvents;
class KVEraStoryKit;
class KVRegionMap;

class KVEraCoalitionArc {
public:
    static void install(KVEraEvents& events);

private:
    static void civilUnrest(KVRegionMap& map, int);
    static void envoyMission(KVRegionMap& map, int);
    static void envoyMissionsDropped(KVRegionMap& map, int);
    static void envoyEpisodeClosed(KVRegionMap& map, int);
    static void envoyAndBrokerAppear(KVRegionMap& map, int);
    static void envoyDeadlinePushed(KVRegionMap& map, int);
    static void envoyDisgraced(KVRegionMap& map, int);
    static void envoyHonoured(KVRegionMap& map, int);
    static void dissensionContact(KVRegionMap& map, int);

    static void createEnvoy(KVEraStoryKit& kit);
    static void createBroker(KVEraStoryKit& kit);
    // The demagogue's punished contact: removed, or its standing lowered.
    static void punishUnrestContact(KVEraStoryKit& kit);
};
