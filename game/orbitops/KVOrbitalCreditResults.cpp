/*
 * Resolves the cards that pay credits or intel records. Each handler rolls an amount, scales it by
 * a fixed rate or by the draw's bonuses, and passes it to the shared card procedures. The salvage
 * cards are driven by a table keyed by code, together with two switches on the same code that have
 * to agree with it. The draw carries the bonus factors, while the card carries the amounts that
 * the ship's components may alter.
 */
#include "game/orbitops/KVOrbitalCreditResults.h"

#include <algorithm>
#include <cmath>

#include "db/KWGGameDb.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kCreditItalic = kKVFontBodyItalics;
constexpr const char* kCreditGold = kKVFontBodySmallGold;

// A salvage card: the draw behind its credits and its two texts.
struct SalvageCard {
    int code;
    // Placeholders are filled by position: a pay text holds three strings, the second of them the
    // credits, and a loss text holds the reputation number before the faction name. A new text has
    // to keep that order.
    const char* payText;
    const char* lossText;
};
const char* const kSalvageOperationsLoss =
    "Unable to completely hide our salvage operations, we have lost %d Rep with %s.";
const SalvageCard kSalvageCards[] = {
    {58,
     "During our %s run, we identified and captured several valuable fields of orbital wreckage. After we broke down "
     "and processed the wreckage, the resulting scrap rights paid out %s credits from the %s Starport. ",
     kSalvageOperationsLoss},
    {59,
     "During our %s run, our sensors located valuable sections of drifting orbital wreckage. After dismantling and "
     "processing the resulting scrap rights paid out %s credits from the %s Starport.",
     "Unable to completely hide our tracks, we have lost %d Rep with %s."},
    {60,
     "During our %s run, we spotted several drifting orbital wrecks. After ship breaking and dismantling the hulls, "
     "scrap rights paid out %s credits from the %s Starport.",
     kSalvageOperationsLoss},
};

const SalvageCard& salvageCardFor(int code) {
    for (const SalvageCard& card : kSalvageCards) {
        if (card.code == code) {
            return card;
        }
    }
    // An unlisted code gets the row of 58 instead of a failure, so the returned reference is valid
    // for any input.
    return kSalvageCards[0];
}

int salvageDraw(int code) {
    switch (code) {
    case 58:
        return halfPlusRandomHalf(50);
    case 59:
        return randomFrom1(200);
    default:
        return halfPlusRandomHalf(500);
    }
}

}  // namespace

void KVOrbitalCreditResults::install() {
    KVOrbitalCardHandlers::setHandler(44, &creditSkim);
    KVOrbitalCardHandlers::setHandler(45, &creditSkim);
    KVOrbitalCardHandlers::setHandler(56, &conflictIntel);
    KVOrbitalCardHandlers::setHandler(57, &conflictIntel);
    // A row in the table is enough to register a card, but not to give it its own payout: a new
    // code would fall to the default of both salvageDraw and salvageCredits and pay like 60.
    for (const SalvageCard& card : kSalvageCards) {
        KVOrbitalCardHandlers::setHandler(card.code, &salvage);
    }
}

// Code 58 adds its 5000 after the bonuses, code 59 puts its 10000 under them, and the default has
// no base. With both bonuses 1.5, 58 at h 40 gives 4000 * 2.25 + 5000 = 14000, 59 at h 100 gives
// 20000 * 2.25 = 45000, and 60 at h 400 gives 40000 * 2.25 = 90000. Any fraction is dropped at the
// end.
int KVOrbitalCreditResults::salvageCredits(int code, int h, float rewardBonus, float cargoBonus) {
    switch (code) {
    case 58:
        // The one fused multiply-add of the payouts: one rounding for the
        // product and the base together.
        return static_cast<int>(std::fma(rewardBonus * static_cast<float>(h * 100), cargoBonus, 5000.0f));
    case 59:
        return static_cast<int>(cargoBonus * (rewardBonus * static_cast<float>(h * 100 + 10000)));
    default:
        return static_cast<int>(cargoBonus * (rewardBonus * static_cast<float>(h * 100)));
    }
}

