/*
 * Settles the cards whose result is mostly a gain: fuel, a crew trait, gear, credits or
 * experience. install() ties card codes to handlers; a handler receives the operations screen and
 * the drawn card, applies the gain to the ship, crew, purse or database, and adds the lines the
 * player reads. Time costs are booked on the card through KVOrbitalCardAmounts. Whatever branch a
 * handler takes, it ends by closing the screen's draw, so a new early return has to close it too.
 */
#include "game/orbitops/KVOrbitalWindfallResults.h"

#include <algorithm>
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
#include "engine/CCDictionary.h"
#include "game/orbitops/KVOrbitalRareCardResults.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameGearModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGearModel.h"
#include "models/KVERumorPlanetModel.h"
#include "platform/base/CCLog.h"
#include "rules/CrewTraitNames.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kWindfallItalic = kKVFontBodyItalics;
constexpr const char* kWindfallGood = "icon_event_good.png";
// Seven entries, matching the randomFrom1(7) - 1 index in impactfulExpedition. The roll must
// change with the list, or entries go unpicked or the index runs off the end. A roll of 3 gives
// index 2, trait 143.
const int kWindfallTraits[] = {71, 27, 143, 65, 70, 101, 107};

// The member who takes a windfall trait: the random pick, else the first
// of the crew with room for it; null when nobody has.
KVEGameCharacterModel* windfallTraitTaker(KVWorldOrbitOps& screen, int trait) {
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    KWGGameDb* gameDb = screen.getGameDb();
    KVEGameCharacterModel* picked = ship->pickRandomCrew(false);
    // The random pick is tried first so that the trait doesn't keep landing on the front of the
    // crew list; the ordered search below runs only when this member can't take it.
    if (KVOrbitalRareCardResults::takesTrait(gameDb, picked, trait)) {
        return picked;
    }
    engine::CCDictElement* element = nullptr;
    KVEGameCharacterModel* taker = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = dynamic_cast<KVEGameCharacterModel*>(element->getObject());
        // The loop isn't left early: the null test keeps the first member that fits, in the
        // dictionary's order, and skips the trait check for the rest.
        if (taker == nullptr && KVOrbitalRareCardResults::takesTrait(gameDb, member, trait)) {
            taker = member;
        }
    }
    return taker;
}

// The gear group of a find: by tier and by the operation's rumor.
int windfallGearGroup(KVWorldOrbitOps& screen, bool highTier) {
    KVERumorPlanetModel* rumor = screen.getPlanetRumor();
    // An operation without a rumor counts as type 0 and so gets the default group.
    const int type = rumor != nullptr ? rumor->getRumorType() : 0;
    const int group = type == 10 ? 107 : (type == 9 ? 105 : 103);
    // The high tier's group is the number right after the ordinary one: rumor type 9 gives 105 or
    // 106, type 10 gives 107 or 108, any other 103 or 104.
    return highTier ? group + 1 : group;
}

// Narrows a group to the gear at or below the level cap. The result can still be null or empty
// when the fallback finds nothing, so the caller has to test what it draws.
engine::CCArray* windfallGearChoices(KVWorldOrbitOps& screen, int group, int cap) {
    engine::CCArray* all = screen.getDataDb()->readGearsByGroup(group);
    engine::CCArray* kept = engine::CCArray::create();
    for (unsigned i = 0; all != nullptr && i < all->count(); ++i) {
        auto* gear = dynamic_cast<KVEGearModel*>(all->objectAtIndex(i));
        if (gear != nullptr && gear->getLevel() <= cap) {
            kept->addObject(gear);
        }
    }
    // A missing group, or one whose gear all lies above the cap, falls back to the whole of group
    // 103; the cap isn't applied to that list.
    if (kept->count() == 0) {
        kept = screen.getDataDb()->readGearsByGroup(103);
    }
    return kept;
}

