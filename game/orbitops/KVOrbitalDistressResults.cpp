/*
 * Resolves two distress cards by rolling one outcome per card and playing it at once: lines go to
 * the result screen, and money, Reputation, Morale, cargo or a new crew member change with them.
 * The handlers pick the outcome and the private helpers carry it out. Nothing is kept here between
 * calls; all state is reached through the screen, its region map and its draw. A handler must
 * finish by closing the draw, with crew experience for some outcomes and the standard way for the
 * rest. The helpers never close it, so a new outcome has to do so in its handler.
 */
#include "game/orbitops/KVOrbitalDistressResults.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/RowText.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kDistressItalic = kKVFontBodyItalics;
constexpr const char* kDistressBody = kKVFontBody;
constexpr const char* kDistressGood = "icon_event_good.png";
constexpr const char* kDistressWarning = "icon_event_warning.png";
// The morale loss: this many picks of a crew member, each losing this much.
constexpr int kDistressMoralePicks = 5;
constexpr int kDistressMoraleLoss = 10;
// The jobs a rescued survivor may have held.
const int kDistressSurvivorJobs[] = {29, 13, 12, 33, 30, 34};
// Taken from the array, so a job added to the list joins the roll in rescueSurvivor by itself.
// With six jobs the roll is 1 to 6 and the index 0 to 5.
constexpr int kDistressJobCount = static_cast<int>(sizeof(kDistressSurvivorJobs) / sizeof(kDistressSurvivorJobs[0]));

// The zone's faction is read apart from the planet's. The ransom and the Bounty Hunter use this
// one, while the rescue's Reputation, the wreck's cargo and the survivor go by the planet's
// faction.
int distressZoneFaction(KVWorldOrbitOps& screen) {
    return screen.getOrbitZone()->getFactionId();
}

}  // namespace

void KVOrbitalDistressResults::install() {
    KVOrbitalCardHandlers::setHandler(47, &distressSignal);
    KVOrbitalCardHandlers::setHandler(49, &faintSignal);
}

// Outcomes that award crew experience close the draw themselves and return; the others break out
// to the shared closeStandard at the end. Turning such a return into a break would run
// closeStandard second, which resets the closing flags and puts the rolled award back.
void KVOrbitalDistressResults::distressSignal(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    switch (randomFrom1(7)) {
    case 1:
        lostShip(screen);
        draw->closeWithCrewXp();
        return;
    case 2:
        pirateTrap(screen, "It was a Pirate trap!");
        break;
    case 3: {
        // The pay is a rolled base times a roll on the zone's economy rating, so a base of 300 and
        // an economy roll of 4 pay 1200. The same amount is shown and credited.
        const int base = halfPlusRandomHalf(400);
        const int amount = halfPlusRandomHalf(screen.getOrbitZone()->getEconRating()) * base;
        screen.addResultLine(rowFormat("We were able to rescue the Ship and help tow it to safety. For our troubles, "
                                       "we have earned %s.",
                                       formatMoney(amount)),
                             kDistressGood, kDistressItalic);
        KVOrbitalCardProcedures::addMoney(screen, amount);
        draw->closeWithCrewXp();
        return;
    }
    case 4: {
        const int planetFaction = screen.getOrbitDelegate()->getPlanet()->getFactionId();
        const int rescueRep = halfPlusRandomHalf(12);
        // The line quotes the gain that gainFactionRep returns, not the value rolled for it, so
        // the Reputation has to be given before the text is built.
        const int gain = KVOrbitalCardProcedures::gainFactionRep(screen, planetFaction, rescueRep);
        screen.addResultLine(rowFormat("We arrived just in time, saving a local %s ship. We gained +%d Reputation for "
                                       "our assistance.",
                                       factionName(planetFaction), gain),
                             kDistressGood, kDistressItalic);
        draw->closeWithCrewXp();
        return;
    }
    case 5:
        salvageWreck(screen);
        break;
    case 6:
        rescueSurvivor(screen);
        break;
    // Takes the one roll left over, 7. An outcome added to the switch needs its own case and a
    // higher limit in the roll, or it is never reached.
    default:
        bountyHunterTrick(screen);
        break;
    }
    draw->closeStandard();
}

