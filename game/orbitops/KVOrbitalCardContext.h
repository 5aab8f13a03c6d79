// What an orbital card's texts depend on at the moment it is built: the
// orbited world's faction, the operation's merged orbit zone, the local
// conflict, the mission step the operation may complete, and the save with
// the turn and ship its talent queries need. Filled by the operations
// screen; the card catalogue only reads it.
#pragma once

class KVEGameConflictModel;
class KWGGameDb;

struct KVOrbitalCardContext {
    int planetFactionId = 0;
    int zoneFactionId = 0;
    int zoneEconRating = 0;
    KVEGameConflictModel* conflict = nullptr;  // not retained; null = no conflict
    bool hasMissionStep = false;
    int missionStepId = -1;  // -1 = none
    int missionSuccessChance = 0;
    KWGGameDb* gameDb = nullptr;  // not retained; null = no talent or mission queries
    int turn = 0;
    int shipId = -1;
};
