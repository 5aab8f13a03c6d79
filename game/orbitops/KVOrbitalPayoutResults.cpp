/*
 * Pays out three orbital cards by changing the ship, the faction standing or the player's money,
 * and writes result lines to the screen. install puts the handlers in the card table; they reach
 * what they need through the KVWorldOrbitOps they are given and keep no state of their own. The
 * bonus factors for standing and money come from the current KVOrbitalDraw. An amount is settled
 * before the line that reports it, and each path through a handler ends by closing the draw, in a
 * way that depends on the card.
 */
#include "game/orbitops/KVOrbitalPayoutResults.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kPayoutItalic = kKVFontBodyItalics;
constexpr const char* kPayoutGold = kKVFontBodySmallGold;
constexpr const char* kPayoutGood = "icon_event_good.png";
// Trait id that extortBribes looks for on the captain to double the price.
constexpr int kPayoutUncompromisingTrait = 172;

// The first damaged compartment takes the scavenged parts; its line names it.
void payoutRepairOne(KVWorldOrbitOps& screen, int amount) {
    // With no compartment list, or with nothing damaged, the loop ends without a repair and
    // without a line.
    engine::CCArray* compartments = screen.getOpsMap()->getShipSprite()->getCompartments();
    for (unsigned i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = dynamic_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment == nullptr || compartment->getComponentDamage() < 1) {
            continue;
        }
        const int repaired = compartment->repairDamage(amount);
        // The damage is read again after repairDamage, so the stored row holds what is left and
        // not the value before the repair.
        screen.getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        screen.addResultLine(rowFormat("We have scavenged parts that have allowed us to repair our ship's %s by %d%%.",
                                       compartment->getComponentName().c_str(), repaired),
                             kPayoutGood, kPayoutGold);
        return;
    }
}

}  // namespace

void KVOrbitalPayoutResults::install() {
    KVOrbitalCardHandlers::setHandler(6, &wreckInSpace);
    KVOrbitalCardHandlers::setHandler(7, &reputationBonus);
    KVOrbitalCardHandlers::setHandler(8, &extortBribes);
}

void KVOrbitalPayoutResults::wreckInSpace(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVEGameShipModel* ship = screen.getOpsMap()->getShipSprite()->getShip();
    const int room = std::max(ship->getFuelMax() - ship->getFuel(), 0);
    // The draw is capped at the free tank space. A full tank has room 0, so units cannot rise
    // above 0 and the siphon line further down is skipped.
    const int units = std::min(randomFrom1(room), room);
    ship->setFuel(ship->getFuel() + units);
    const int hullRoom = std::max(ship->getHullMax() - ship->getHull(), 0);
    ship->setHull(std::min(ship->getHull() + randomFrom1(hullRoom), ship->getHullMax()));
    screen.addResultLine(
        "Our scanners discovered the wreckage of a ship floating in the planet's orbit. Whatever "
        "happened, it was lost with all hands, but we still may be able to recover valuable salvage.",
        kPayoutGood, kPayoutItalic);
    // Called after the wreck has been described, because the repair adds its own line and that
    // line has to follow the story.
    payoutRepairOne(screen, halfPlusRandomHalf(40));
    if (units >= 1) {
        screen.addResultLine(rowFormat("We have siphoned units of %d units of Water-Fuel from the wreck.", units),
                             kPayoutGood, kPayoutItalic);
    }
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(6));
    screen.getDraw()->closeStandard();
}

void KVOrbitalPayoutResults::reputationBonus(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    const int zoneFaction = screen.getOrbitZone()->getFactionId();
    // Standing needs a faction on both the planet and the zone. If either id is 0, the card gives
    // no standing and closes with crew experience instead.
    if (screen.getOrbitDelegate()->getPlanet()->getFactionId() == 0 || zoneFaction == 0) {
        draw->closeWithCrewXp();
        return;
    }
    screen.addResultLine(rowFormat("Our %s action has helped secure this sector of space and improved our standing "
                                   "with the %s Faction.",
                                   screen.opActionWord(), factionName(zoneFaction)),
                         kPayoutGood, kPayoutItalic);
    const int base = halfPlusRandomHalf(12);
    // The two factors are applied one after the other, and each product is cut to a whole number.
    // A base of 11 with factors 1.25 and 1.5 gives 13.75, cut to 13, then 19.5, cut to 19; a
    // single multiplication would have given 20.
    const int n =
        static_cast<int>(draw->talentRewardBonus *
                         static_cast<float>(static_cast<int>(draw->reputationBonus * static_cast<float>(base))));
    // The line reports the gain that gainFactionRep returns, not the n that was asked for.
    const int gain = KVOrbitalCardProcedures::gainFactionRep(screen, zoneFaction, n);
    KVOrbitalCardProcedures::gainLine(screen, zoneFaction, gain);
    KVOrbitalClosingFlags flags;
    flags.reputationTraitShown = true;
    flags.crewXpAward = true;
    draw->closeWithTalentReport(flags);
}

void KVOrbitalPayoutResults::extortBribes(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    KVEMapZoneModel* zone = screen.getOrbitZone();
    // An economy rating below 4 counts as 4, so a poor zone still rolls on 5.
    const int g = halfPlusRandomHalf(std::max(zone->getEconRating(), 4) + 1);
    // Cut to a whole number after each factor, as for the reputation bonus. With g at 3 the start
    // is 750; factors 1.25 and 1.5 make it 937 and then 1405, and the trait raises that to 2810.
    int amount =
        static_cast<int>(draw->talentRewardBonus *
                         static_cast<float>(static_cast<int>(draw->creditBonus * static_cast<float>(g * 250))));
    KVEGameCharacterModel* captain = screen.getOpsMap()->getShipSprite()->getCaptain();
    // True only with a captain aboard, which is why the trait line below can use the captain
    // without another null test.
    const bool uncompromising = captain != nullptr && captain->hasTrait(kPayoutUncompromisingTrait);
    if (uncompromising) {
        amount *= 2;
    }
    KVOrbitalCardProcedures::addMoney(screen, amount);
    screen.addResultLine(rowFormat("During our %s run, we cornered a vessel and intimidated the captain into paying "
                                   "tithes to the %s. It was our 'duty' to extract these 'lawful' fees.",
                                   screen.opActionWord(), factionName(zone->getFactionId())),
                         kPayoutGood, kPayoutItalic);
    if (uncompromising) {
        screen.addResultLine(
            rowFormat("%s's Uncompromising Trait has doubled the price.", captain->getDisplayName().c_str()),
            "icon_prop_captain.png", kPayoutItalic);
    }
    screen.addResultLine(rowFormat("We extorted %s from the captain.", formatMoney(amount)), kPayoutGood, kPayoutGold);
    // Starts from the flags already rolled for this draw and changes one of them, where
    // reputationBonus starts from a fresh set.
    KVOrbitalClosingFlags flags = draw->flagsAsRolled();
    flags.creditTraitHidden = false;
    draw->closeWithTalentReport(flags);
}
