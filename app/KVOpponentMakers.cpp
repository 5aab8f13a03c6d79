/*
 * Turns the opponents asked for by era events and story blocks into calls to the ship and crew
 * generators. The ship makers pass back what createCombatShip returns, while the crew makers
 * return nothing. install has to run before such a fight is queued, since it registers the
 * functions with the code that asks for them.
 */
#include "app/KVOpponentMakers.h"

#include <string>

#include "game/map/KVRegionMap.h"
#include "game/opponents/KVOpponentCrew.h"
#include "game/opponents/KVOpponentShip.h"
#include "game/story/KVBlockCrewCombat.h"
#include "game/story/KVBlockShipCombat.h"
#include "game/world/era/KVEraRequests.h"
#include "rules/activity/KVRegionMapBase.h"

namespace {

// Era events send a military officer (AI type 4) of their chosen faction.
int makeEraShip(KVRegionMap& map, int factionId, int level) {
    std::string captainName;
    return KVOpponentShip::createCombatShip(map.getGameDb(), 4, factionId, level, "", captainName, 0, 0);
}

int makeStoryShip(KVRegionMapBase* map, const KVBlockShipCombat::Opponent& opponent) {
    auto* game = dynamic_cast<KVRegionMap*>(map);
    // A map that is not a KVRegionMap counts as no rumor encounter. The map itself must not be
    // null, because its database is used below.
    const int rumorEncounter = game != nullptr && game->isRumorEncounter() ? 1 : 0;
    std::string captainName = opponent.captainName;
    return KVOpponentShip::createCombatShip(map->getGameDb(), opponent.aiType, opponent.factionId, opponent.level,
                                            opponent.shipName, captainName, rumorEncounter, opponent.storyId);
}

// Serves the story blocks directly and the era events through makeEraParty, which passes storyId
// 0. The leader's name goes no further than this function.
void makeParty(KVRegionMapBase* map, int crewTypeId, int factionId, int level, int pendingId, int storyId) {
    KVOpponentCrew::Party party;
    party.crewType = crewTypeId;
    party.factionId = factionId;
    party.challengeLevel = level;
    party.combatPendingId = pendingId;
    party.storyId = storyId;
    std::string leaderName;
    KVOpponentCrew::createCombatCrew(map->getDataDb(), map->getGameDb(), party, leaderName, 0);
}

void makeEraParty(KVRegionMap& map, int crewTypeId, int factionId, int level, int pendingId) {
    makeParty(&map, crewTypeId, factionId, level, pendingId, 0);
}

}  // namespace

void KVOpponentMakers::install() {
    KVEraRequests::installCombatShipMaker(makeEraShip);
    KVEraRequests::installCombatCrewMaker(makeEraParty);
    KVBlockCrewCombat::installPartyMaker(makeParty);
    KVBlockShipCombat::installShipMaker(makeStoryShip);
}
