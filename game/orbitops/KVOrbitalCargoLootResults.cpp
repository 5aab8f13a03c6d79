/*
 * Resolves two kinds of goods cards: merchants looted into the hold, and a salvaged record that
 * points to a stash in a zone. The looting cards share one handler driven by a table row, which
 * sets the text, the room counted and the goods drawn for each batch. The stash cards share
 * another, which branches on the card code. Amounts are settled and stored by the shared card
 * procedures, and their returned counts feed the lines shown. Both handlers finish by closing the
 * draw, on each path they take.
 */
#include "game/orbitops/KVOrbitalCargoLootResults.h"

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
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kCargoLootItalic = kKVFontBodyItalics;
constexpr const char* kCargoLootGood = "icon_event_good.png";

// The screen is unused, but the signature must match the picker pointers in the table. A roll of 5
// gives type 27.
int cargoLootTradeGoods(KVWorldOrbitOps& /*screen*/) {
    return randomFrom1(10) + 22;
}

int cargoLootStashGoods(KVWorldOrbitOps& screen) {
    return screen.pickStashGoods();
}

// Same form as the trade goods picker with another base: a roll of 5 gives type 55. The rare stash
// below uses the same formula for its goods.
int cargoLootRareGoods(KVWorldOrbitOps& /*screen*/) {
    return randomFrom1(9) + 50;
}

// A looting card: its opening line, the cap on the hold room it counts,
// whether the room is split in three, and how each batch's goods are picked.
struct CargoLootCard {
    int code;
    const char* firstLine;
    // Upper limit only: 80 units free under a cap of 30 count as 30, while 12 free stay 12.
    int roomCap;
    bool thirds;
    // One picker per batch; a null entry means no batch.
    int (*types[3])(KVWorldOrbitOps&);
};
// Each row is also installed as a handler, so a new looting card needs only a new row. The first
// line of a row must hold exactly one %s, for the faction name.
const CargoLootCard kCargoLootCards[] = {
    {120,
     "In our aggressive blockading sweep, we preyed upon multiple vulnerable %s merchants, forcing their surrender.",
     30,
     true,
     {&cargoLootTradeGoods, &cargoLootTradeGoods, &cargoLootStashGoods}},
    {121,
     "Aggressively hunting across the system, our threats and dangerous reputation have caused a single larger %s "
     "merchant to surrender their goods.",
     50,
     true,
     {&cargoLootTradeGoods, &cargoLootTradeGoods, &cargoLootTradeGoods}},
    {122,
     "Carefully selecting our targets, our blockade caught a %s smuggler carrying Rare Trade Goods across this stretch "
     "of the void. Faced with certain destruction, the captain surrendered for looting.",
     16,
     false,
     {&cargoLootRareGoods, nullptr, nullptr}},
};

const CargoLootCard& cargoLootCard(int code) {
    for (const CargoLootCard& card : kCargoLootCards) {
        if (card.code == code) {
            return card;
        }
    }
    // An unknown code plays as the first row, so the caller always gets a valid reference.
    // Reordering the table changes this fallback.
    return kCargoLootCards[0];
}

// The authorities' answer to piracy under their eyes: a loss of one Rep,
// which the Protector trait may turn into a gain; the line says which.
void cargoLootStanding(KVWorldOrbitOps& screen, int faction) {
    KVECharacterRankModel* rank = screen.getOpsMap()->getCharacterRank(faction);
    // The trait is applied before anything is stored, so the row and the line below tell the same
    // figure.
    const int change = screen.applyProtectorTrait(-1);
    rank->addReputation(change);
    screen.getGameDb()->updateCharacterRank(rank);
    // The loss line takes a positive amount, hence the sign change. A change of exactly 0 is told
    // by the gain line.
    if (change < 0) {
        KVOrbitalCardProcedures::lossLine(screen, faction, -change);
    } else {
        KVOrbitalCardProcedures::gainLine(screen, faction, change);
    }
}

}  // namespace

void KVOrbitalCargoLootResults::install() {
    for (const CargoLootCard& card : kCargoLootCards) {
        KVOrbitalCardHandlers::setHandler(card.code, &lootCargo);
    }
    KVOrbitalCardHandlers::setHandler(114, &stashRecord);
    KVOrbitalCardHandlers::setHandler(205, &stashRecord);
}

