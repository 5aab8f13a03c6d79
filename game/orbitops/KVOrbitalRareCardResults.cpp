/*
 * Resolves four rare orbital cards: a new trait for a crew member, the loss of the ship's fuel, a
 * loss of contact influence in the orbital zones, and a smuggler who may or may not be there.
 * install registers the handlers, and each one works through the screen it is given to reach the
 * ship, the databases and the draw. The trait card has the longest path: it picks a trait, looks
 * for someone who can take it, and falls back to experience when nobody can. Each path ends with
 * closeStandard, after the result lines have been added.
 */
#include "game/orbitops/KVOrbitalRareCardResults.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardStory.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVOrbitalStoryCards.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "rules/CrewTraitNames.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kRareCardItalic = kKVFontBodyItalics;
constexpr const char* kRareCardGold = kKVFontBodySmallGold;
constexpr const char* kRareCardBlue = kKVFontBodySmallBlue;
constexpr const char* kRareCardStoryIcon = "icon_prop_icon_contact_story.png";
// The highest trait count at which a member can still receive another, so a grant can bring the
// total to five.
constexpr int kRareCardMostTraits = 4;
// farFromHome draws an index with randomFrom1(7) - 1, so the 7 there has to change together with
// the length of this list.
const int kFarFromHomeTraits[] = {71, 184, 140, 93, 2, 137, 138};

// Stores the trait and then brings the crew member in memory up to date with it. The caller has to
// check takesTrait first, as nothing here tests for null, for the trait limit or for a trait
// already held.
void rareCardGrantTrait(KVWorldOrbitOps& screen, KVEGameCharacterModel* member, int trait) {
    KWGGameDb* gameDb = screen.getGameDb();
    KVEGameCharacterTraitModel* row = KVEGameCharacterTraitModel::create();
    row->setGameCharacterId(member->getGameCharacterId());
    row->setTraitId(trait);
    row->setCharacterKnows(1);
    gameDb->insertGameCharacterTrait(row);
    // The insert has to come before this read, or the member's list would lack the new trait.
    member->setTraits(gameDb->readGameCharacterTraits(member->getGameCharacterId()));
    member->loadDataModels(*screen.getDataDb());
    // The effects are added to the member one by one, once the traits and their data models are in
    // place.
    engine::CCArray* effects = gameDb->readTraitEffects(member->getId());
    for (unsigned i = 0; effects != nullptr && i < effects->count(); ++i) {
        member->addEffect(dynamic_cast<KVEEffectModel*>(effects->objectAtIndex(i)));
    }
}

}  // namespace

// Two counts decide: all traits of the member, then the rows of this one trait. A member with four
// other traits passes, one with five does not, and one who already has the trait is refused
// whatever the total. A null member is refused before any query, so callers can pass the result of
// a failed pick or cast.
bool KVOrbitalRareCardResults::takesTrait(KWGGameDb* gameDb, KVEGameCharacterModel* member, int trait) {
    if (member == nullptr) {
        return false;
    }
    const int id = member->getGameCharacterId();
    return gameDb->countGameCharacterTraits(id) <= kRareCardMostTraits &&
           gameDb->countGameCharacterTraits(id, trait) == 0;
}

void KVOrbitalRareCardResults::install() {
    KVOrbitalCardHandlers::setHandler(217, &farFromHome);
    KVOrbitalCardHandlers::setHandler(218, &reactorPurge);
    KVOrbitalCardHandlers::setHandler(219, &influenceBusted);
    // The code comes from KVOrbitalStoryCards, which also provides the pinSmuggler step that this
    // handler runs.
    KVOrbitalCardHandlers::setHandler(KVOrbitalStoryCards::kPinnedSmugglerCard, &pinnedSmuggler);
}

