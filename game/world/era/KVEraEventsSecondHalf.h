// Installs the handlers of the second half of the story's numbered events
// that take the region map: the roviru brood (the clan episodes, the
// Coalition's consolidation arc, vignette 2200, the vignettes of codes 3101
// to 3212, the Vozezeri, the crimson pox plague and the underworld goals are
// KVStoryEvents').
#pragma once

class KVEraEvents;

class KVEraEventsSecondHalf {
public:
    static void install(KVEraEvents& events);
};
