/*
 * Hands a new scene to makeCinema; the staging is all inherited.
 */
#include "game/cinema/KVCinema4008.h"

#include "game/cinema/KVCinemaMaker.h"

KVCinema4008* KVCinema4008::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4008(), blockId, regionMap);
}
