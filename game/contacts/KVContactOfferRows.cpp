/*
 * Turns a contact's pending offers into a priced, measured and sorted list, and words the row
 * texts from the same figures. read() withdraws stale offers, reads what is left, lets fillRoute()
 * write payment and route onto each offer, and sorts last, because sorting and wording both rely
 * on what fillRoute() wrote. A route length carries its unit in its sign: above zero it counts
 * jumps, below zero it is a distance in AU, and kKVOfferNoRoute replaces it when some quadrant
 * cannot be reached.
 */
#include "game/contacts/KVContactOfferRows.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionMapWorldModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"

using engine::CCPoint;

namespace {

// An offer is withdrawn once more than this share of its time has passed.
constexpr float kOfferStaleShare = 0.4f;
constexpr std::size_t kOfferTitleLength = 28;

// Where a zone's world lies on its region's map; null when the map has no
// such world.
bool offerWorldTile(KWGGameDb* gameDb, KVEMapZoneModel* zone, CCPoint& tile) {
    // A null and a row with id -1 both count as missing. The tile is written only on success, so
    // the caller's value survives a failed lookup.
    KVEMapPlanetModel* planet = gameDb->readMapPlanetById(zone->getPlanetId());
    if (planet == nullptr || planet->getId() == -1) return false;
    KVERegionMapWorldModel* world = gameDb->readRegionMapWorld(planet->getRegionId(), planet->getWorldId());
    if (world == nullptr || world->getId() == -1) return false;
    tile = CCPoint(static_cast<float>(world->getTileX()), static_cast<float>(world->getTileY()));
    return true;
}

}  // namespace

void KVContactOfferRows::withdrawStale(KWGGameDb* gameDb, int contactId, int turn) {
    engine::CCArray* offers = gameDb->readGameMissionsPending(contactId);
    for (int i = offers != nullptr ? static_cast<int>(offers->count()) - 1 : -1; i >= 0; --i) {
        auto* mission = static_cast<KVEGameMissionModel*>(offers->objectAtIndex(static_cast<unsigned int>(i)));
        // An offer created on turn 100 and ending on turn 200 is kept on turn 140, where the share
        // is exactly 0.4, and withdrawn on turn 141.
        const int span = mission->getEndTurn() - mission->getCreatedTurn();
        const int gone = turn - mission->getCreatedTurn();
        // An offer without a time window is stale as soon as its turn has passed.
        const bool stale =
            span != 0 ? static_cast<float>(gone) / static_cast<float>(span) > kOfferStaleShare : gone > 0;
        if (!stale || mission->getMissionType() >= kKVStoryOfferType) continue;
        gameDb->deleteGameMission(mission->getId());
        // The item is found through its mission's id, which the model in memory still holds after
        // the row is deleted. Without this step the item would stay in the save with no mission.
        KVEGameMissionItemModel* item = gameDb->readGameMissionItem(mission->getId());
        if (item != nullptr && item->getId() != -1) gameDb->deleteGameMissionItem(item->getId());
    }
}

engine::CCArray* KVContactOfferRows::read(KWGGameDb* gameDb, int contactId, const Position& at, int sortValue) {
    withdrawStale(gameDb, contactId, at.turn);
    engine::CCArray* offers = gameDb->readGameMissionsPending(contactId);
    // Read once for the whole list; fillRoute() picks out each offer's own steps by mission id.
    engine::CCArray* steps = gameDb->readGameMissionStepsByStatus(-3);
    std::vector<KVEGameMissionModel*> rows;
    for (unsigned int i = 0; offers != nullptr && i < offers->count(); ++i) {
        auto* offer = static_cast<KVEGameMissionModel*>(offers->objectAtIndex(i));
        fillRoute(gameDb, offer, steps, at);
        rows.push_back(offer);
    }
    if (sortValue == KVOfferSortPayment || sortValue == KVOfferSortTitle || sortValue == KVOfferSortDeadline ||
        sortValue == KVOfferSortDistance) {
        std::stable_sort(rows.begin(), rows.end(), [sortValue](KVEGameMissionModel* a, KVEGameMissionModel* b) {
            return comesBefore(*a, *b, sortValue);
        });
    }
    engine::CCArray* sorted = engine::CCArray::createWithCapacity(static_cast<unsigned int>(rows.size()));
    for (KVEGameMissionModel* row : rows) sorted->addObject(row);
    return sorted;
}

