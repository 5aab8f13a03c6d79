// Where a story objective of the quest log points: a contact and its zone,
// a zone, or a rumored quadrant, found from the entry's story kind and id.
// The mission list reads it for its quest rows (distance, local flag) and
// the quest step list for its location row and course commands.
#pragma once

class KVEGameContactModel;
class KVEMapZoneModel;
class KVEQuestLog2Model;
class KWGGameDb;

struct KVQuestLocation {
    int kind = 0;                            // the entry's storyTypeId
    KVEGameContactModel* contact = nullptr;  // kinds 1 and 6; null otherwise (autoreleased)
    KVEMapZoneModel* zone = nullptr;         // null without a zone (autoreleased)
    int quadrantId = -1;                     // -1 none
    int regionId = -1;                       // the quadrant's region; -1 none
    int worldId = -1;                        // the zone's world; -1 none (a quadrant only)
    // A kind 3 entry whose state row is gone, or a zone kind that finds no
    // zone: the list leaves such entries out.
    bool listed() const;

    // Finds the place of an entry.
    static KVQuestLocation find(KWGGameDb& db, const KVEQuestLog2Model& entry);
};
