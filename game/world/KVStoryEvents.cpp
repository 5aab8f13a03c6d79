/*
 * Builds one table of event handlers by code, and beside it a table of stage lists, the first time
 * either is asked for. The installers fill a local KVStoryEvents through add and addStages. The
 * finished object then stays const for the rest of the run, so the references that handlers and
 * stages return remain valid.
 */
#include "game/world/KVStoryEvents.h"

#include <utility>

#include "game/world/KVEraTransition.h"
#include "game/world/KVStoryDirector.h"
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

// The order of the calls counts where two installers give the same code, since the later entry
// replaces the earlier. An installer must not ask for handlers() or stages(): that would re-enter
// this static while it is still being initialised, which is undefined behaviour.
const KVStoryEvents& KVStoryEvents::installed() {
    static const KVStoryEvents events = [] {
        KVStoryEvents arcs;
        KVEraClanEpisodes::install(arcs);
        KVEraCoalitionArc::install(arcs);
        KVEraCoalitionVote::install(arcs);
        KVEraContactArcs::install(arcs);
        KVEraCourtFeud::install(arcs);
        KVEraCrimsonPox::install(arcs);
        KVEraHeirsAndDuel::install(arcs);
        KVEraHighwindOrbital::install(arcs);
        KVEraRoviruBrood::install(arcs);
        KVEraSyndicateArc::install(arcs);
        KVEraUnderworldGoals::install(arcs);
        KVEraVignette2200::install(arcs);
        KVEraVignettes3100::install(arcs);
        KVEraVignettes::install(arcs);
        KVEraVozezeri::install(arcs);
        KVEraWarrantsAndFights::install(arcs);
        KVEraWorldEffects::install(arcs);
        KVStoryDirector::install(arcs);
        KVEraTransition::install(arcs);
        return arcs;
    }();
    return events;
}

const std::map<int, KVStoryEvents::Handler>& KVStoryEvents::handlers() {
    return installed().table;
}

const std::map<int, std::vector<KVStoryEvents::Handler>>& KVStoryEvents::stages() {
    return installed().stageTable;
}

void KVStoryEvents::add(int code, Handler handler) {
    table[code] = handler;
}

// Fills the stage table only. A code given here appears in handlers() only if add is called for it
// too.
void KVStoryEvents::addStages(int code, std::vector<Handler> alone) {
    stageTable[code] = std::move(alone);
}
