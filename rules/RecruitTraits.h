// The three starting traits of a new crew member, a new captain or an
// enslaved prisoner: the first from the zone's faction, the other two from a
// table shaped by the zone's ratings and type. Weighted choices over the
// shared generator; trait ids are those of the game-data Trait table.
#pragma once

#include <array>

class KVEMapZoneModelBase;

// What the trait tables read of the recruiting zone (its MapZone row).
struct KVERecruitZone {
    int factionId = 0;
    int zoneType = 0;
    int econRating = 0;
    int dangerRating = 0;
    int militaryRating = 0;
    int govRating = 0;
};

// One trait of the faction's table; the captain table for a new captain.
int rollFactionTrait(int faction, bool captain);
// Three different traits; jobId is the recruit's job, or -1.
std::array<int, 3> rollRecruitTraits(const KVERecruitZone& zone, bool captain, int jobId);
// The same for the zone's row.
std::array<int, 3> rollRecruitTraits(const KVEMapZoneModelBase& zone, bool captain, int jobId);
