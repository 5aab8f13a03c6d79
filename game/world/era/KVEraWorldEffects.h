// The story's small, reusable world effects (codes 10 to 23, 50, 52 and 53):
// the story counter, standing with a faction, a story contact's regard, a
// new local contact, postponed story blocks and an empty news item; and the
// three trade alliances (codes 163, 165 and 166), each of which ends the old
// relations of three factions and binds them pair by pair.
#pragma once

class KVStoryEventPort;
class KVStoryEvents;

class KVEraWorldEffects {
public:
    static void install(KVStoryEvents& events);

private:
    static void raiseStoryCounter(KVStoryEventPort& story, int amount);
    static void counterFive(KVStoryEventPort& story, int);
    static void counterTwenty(KVStoryEventPort& story, int);
    static void counterFifty(KVStoryEventPort& story, int);
    static void zudorGain(KVStoryEventPort& story, int amount);
    static void factionLoss(KVStoryEventPort& story, int factionId);
    static void factionGain(KVStoryEventPort& story, int factionId);
    static void contactCools(KVStoryEventPort& story, int storyId);
    static void contactWarms(KVStoryEventPort& story, int storyId);
    static void localContact(KVStoryEventPort& story, int contactType);
    static void postponeZone(KVStoryEventPort& story, int blockId);
    static void postponeGame(KVStoryEventPort& story, int blockId);
    static void emptyNews(KVStoryEventPort& story, int);
    static void zudenConcord(KVStoryEventPort& story, int);
    static void skylineAccord(KVStoryEventPort& story, int);
    static void zuchoMilAccord(KVStoryEventPort& story, int);

    // A story-block turn pushed back: 721 to 1040 turns past the later of
    // its old turn and now (the old turn's draw first).
    static int postponedTurn(KVStoryEventPort& story, int oldTurn);
    static void moveQuestTimer(KVStoryEventPort& story, int timer, int turn);
    // Ends the three pairs' relations, then forms the alliance of each pair.
    static void formAlliance(KVStoryEventPort& story, const int (&pairs)[3][2], int conflictType, const char* news);
};