// Follows the offer's steps in the order of allSteps, carrying quadrant and tile from one step to
// the next. Two steps 30 and 12 AU apart within the quadrant give a total of -42; a third at route
// distance 3 adds 2 legs, drops the AU sum and leaves a total of 2, while the first leg stays -30.
void KVContactOfferRows::fillRoute(KWGGameDb* gameDb, KVEGameMissionModel* offer, engine::CCArray* allSteps,
                                   const Position& at) {
    int payment = 0;
    int routeTotal = 0;
    int firstLeg = 0;
    int quadrant = at.quadrantId;
    bool first = true;
    bool reachable = true;
    CCPoint previousTile = at.shipTile;
    for (unsigned int i = 0; allSteps != nullptr && i < allSteps->count(); ++i) {
        auto* step = static_cast<KVEGameMissionStepModel*>(allSteps->objectAtIndex(i));
        if (step->getMissionId() != offer->getId()) continue;
        payment += step->getPayment();
        KVEMapZoneModel* zone = gameDb->readMapZone(step->getMapZoneId());
        if (first) offer->setFirstStepZoneId(step->getMapZoneId());
        const int distance = gameDb->readMapRouteDistance(quadrant, zone->getQuadId());
        // No gate route joins the two quadrants: the route has no length.
        if (distance < 0) reachable = false;
        // Distances 0 and 1 need no jump and 3 needs 2. The floor of 1 also keeps a missing route
        // from yielding negative legs.
        const int legs = std::max(distance, 1) - 1;
        quadrant = zone->getQuadId();
        // Starts as the previous tile, so a step whose world is not on the map adds no distance,
        // and the next one is measured from the last known place.
        CCPoint tile = previousTile;
        const bool onMap = offerWorldTile(gameDb, zone, tile);
        // Once a jump has been counted, later steps within a quadrant add 0 here, so AU never mix
        // into a jump total.
        if (legs > 0 || routeTotal > 0) {
            if (routeTotal < 0) routeTotal = 0;
            routeTotal += legs;
            if (first) firstLeg = legs;
        } else if (onMap) {
            // Still within the quadrant: each leg's distance from the world
            // before it (the ship for the first step).
            const int d = static_cast<int>(engine::pointDistance(previousTile, tile));
            routeTotal -= d;
            if (first) firstLeg = -d;
        }
        previousTile = tile;
        first = false;
    }
    // Replaces both figures only after the loop, because the payment must still take in every
    // step.
    if (!reachable) {
        routeTotal = kKVOfferNoRoute;
        firstLeg = kKVOfferNoRoute;
    }
    offer->setTotalPayment(static_cast<int>(static_cast<float>(payment) * offer->paymentFactor(at.turn)));
    offer->setRouteJumps(routeTotal);
    offer->setFirstLegJumps(firstLeg);
}

bool KVContactOfferRows::comesBefore(const KVEGameMissionModel& a, const KVEGameMissionModel& b, int sortValue) {
    switch (sortValue) {
    case KVOfferSortPayment:
        return a.getTotalPayment() > b.getTotalPayment();
    case KVOfferSortTitle:
        // Whole strings: a title that is a prefix of another comes first.
        return a.getMissionTitle() < b.getMissionTitle();
    case KVOfferSortDeadline:
        if (a.getEndTurn() != b.getEndTurn()) return a.getEndTurn() < b.getEndTurn();
        return a.getTotalPayment() > b.getTotalPayment();
    // Lengths sort as -10, -42, 0, 1, 2, no route. AU routes come before jump routes, and between
    // two of them the larger number is the shorter way, hence the turned comparison. Equal lengths
    // fall back to the higher payment.
    case KVOfferSortDistance: {
        const int x = a.getRouteJumps();
        const int y = b.getRouteJumps();
        if (x == y) return a.getTotalPayment() > b.getTotalPayment();
        if (x < 0 && y < 0) return x > y;
        return x < y;
    }
    default:
        return false;
    }
}

std::string KVContactOfferRows::routeLine(const KVEGameMissionModel& offer) {
    const int total = offer.getRouteJumps();
    const char* pay = formatMoney(offer.getTotalPayment());
    // Tested first, because the marker is a large positive number and would otherwise be printed
    // as a count of jumps.
    if (total == kKVOfferNoRoute) return rowFormat("No route for %s", pay);
    if (total < 0) return rowFormat("Total of %d AU for %s", -total, pay);
    if (total == 0) return rowFormat("Local Mission for %s", pay);
    if (total == 1) return rowFormat("Total of 1 Jump for %s", pay);
    return rowFormat("Total of %d Jumps for %s", total, pay);
}

std::string KVContactOfferRows::firstLegLine(const KVEGameMissionModel& offer) {
    const int total = offer.getRouteJumps();
    const int leg = offer.getFirstLegJumps();
    if (leg == kKVOfferNoRoute) return "No route to 1st Step";
    // Equal positive figures mean no jump follows the first step, so this goes before the plain
    // counts: 2 of 2 jumps reads as one-way, 2 of 5 as 2 jumps to the first step.
    if (total == leg && total > 0) return "One-Way Mission";
    if (leg < 0) return rowFormat("%d AU to 1st Step", -leg);
    if (leg == 1) return "1 Jump to 1st Step";
    if (leg > 1) return rowFormat("%d Jumps to 1st Step", leg);
    // Left for a leg of 0, as when the first step is in the ship's quadrant but its world is not
    // on the map.
    return "";
}

std::string KVContactOfferRows::shortTitle(const std::string& title) {
    // Sizes are in bytes: a title of 28 stays whole, one of 29 becomes 28 plus the dots, 31 in
    // all.
    if (title.size() <= kOfferTitleLength) return title;
    return title.substr(0, kOfferTitleLength) + "...";
}
