#include "game/world/era/KVEraEventsSecondHalf.h"

#include "game/world/era/KVEraRoviruBrood.h"
#include "game/world/era/KVEraVignettes3100.h"

void KVEraEventsSecondHalf::install(KVEraEvents& events) {
    KVEraVignettes3100::install(events);
    KVEraRoviruBrood::install(events);
}
