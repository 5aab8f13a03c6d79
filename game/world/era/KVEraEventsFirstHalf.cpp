#include "game/world/era/KVEraEventsFirstHalf.h"

#include "game/world/era/KVEraVignettes.h"
#include "game/world/era/KVEraWorldEffects.h"

void KVEraEventsFirstHalf::install(KVEraEvents& events) {
    KVEraWorldEffects::install(events);
    KVEraVignettes::install(events);
}
