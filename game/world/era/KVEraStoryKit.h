// What the story arcs' event handlers share beyond the common story effects:
// the save and the flags at hand, the captain's level and faction, story
// contacts read without a test (an absent one reads as a row of _id -1, so
// its write changes nothing), zones and their worlds, and a faction's
// standing clamped and penalised the way several arcs do it.
#pragma once

#include "game/world/KVStoryEffects.h"
#include "game/world/KVStoryFlags.h"

class KVECharacterRankModel;
class KVEGameContactModel;
class KVEMapPlanetModel;
class KVEMapZoneModel;
class KVRegionMap;
class KWGGameDb;

class KVEraStoryKit {
public:
    explicit KVEraStoryKit(KVRegionMap& map);

    int now();
    int captainLevel();
    int captainFactionId();

    // Inserts the flag only when it is absent: a replayed block adds it once.
    void addFlagOnce(int type, int value = 1);
    // Adds one flag of the run first..first+count-1, drawn with randomBelow
    // of count, unless one of them is present: a story branch is chosen once.
    void chooseBranchFlag(int first, int count);
    // The flag's status; 0 when absent.
    int flagStatusOrZero(int type);

    // The story contact's row; an empty row of _id -1 when there is none.
    KVEGameContactModel* readStoryContact(int storyId);
    // The _id of the story contact; 0 when there is none.
    int storyContactId(int storyId);
    void writeContact(KVEGameContactModel* contact);

    // The zone of the id, read in full; null when there is none.
    KVEMapZoneModel* zoneById(int zoneId);
    // The world of the zone; null when the zone or its world is missing.
    KVEMapPlanetModel* planetOfZone(KVEMapZoneModel* zone);
    // The landed zone read in full; null while travelling.
    KVEMapZoneModel* landedZone();

    // The faction's standing: rep = min(rep, 0) - loss, rank (when asked)
    // and edict 0, written back.
    void punishFaction(int factionId, int loss, bool clearRank);
    void writeRank(KVECharacterRankModel* rank);

    // Recruits the story character at the zone (the zone's world); false,
    // with a log line, when the zone or its world is missing.
    bool recruitAtZone(int storyCharacterId, int level, int factionId, bool officer, KVEMapZoneModel* zone);

    // Money: the game data's money becomes max(0, money + amount) and the
    // row is written at once, so a gift never waits in memory for a save.
    void giveMoney(int amount);
    // A zone rumor of the current turn at the zone (with replace, the
    // zone's rumor goes first); the zone's stored economy is dropped.
    void addZoneRumor(int zoneId, int type, int knows, int turnEnding, bool replace);
    // The region's quadrant rumor, if any, replaced by one of the current turn.
    void replaceQuadrantRumor(int regionId, int type, int knows, int turnEnding);
    // Deletes the pending combats whose loss block is lossBlockId; every
    // pending combat with -1.
    void dropPendingCombats(int lossBlockId = -1);

    KVRegionMap& map;
    KWGGameDb& db;
    KVStoryFlags flags;
    KVStoryEffects effects;
};
