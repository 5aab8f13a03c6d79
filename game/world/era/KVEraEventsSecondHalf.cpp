/*
 * Hands one registry to three installers in turn, each of which adds its own handlers to it.
 */
#include "game/world/era/KVEraEventsSecondHalf.h"

#include "game/world/era/KVEraCrimsonPox.h"
#include "game/world/era/KVEraUnderworldGoals.h"
#include "game/world/era/KVEraVignettes3100.h"

void KVEraEventsSecondHalf::install(KVEraEvents& events) {
    KVEraUnderworldGoals::install(events);
    KVEraVignettes3100::install(events);
    KVEraCrimsonPox::install(events);
}
