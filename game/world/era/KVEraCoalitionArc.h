// The Coalition's consolidation arc: House Vidive's envoy (story contact
// 2022) with the envoy's mission and its two endings, a Clan Moklumnue
// broker (story contact 2029), a demagogue's civil unrest in a zone the
// story names, and the contact who speaks for the Coalition's dissension
// (story contact 10015).
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraCoalitionArc {
public:
    static void install(KVStoryEvents& events);

private:
    static void civilUnrest(KVStoryEventPort& story, int);
    static void envoyMission(KVStoryEventPort& story, int);
    static void envoyMissionsDropped(KVStoryEventPort& story, int);
    static void envoyEpisodeClosed(KVStoryEventPort& story, int);
    static void envoyAndBrokerAppear(KVStoryEventPort& story, int);
    static void envoyDeadlinePushed(KVStoryEventPort& story, int);
    static void envoyDisgraced(KVStoryEventPort& story, int);
    static void envoyHonoured(KVStoryEventPort& story, int);
    static void dissensionContact(KVStoryEventPort& story, int);

    static void createEnvoy(KVStoryEventPort& story);
    static void createBroker(KVStoryEventPort& story);
    // The demagogue's punished contact: removed, or its standing lowered.
    static void punishUnrestContact(KVStoryEventPort& story);
};
