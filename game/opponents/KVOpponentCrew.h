// The enemy party of a crew combat: up to four fighters by crew type,
// faction and level, with story leaders for the story fights, each written
// as ordinary save rows and enrolled in the pending crew combat. The caller
// writes the pending row first and passes its _id. Runs inside the save's
// open transaction.
#pragma once

#include <string>

class KWGDataDb;
class KWGGameDb;

class KVOpponentCrew {
public:
    struct Party {
        int crewType = 2;
        int factionId = 0;  // below 0: the faction of that story contact
        int challengeLevel = 1;
        int combatPendingId = -1;
        int storyId = 0;
    };

    // Always 1. leaderName names the first officer-grade fighter and is then
    // cleared; some stories set or clear it themselves.
    static int createCombatCrew(KWGDataDb* dataDb, KWGGameDb* gameDb, const Party& party, std::string& leaderName,
                                int leaderGender);

    // What a crew type sets for its whole party: each attribute rolls
    // randomFrom1(range + bonus) + minimum; the officer budget; the
    // Character.characterId of its ordinary fighters; the weights of its
    // gear picks.
    struct TypeRow {
        int range;
        int minimum;
        int officerBudget;
        int kind;
        int w30;
        int w10;
    };
    // The row of the crew type; a type no row names takes the plain row.
    static TypeRow typeRow(int crewType);

    // The party's one level before the roll: the challenge level scaled by
    // the crew type, truncated.
    static int scaledLevel(int crewType, int challengeLevel);
};
