/*
 * Passes the registry it is given straight on to KVEraVignettes.
 */
#include "game/world/era/KVEraEventsFirstHalf.h"

#include "game/world/era/KVEraVignettes.h"

void KVEraEventsFirstHalf::install(KVEraEvents& events) {
    KVEraVignettes::install(events);
}
