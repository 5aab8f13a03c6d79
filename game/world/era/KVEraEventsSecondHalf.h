// Installs the handlers of the second half of the story's numbered events:
// the clan episodes, the Coalition's consolidation arc, the underworld
// goals, vignette 2200, the Vozezeri, the vignettes of codes 3101 to 3212,
// the crimson pox plague and the roviru brood.
#pragma once

class KVEraEvents;

class KVEraEventsSecondHalf {
public:
    static void install(KVEraEvents& events);
};