// Loots up to three batches, reports the total, then lets the faction of the orbit zone decide the
// consequences: none for faction 0, a standing change for the authorities, or only a warning line
// for the rare goods heist.
void KVOrbitalCargoLootResults::lootCargo(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const CargoLootCard& loot = cargoLootCard(card->getCardCode());
    const int faction = screen.getOrbitZone()->getFactionId();
    screen.addResultLine(rowFormat(loot.firstLine, factionName(faction)), kCargoLootGood, kCargoLootItalic);
    // Measured once before any batch is loaded, so all batches draw from the same figure.
    const int room = std::min(KVOrbitalCardProcedures::freeHold(screen), loot.roomCap);
    // The division truncates: 20 units of room give 6 for each of three batches, and the 2 left
    // over are not offered. Without thirds the single batch gets the whole room.
    const int q = loot.thirds ? room / 3 : room;
    int total = 0;
    for (int (*pick)(KVWorldOrbitOps&) : loot.types) {
        if (pick != nullptr) {
            // The total adds up the counts the batches return, not the room offered to them.
            total += KVOrbitalCardProcedures::lootCargoBatch(screen, q, pick);
        }
    }
    KVOrbitalDraw* draw = screen.getDraw();
    // Faction 0 has no authorities to answer to, so this path returns before the standing change
    // and uses the standard closing instead of the one with crew experience.
    if (faction == 0) {
        screen.addResultLine(rowFormat("In total, we have looted %d cargo. Without protection of a faction, the indie "
                                       "merchants have no one to protect them.",
                                       total),
                             "icon_prop_rep_bad.png", kCargoLootItalic);
        draw->closeStandard();
        return;
    }
    // This card tells of the underworld hearing of it and leaves the faction's reputation alone.
    if (loot.code == KVOrbitalCardCatalogue::kRareGoodsHeistCode) {
        screen.addResultLine(
            rowFormat("In total, we have looted %d cargo but the underworld has certainly heard of our pirating.",
                      total),
            kCargoLootGood, kCargoLootItalic);
    } else {
        screen.addResultLine(rowFormat("In total, we have looted %d cargo but the local authorities have certainly "
                                       "heard of our pirating.",
                                       total),
                             kCargoLootGood, kCargoLootItalic);
        cargoLootStanding(screen, faction);
    }
    draw->closeWithCrewXp();
}

// Serves two codes; one of them is the rare goods record and the other takes the spore pod branch.
// Both add turns to the card, seek one zone and close with the same flags.
void KVOrbitalCargoLootResults::stashRecord(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const bool rareGoods = card->getCardCode() == KVOrbitalCardCatalogue::kRareTradeLootCode;
    screen.addResultLine(rareGoods ? "The remains of a forgotten orbital pod contain records of a stash of rare goods "
                                     "on a remote system."
                                   : "The remains of a forgotten orbital pod contain records of an expired roviru "
                                     "spore pod on a remote system.",
                         "icon_prop_explorer.png", kCargoLootItalic);
    // Added to the card's own amounts before the closing at the end.
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(4));
    // May be null. recordStash accepts that and stores nothing, and the name falls back to an
    // empty string so that the text calls have something to print.
    KVEMapZoneModel* zone = screen.findStashZone();
    const std::string zoneName = zone != nullptr ? zone->getName() : std::string();
    if (rareGoods) {
        // Units and type are drawn in separate statements, which fixes the order of the two draws;
        // inside the argument list C++ would leave it open. A roll of 3 gives 7 base units.
        const int base = randomFrom1(4) + 4;
        const int goods = randomFrom1(9) + 50;
        KVOrbitalCardProcedures::recordStash(screen, zone, base, goods,
                                             "The intel record indicates there are %d units of %s in the stash.");
        screen.addResultLine(rowFormat("We have uncovered the location of a hidden cache on %s. We can check our Stash "
                                       "List under Cargo to set a waypoint to this destination.",
                                       zoneName.c_str()),
                             "icon_prop_stash.png", kKVFontBodySmallGold);
        // Only the rare goods record raises this counter.
        KVOrbitalCardProcedures::raiseScore(screen, 43);
    } else {
        // A roll of 5 gives 11 base units, before recordStash adds the cargo bonuses.
        const int units = randomFrom1(8) + 6;
        // The returned count is kept because the bonuses may have raised it above the base units,
        // and the line below must name what was stored.
        const int count = KVOrbitalCardProcedures::recordStash(
            screen, zone, units, 61, "The orbital pod record indicates there are %d units of %s in the stash.");
        screen.addResultLine(rowFormat("We have uncovered the location of a hidden Stash on %s containing %d units of "
                                       "cargo. We can check our Stash List under Cargo to set a waypoint to this "
                                       "destination.",
                                       zoneName.c_str(), count),
                             "icon_prop_stash.png", kKVFontBodySmallGold);
    }
    KVOrbitalClosingFlags flags;
    flags.crewXpAward = true;
    flags.creditTraitHidden = true;
    flags.cargoBonusApplied = true;
    screen.getDraw()->closeWithTalentReport(flags);
}
