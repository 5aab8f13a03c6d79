// Installs the handlers of the first half of the story's numbered events
// that take the region map: the vignettes of the 4000 series (the world
// effects and trade alliances, the contact arcs of codes 100 to 205 and 303
// to 320, the warrants and faction fights, the Highwind Orbital, the
// court and the feud, the heirs and the duel and the Coalition's votes are
// KVStoryEvents').
#pragma once

class KVEraEvents;

class KVEraEventsFirstHalf {
public:
    static void install(KVEraEvents& events);
};