// A credit windfall: its amount drawn, and its line.
struct WindfallScore {
    int code;
    // Takes three strings in this order: the operation's word, the formatted amount, the faction's
    // name.
    const char* line;
};
// creditScore picks its row by position, not by code: row 0 for the major score, row 1 for the
// other. Swapping the rows would swap the texts.
const WindfallScore kWindfallScores[] = {
    {206,
     "During our %s run, we intercepted a transmission that allowed us to skim %s credits from %s commerce. No one "
     "is the wiser."},
    {207,
     "During our %s run, we intercepted a transmission that allowed us to redirect %s credits from %s government "
     "funds. They have no idea it was us."},
};

}  // namespace

void KVOrbitalWindfallResults::install() {
    KVOrbitalCardHandlers::setHandler(107, &fuelHarvest);
    KVOrbitalCardHandlers::setHandler(108, &impactfulExpedition);
    KVOrbitalCardHandlers::setHandler(109, &ancientGear);
    // The table supplies the codes, so an added row is routed to creditScore, though that method
    // still chooses between the first two rows.
    for (const WindfallScore& score : kWindfallScores) {
        KVOrbitalCardHandlers::setHandler(score.code, &creditScore);
    }
    KVOrbitalCardHandlers::setHandler(208, &experienceWindfall);
    KVOrbitalCardHandlers::setHandler(209, &experienceWindfall);
}

void KVOrbitalWindfallResults::fuelHarvest(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVEGameShipModel* ship = screen.getOpsMap()->getShipSprite()->getShip();
    // The gain is the room left in the tank: 45 of 60 gives 15. The floor of 0 keeps a ship
    // already above its maximum from losing fuel.
    const int units = std::max(ship->getFuelMax() - ship->getFuel(), 0);
    ship->setFuel(ship->getFuel() + units);
    screen.addResultLine("Our scanners discovered a rich band of dumped fuel in the planet's orbit.", kWindfallGood,
                         kWindfallItalic);
    if (units > 0) {
        screen.addResultLine(rowFormat("We have harvested units of %d units of Water-Fuel from the orbit.", units),
                             kWindfallGood, kWindfallItalic);
    }
    // One to six turns are booked even when the tank was full and no harvest line was shown.
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(6));
    screen.getDraw()->closeStandard();
}

void KVOrbitalWindfallResults::impactfulExpedition(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const int trait = kWindfallTraits[randomFrom1(7) - 1];
    screen.addResultLine("Orbital operations can be incredibly dangerous ... ", "icon_prop_battle.png", kKVFontBodyRed);
    // Null is an ordinary outcome here: nobody in the crew can take this trait, and the card pays
    // experience instead.
    KVEGameCharacterModel* taker = windfallTraitTaker(screen, trait);
    if (taker != nullptr) {
        KVOrbitalCardProcedures::grantCrewTrait(screen, taker, trait);
        screen.addResultLine(rowFormat("The crew say very little when they return from the orbital sweep. There is a "
                                       "deep tension and secretive whispers, but no one is talking about what "
                                       "happened. %s now bears the %s Trait.",
                                       taker->getDisplayName().c_str(), crewTraitName(trait)),
                             "icon_prop_trait.png", kKVFontBodySmallGold);
    } else {
        KVRegionMap* map = screen.getOpsMap();
        const int firstShare = halfPlusRandomHalf(24);
        // Two shares are drawn and granted separately; the line reports the sum of what the grants
        // return, not the shares drawn.
        int xp = map->giveXpToRandomCrew(firstShare, 5);
        const int secondShare = halfPlusRandomHalf(24);
        xp += map->giveXpToRandomCrew(secondShare, 5);
        // Turns are booked in this branch alone; the trait branch adds none to the card.
        KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(10));
        screen.addResultLine(rowFormat("While no Traits could be added, an unexpected revelation while in orbit "
                                       "granted a massive boost. %d Experience has been gained among %d crew members.",
                                       xp, 5),
                             "icon_prop_xp.png", kWindfallItalic);
    }
    screen.getDraw()->closeStandard();
}

