/*
 * Creates the scene through makeCinema; KVCinemaStarportRaid supplies the raid itself.
 */
#include "game/cinema/KVCinema4000.h"

#include "game/cinema/KVCinemaMaker.h"

KVCinema4000* KVCinema4000::create(int blockId, KVRegionMapBase* regionMap) {
    return makeCinema(new KVCinema4000(), blockId, regionMap);
}
