// The effects that the numbered story events share, each told once so that
// every event's table can name it: pending story blocks (game, zone, planet
// and contact blocks), story contacts (new, changed), standing with a
// faction, gifts of cargo to the ship or a zone's stash, score counters and
// a route to a zone. The era events, the story director, the era transition
// and the story arcs' event handlers use them; flags and quest timers are
// KVStoryFlags', conflicts KVFactionConflicts'.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

class KVEGameContactModel;
class KVRegionMap;

// How a new story contact's trait is known: 1 known, 0 hidden, or drawn.
enum class KVTraitKnown { Hidden, Known, OneInThree, TwoInThree };

// What the story gives a new story contact.
struct KVStoryContactSketch {
    int storyId = 0;          // storyContactId; 0 makes a contact without one, untested
    int templateId = 0;       // the Contact template (also the contact type)
    bool createdNow = false;  // createdTurn = now - createdTurnsAgo (else 0)
    int createdTurnsAgo = 0;
    std::string displayName;  // the person's name
    int faceId = -1;          // a fixed portrait; -1 draws a random one
    int characterKnows = 1;   // 1: the captain knows the contact
    int contactRep = 0;
    int influenceScore = 0;  // set directly, unless influenceGain is set
    int influenceScoreMax = 0;
    int influenceGain = 0;  // non-zero: addInfluence on the empty row instead
    int factionId = 0;
    int mapZoneId = 0;                                 // the zone the table's rule chose
    std::vector<std::pair<int, KVTraitKnown>> traits;  // in the listed order
    int contactBlock = 0;                              // a contact block at once; 0 none
    int linkFaction = -2;                              // linkContacts' faction (-1 any); -2 no links
};

class KVStoryEffects {
public:
    explicit KVStoryEffects(KVRegionMap& map) : map(map) {}

    int now();

    // ---- Pending story blocks (a turn of -1 or 0 makes one due at once)
    void addGameBlock(int blockId, int regionId, int turn);
    void addZoneBlock(int mapZoneId, int blockId, int turn);
    void addPlanetBlock(int mapPlanetId, int blockId, int turn);
    void addContactBlock(int gameContactId, int blockId, int turn);
    // Deletes the zone, contact, planet and game blocks of the block.
    void removeBlock(int blockId);
    void delayZoneBlock(int blockId, int turns);
    bool hasZoneBlock(int blockId);
    bool hasGameBlock(int blockId);

    // ---- Story contacts
    // The contact of the story id; null when there is none.
    KVEGameContactModel* findStoryContact(int storyId);
    // A new story contact; its id, or 0 (nothing written) when the story
    // contact exists already (a story id of 0 is never tested).
    int createStoryContact(const KVStoryContactSketch& sketch);
    // Reads the story contact, lets change alter it and writes it back;
    // false when there is none.
    bool changeStoryContact(int storyId, const std::function<void(KVEGameContactModel*)>& change);
    // The zone rule "zone by distance": a zone's id, 0 when none is found.
    int zoneByDistance(int factionId, int zoneTypeFilter, int distance, int contactType);

    // ---- Standing, cargo, scores and routes
    void gainReputation(int factionId, int amount);
    void loseReputation(int factionId, int amount);
    // Cargo aboard the player's ship (added to a batch of the same kind).
    void giveShipCargo(int cargoTypeId, int cargoFactionId, int count, int cost = 0);
    // The ship's cargo capacity less what it carries.
    int freeHold();
    // Goods left for the captain at a zone.
    void stashCargo(int mapZoneId, int cargoTypeId, int cargoFactionId, int count);
    // Raises the counter, writes it and hands it to the award check.
    void raiseScore(int scoreType, int amount);
    // Plans the route to the zone and sets the ship off.
    void routeToZone(int mapZoneId, bool refreshMarks);

private:
    KVRegionMap& map;
};
