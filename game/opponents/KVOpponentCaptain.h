// The captain of an enemy ship: Character and GameCharacter rows, two jobs
// by AI type, the Roviru trait and the captain's ship-combat talents.
#pragma once

#include <string>

struct KVOpponentShipContext;

class KVOpponentCaptain {
public:
    struct Looks {
        int outfit = 0;
        int face = 0;
        int accessory = 0;
    };

    // Stores the captain; answers the captain's Character level.
    static int make(KVOpponentShipContext& context, int gender, const std::string& name, int storyId,
                    const Looks& looks);
};
