/*
 * Runs a numbered story effect by looking its code up in two tables. The constructor fills the
 * story table from KVStoryEvents, while setHandler fills the other one later with functions that
 * take the map directly. A call to run tries the direct table first, then the story table through
 * a port built for that one call, and finally only logs. The list of code ranges has no part in
 * the dispatch: it just chooses which of the two log lines is written.
 */
#include "game/world/KVEraEvents.h"

#include "game/map/KVRegionMap.h"
#include "game/world/KVMapStoryEvents.h"
#include "platform/base/CCLog.h"

namespace {

// The codes of the story's events, as closed ranges.
const int kEraEventCodes[][2] = {
    {1, 1},       {10, 12},     {14, 18},     {20, 21},     {23, 23},       {50, 50},       {52, 53},     {99, 103},
    {105, 108},   {163, 163},   {165, 166},   {200, 205},   {303, 304},     {306, 307},     {310, 310},   {312, 314},
    {316, 320},   {2000, 2000}, {2022, 2022}, {2025, 2027}, {2030, 2030},   {2039, 2040},   {2080, 2080}, {2083, 2085},
    {2089, 2089}, {2201, 2201}, {2203, 2204}, {2219, 2237}, {2301, 2302},   {2309, 2310},   {3101, 3101}, {3103, 3104},
    {3106, 3113}, {3150, 3150}, {3152, 3152}, {3154, 3154}, {3159, 3165},   {3200, 3200},   {3206, 3208}, {3211, 3212},
    {4000, 4008}, {4010, 4011}, {4033, 4033}, {4035, 4035}, {4037, 4037},   {4040, 4040},   {4047, 4051}, {4055, 4055},
    {4057, 4057}, {4104, 4107}, {4109, 4110}, {4207, 4209}, {4220, 4223},   {5001, 5003},   {5005, 5010}, {5013, 5017},
    {5019, 5021}, {5100, 5100}, {5111, 5111}, {5116, 5116}, {5131, 5131},   {5200, 5200},   {5202, 5205}, {5310, 5310},
    {5330, 5330}, {5332, 5335}, {5401, 5401}, {5410, 5414}, {6000, 6002},   {6011, 6012},   {6023, 6024}, {6028, 6028},
    {6107, 6108}, {6200, 6201}, {6605, 6607}, {8001, 8001}, {8003, 8005},   {8007, 8007},   {8010, 8013}, {8022, 8022},
    {8024, 8025}, {9001, 9002}, {9005, 9005}, {9007, 9007}, {9009, 9009},   {9011, 9012},   {9024, 9024}, {9030, 9030},
    {9034, 9036}, {9038, 9039}, {9042, 9042}, {9044, 9044}, {10015, 10015}, {13024, 13026},
};

}  // namespace

KVEraEvents::KVEraEvents(KVRegionMap& map) : map(map), storyHandlers(KVStoryEvents::handlers()) {}

bool KVEraEvents::isEventCode(int code) {
    // Both ends count, so 12 matches {10, 12}, while 13 falls in the gap before {14, 18} and gives
    // false.
    for (const auto& range : kEraEventCodes) {
        if (code >= range[0] && code <= range[1]) {
            return true;
        }
    }
    return false;
}

void KVEraEvents::setHandler(int code, Handler handler) {
    // The story handler goes in both cases, so passing null leaves the code with no handler at all
    // instead of bringing the story's own one back. After that hasHandler is false and run only
    // logs the code.
    storyHandlers.erase(code);
    if (handler == nullptr) {
        handlers.erase(code);
    } else {
        handlers[code] = handler;
    }
}

bool KVEraEvents::hasHandler(int code) const {
    return handlers.count(code) != 0 || storyHandlers.count(code) != 0;
}

void KVEraEvents::run(int code, int argument) {
    if (code == 0) {
        return;
    }
    auto found = handlers.find(code);
    if (found != handlers.end()) {
        found->second(map, argument);
        return;
    }
    auto story = storyHandlers.find(code);
    if (story != storyHandlers.end()) {
        // The port lives on the stack for this one call, so a story handler must not keep a
        // reference to it.
        KVMapStoryEvents port(map);
        story->second(port, argument);
        return;
    }
    if (isEventCode(code)) {
        engine::CCLog("Story event %d is not in the game yet; nothing changes.", code);
    } else {
        engine::CCLog("Story event %d does not exist; nothing changes.", code);
    }
}