// A shorter roll than the stronger signal's: no salvage and no survivor, and the paid outcome is a
// ransom that can cost Reputation. The rule about returning after closeWithCrewXp holds here too.
void KVOrbitalDistressResults::faintSignal(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    switch (randomFrom1(4)) {
    case 1:
        // A loss of morale is a warning whichever signal led us there.
        lostShip(screen);
        draw->closeWithCrewXp();
        return;
    case 2:
        pirateTrap(screen, "It was a pirate trap!");
        break;
    case 3: {
        const int base = randomFrom1(200);
        const int amount = halfPlusRandomHalf(screen.getOrbitZone()->getEconRating()) * base;
        screen.addResultLine(rowFormat("We were the first to arrive at the distressed ship. Other ships arrived, but "
                                       "we extorted a %s ransom.",
                                       formatMoney(amount)),
                             kDistressGood, kDistressItalic);
        KVOrbitalCardProcedures::addMoney(screen, amount);
        const int faction = distressZoneFaction(screen);
        KVECharacterRankModel* rank = screen.getOpsMap()->getCharacterRank(faction);
        const int loss = randomBelow(1) + 1;
        // Without a rank for the zone's faction, or with a rank of faction 0, both the warning and
        // the loss are skipped. The ransom is already paid by then, and the crew experience
        // follows either way.
        if (rank != nullptr && rank->getFactionId() != 0) {
            screen.addResultLine(
                rowFormat("Our blockade was noticed and we have lost %d Rep with %s.", loss, factionName(faction)),
                kDistressWarning, kDistressItalic);
            screen.applyRepLoss(rank, loss, false);
        }
        draw->closeWithCrewXp();
        return;
    }
    default:
        bountyHunterTrick(screen);
        break;
    }
    draw->closeStandard();
}

// Covers the text and the Morale only. Both callers close with crew experience right after it, so
// the crew learns from the failure.
void KVOrbitalDistressResults::lostShip(KVWorldOrbitOps& screen) {
    screen.addResultLine("We arrived too late; the distressed ship had already broken up. All hands were lost.",
                         kDistressWarning, kDistressItalic);
    moraleLoss(screen);
}

// The text and the map call share the same constants, so a new number of picks changes both
// together. The map takes the loss first and the picks second: 10 for each of 5.
void KVOrbitalDistressResults::moraleLoss(KVWorldOrbitOps& screen) {
    screen.addResultLine(rowFormat("%d of the crew have suffered Morale loss.", kDistressMoralePicks), kDistressWarning,
                         kDistressBody);
    screen.getOpsMap()->loseSpiritRandomCrew(kDistressMoraleLoss, kDistressMoralePicks);
}

void KVOrbitalDistressResults::bountyHunterTrick(KVWorldOrbitOps& screen) {
    screen.addResultLine("It was a Bounty Hunter trick!", "icon_prop_shipdanger.png", kDistressItalic);
    int faction = distressZoneFaction(screen);
    // Factions up to 9 fight under their own name, anything higher is swapped for a random one: a
    // zone of faction 4 sends faction 4, a zone of faction 12 does not send 12.
    if (faction > 9) {
        faction = KVOrbitalCardProcedures::randomFaction(screen);
    }
    KVOrbitalCardProcedures::startShipCombat(screen, 1, faction, -3);
}

// The wording comes from the caller because the two cards spell the line differently. Unlike the
// Bounty Hunter, the opponent's faction is random whoever holds the zone, and the hostility is one
// step lower, -4 against -3.
void KVOrbitalDistressResults::pirateTrap(KVWorldOrbitOps& screen, const char* line) {
    screen.addResultLine(line, "icon_prop_shipdanger.png", kDistressItalic);
    KVOrbitalCardProcedures::startShipCombat(screen, 3, KVOrbitalCardProcedures::randomFaction(screen), -4);
}

void KVOrbitalDistressResults::salvageWreck(KVWorldOrbitOps& screen) {
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    KVEShipComponentModel* summary = ship->getComponentSummary();
    // Free hold space is the ship's capacity less what it carries. A missing component summary
    // counts as no capacity, so the result is below 1 and the salvage is lost instead of reading a
    // null pointer.
    const int free = (summary != nullptr ? summary->getHoldsCargo() : 0) - ship->getCargoTotal();
    if (free < 1) {
        screen.addResultLine(
            "While there might have been valuable salvage on the ship, the hull split open as we "
            "approached and then the Void Engine overloaded and we had to flee the shockwave.",
            kDistressWarning, kDistressItalic);
        // Leaves before the Morale loss: a full hold costs the salvage and nothing else.
        return;
    }
    // The roll is capped by the free space and by 10, whichever is smaller. With 40 holds and 34
    // units aboard, 6 are free and the roll works on 6; with 25 free it works on 10.
    const int count = halfPlusRandomHalf(std::min(free, 10));
    // Shifts a roll of 1 to 10 onto cargo types 23 to 32.
    const int type = randomFrom1(10) + 22;
    KVEShipCargoModel* cargo = KVEShipCargoModel::create();
    cargo->setGameShipId(ship->getShip()->getId());
    cargo->setCargoTypeId(type);
    cargo->setCargoFactionId(screen.getOrbitDelegate()->getPlanet()->getFactionId());
    cargo->setCargoCount(count);
    cargo->setCargoCost(0);
    // The ship sprite and the game database are told in separate calls. Both must carry the same
    // count, or the ship's load and its stored cargo drift apart.
    ship->addCargoUnits(count);
    screen.getGameDb()->addShipCargo(cargo);
    screen.addResultLine(rowFormat("While there were no survivors, we were able to collect %d units of %s from the "
                                   "wreck and packed them into our cargo hold. The loss of all hands has reminded "
                                   "everyone about the risks of living in space.",
                                   count, resourceName(type)),
                         kDistressWarning, kDistressItalic);
    // Morale falls even though the cargo was won, which is why the line above carries the warning
    // icon.
    moraleLoss(screen);
}

