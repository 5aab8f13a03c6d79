#include "game/world/era/KVEraEventsFirstHalf.h"

#include "game/world/era/KVEraContactArcs.h"
#include "game/world/era/KVEraSyndicateArc.h"
#include "game/world/era/KVEraVignettes.h"

void KVEraEventsFirstHalf::install(KVEraEvents& events) {
    KVEraContactArcs::install(events);
    KVEraSyndicateArc::install(events);
    KVEraVignettes::install(events);
}
