// The ruling faction's mark on a generated zone: traders raise the economy,
// militarists the garrison, and so on. The galaxy generators apply it to
// every settled zone they make, story zones included, and clamp right after.
#pragma once

class KVEMapZoneModel;

// Changes the zone in place; unpopulated zones are left alone. No clamping
// and no draw from the shared generator.
void applyFactionRatingBonuses(KVEMapZoneModel* zone);