// An officer's berth is preferred and a crew berth is the fallback. With 3 officers of 4 the
// survivor joins as an officer even if the crew is full; with 4 of 4 a crew place is needed.
void KVOrbitalDistressResults::rescueSurvivor(KVWorldOrbitOps& screen) {
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    KVEMapPlanetModel* planet = screen.getOrbitDelegate()->getPlanet();
    const int officers = screen.getGameDb()->countGameCharacterOfficersByShip(ship->getShip()->getId());
    const bool officerRoom = officers < ship->officerCapacity();
    KVEJobModel* pool = ship->getShipJobSkills();
    // No job pool counts as no crew aboard, which leaves room whenever the ship has any crew
    // capacity.
    const bool crewRoom = (pool != nullptr ? pool->getMemberCount() : 0) < ship->crewCapacity();
    KVEMapZoneModel* home = survivorHome(screen);
    const int job = kDistressSurvivorJobs[randomFrom1(kDistressJobCount) - 1];
    // With no berth of either kind the rescue turns into a loss: nobody is recruited and the
    // crew's Morale suffers.
    if (!officerRoom && !crewRoom) {
        screen.addResultLine(
            "The final distress signal cut out when the last seconds of life support ended. We simply "
            "could not arrive in time. Everyone has been reminded of how fragile life in space can be.",
            kDistressWarning, kDistressItalic);
        moraleLoss(screen);
        return;
    }
    // officerRoom decides the kind of berth here and the wording below, so the two always agree.
    const int id = screen.recruitCrewMember(job, 3, planet->getFactionId(), officerRoom, planet, home, false);
    KVEGameCharacterModel* member = ship->findCrewMember(id);
    const std::string jobName = screen.getDataDb()->readJobConfigName(job, false);
    const std::string name = member != nullptr ? member->getDisplayName() : std::string();
    screen.addResultLine(rowFormat(officerRoom ? "We arrived in the nick of time to save the sole survivor. %s %s was "
                                                 "an officer on the ship that went down, and has been brought on "
                                                 "board for the time being."
                                               : "We arrived in the nick of time to save the sole survivor. %s %s was "
                                                 "a crew member on the ship that went down, and has been brought on "
                                                 "board for the time being.",
                                   jobName.c_str(), name.c_str()),
                         kDistressGood, kDistressItalic);
    // The result line is already written, with an empty name if the member was not found. The log
    // entry reads the member's type, level and job, so it has to stop here without one.
    if (member == nullptr) {
        return;
    }
    const std::string memberJob = screen.getDataDb()->readJobConfigName(member->getJobType(), false);
    KVOrbitalCardProcedures::writeCaptainsLog(
        screen, 8,
        rowFormat("We rescued %s %s (level %d %s) from a destroyed ship over %s.", roleName(member->getCrewTypeId()),
                  name.c_str(), member->getLevel(), memberJob.c_str(), planet->getName().c_str()));
}

// Looks on the orbited planet first, then for a zone of the planet's faction elsewhere, and falls
// back to the orbited zone.
KVEMapZoneModel* KVOrbitalDistressResults::survivorHome(KVWorldOrbitOps& screen) {
    KVEMapPlanetModel* planet = screen.getOrbitDelegate()->getPlanet();
    engine::CCArray* zones = screen.getGameDb()->readMapZonesByPlanet(planet->getId());
    const unsigned count = zones != nullptr ? zones->count() : 0;
    auto* first = count > 0 ? dynamic_cast<KVEMapZoneModel*>(zones->objectAtIndex(0)) : nullptr;
    // The first zone is passed over only if it is of type 9 and there is another to take. A lone
    // zone of type 9 is still returned; with two zones, the second is.
    if (first != nullptr && (first->getZoneType() != 9 || count < 2)) {
        return first;
    }
    if (count >= 2) {
        return dynamic_cast<KVEMapZoneModel*>(zones->objectAtIndex(1));
    }
    KVEMapQuadrantModel* quadrant = screen.getOpsMap()->getCurrentQuadrant();
    KVEMapZoneModel* found = screen.getGameDb()->readMapZoneRandomByFactionDistance(
        quadrant != nullptr ? quadrant->getId() : 0, planet->getFactionId(), 4, -9);
    // An id of -1 is treated like no result, so an empty model is not handed on as a home.
    if (found != nullptr && found->getId() != -1) {
        return found;
    }
    // Nowhere near to call home: the survivor settles on the world we orbit.
    engine::CCLog("orbital operations: no home zone near world %d for a survivor", planet->getId());
    return screen.getOrbitZone();
}
