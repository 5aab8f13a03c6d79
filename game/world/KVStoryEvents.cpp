#include "game/world/KVStoryEvents.h"

#include "game/world/era/KVEraClanEpisodes.h"
#include "game/world/era/KVEraCoalitionArc.h"
#include "game/world/era/KVEraCoalitionVote.h"
#include "game/world/era/KVEraContactArcs.h"
#include "game/world/era/KVEraCourtFeud.h"
#include "game/world/era/KVEraCrimsonPox.h"
#include "game/world/era/KVEraHeirsAndDuel.h"
#include "game/world/era/KVEraHighwindOrbital.h"
#include "game/world/era/KVEraRoviruBrood.h"
#include "game/world/era/KVEraSyndicateArc.h"
#include "game/world/era/KVEraUnderworldGoals.h"
#include "game/world/era/KVEraVignette2200.h"
#include "game/world/era/KVEraVignettes3100.h"
#include "game/world/era/KVEraVignettes.h"
#include "game/world/era/KVEraVozezeri.h"
#include "game/world/era/KVEraWarrantsAndFights.h"
#include "game/world/era/KVEraWorldEffects.h"

const std::map<int, KVStoryEvents::Handler>& KVStoryEvents::handlers() {
    static const KVStoryEvents events = [] {
        KVStoryEvents installed;
        KVEraClanEpisodes::install(installed);
        KVEraCoalitionArc::install(installed);
        KVEraCoalitionVote::install(installed);
        KVEraContactArcs::install(installed);
        KVEraCourtFeud::install(installed);
        KVEraCrimsonPox::install(installed);
        KVEraHeirsAndDuel::install(installed);
        KVEraHighwindOrbital::install(installed);
        KVEraRoviruBrood::install(installed);
        KVEraSyndicateArc::install(installed);
        KVEraUnderworldGoals::install(installed);
        KVEraVignette2200::install(installed);
        KVEraVignettes3100::install(installed);
        KVEraVignettes::install(installed);
        KVEraVozezeri::install(installed);
        KVEraWarrantsAndFights::install(installed);
        KVEraWorldEffects::install(installed);
        return installed;
    }();
    return events.table;
}

void KVStoryEvents::add(int code, Handler handler) {
    table[code] = handler;
}