void KVOrbitalWindfallResults::ancientGear(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    screen.addResultLine("The drifting orbital debris contain an unexpected and valuable find.",
                         "icon_prop_mission_package.png", kWindfallItalic);
    const int turn = screen.getGameData()->getTurn();
    // Before turn 1560 the test stops at its left side, so no coin is tossed and the find is
    // ordinary. From then on the coin decides.
    const bool highTier = turn >= 1560 && !randomCoin();
    // The cap rises one level per 1024 turns, and a high-tier find starts at no less than 4. Turn
    // 1600 gives 1600 / 1024 + 1 = 2, raised to 4 for the high tier; turn 4096 gives 5 in both
    // tiers.
    const int cap = std::max(highTier ? 4 : 1, turn / 1024 + 1);
    engine::CCArray* choices = windfallGearChoices(screen, windfallGearGroup(screen, highTier), cap);
    auto* gear = choices != nullptr ? dynamic_cast<KVEGearModel*>(choices->randomObject()) : nullptr;
    // Covers a missing list as well as an empty draw. Nothing has been stored yet, so the handler
    // can log, close and leave without raising the score.
    if (gear == nullptr) {
        engine::CCLog("orbital operations: the game data holds no gear of the find's groups");
        screen.getDraw()->closeWithCrewXp();
        return;
    }
    screen.addResultLine(rowFormat("We have recovered a Level %d piece of specialist gear, a %s.", gear->getLevel(),
                                   gear->getGearName().c_str()),
                         "icon_prop_icon_contact_service_gear.png", kWindfallItalic);
    KVEGameGearModel* row = KVEGameGearModel::create();
    row->setItemId(gear->getId());
    row->setItemQty(1);
    // Character 0 assigns the piece to nobody, which fits the line below: any officer or the
    // captain may equip it later.
    row->setGameCharacterId(0);
    row->setOptionId(0);
    screen.getGameDb()->insertGameGear(row);
    screen.addResultLine(
        "Our new find has been added to our inventory and can be equipped by any officer or the "
        "captain.",
        "icon_prop_stash.png", kKVFontBodySmallGold);
    KVOrbitalCardProcedures::raiseScore(screen, 42);
    screen.getDraw()->closeWithCrewXp();
}

void KVOrbitalWindfallResults::creditScore(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const bool major = card->getCardCode() == KVOrbitalCardCatalogue::kMajorScoreCode;
    // The major score is a whole number of thousands from 11000 to 100000: a roll of 25 gives
    // 35000.
    const int amount = major ? randomFrom1(90) * 1000 + 10000 : halfPlusRandomHalf(200) * 1000;
    KVOrbitalCardProcedures::addMoney(screen, amount);
    screen.addResultLine(rowFormat(kWindfallScores[major ? 0 : 1].line, screen.opActionWord(), formatMoney(amount),
                                   factionName(screen.getOrbitZone()->getFactionId())),
                         kWindfallGood, kWindfallItalic);
    screen.getDraw()->closeStandard();
}

void KVOrbitalWindfallResults::experienceWindfall(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const bool spice = card->getCardCode() == KVOrbitalCardCatalogue::kSpiceMemoriesCode;
    KVRegionMap* map = screen.getOpsMap();
    map->checkCrewTraits(nullptr, 52, true);
    // The spice card doubles the size handed to the draw, 400 against 200; otherwise the two cards
    // differ only in their text.
    const int shared = halfPlusRandomHalf(spice ? 400 : 200);
    // The 2 passed here is repeated as the crew count in the line below, so the two must change
    // together.
    const int xp = map->giveXpToRandomCrew(shared, 2);
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(6));
    screen.addResultLine(rowFormat(spice ? "A spice induced memory, long buried, provides ancient revelations from "
                                           "orbit. %d Experience has been gained by %d crew members."
                                         : "An unexpected revelation in orbital has increased the crew's knowledge. %d "
                                           "Experience has been gained by %d crew members.",
                                   xp, 2),
                         "icon_prop_xp.png", kWindfallItalic);
    screen.getDraw()->closeStandard();
}
