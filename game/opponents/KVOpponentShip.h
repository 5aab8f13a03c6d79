// The enemy ship of a ship combat, built on demand as ordinary save rows:
// its ship type (fixed for story encounters, else rolled for the AI type,
// level and faction), the GameShip row, the fit-out of every compartment,
// cargo, the captain and the complement. The caller then writes the pending
// ship combat that points at it. Runs inside the save's open transaction.
#pragma once

#include <string>

class KWGGameDb;

class KVOpponentShip {
public:
    // The new ship's _id. An empty captainName comes back filled with the
    // generated captain's name.
    static int createCombatShip(KWGGameDb* gameDb, int aiType, int factionId, int challengeLevel,
                                const std::string& shipName, std::string& captainName, int rumorEncounter, int storyId);

    // The ship type every opponent falls back on when the catalogue offers
    // its AI type none (or lacks the row it names).
    static constexpr int kFallbackShipType = 6;
};
