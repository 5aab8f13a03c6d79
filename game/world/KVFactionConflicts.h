// Conflicts and alliances between the galaxy's factions: each is a
// GameConflict row that gathers points for both sides and is resolved when
// its time is up. The conflict step of the rumor lifecycle ends one expired
// conflict or may start a new one; resolving names a winner, writes the
// galaxy news and the HUD entry, shifts both factions' contacts' influence
// and, in the Coalition Dissension, the two contenders' tallies. The era
// events start and end conflicts through the same class.
#pragma once

class KVEGameConflictModel;
class KVRegionMap;

class KVFactionConflicts {
public:
    explicit KVFactionConflicts(KVRegionMap& map) : map(map) {}

    // One conflict step: resolves an expired conflict, or may start one.
    void runConflictStep();
    // Resolves the conflict and deletes its row.
    void resolveConflict(KVEGameConflictModel* conflict);
    // A conflict of the story: stored as given (started the given number of
    // turns ago) and announced in the HUD; its id.
    int startStoryConflict(int factionA, int factionB, int conflictType, int scoreA, int scoreB, int turnEnding,
                           int startedTurnsAgo = 0);
    // Ends the conflict between the two factions at once (of that type, or
    // of any type for -1); false when there is none.
    bool endConflictNow(int factionA, int factionB, int conflictType);

    // The type roll of a new conflict in an era.
    static int rollConflictType(int era);
    static bool isCoalitionEra(int era);

private:
    // The two sides of a new conflict of the type; false when a side cannot
    // be drawn.
    bool drawSides(int conflictType, int era, int& first, int& second);
    bool drawPairing(int firstType, int secondType, int& first, int& second);
    // A faction other than excluded and 0, of the type (-1 any); -1 when the
    // draws keep giving 0 or none matches.
    int drawFaction(int excludedId, int factionType);
    void feedExistingConflict(KVEGameConflictModel* existing);
    void announceNewConflict(KVEGameConflictModel* conflict);
    void moveCoalitionTallies(int winner, int loser);
    void changeTally(int stateType, bool raise);
    void writeResolutionNews(KVEGameConflictModel* conflict, int winner, int loser);
    int now();

    KVRegionMap& map;
};
