/*
 * Pays out wrecks in credits, with time and fuel booked on the card. Both handlers draw a sum and
 * hand it to wreckPayoutScrapRights, which runs it through the ship's components and pays the
 * purse. Salvage bonuses are multiplied in before that step, and the closing flags then mark them
 * as applied. Side effects follow the pay line: lost standing for bombing, or artifacts for the
 * hold. The draw is closed last, after the crew trait checks and the junker trait.
 */
#include "game/orbitops/KVOrbitalWreckPayoutResults.h"

#include <algorithm>

#include "db/KWGDataDb.h"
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
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEGameShipModel.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kWreckPayoutItalic = kKVFontBodyItalics;

// The scrap rights of a wreck: the credits through the ship's components
// into the purse, and the time and fuel the work takes. Returns the pay.
int wreckPayoutScrapRights(KVWorldOrbitOps& screen, KVEExplorerResultModel* card, int credits) {
    using Amount = KVOrbitalCardAmounts;
    // The sum travels on the card because applyComponentBonus is given the card, not a number. It
    // is written first and read back after the call; paying the credits argument directly would
    // leave the bonus out.
    Amount::set(card, Amount::CreditReward, credits);
    screen.applyComponentBonus(card);
    const int paid = Amount::get(card, Amount::CreditReward);
    KVOrbitalCardProcedures::addMoney(screen, paid);
    // Time and fuel are rolled apart, 5 to 8 each, so the two need not match.
    Amount::add(card, Amount::TurnsSpent, randomFrom1(4) + 4);
    Amount::add(card, Amount::FuelSpent, randomFrom1(4) + 4);
    return paid;
}

// Multiplies by the draw's reward bonus, then by its cargo bonus, and cuts the fraction only at
// the end. With bonuses of 1.5 and 1.25, 20000 credits become 30000 and then 37500.
int wreckPayoutSalvageBonus(KVOrbitalDraw* draw, int credits) {
    return static_cast<int>(draw->salvageCargoBonus * (draw->salvageRewardBonus * static_cast<float>(credits)));
}

// Takes the flags as rolled and overrides three of them. The two applied marks belong with
// wreckPayoutSalvageBonus, so these flags fit only a payout that went through it.
KVOrbitalClosingFlags wreckPayoutFlags(KVOrbitalDraw* draw) {
    KVOrbitalClosingFlags flags = draw->flagsAsRolled();
    flags.creditTraitHidden = true;
    flags.salvageRewardApplied = true;
    flags.salvageCargoApplied = true;
    return flags;
}

}  // namespace

void KVOrbitalWreckPayoutResults::install() {
    KVOrbitalCardHandlers::setHandler(116, &bombedSalvage);
    KVOrbitalCardHandlers::setHandler(202, &roviruDebris);
}

void KVOrbitalWreckPayoutResults::bombedSalvage(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    const int faction = screen.getOrbitZone()->getFactionId();
    const int salvage = halfPlusRandomHalf(400) * 100;
    // The salvage bonus goes in unconditionally here, which is why this handler has a single way
    // to close, with wreckPayoutFlags.
    const int paid = wreckPayoutScrapRights(screen, card, wreckPayoutSalvageBonus(draw, salvage));
    screen.addResultLine(rowFormat("With our bomber hard at work, several large chunks of valuable salvage were blown "
                                   "clear. After ship breaking and dismantling the hulls, scrap rights paid out %s "
                                   "credits from the %s Starport.",
                                   formatMoney(paid), factionName(faction)),
                         "icon_event_good.png", kWreckPayoutItalic);
    KVERumorPlanetModel* rumor = screen.getPlanetRumor();
    const int rumorType = rumor != nullptr ? rumor->getRumorType() : 0;
    // An operation without a rumor counts as type 0 and costs no standing.
    if (rumorType == 11 || rumorType == 12) {
        KVECharacterRankModel* rank = screen.getOpsMap()->getCharacterRank(faction);
        // Two or three points, drawn before the faction test, so the random sequence advances even
        // when nothing is lost.
        const int loss = randomBelow(2) + 2;
        // A rank with faction 0 loses no reputation, and the player gets no line about it.
        if (rank->getFactionId() != 0) {
            screen.addResultLine(rowFormat("%s is not pleased with our bombing activity so close to their orbital "
                                           "station and we have lost %d Rep",
                                           factionName(faction), loss),
                                 "icon_event_warning.png", kWreckPayoutItalic);
            screen.applyRepLoss(rank, loss, false);
        }
    }
    screen.getOpsMap()->checkCrewTraits(nullptr, 21, false);
    screen.applyJunkerTrait();
    draw->closeWithTalentReport(wreckPayoutFlags(draw));
}

void KVOrbitalWreckPayoutResults::roviruDebris(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    const bool salvage = screen.getOpType() == 6;
    int credits = randomFrom1(200) * 100 + 10000;
    // Operation type 6 settles three things that must agree: the bonus on the sum, the rumor
    // talent mark and the way the draw is closed. Other operations go to the scrap rights with the
    // plain roll of 10100 to 30000.
    if (salvage) {
        credits = wreckPayoutSalvageBonus(draw, credits);
        draw->rumorTalentReady = true;
    }
    const int paid = wreckPayoutScrapRights(screen, card, credits);
    screen.addResultLine(
        rowFormat("During our %s run, our sensors detected the shattered hulk of a roviru spore ship "
                  "drifting in orbital. After picking over the wreck, our resulting scrap rights paid "
                  "out %s credits from the %s Starport.",
                  screen.opActionWord(), formatMoney(paid), factionName(screen.getOrbitZone()->getFactionId())),
        "icon_event_good.png", kWreckPayoutItalic);
    const int room = KVOrbitalCardProcedures::freeHold(screen);
    // A full hold skips the find, which also keeps randomFrom1 from being asked to roll out of
    // zero. Room for 3 gives 1 to 3 units; room for 20 gives 1 to 8.
    if (room > 0) {
        const int artifacts = randomFrom1(std::min(room, 8));
        KVEShipCargoModel* cargo = KVEShipCargoModel::create();
        cargo->setGameShipId(screen.getOpsMap()->getShipSprite()->getShip()->getId());
        cargo->setCargoFactionId(51);
        cargo->setCargoCount(artifacts);
        cargo->setCargoCost(0);
        cargo->setCargoTypeId(61);
        // The ship sprite's count and the cargo row in the database are updated separately, so
        // both must get the same number.
        screen.getOpsMap()->getShipSprite()->addCargoUnits(artifacts);
        screen.getGameDb()->addShipCargo(cargo);
        screen.addResultLine(rowFormat("In addition, we recovered %d Roviru Artifacts into our cargo hold.", artifacts),
                             "icon_prop_xeno.png", kWreckPayoutItalic);
    }
    screen.getOpsMap()->checkCrewTraits(nullptr, 75, false);
    screen.applyJunkerTrait();
    // Only the type 6 operation had the salvage bonuses multiplied in, so only it closes with
    // flags that say so.
    if (salvage) {
        draw->closeWithTalentReport(wreckPayoutFlags(draw));
    } else {
        draw->closeStandard();
    }
}
