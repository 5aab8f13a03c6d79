#include "game/world/era/KVEraEventsSecondHalf.h"

#include "game/world/era/KVEraRoviruBrood.h"

void KVEraEventsSecondHalf::install(KVEraEvents& events) {
    KVEraRoviruBrood::install(events);
}