void KVOrbitalCreditResults::creditSkim(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVEMapZoneModel* zone = screen.getOrbitZone();
    const bool score = card->getCardCode() == 45;
    // Ratings under 4 count as 4, so the roll is never made on less than 5: rating 2 rolls on 5,
    // rating 7 on 8. An n of 6 then pays 900 credits for card 44 and 2100 for card 45.
    const int n = halfPlusRandomHalf(std::max(zone->getEconRating(), 4) + 1);
    const int credits = n * (score ? 350 : 150);
    KVOrbitalCardProcedures::addMoney(screen, credits);
    screen.addResultLine(rowFormat(score ? "During our %s run, we tapped an encrypted signal. Upon breaking its "
                                           "protection, we were able to hijack %s credits from a %s commercial "
                                           "transaction. "
                                         : "During our %s run, we intercepted a transmission that allowed us to skim "
                                           "%s credits from %s commerce. No one is the wiser.",
                                   screen.opActionWord(), formatMoney(credits), factionName(zone->getFactionId())),
                         "icon_event_good.png", kCreditItalic);
    KVOrbitalCardProcedures::coverTracksCheck(
        screen, "Unable to completely hide our tracks, we have lost %d Rep with %s.", nullptr);
    screen.getDraw()->closeStandard();
}

void KVOrbitalCreditResults::conflictIntel(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Amount = KVOrbitalCardAmounts;
    KVOrbitalDraw* draw = screen.getDraw();
    // A roll of 3 gives a base of 5 for card 56 and 6 for card 57; a bonus of 1.5 turns these into
    // 7 and 9 records, since the cast drops the fraction.
    const int base = card->getCardCode() == 56 ? randomFrom1(4) + 2 : randomFrom1(5) + 3;
    Amount::set(card, Amount::IntelRecords, static_cast<int>(draw->salvageRewardBonus * static_cast<float>(base)));
    // The component bonus is applied to the card, so the count is stored there first and read back
    // afterwards; the record and both texts use the value read back.
    screen.applyComponentBonus(card);
    const int count = Amount::get(card, Amount::IntelRecords);
    KVEGameConflictModel* conflict = screen.getGameDb()->readGameConflictRandom();
    int opposing = -1;
    KVEGameRecordModel* record = KVOrbitalCardProcedures::recordIntel(screen, count, conflict, opposing);
    const char* about = factionName(record->getFactionId());
    // The record's own conflict id picks the text. The conflict's type and the opposing faction
    // are read only in the other branch, where the record belongs to a conflict.
    if (record->getConflictId() == 0) {
        screen.addResultLine(rowFormat("We hijacked an orbital signal and were able to break its encryption. For a few "
                                       "minutes, we were able to gather reams of valuable intel about the comings and "
                                       "goings of operatives working for %s before it changed encryption keys.",
                                       about),
                             "icon_event_good.png", kCreditItalic);
        screen.addResultLine(rowFormat("We recovered %d Records detailing %s movements and secrets in this part of the "
                                       "Quadrant.",
                                       count, about),
                             "icon_event_rumor.png", kCreditGold);
    } else {
        const char* war = conflictTypeName(conflict->getConflictType());
        screen.addResultLine(rowFormat("We hijacked an orbital signal and were able to break its encryption "
                                       "momentarily. The communications were clearly in regard to agents moving in "
                                       "%s's ongoing %s. We've gathered important intel, which will be valuable to "
                                       "either side of the conflict.",
                                       about, war),
                             "icon_event_good.png", kCreditItalic);
        screen.addResultLine(rowFormat("We recovered %d Records detailing %s's engagement in the %s against %s.", count,
                                       about, war, factionName(opposing)),
                             "icon_event_rumor.png", kCreditGold);
    }
    KVOrbitalCardProcedures::storeIntel(screen, record);
    Amount::add(card, Amount::TurnsSpent, randomFrom1(4));
    KVOrbitalClosingFlags flags = draw->flagsAsRolled();
    flags.crewXpAward = true;
    // The count was already multiplied by salvageRewardBonus above, and this flag tells the
    // closing so; apart from crew experience the other flags stay as rolled.
    flags.salvageRewardApplied = true;
    draw->closeWithTalentReport(flags);
}

void KVOrbitalCreditResults::salvage(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    const SalvageCard& salvageCard = salvageCardFor(card->getCardCode());
    // The code comes from the row found, not from the card, so the roll, the formula and the texts
    // agree even when the lookup fell back to 58.
    const int credits = salvageCredits(salvageCard.code, salvageDraw(salvageCard.code), draw->salvageRewardBonus,
                                       draw->salvageCargoBonus);
    KVOrbitalCardProcedures::salvagePayout(screen, card, credits, salvageCard.payText, salvageCard.lossText);
}
