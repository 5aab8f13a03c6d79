// Installs the handlers of the second half of the story's numbered events
// that take the region map: the underworld goals, the vignettes of codes
// 3101 to 3212 and the crimson pox plague (the clan episodes, the
// Coalition's consolidation arc, vignette 2200, the Vozezeri and the roviru
// brood are KVStoryEvents').
#pragma once

class KVEraEvents;

class KVEraEventsSecondHalf {
public:
    static void install(KVEraEvents& events);
};
