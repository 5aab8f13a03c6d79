/*
 * Turns encounter cards into fights: ship battles against pirates, faction ships and roviru hulls,
 * and crew battles against roviru swarms. install() routes the card codes, and a handler shared by
 * several cards tells them apart by the card's code. Faction ships are rows of a table, while a
 * roviru hull takes two steps: the ship is created, then a pending combat whose id is left on the
 * screen. Reputation and trait checks come before the combat is set up, and the draw is closed
 * last.
 */
#include "game/orbitops/KVOrbitalXenoEncounterResults.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardCatalogue.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "platform/base/CCLog.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kXenoEncounterBody = kKVFontBody;
constexpr const char* kXenoEncounterRed = kKVFontBodyRed;
constexpr const char* kXenoEncounterXenoIcon = "icon_prop_xeno.png";
constexpr int kXenoEncounterRoviru = 51;

// A ship that comes for us: its line (the faction's short name filled in),
// icon, opponent kind, faction (-1 = the world's) and attitude.
struct XenoEncounterShip {
    // The key xenoEncounterShip searches by, and the code install() registers.
    int code;
    // Holds a single %s, since shipEncounter passes the faction's short name and nothing else.
    const char* line;
    const char* icon;
    int aiType;
    // shipEncounter tests for >= 0, so 0 counts as a given faction and only a negative value falls
    // back to the world's.
    int factionId;
    int hostility;
};
// The first row doubles as the fallback of xenoEncounterShip, so its place in the table matters.
const XenoEncounterShip kXenoEncounterShips[] = {
    {117,
     "With the sensors and crew focusing on the valuable targets passing through the system, a %s Zealot slides into "
     "arc sensor range with a clear purpose, heading directly for us!",
     "icon_prop_shipdanger.png", 8, -1, -4},
    {118, "In our sweeping patrol, we encountered a %s Military Officer who is also guarding this swathe of the void.",
     "icon_prop_rank.png", 4, 12, 0},
    {119,
     "Roaring out of the system comes a %s Military Officer who is hunting spies and pirates operating in this "
     "system.",
     "icon_prop_rank.png", 4, 12, -4},
};

// Returns a reference into the static table, so it must name some row even for an unknown code,
// and then gives the first. install() registers shipEncounter under the table's own codes, so a
// card routed by its code finds its row.
const XenoEncounterShip& xenoEncounterShip(int code) {
    for (const XenoEncounterShip& ship : kXenoEncounterShips) {
        if (ship.code == code) {
            return ship;
        }
    }
    return kXenoEncounterShips[0];
}

}  // namespace

void KVOrbitalXenoEncounterResults::install() {
    KVOrbitalCardHandlers::setHandler(115, &vozezeriPirate);
    // A row added to the table is registered here with no further code.
    for (const XenoEncounterShip& ship : kXenoEncounterShips) {
        KVOrbitalCardHandlers::setHandler(ship.code, &shipEncounter);
    }
    KVOrbitalCardHandlers::setHandler(200, &roviruShip);
    KVOrbitalCardHandlers::setHandler(201, &roviruShip);
    KVOrbitalCardHandlers::setHandler(203, &roviruSwarm);
    KVOrbitalCardHandlers::setHandler(204, &roviruSwarm);
}

void KVOrbitalXenoEncounterResults::vozezeriPirate(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVRegionMap* map = screen.getOpsMap();
    KVECharacterRankModel* rank = map->getCharacterRank(0);
    const int first = halfPlusRandomHalf(6);
    const int rep = first + halfPlusRandomHalf(6);
    screen.addResultLine(rowFormat("Arriving just in time, we intercepted a Vozezeri Pirate as the raiders were "
                                   "pursuing a %s Merchant.",
                                   factionShortName(0)),
                         "icon_prop_shipdanger.png", kXenoEncounterBody);
    screen.addResultLine(rowFormat("Any action against the Vozezeri garners local favor ans we gained +%d Rep with %s.",
                                   rep, factionName(0)),
                         std::string("small_") + factionBannerImage(0), kKVFontBodySmallGold);
    // The rank receives what the protector trait returns, while the line above quotes the
    // reputation as drawn.
    const int gain = screen.applyProtectorTrait(rep);
    rank->addReputation(gain);
    // The save comes after addReputation because it is handed the rank object; saved earlier, the
    // row would miss the gain.
    screen.getGameDb()->updateCharacterRank(rank);
    // A quarter above the map's encounter level, cut to a whole number: 10 becomes 12. Below level
    // 4 the cut takes the raise away again, so 3 stays 3.
    const int level = static_cast<int>(map->getEncounterLevel() * 1.25);
    KVOrbitalCardProcedures::startShipCombat(screen, 3, 0, -5, level, map->isRumorEncounter());
    screen.getDraw()->closeStandard();
}

