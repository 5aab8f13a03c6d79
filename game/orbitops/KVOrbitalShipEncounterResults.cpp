/*
 * Resolves the ship encounters drawn as cards, from the sighting text to the start of combat. One
 * table, kSightedShips, holds what differs between the codes, and a single handler is registered
 * for each row. On a draw, the handler looks up the row by card code, works out the opposing
 * faction, fills the row's sentence and settles any reputation change. It then passes the same
 * faction to the combat setup and closes the draw. Adding an encounter mostly means adding a row
 * whose fill matches the placeholders in its line.
 */
#include "game/orbitops/KVOrbitalShipEncounterResults.h"

#include <string>

#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"

namespace {

// Where the opponent's faction comes from.
enum class SightedFaction { Planet, PlanetUpTo9, Random, Rival };
// What fills the sighting line's placeholders, in order.
enum class SightedFill {
    CutRival,           // "Cutting"/"Sliding", F
    FPlanetFaction,     // F, the planet's faction
    EdgeFType,          // "edge"/"core", F, the AI type's name
    FType,              // F, the AI type's name
    PlanetFaction,      // the planet's faction
    FPlanetName,        // F, the planet's name
    PlanetFactionName,  // the planet's faction, the planet's name
    F,                  // F
    HideF,              // the hiding place, F
};

// One row per encounter code. The fill has to agree with the line in both number and order of
// placeholders, since the line is used as a format string. repLoss asks for the plain loss of 1
// reputation with the opposing faction.
struct SightedShip {
    int code;
    SightedFaction source;
    SightedFill fill;
    const char* line;
    bool repLoss;
    int aiType;
    int hostility;
};

// Codes 18 and 19 keep repLoss false because the handler has branches of its own for them, and
// those already take the loss. Hostility runs from 0 down to -4 in these rows and goes to the
// combat setup unchanged.
const SightedShip kSightedShips[] = {
    {18, SightedFaction::Rival, SightedFill::CutRival,
     "%s through the void, we interdicted a %s Smuggler just as their ship was about to dip into the atmosphere and "
     "escape.",
     false, 2, -3},
    {19, SightedFaction::Rival, SightedFill::FPlanetFaction,
     "Arriving just in time, we intercepted a %s Pirate as the scoundrels were closing in on a %s Merchant.", false, 3,
     -4},
    {20, SightedFaction::Random, SightedFill::EdgeFType,
     "Sailing through the %s of the system, a %s %s suddenly lights up our sensors.", false, 6, -1},
    {21, SightedFaction::Planet, SightedFill::FType,
     "In near orbit of one of the system's planets, %s %s flashes onto our sensors -- approaching fast.", false, 1, -1},
    {22, SightedFaction::PlanetUpTo9, SightedFill::PlanetFaction,
     "In our sweeping patrol, we encountered a %s Military Officer who is also guarding this swathe of the void.",
     false, 4, 0},
    {23, SightedFaction::Random, SightedFill::FPlanetName,
     "In our protective patrol of the shipping lanes, our sensors picked up a %s Merchant heading toward %s.", false, 5,
     0},
    {27, SightedFaction::Random, SightedFill::F,
     "Slipping through the void, a %s Smuggler suddenly appears on our scanners. They too are moving quickly and with "
     "stealth to dodge patrols.",
     false, 2, 0},
    {28, SightedFaction::PlanetUpTo9, SightedFill::PlanetFactionName,
     "As we dodge between patrols, our sensors pick up a %s Merchant heading toward %s.", false, 5, -2},
    {29, SightedFaction::Random, SightedFill::F,
     "Suddenly the bridge is alive with movement -- a %s Pirate has seemingly appeared out of nowhere and is "
     "approaching fast.",
     false, 3, -4},
    {30, SightedFaction::Random, SightedFill::FPlanetName,
     "As we slip through the system, we encounter a %s Explorer heading toward %s.", false, 6, -3},
    {31, SightedFaction::PlanetUpTo9, SightedFill::PlanetFaction,
     "Warning sirens break the stillness on the bridge as a %s Bounty Hunter is spotted in the sensors, approaching "
     "fast.",
     false, 1, -4},
    {32, SightedFaction::PlanetUpTo9, SightedFill::PlanetFaction,
     "Warning sirens break the focus on the bridge -- a %s Military Officer has spotted us and is moving to interdict "
     "our retreat.",
     false, 4, -4},
    {33, SightedFaction::Random, SightedFill::HideF,
     "Obscured by %s, we lay in wait while a %s Smuggler approaches. Then with a roar the void engines come to life "
     "and "
     "we close in quickly to cut off their escape.",
     true, 2, -3},
    {34, SightedFaction::Random, SightedFill::F,
     "Cutting through the void, we realize we are competing over the same shipping lanes with a %s Pirate who has "
     "turned to meet our approach.",
     false, 3, -4},
    {35, SightedFaction::Random, SightedFill::HideF,
     "Obscured by %s, we stay hidden as a %s Explorer is passing by. Then suddenly, they have spotted us and are "
     "turning toward us defensively.",
     false, 6, -2},
    {36, SightedFaction::Planet, SightedFill::F,
     "With the sensors and crew focusing on the valuable targets passing through the system, a %s Bounty Hunter passes "
     "into arc sensor range like a dart, heading directly for us!",
     false, 1, -4},
    {37, SightedFaction::Planet, SightedFill::F,
     "With the sensors and crew focusing on the valuable targets passing through the system, a %s Military Officer "
     "reaches arc sensor range before the bridge sirens start going off.",
     false, 4, -4},
    {38, SightedFaction::PlanetUpTo9, SightedFill::HideF,
     "Obscured by %s, we lay in wait while an unsuspecting %s Merchant approaches. Then with a roar the void engines "
     "come to life and we close in quickly to cut off their escape.",
     true, 5, -4},
};

// The handler draws an index with a literal 5 in two places, so a change in the number of entries
// must be made there as well.
const char* const kHidingPlaces[] = {"an asteroid belt", "a planet", "a routing beacon", "a localized anomaly",
                                     "a moon"};

// Returns a pointer into the static table, so the caller has nothing to free and the row stays
// valid. A code without a row gives nullptr, which the caller must test.
const SightedShip* sightedShipFor(int code) {
    for (const SightedShip& ship : kSightedShips) {
        if (ship.code == code) {
            return &ship;
        }
    }
    return nullptr;
}

// Turns a row's source into a faction id. With PlanetUpTo9, a planet of faction 9 gives 9, while
// one of faction 12 gives a random faction instead. Random is handled by the default case.
int sightedFaction(KVWorldOrbitOps& screen, SightedFaction source, int planetFaction) {
    switch (source) {
    case SightedFaction::Planet:
        return planetFaction;
    case SightedFaction::PlanetUpTo9:
        return planetFaction > 9 ? KVOrbitalCardProcedures::randomFaction(screen) : planetFaction;
    case SightedFaction::Rival:
        return KVOrbitalCardProcedures::rivalFaction(screen, planetFaction);
    default:
        return KVOrbitalCardProcedures::randomFaction(screen);
    }
}

// Builds the sentence by matching the arguments to the row's placeholders. hidingPlace is read
// just for HideF, so it may be null for the other fills. PlanetFaction and PlanetFactionName name
// the planet's own faction and don't use f.
std::string sightingLine(const SightedShip& row, int f, KVEMapPlanetModel* planet, const char* hidingPlace) {
    const char* shortF = factionShortName(f);
    const char* shortPlanet = factionShortName(planet->getFactionId());
    // Held in a local string so that the c_str() pointers below stay valid while the line is
    // formatted.
    const std::string name = planet->getName();
    switch (row.fill) {
    case SightedFill::CutRival:
        // The opening word comes first and the faction second, as in "Cutting through the void, we
        // interdicted a ... Smuggler". Swapping the arguments would still compile and only garble
        // the text.
        return rowFormat(row.line, randomCoin() ? "Cutting" : "Sliding", shortF);
    case SightedFill::FPlanetFaction:
        return rowFormat(row.line, shortF, shortPlanet);
    case SightedFill::EdgeFType:
        return rowFormat(row.line, randomCoin() ? "edge" : "core", shortF, characterTypeName(row.aiType));
    case SightedFill::FType:
        return rowFormat(row.line, shortF, characterTypeName(row.aiType));
    case SightedFill::PlanetFaction:
        return rowFormat(row.line, shortPlanet);
    case SightedFill::FPlanetName:
        return rowFormat(row.line, shortF, name.c_str());
    case SightedFill::PlanetFactionName:
        return rowFormat(row.line, shortPlanet, name.c_str());
    case SightedFill::HideF:
        return rowFormat(row.line, hidingPlace, shortF);
    // Covers SightedFill::F, whose lines hold a single placeholder.
    default:
        return rowFormat(row.line, shortF);
    }
}

// The pirate hunt's bonus when a pirate fleet or the Pirates condition holds.
int sightedPirateBonus(KVWorldOrbitOps& screen, int planetFaction) {
    KVERumorPlanetModel* rumor = screen.getOrbitDelegate()->getPlanetRumor();
    // A rumor counts only if it exists, has an id other than -1 and is of type 3. The null test
    // has to come first because the other two read through the pointer.
    const bool pirates = rumor != nullptr && rumor->getId() != -1 && rumor->getRumorType() == 3;
    // Either condition is enough for the bonus. With neither, the function leaves before the roll
    // and before the result line, and the caller adds 0.
    if (screen.getOpsMap()->getQuadrantRumorType() != 1 && !pirates) {
        return 0;
    }
    // Rolled once and kept, so that the amount shown to the player is the amount returned to the
    // caller.
    const int bonus = halfPlusRandomHalf(6);
    screen.addResultLine(
        rowFormat("Driving off some of the roving fleet of privateers, we have gained a bonus +%d Rep.", bonus),
        std::string("small_") + factionBannerImage(planetFaction), kKVFontBodySmallGold);
    return bonus;
}

}  // namespace

