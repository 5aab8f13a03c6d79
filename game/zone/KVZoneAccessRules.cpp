/*
 * Works out, for the zone the delegate holds, one status per service, the fuel price, a fresh roll
 * of the zone's stocks and the text of a closure. Most statuses descend the same steps: not
 * offered, then denied for low Rep, and only then a look at the ship to choose between needed and
 * not needed. The object keeps just references to the delegate and the map, so both must outlive
 * it. Statuses take no account of a starport closure, so a caller has to ask for that notice as
 * well, whereas the exchange notice ends by consulting the exchange status itself.
 */
#include "game/zone/KVZoneAccessRules.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameValues.h"

namespace {

// The first two values are compared with the zone's type, the next two with the zone's rumor and
// the last two with the planet's rumor.
constexpr int kZoneAccessOrbitalStation = 10;
constexpr int kZoneAccessWilderness = 9;
constexpr int kZoneAccessStarportClosed = 5;
constexpr int kZoneAccessTradeSuspended = 6;
constexpr int kZoneAccessOrbitalDisaster = 11;
constexpr int kZoneAccessOrbitalConstruction = 12;

// The zone's rumor as the offer tests read it: an empty row (type 0) when
// the zone has none.
KVERumorZoneModel* zoneAccessRumorRow(const KVZoneDelegate& zone) {
    // Only the type is filled in, so an offer test must not count on other fields of this row.
    KVERumorZoneModel* row = KVERumorZoneModel::create();
    row->setRumorType(zone.zoneRumorType());
    return row;
}

// Can't express a refusal, so a caller has to rule out the not offered and denied cases first.
KVServiceStatus zoneAccessNeed(bool needed) {
    return needed ? KVServiceStatusNeeded : KVServiceStatusNotNeeded;
}

}  // namespace

KVZoneAccessRules::KVZoneAccessRules(KVZoneDelegate& zoneDelegate, KVRegionMap& regionMap)
    : zone(zoneDelegate), map(regionMap) {}

// An id of -1 marks an empty row, so a non-null pointer is not enough. The methods below test this
// first, because they go on to dereference getZone().
bool KVZoneAccessRules::isZoneKnown() const {
    return zone.getZone() != nullptr && zone.getZone()->getId() != -1;
}

// The fallback of 0 passes every Rep floor in the header: the highest floor is 0 and the tests
// refuse only a lower Rep.
int KVZoneAccessRules::factionRep() const {
    KVECharacterRankModel* rank = zone.getFactionRank();
    return rank == nullptr ? 0 : rank->getRep();
}

// Looks at neither zone nor Rep, so wages are never denied. Five unpaid crew give not needed, six
// give needed.
KVServiceStatus KVZoneAccessRules::wagesStatus() const {
    KVMapShipSprite* ship = map.getShipSprite();
    return zoneAccessNeed(ship != nullptr && ship->getUnpaidCrew() >= 6);
}

KVServiceStatus KVZoneAccessRules::recruitStatus() const {
    if (!isZoneKnown() || !zone.getZone()->offersRecruits(*zoneAccessRumorRow(zone))) {
        return KVServiceStatusNotOffered;
    }
    // The floor itself still passes: a Rep of -30 is served and -31 is denied.
    if (factionRep() < kZoneRepRecruits) {
        return KVServiceStatusDenied;
    }
    KVMapShipSprite* ship = map.getShipSprite();
    if (ship == nullptr || ship->getShip() == nullptr) {
        return KVServiceStatusNotNeeded;
    }
    // Counts the crew rows in the database. With a capacity of 12, 11 rows mean needed and 12 mean
    // not needed.
    return zoneAccessNeed(map.getGameDb()->countGameCharacterCrewByShip(ship->getShip()->getId()) <
                          ship->crewCapacity());
}

KVServiceStatus KVZoneAccessRules::refuelStatus() const {
    if (!isZoneKnown() || !zone.getZone()->offersRefuel(*zoneAccessRumorRow(zone))) {
        return KVServiceStatusNotOffered;
    }
    if (factionRep() < kZoneRepRefuel) {
        return KVServiceStatusDenied;
    }
    KVMapShipSprite* ship = map.getShipSprite();
    if (ship == nullptr || ship->getShip() == nullptr) {
        return KVServiceStatusNotNeeded;
    }
    const KVEGameShipModel* row = ship->getShip();
    // Without the casts the integer division would give 0 for a partly filled tank. With them 89
    // of 100 counts as needing fuel and 95 of 100 does not.
    return zoneAccessNeed(static_cast<float>(row->getFuel()) / static_cast<float>(row->getFuelMax()) < 0.9f);
}

