// What the block player needs of the landing zone it runs in: the zone's
// faction, which a crew fight of the story takes for its enemy party when
// the fight's row names none. The zone delegate of the zone screens
// implements it; the player keeps a plain pointer and never retains it.
#pragma once

class KVBlockZoneHost {
public:
    KVBlockZoneHost() = default;
    KVBlockZoneHost(const KVBlockZoneHost&) = delete;
    KVBlockZoneHost& operator=(const KVBlockZoneHost&) = delete;
    virtual ~KVBlockZoneHost() = default;

    // The faction that holds the zone; -1 when the zone is unknown.
    virtual int blockZoneFactionId() = 0;
};
