// Which generator wrote a galaxy, read from its seed string ("kv-v02-..."):
// the galactic map and the new-game galaxy preview pick the world-map
// template and backdrop of that generator.
#pragma once

class KVEMapModel;

// 1 for a version-2 seed, else 0 (also for a seed longer than 24 characters
// or one whose first piece is not exactly "kv").
int mapSeedVersion(KVEMapModel* map);
