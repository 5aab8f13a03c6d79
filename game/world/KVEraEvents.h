// The single entry of the numbered story effects (KVRegionMap::runEraEvent):
// a played story block hands its two post codes here, and a few screens call
// fixed codes. Code 0 does nothing; every other code that exists belongs
// to a story arc whose handler is installed in the table by setHandler, or
// acts through the story's port and is one of KVStoryEvents' (run here over
// the map; the story director, code 1, and the era transition, code 99,
// among them). A code
// that exists but has no handler yet, or a code that does not exist, changes
// nothing and is logged.
#pragma once

#include <map>

#include "game/world/KVStoryEvents.h"

class KVRegionMap;

class KVEraEvents {
public:
    // An event's effect, given the controller and the code's argument.
    using Handler = void (*)(KVRegionMap& map, int argument);

    explicit KVEraEvents(KVRegionMap& map);

    void run(int code, int argument);

    // Installs (or, with null, removes) the handler of a code, in place of
    // any it had.
    void setHandler(int code, Handler handler);
    bool hasHandler(int code) const;
    // True for the codes of the game's story (handled or not yet).
    static bool isEventCode(int code);

private:
    KVRegionMap& map;
    std::map<int, Handler> handlers;                      // by code; codes without one do nothing
    std::map<int, KVStoryEvents::Handler> storyHandlers;  // by code, those acting through the port
};
