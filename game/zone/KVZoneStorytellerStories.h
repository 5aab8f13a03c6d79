// The tales a Storyteller spins in the spice hall: thirty-seven stories of
// the void's legends, one drawn for each leave a Storyteller enlivens.
#pragma once

class KVEShipsLogModel;

class KVZoneStorytellerStories {
public:
    // Draws one story (randomFrom1 of 37) and writes its title, with the
    // morale the tellers add (2 a teller), and its detail into the entry.
    static void write(KVEShipsLogModel* entry, int tellers);
    // Story k (1..37): its title format and detail ("" when it has none).
    static const char* title(int k);
    static const char* detail(int k);
};
