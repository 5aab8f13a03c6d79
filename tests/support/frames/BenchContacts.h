// Thousands of known contacts for the benchmarks of the captain's lists:
// copies of the launched captain's own known contacts, at the same zones,
// with their traits, written into the running game's save.
#pragma once

class KVRegionMap;

class BenchContacts {
public:
    // Adds `extra` known contacts (none when the captain knows none).
    static void add(KVRegionMap* map, int extra);
    // How many contacts the captain knows, as the save holds them.
    static int known(KVRegionMap* map);
};