void KVOrbitalRareCardResults::farFromHome(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    // The trait is drawn before the crew member and is not drawn again. If nobody can take this
    // one, the card pays experience, even if another trait of the list would have fitted.
    const int trait = kFarFromHomeTraits[randomFrom1(7) - 1];
    screen.addResultLine("Orbital operations can be incredibly dangerous ... ", "icon_prop_battle.png", kKVFontBodyRed);
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    KWGGameDb* gameDb = screen.getGameDb();
    KVEGameCharacterModel* candidate = ship->pickRandomCrew(false);
    // The random pick comes first. If that member cannot take the trait, the whole crew is
    // searched for someone who can.
    if (!takesTrait(gameDb, candidate, trait)) {
        candidate = nullptr;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(ship->getCrew(), element) {
            auto* member = dynamic_cast<KVEGameCharacterModel*>(element->getObject());
            // The loop has no break; the null test makes the first match stay and spares the
            // remaining members their queries.
            if (candidate == nullptr && takesTrait(gameDb, member, trait)) {
                candidate = member;
            }
        }
    }
    if (candidate != nullptr) {
        rareCardGrantTrait(screen, candidate, trait);
        screen.addResultLine(rowFormat("The crew won't say much when they return from the orbital sweep. There are "
                                       "secretive whispers and furtive looks, but no one is talking about what "
                                       "happened. %s now bears the %s Trait.",
                                       candidate->getDisplayName().c_str(), crewTraitName(trait)),
                             "icon_prop_trait.png", kRareCardGold);
    } else {
        const int firstXp = halfPlusRandomHalf(24);
        // The total sums what the two calls return, so the line reports both awards as one figure.
        int total = screen.getOpsMap()->giveXpToRandomCrew(firstXp, 5);
        const int secondXp = halfPlusRandomHalf(24);
        total += screen.getOpsMap()->giveXpToRandomCrew(secondXp, 5);
        KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(10));
        screen.addResultLine(
            rowFormat("While no Traits could be added, an unexpected revelation while in orbit granted "
                      "a massive boost. %d Experience has been gained among %d crew members.",
                      total, 5),
            "icon_prop_xp.png", kRareCardItalic);
    }
    screen.getDraw()->closeStandard();
}

void KVOrbitalRareCardResults::reactorPurge(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVEGameShipModel* ship = screen.getOpsMap()->getShipSprite()->getShip();
    // Read before the tank is emptied, since the line below reports how much was lost. A tank that
    // was already empty gets no such line.
    const int fuel = ship->getFuel();
    ship->setFuel(0);
    screen.addResultLine(
        "A gravimetric anomalies rapidly destabilized the Void Reactor and the Crew was forced to "
        "jettison the ship's fuel while attempting reset the power plant.",
        "icon_prop_duration.png", kRareCardItalic);
    // Turns are charged twice on this card, here and again before the close. Draws of 4 and 5 add
    // 6 turns here and 5 there, 11 in all.
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(10) + 2);
    if (fuel >= 1) {
        screen.addResultLine(rowFormat("We have lost all %d units of Water-Fuel during the salvage operation.", fuel),
                             "icon_prop_fuel.png", kRareCardItalic);
    }
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(6));
    screen.getDraw()->closeStandard();
}

void KVOrbitalRareCardResults::influenceBusted(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    const int planetFaction = screen.getOrbitDelegate()->getPlanet()->getFactionId();
    screen.addResultLine(rowFormat("Our %s action has hurt %s Contacts and reduced their standing.",
                                   screen.opActionWord(), factionName(planetFaction)),
                         "icon_event_warning.png", kRareCardItalic);
    engine::CCArray* zones = screen.getOrbitalZones();
    for (unsigned i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = dynamic_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        // An entry that is not a zone ends the loop, so zones after it are left untouched.
        if (zone == nullptr) {
            break;
        }
        // Each zone rolls its own loss. It is passed on as a negative change but shown as a
        // positive number: a roll of 7 sends -7 and the line says 7.
        const int loss = halfPlusRandomHalf(10);
        // A zone gets a line only when the update returns more than 0; otherwise it passes in
        // silence.
        if (screen.getGameDb()->updateGameContactInfluenceByZone(zone->getId(), -loss) > 0) {
            screen.addResultLine(rowFormat("%s Contacts on %s have lost %d Influence as a result of our disastrous "
                                           "operations.",
                                           factionShortName(zone->getFactionId()), zone->getName().c_str(), loss),
                                 "icon_prop_rep.png", kRareCardGold);
        }
    }
    screen.getDraw()->closeStandard();
}

void KVOrbitalRareCardResults::pinnedSmuggler(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalCardStory story(screen);
    // Returns the faction that hunts the smuggler, or a negative number when there is no smuggler
    // to pin. The number has to be tested before it is used as a faction id for the name below.
    const int hunter = KVOrbitalStoryCards::pinSmuggler(story);
    if (hunter < 0) {
        screen.addResultLine("It was a mirage, it was nothing.", kRareCardStoryIcon, kKVFontBodySmallWhite);
        screen.getDraw()->closeStandard();
        return;
    }
    screen.addResultLine("A desperate smuggler has crossed in to our scanners, begging for help.",
                         "icon_prop_shipdanger.png", kRareCardBlue);
    screen.addResultLine(
        rowFormat("The %s naval forces of the Trade Blockade Rumor are close on his trail.", factionShortName(hunter)),
        kRareCardStoryIcon, kRareCardBlue);
    screen.getDraw()->closeStandard();
}
