// The results of the orbital cards that are in the game: each group of
// codes installs its handlers in the handler table once, before the first
// draw. A code whose result is not in the game keeps the placeholder.
#pragma once

class KVOrbitalResults {
public:
    static void installAll();
};
