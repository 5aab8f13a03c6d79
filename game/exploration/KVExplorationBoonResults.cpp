// The remaining reward cards: wrecks and depots that refuel and repair the
// ship, revelations that give the crew experience, morale or health, finds
// of specialist and relic gear, and Mission Success, which completes the
// mission step waiting at the zone.
#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCMenuItemSprite.h"
#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVExplorationResults.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"

namespace {

using Style = KVExploreLineStyle;
using Results = KVExplorationResults;

constexpr int kBoonStepDoneAction = 18;
const char* const kBoonRepairPicture = "icon_prop_repair.png";
const char* const kBoonGoldFont = "fonts/font_kvx_body_small_gold.fnt";

// Collects the ship's compartments in the order the ship sprite lists them, leaving out entries of
// another type. A null list gives an empty vector. The pointers are borrowed, so a repair made
// through them changes the ship's own compartments.
std::vector<KVEShipDeckCompartmentModel*> boonCompartments(KVZoneExplore& screen) {
    std::vector<KVEShipDeckCompartmentModel*> found;
    engine::CCArray* all = screen.getRollerMap()->getShipSprite()->getCompartments();
    for (unsigned int i = 0; all != nullptr && i < all->count(); ++i) {
        if (auto* compartment = dynamic_cast<KVEShipDeckCompartmentModel*>(all->objectAtIndex(i))) {
            found.push_back(compartment);
        }
    }
    return found;
}

// Refuels, mends the hull and repairs one component, each from its own roll. The fuel and parts
// rolls pass through rewarded; the hull roll does not. The order of the rolls matters to a seeded
// game: fuel, hull, parts, then duration.
void resolveCrashSite(KVZoneExplore& screen, KVExplorationDraw& draw) {
    KVEGameShipModel* ship = screen.getRollerMap()->getShipSprite()->getShip();
    const int missing = ship->getFuelMax() - ship->getFuel();
    // Capping at the missing amount after rewarded has had its say keeps the tank from overfilling
    // and the message truthful. With 30 missing and 45 coming back, 30 is loaded and reported.
    const int gained = std::min(missing, Results::rewarded(draw, randomFrom1(missing)));
    ship->setFuel(ship->getFuel() + gained);
    ship->setHull(std::min(ship->getHull() + randomFrom1(ship->getHullMax() - ship->getHull()), ship->getHullMax()));
    int parts = Results::rewarded(draw, randomFrom1(40));
    std::string name;
    for (KVEShipDeckCompartmentModel* compartment : boonCompartments(screen)) {
        // Undamaged compartments are skipped and the break below ends the search, so the first
        // damaged one in ship order takes all the parts.
        if (compartment->getComponentDamage() < 1) continue;
        parts = compartment->repairDamage(parts);
        // Must follow repairDamage, since it stores the damage that is left after the repair.
        screen.getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        name = compartment->getComponentName();
        break;
    }
    Results::line(screen, Style::Narrative,
                  "Our sweep turned up some signs of wreckage that led us back to a half buried and severely damaged "
                  "scout ship. It went down with all hands, but we can still scavenge valuable materials and fuel "
                  "from the crash site.");
    Results::line(screen, Style::Narrative,
                  rowFormat("We have siphoned %d Water-Fuel from the wreck, and salvaged parts that have allowed us "
                            "to complete %d%% to our %s ship components.",
                            gained, parts, name.c_str()));
    draw.outcome.duration += randomFrom1(6);
}

void resolveFuelDepot(KVZoneExplore& screen, KVExplorationDraw& draw) {
    KVEGameShipModel* ship = screen.getRollerMap()->getShipSprite()->getShip();
    // Measured before the tank is filled; read afterwards, the difference would be 0 and the
    // message would report no fuel gained.
    const int gained = ship->getFuelMax() - ship->getFuel();
    ship->setFuel(ship->getFuelMax());
    Results::line(screen, Style::Narrative,
                  "Our sweep turned up some signs of wreckage that led us back to a half-buried and severely damaged "
                  "scout ship. It went down with all hands, but we can still scavenge valuable materials and fuel "
                  "from the crash site.");
    Results::line(screen, Style::Narrative,
                  rowFormat("We have siphoned %d Water Fuel from the unguarded depot. Our tanks are full.", gained));
    draw.outcome.duration += randomFrom1(6);
}

// Repairs the hull first, then up to two damaged components. It takes no draw, so unlike the wreck
// and the depot it adds nothing to the outcome's duration.
void resolveShipRepairs(KVZoneExplore& screen) {
    KVEGameShipModel* ship = screen.getRollerMap()->getShipSprite()->getShip();
    // Half of the missing hull, rounded down: at 61 of 100 the gap is 39 and half is 19. Both hull
    // rolls below are based on this figure, and the cap at the maximum holds whatever they add up
    // to.
    const int half = (ship->getHullMax() - ship->getHull()) / 2;
    const int rebuilt = halfPlusRandomHalf(half);
    const int rep = rebuilt + randomFrom1(half);
    ship->setHull(std::min(ship->getHull() + rep, ship->getHullMax()));
    Results::line(screen, Style::Narrative,
                  rowFormat("Repaired %d hull damage on %s.", rep, ship->getDisplayName().c_str()));
    // Rolled once, ahead of the loop, and offered in full to each component repaired; the second
    // does not get merely what the first left over.
    const int points = halfPlusRandomHalf(50) + 10;
    int repaired = 0;
    int total = 0;
    for (KVEShipDeckCompartmentModel* compartment : boonCompartments(screen)) {
        if (repaired == 2) break;
        if (compartment->getComponentDamage() < 1) continue;
        const int removed = compartment->repairDamage(points);
        screen.getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        Results::line(screen, Style::Narrative,
                      rowFormat("Repaired %d damage on %s.", removed, compartment->getComponentName().c_str()));
        ++repaired;
        // A sum over the components, not an average: removals of 40 and 15 are reported as 2
        // components repaired by 55%.
        total += removed;
    }
    Results::line(screen, Style::Narrative,
                  "Our expedition discovered remnants of a recently abandoned landing pad. Perhaps pirates, smugglers "
                  "or the Zudor recently had a base hidden here. Whoever they were, we were able to recover valuable "
                  "supplies for repair.");
    screen.addResultLine(
        rowFormat("We have scavenged parts that have allowed us to repair %d of our ship's components by %d%%.",
                  repaired, total),
        kBoonRepairPicture, kBoonGoldFont);
    if (rep >= 1) {
        screen.addResultLine(rowFormat("Our ship's hull has been repaired by %d.", rep), kBoonRepairPicture,
                             kBoonGoldFont);
    }
}

// One routine for two cards. The wild version rolls experience from 72 instead of 24, has its own
// wording and makes a second trait check. The same amount per pick goes to the whole draw of crew,
// and the total shown is the one the map returns.
void resolveRevelation(KVZoneExplore& screen, KVExplorationDraw& draw, bool wild) {
    const int grade = std::abs(draw.card->getGradeValue());
    // The grade counts by size, so -3 works like 3. With grade 3, the plain card on a roll of 7
    // gives 3 + 7 + 10 = 20 picks, and its floor is 11. The wild card rolls once from 18 and never
    // goes below 12: a 5 becomes 12, a 17 stays 17.
    const int picks = wild ? std::max(randomFrom1(grade + 15), 12) : std::max(grade + randomFrom1(15), 1) + 10;
    const int each = halfPlusRandomHalf(wild ? 72 : 24);
    const int total = screen.getRollerMap()->giveXpToRandomCrew(each, picks);
    draw.outcome.duration += randomFrom1(6);
    Results::line(screen, Style::Experience,
                  rowFormat(wild ? "A deep spiritual awakening shakes the crew to the core. %d Experience has been "
                                   "gained among %d crew members."
                                 : "An unexpected revelation in the wilderness has increased the crew's acumen. %d "
                                   "Experience has been gained among %d crew members.",
                            total, picks));
    screen.traitGainCheck(true);
    if (wild) screen.traitGainCheck(true);
}

void resolveHealing(KVZoneExplore& screen) {
    // The count in the message comes from this call's result, but its 20 HP is fixed text and does
    // not follow the arguments if they are changed.
    const int healed = screen.getRollerMap()->healMostWounded(10, 20, true);
    Results::line(screen, Style::Narrative,
                  "Our expedition stumbled upon a particularly valuable patch of local flora. Employing some foraging "
                  "skill and medical arts, the bounty has been turned into a healing remedy.");
    screen.addResultLine(rowFormat("%d crew have recovered up to 20 HP.", healed), "icon_prop_health.png",
                         kBoonGoldFont);
}

// Tops up each member by exactly what is missing from its maximum spirit, shown to the player as
// Morale, then makes three trait checks. A ship without a crew dictionary skips the loop but still
// gets the messages and the checks.
void resolveDuduzRevelations(KVZoneExplore& screen) {
    KVMapShipSprite* ship = screen.getRollerMap()->getShipSprite();
    engine::CCArray* keys = ship->getCrew() != nullptr ? ship->getCrew()->allKeys() : nullptr;
    for (unsigned int i = 0; keys != nullptr && i < keys->count(); ++i) {
        // The keys are cast to integers unchecked, so the crew dictionary must be keyed by
        // integer. The member found is checked, and a null one is passed over.
        auto* member = dynamic_cast<KVEGameCharacterModel*>(
            ship->getCrew()->objectForIntKey(static_cast<engine::CCInteger*>(keys->objectAtIndex(i))->getValue()));
        if (member == nullptr) continue;
        screen.getRollerMap()->raiseCrewSpirit(member->getId(), member->getMaxSpirit() - member->getSpirit(), false);
    }
    Results::line(screen, Style::Narrative,
                  "A deserted settlement on the world's surface has shown itself to be an ancient Duduz shrine, and a "
                  "sacred place for Vedurari.");
    Results::line(screen, Style::Narrative, "All crew Morale restored to maximum.");
    for (int check = 0; check < 3; ++check) screen.traitGainCheck(true);
}

// Tested from the latest stage down, since a late turn also exceeds the lower thresholds. The
// bounds are strict: turn 1200 still gives level 1 and turn 1201 gives level 2.
int boonGearLevelCap(int turn) {
    if (turn > 25200) return 4;
    if (turn > 5200) return 3;
    if (turn > 1200) return 2;
    return 1;
}

// The gears of a group at or below the level cap (cap 0: any level),
// without those the player holds when unique is set.
std::vector<KVEGearModel*> boonGears(KVZoneExplore& screen, int group, int cap, bool unique) {
    std::vector<KVEGearModel*> gears;
    engine::CCArray* all = screen.getDataDb()->readGearsByGroup(group);
    for (unsigned int i = 0; all != nullptr && i < all->count(); ++i) {
        auto* gear = dynamic_cast<KVEGearModel*>(all->objectAtIndex(i));
        // The null test must stay first, as the level is read from the same pointer. A gear
        // exactly at the cap is kept.
        if (gear == nullptr || (cap > 0 && gear->getLevel() > cap)) continue;
        // Asks the game database about each gear that passed the cap, so what the player holds is
        // judged at the moment of the draw.
        if (unique && screen.getGameDb()->countGameGear(gear->getId()) >= 1) continue;
        gears.push_back(gear);
    }
    return gears;
}

// Stores the find in the ship's inventory; false when there was none.
bool boonStoreGear(KVZoneExplore& screen, const std::vector<KVEGearModel*>& gears, const char* format) {
    // This early return also protects the draw below, which needs at least one gear to choose
    // from. Callers use the false to leave out their line about the inventory.
    if (gears.empty()) {
        Results::line(screen, Style::Narrative, "Whatever was here has long since been carried off.");
        return false;
    }
    KVEGearModel* gear = gears[static_cast<size_t>(randomBelow(static_cast<int>(gears.size())))];
    // The caller's format must take the level as %d and then the name as %s, in that order.
    screen.addResultLine(rowFormat(format, gear->getLevel(), gear->getGearName().c_str()), "icon_prop_trait.png",
                         "fonts/kvx_font_body_italics.fnt");
    KVEGameGearModel* row = KVEGameGearModel::create();
    row->setItemId(gear->getId());
    row->setItemQty(1);
    row->setGameCharacterId(0);
    row->setOptionId(0);
    screen.getGameDb()->insertGameGear(row);
    return true;
}

// Draws from one of two gear groups by coin toss, under the turn's level cap, and allows gear the
// player already holds. The trait check and the experience flag follow even when nothing was
// found.
void resolveGearRecovery(KVZoneExplore& screen, KVExplorationDraw& draw) {
    Results::line(screen, Style::Narrative,
                  "The mouldering wreck of a scout ship that went down in this wilderness provides an exciting find.");
    const int group = randomCoin() ? 100 : 101;
    if (boonStoreGear(screen, boonGears(screen, group, boonGearLevelCap(screen.currentTurn()), false),
                      "We have recovered a Level %d piece of specialist gear, a %s.")) {
        screen.addResultLine(
            "Our new find has been added to our inventory and can be equipped any officer or the captain.",
            "icon_prop_stash.png", kBoonGoldFont);
    }
    screen.traitGainCheck(true);
    draw.experience = true;
}

void resolveDuduzArtifact(KVZoneExplore& screen, KVExplorationDraw& draw) {
    Results::line(screen, Style::Narrative, "The ancient hidden vault reveals a secret it has held for centuries.");
    const int group = randomCoin() ? 110 : 111;
    std::vector<KVEGearModel*> gears = boonGears(screen, group, boonGearLevelCap(screen.currentTurn()), true);
    // When the tossed group has no relic left within the cap that the player lacks, the other
    // relic group is not tried. The choice falls back to group 101 at any level, with duplicates
    // allowed.
    if (gears.empty()) gears = boonGears(screen, 101, 0, false);
    if (boonStoreGear(screen, gears, "We have recovered a Level %d piece of relic gear, a %s.")) {
        screen.addResultLine(
            "We have added added the relic to our inventory and it can be equipped any officer or "
            "the captain. We will find only one of these items.",
            "icon_prop_stash.png", kBoonGoldFont);
    }
    // The second check is nested in the first, so the card brings at most two traits, and a failed
    // first check ends the matter.
    if (screen.getRollerMap()->checkCrewTraits(52, 1)) {
        Results::line(screen, Style::Trait, "A member of the crew has gained an unknown Trait.");
        if (screen.getRollerMap()->checkCrewTraits(52, 1)) {
            Results::line(screen, Style::Trait, "Another member of the crew has gained an unknown Trait.");
        }
    }
    draw.experience = true;
}

// The messages and the disabling of the stash button happen whether or not a step is found. Only a
// real step adds duration, is stored as done and has its id handed to the screen.
void resolveMissionSuccess(KVZoneExplore& screen, KVExplorationDraw& draw) {
    screen.addResultLine(
        "Our search has yielded results, and we have taken another step forward in completing our "
        "assigned mission on this world.",
        "icon_contact_mission.png", kBoonGoldFont);
    screen.addResultLine("Tap on the Mission button to continue.", "icon_contact_mission.png", kBoonGoldFont);
    KVEGameMissionStepModel* step = screen.getGameDb()->readGameMissionStep(screen.getMissionStepId());
    // A step can be absent in two ways, a null pointer or a row with id -1, and both must be ruled
    // out before anything is written.
    if (step != nullptr && step->getId() != -1) {
        draw.outcome.duration += randomFrom1(4);
        step->setMissionActionId(kBoonStepDoneAction);
        screen.getGameDb()->updateGameMissionStep(step);
        screen.setSuccessStepId(step->getId());
    }
    if (engine::CCMenuItemSprite* stash = screen.getStashButton()) stash->setEnabled(false);
}

}  // namespace

// Runs the one resolver that matches the card's code. A code not listed returns false with the
// screen and the draw untouched, so the caller can tell that the card is still unresolved. The
// card must be set, as it is read without a check. Resolvers given the draw may add to its
// duration or flag experience; codes 35, 36 and 48 receive just the screen and leave the outcome
// as it was.
bool KVExplorationResults::resolveBoonCard(KVZoneExplore& screen, KVExplorationDraw& draw) {
    switch (draw.card->getCardCode()) {
    case 16:
        resolveCrashSite(screen, draw);
        return true;
    case 23:
        resolveFuelDepot(screen, draw);
        return true;
    case 35:
        resolveShipRepairs(screen);
        return true;
    case 27:
        resolveRevelation(screen, draw, false);
        return true;
    case 47:
        resolveRevelation(screen, draw, true);
        return true;
    case 36:
        resolveHealing(screen);
        return true;
    case 48:
        resolveDuduzRevelations(screen);
        return true;
    case 32:
        resolveGearRecovery(screen, draw);
        return true;
    case 53:
        resolveDuduzArtifact(screen, draw);
        return true;
    case 19:
        resolveMissionSuccess(screen, draw);
        return true;
    default:
        return false;
    }
}