KVServiceStatus KVZoneAccessRules::repairStatus() const {
    if (!isZoneKnown() || !zone.getZone()->offersRepair(*zoneAccessRumorRow(zone))) {
        return KVServiceStatusNotOffered;
    }
    if (factionRep() < kZoneRepRepair) {
        return KVServiceStatusDenied;
    }
    KVMapShipSprite* ship = map.getShipSprite();
    return zoneAccessNeed(ship != nullptr && ship->getCompartmentsToRepair() >= 1);
}

KVServiceStatus KVZoneAccessRules::upgradeStatus() const {
    if (!isZoneKnown() || !zone.getZone()->offersUpgrade(*zoneAccessRumorRow(zone))) {
        return KVServiceStatusNotOffered;
    }
    // The ship is not examined, so not needed is the answer whenever upgrades are available.
    return factionRep() < kZoneRepUpgrade ? KVServiceStatusDenied : KVServiceStatusNotNeeded;
}

KVServiceStatus KVZoneAccessRules::spiceLeaveStatus() const {
    // Unlike refuel or repair, this offer test is given no rumor row; the same holds for the
    // doctor below.
    if (!isZoneKnown() || !zone.getZone()->hasSpiceHall()) {
        return KVServiceStatusNotOffered;
    }
    if (factionRep() < kZoneRepSpiceHall) {
        return KVServiceStatusDenied;
    }
    KVMapShipSprite* ship = map.getShipSprite();
    return zoneAccessNeed(ship != nullptr && ship->getCrewUneasy() >= 1);
}

KVServiceStatus KVZoneAccessRules::medicStatus() const {
    if (!isZoneKnown() || !zone.getZone()->hasDoctor()) {
        return KVServiceStatusNotOffered;
    }
    if (factionRep() < kZoneRepDoctor) {
        return KVServiceStatusDenied;
    }
    KVMapShipSprite* ship = map.getShipSprite();
    return zoneAccessNeed(ship != nullptr && ship->getCrewWounded() >= 1);
}

KVServiceStatus KVZoneAccessRules::newShipStatus() const {
    if (!isZoneKnown()) {
        return KVServiceStatusNotOffered;
    }
    // Rep comes before the sales test here, so a hostile faction answers denied even where no
    // ships are sold.
    if (factionRep() < kZoneRepNewShips) {
        return KVServiceStatusDenied;
    }
    if (!zone.getZone()->sellsNewShips()) {
        return KVServiceStatusNotOffered;
    }
    KVECharacterRankModel* rank = zone.getFactionRank();
    // Rank 0 is refused unless the faction id is 0; a captain with no rank row passes.
    if (rank != nullptr && rank->getRank() < 1 && rank->getFactionId() != 0) {
        return KVServiceStatusNeedsRank;
    }
    return KVServiceStatusNotNeeded;
}

KVServiceStatus KVZoneAccessRules::dryDockStatus() const {
    if (!isZoneKnown()) {
        return KVServiceStatusNotOffered;
    }
    // A count above zero keeps the dry dock offered at a zone that sells no new ships, and also
    // makes the final answer needed.
    const int docked = map.getGameDb()->countGameShip(zone.getZone()->getId());
    if (factionRep() < kZoneRepNewShips) {
        return KVServiceStatusDenied;
    }
    if (!zone.getZone()->sellsNewShips() && docked <= 0) {
        return KVServiceStatusNotOffered;
    }
    KVECharacterRankModel* rank = zone.getFactionRank();
    if (rank != nullptr && rank->getRank() < 1 && rank->getFactionId() != 0) {
        return KVServiceStatusNeedsRank;
    }
    return zoneAccessNeed(docked >= 1);
}

KVServiceStatus KVZoneAccessRules::exchangeStatus() const {
    if (!isZoneKnown()) {
        return KVServiceStatusNotOffered;
    }
    // There is no offer test, so even a wilderness gets an answer here; exchangeClosedNotice()
    // sorts that case out itself.
    return factionRep() < kZoneRepExchange ? KVServiceStatusDenied : KVServiceStatusNotNeeded;
}

