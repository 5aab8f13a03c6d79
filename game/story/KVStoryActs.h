// What the captain's acts start in the story, as rules over KVStoryActPort:
// accepting a special mission (one row a type, or a few types alike; a type
// without a row does nothing), a story crew member's death and dismissal,
// and, over KVExplorationStoryPort, the exploration's card that finds the
// pirates' dig. Run by the contact's offer acceptance, the crew's fatality
// and dismissal (and the dismissal's refusal while a word keeps the
// character) and the exploration's results; the story check runs each
// every way.
#pragma once

#include <vector>

class KVExplorationStoryPort;
class KVStoryActPort;

class KVStoryActs {
public:
    // Runs the row of the accepted mission's type, if it has one; the
    // mission ends at `endTurn`.
    static void missionAccepted(KVStoryActPort& story, int missionType, int endTurn);
    // The mission types that have a row.
    static std::vector<int> acceptedMissionTypes();

    // What the death of the story character starts; 1 when the death plays
    // a scene of its own in place of the common one.
    static int storyCrewLost(KVStoryActPort& story, int storyCharacterId);
    // What dismissing the story character starts.
    static void storyCrewDismissed(KVStoryActPort& story, int storyCharacterId);
    // The story characters whose death or dismissal starts anything.
    static std::vector<int> storyCrew();
    // Whether the captain's word keeps the story character from being
    // dismissed: the matriarch's son, while the prince's price is named and
    // the word to hand him over stands unsettled.
    static bool storyCrewPromised(KVStoryActPort& story, int storyCharacterId);
    // The story characters a word may keep aboard.
    static std::vector<int> promisedStoryCrew();

    // The exploration finds the xeno ruins: while the pirates' dig is
    // unknown, its story mission is added and accepted and its block plays
    // after the card; false (nothing done) once it is known.
    static bool exploreXenoRuins(KVExplorationStoryPort& story);
    // Whether the pirates' dig is known: the exploration deals the ruins'
    // card only while it is not.
    static bool xenoRuinsKnown(KVExplorationStoryPort& story);
};