// Registers from the table itself, so a new row is hooked up without a further call here.
void KVOrbitalShipEncounterResults::install() {
    for (const SightedShip& ship : kSightedShips) {
        KVOrbitalCardHandlers::setHandler(ship.code, &shipEncounter);
    }
}

// Runs one encounter from the card's code to combat. The faction f is settled once and then shared
// by the text, the reputation loss and the combat, so that all three deal with the same opponent.
void KVOrbitalShipEncounterResults::shipEncounter(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Proc = KVOrbitalCardProcedures;
    const SightedShip* row = sightedShipFor(card->getCardCode());
    // A code without a row still closes the draw, but shows no line and starts no combat.
    if (row == nullptr) {
        screen.getDraw()->closeStandard();
        return;
    }
    KVEMapPlanetModel* planet = screen.getOrbitDelegate()->getPlanet();
    const int planetFaction = planet->getFactionId();
    // Code 35 hides before it names the faction; 33 and 38 after.
    const char* hidingPlace = nullptr;
    // For the other codes hidingPlace stays null at this point. The later test relies on that: it
    // draws a place for 33 and 38, and leaves the one already drawn for 35 alone.
    if (row->code == 35) {
        hidingPlace = kHidingPlaces[randomBelow(5)];
    }
    const int f = sightedFaction(screen, row->source, planetFaction);
    if (row->fill == SightedFill::HideF && hidingPlace == nullptr) {
        hidingPlace = kHidingPlaces[randomBelow(5)];
    }
    // Stays 0 except for code 19, whose base reward is rolled before the sighting line is built.
    // The pirate bonus is added further down: a base of 4 and a bonus of 5 make a single gain of
    // 9.
    int gain = 0;
    if (row->code == 19) {
        gain = halfPlusRandomHalf(6);
    }
    const std::string line = sightingLine(*row, f, planet, hidingPlace);
    // Codes 22 and 23 show the rank icon, and the other codes show the danger icon.
    const char* icon = row->code == 22 || row->code == 23 ? "icon_prop_rank.png" : "icon_prop_shipdanger.png";
    screen.addResultLine(line, icon, kKVFontBody);
    if (row->code == 18) {
        // The reward is with the planet's faction and the loss with the ship's faction. The gain
        // line reports what gainFactionRep returned, not the amount that was rolled.
        const int gained = Proc::gainFactionRep(screen, planetFaction, halfPlusRandomHalf(6));
        Proc::gainLine(screen, planetFaction, gained);
        Proc::loseFactionRep(screen, f, 1);
    } else if (row->code == 19) {
        // Called after the sighting line has been added, so the bonus line follows it, and before
        // the gain, so one reputation change covers both amounts.
        gain += sightedPirateBonus(screen, planetFaction);
        const int gained = Proc::gainFactionRep(screen, planetFaction, gain);
        Proc::gainLine(screen, planetFaction, gained);
        Proc::loseFactionRep(screen, f, 1);
    } else if (row->repLoss) {
        // Reached for 33 and 38, the two rows with repLoss set. The flag would have no effect on
        // 18 or 19, which are caught by the earlier branches.
        Proc::loseFactionRep(screen, f, 1);
    }
    KVRegionMap* map = screen.getOpsMap();
    bool rich = map->isRumorEncounter();
    // The code is tested first, so pickRichMerchant runs for 38 alone. It can turn rich on but
    // does not turn it off when the map already reports a rumor encounter.
    if (row->code == 38 && Proc::pickRichMerchant(screen)) {
        rich = true;
    }
    // Needs the final value of rich, and comes after the reputation changes and before the draw is
    // closed.
    Proc::startShipCombat(screen, row->aiType, f, row->hostility, map->getEncounterLevel(), rich);
    screen.getDraw()->closeStandard();
}
