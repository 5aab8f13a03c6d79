// What the stages of one enemy ship share while it is built: the save, the
// ship, its AI type, faction, level and plan, the ship type and component
// summary, the captain's level and the catalogue rows read so far.
#pragma once

#include "game/opponents/KVOpponentPlan.h"

class KWGGameDb;
class KVEShipComponentModel;
class KVEShipTypeModel;
class KVOpponentCatalogue;

struct KVOpponentShipContext {
    KWGGameDb* gameDb = nullptr;
    KVOpponentCatalogue* catalogue = nullptr;
    int shipId = -1;
    int aiType = 0;
    int factionId = 0;
    int challengeLevel = 0;
    KVOpponentPlan plan;
    KVEShipTypeModel* shipType = nullptr;      // not retained; lives for the call
    KVEShipComponentModel* summary = nullptr;  // likewise
    int captainLevel = 1;
};