int KVZoneAccessRules::fuelUnitPrice() const {
    if (!isZoneKnown() || zone.getPlanet() == nullptr || map.getGameData() == nullptr) {
        return 0;
    }
    return fuelPricePerUnit(*map.getGameData(), *zone.getZone(), *zone.getPlanet(), zone.getQuadrantRumor(),
                            zone.getPlanetRumor(), zone.getZoneRumor());
}

void KVZoneAccessRules::rollZoneState(KVEGameZoneStateModel* state) const {
    const KVEMapZoneModel* row = zone.getZone();
    if (state == nullptr || row == nullptr) {
        return;
    }
    KVECharacterRankModel* rankRow = zone.getFactionRank();
    const int rank = rankRow == nullptr ? 0 : rankRow->getRank();
    const int permit = rankRow == nullptr ? 0 : rankRow->getPermit();
    state->setCreatedTurn(map.getGameData()->getTurn());
    state->setMapZoneId(row->getId());
    // The two rolls use the same rating but vary independently: the first feeds the spice stock,
    // the second the doctor stock.
    const int a = halfPlusRandomHalf(row->getEconRating());
    int b = halfPlusRandomHalf(row->getEconRating());
    const int spice = zone.effectiveSpiceRating();
    int zoneSpice = spice + a + randomFrom1(2 * spice);
    if (permit >= 1) {
        // A permit multiplies the whole roll: 12 becomes 24 with permit 1 and 48 with permit 2.
        zoneSpice = zoneSpice * 2 * permit;
    }
    if (row->getFactionId() == 2 && rank >= 1) {
        // Rank counts as at least 3 but is capped by the economy: rank 1 with economy 8 gives 3,
        // rank 5 with economy 4 gives 4. Being added after the permit step, the bonus is not
        // multiplied.
        const int bonus = std::min(std::max(rank, 3), row->getEconRating());
        zoneSpice += bonus;
        b += bonus;
    }
    state->setZoneSpice(zoneSpice);
    state->setZoneRecruits(halfPlusRandomHalf(row->getPopulationRating()) + rank);
    state->setZoneDoctor(b + row->getPopulationRating() + randomFrom1(2 * row->getGovRating()));
    state->setExplorerRuns(halfPlusRandomHalf(2 * row->getExplorerRating()));
}

bool KVZoneAccessRules::isStationUnder(int systemRumorType) const {
    // The planet's rumor closes only its orbital station; zones of other types on that planet stay
    // open.
    return isZoneKnown() && zone.getZone()->getZoneType() == kZoneAccessOrbitalStation &&
           zone.planetRumorType() == systemRumorType;
}

std::string KVZoneAccessRules::starportClosedNotice() const {
    // The zone's own closure is tested first and so hides a station notice.
    if (zone.zoneRumorType() == kZoneAccessStarportClosed) {
        return "All starport services are unavailable.";
    }
    if (isStationUnder(kZoneAccessOrbitalConstruction)) {
        return "All starport services are unavailable during the Orbital Construction.";
    }
    if (isStationUnder(kZoneAccessOrbitalDisaster)) {
        return "All starport services are unavailable in the aftermath of the Orbital Disaster.";
    }
    return std::string();
}

std::string KVZoneAccessRules::exchangeClosedNotice() const {
    if (!isZoneKnown() || zone.getZone()->getZoneType() == kZoneAccessWilderness) {
        return std::string();
    }
    if (zone.zoneRumorType() == kZoneAccessTradeSuspended) {
        return "Political unrest has closed the Exchange.";
    }
    if (isStationUnder(kZoneAccessOrbitalConstruction)) {
        return "All trade is suspended during the Orbital Construction.";
    }
    if (isStationUnder(kZoneAccessOrbitalDisaster)) {
        return "All trade is suspended in the aftermath of the Orbital Disaster.";
    }
    // Tested last, so an event that shuts the exchange is reported ahead of bad Rep. The -20 in
    // the text repeats kZoneRepExchange and must change with it.
    if (exchangeStatus() == KVServiceStatusDenied) {
        return "Exchange access denied by hostile Faction officials as our Rep is below -20.";
    }
    return std::string();
}
