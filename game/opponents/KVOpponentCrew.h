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

    // The party's one level before the roll: the challenge level scaled by
    // the crew type, truncated.
    static int scaledLevel(int crewType, int challengeLevel);
};