void KVOrbitalXenoEncounterResults::shipEncounter(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const XenoEncounterShip& ship = xenoEncounterShip(card->getCardCode());
    // Card 117 holds -1 and takes the orbited planet's faction; 118 and 119 bring their own, 12.
    const int faction = ship.factionId >= 0 ? ship.factionId : screen.getOrbitDelegate()->getPlanet()->getFactionId();
    screen.addResultLine(rowFormat(ship.line, factionShortName(faction)), ship.icon, kXenoEncounterBody);
    // No level or rumor flag is passed, unlike the pirate's fight, so both are left to
    // startShipCombat.
    KVOrbitalCardProcedures::startShipCombat(screen, ship.aiType, faction, ship.hostility);
    screen.getDraw()->closeStandard();
}

void KVOrbitalXenoEncounterResults::roviruShip(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalCardProcedures::xenoShipAlarm(screen);
    KVRegionMap* map = screen.getOpsMap();
    // The encounter picks the roviru hull: 19998 the predator, 19997 the juggernaut.
    const int encounter = card->getCardCode() == KVOrbitalCardCatalogue::kRoviruPredatorCode ? 19998 : 19997;
    // The hull is created at the map's own encounter level, without the raise the pirate gets.
    const int ship =
        KVOrbitalCardProcedures::createCombatShip(screen, kXenoEncounterRoviru, kXenoEncounterRoviru,
                                                  map->getEncounterLevel(), map->isRumorEncounter(), encounter);
    // A result of -1 means there is no ship to fight. No pending combat is made then, but the draw
    // is still closed below so the card can finish.
    if (ship != -1) {
        screen.setPendingCombatId(map->createPendingCombat(ship, -5, kXenoEncounterRoviru, -1, false));
    }
    screen.getDraw()->closeStandard();
}

void KVOrbitalXenoEncounterResults::roviruSwarm(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    // Cards 203 and 204 share this handler; any code but the brood's gets the ambush text and the
    // -1 below.
    const bool brood = card->getCardCode() == KVOrbitalCardCatalogue::kRoviruBroodCode;
    if (brood) {
        screen.addResultLine(
            "The salvage team stumbles across a live and brooding swarm of roviru. The deadly xeno "
            "attack to defend their spore pod!",
            kXenoEncounterXenoIcon, kXenoEncounterRed);
        screen.addResultLine("If we are victorious we will uncover the secret location of a stash of xeno artifacts.",
                             "icon_prop_stash.png", kXenoEncounterRed);
    } else {
        screen.addResultLine(
            "Suddenly, roviru are writhing in from every direction, cornering the salvage team and "
            "forcing a fight to the death!",
            kXenoEncounterXenoIcon, kXenoEncounterRed);
    }
    KVRegionMap* map = screen.getOpsMap();
    // Both trait checks are made before the crew combat is set up, and they run for either card.
    map->checkCrewTraits(nullptr, 19, false);
    map->checkCrewTraits(nullptr, 49, false);
    // The fights differ only in the last argument: 1005 for the brood, whose text promises a stash
    // after a victory, and -1 for the ambush, which promises nothing.
    KVOrbitalCardProcedures::startCrewCombat(screen, 10, kXenoEncounterRoviru, 10, brood ? 1005 : -1);
    KVOrbitalCardProcedures::raiseScore(screen, 31);
    screen.getDraw()->closeStandard();
}
