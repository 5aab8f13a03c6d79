/*
 * Resolves the cards that move faction standing, yield intel records or raise Contact influence.
 * Each of the four handlers is registered by card code and ends by closing the draw, with flags
 * where a talent report is wanted. Conflict Intel keeps its amount on the card while bonuses are
 * applied, then creates a record, describes it and stores it. The two reputation cards go through
 * the shared card procedures, while Influence Boosted updates the database for each orbital zone.
 */
#include "game/orbitops/KVOrbitalStandingResults.h"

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
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameRecordModel.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kStandingItalic = kKVFontBodyItalics;
constexpr const char* kStandingGold = kKVFontBodySmallGold;
constexpr const char* kStandingGood = "icon_event_good.png";

}  // namespace

void KVOrbitalStandingResults::install() {
    KVOrbitalCardHandlers::setHandler(82, &deviousSpies);
    KVOrbitalCardHandlers::setHandler(94, &conflictIntel);
    KVOrbitalCardHandlers::setHandler(103, &influenceBoosted);
    KVOrbitalCardHandlers::setHandler(104, &localFavor);
}

// The faction is looked up once, so the one named in the text is also the one that loses
// reputation.
void KVOrbitalStandingResults::deviousSpies(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    const int rival = KVOrbitalCardProcedures::operatingFaction(screen);
    screen.addResultLine(rowFormat("Our %s action has stirred up trouble and damaged our standing with %s, who were "
                                   "also operating here.",
                                   screen.opActionWord(), factionName(rival)),
                         "icon_prop_rep_bad.png", kStandingItalic);
    KVOrbitalCardProcedures::loseFactionRep(screen, rival, halfPlusRandomHalf(40));
    screen.getDraw()->closeWithCrewXp();
}

// Rolls the number of records, has a record made for a randomly read conflict, then picks its
// wording by whether the record is tied to that conflict. Storing, turn cost and closing are
// shared by both wordings.
void KVOrbitalStandingResults::conflictIntel(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    using Amount = KVOrbitalCardAmounts;
    KVOrbitalDraw* draw = screen.getDraw();
    // The cast drops the fraction after the multiplication. With a bonus of 1.25 and a draw of 3,
    // 7 times 1.25 is 8.75, and 8 is stored.
    Amount::set(card, Amount::IntelRecords,
                static_cast<int>(draw->salvageRewardBonus * static_cast<float>(randomFrom1(8) + 4)));
    screen.applyComponentBonus(card);
    // Read back from the card after the component bonus, so that a changed amount reaches both the
    // record and the text.
    const int count = Amount::get(card, Amount::IntelRecords);
    KVEGameConflictModel* conflict = screen.getGameDb()->readGameConflictRandom();
    // Handed to recordIntel together with the conflict, and read only in the branch for a record
    // that belongs to a conflict.
    int opposing = -1;
    KVEGameRecordModel* record = KVOrbitalCardProcedures::recordIntel(screen, count, conflict, opposing);
    const int about = record->getFactionId();
    // A conflict id of 0 marks general intel about one faction. This branch uses neither the
    // conflict nor the opposing faction, so the two are read only where the record refers to them.
    if (record->getConflictId() == 0) {
        screen.addResultLine(rowFormat("We hijacked an orbital signal and were able to break its encryption. For a few "
                                       "minutes, we were able to gather reams of valuable intel about the comings and "
                                       "goings of operatives working for %s before it changed encryption keys.",
                                       factionName(about)),
                             kStandingGood, kStandingItalic);
        screen.addResultLine(rowFormat("We recovered %d Records detailing %s movements and secrets in this part of the "
                                       "quadrant.",
                                       count, factionName(about)),
                             "icon_event_rumor.png", kStandingGold);
    } else {
        // Looked up once because the war's name appears in both lines below.
        const char* war = conflictTypeName(conflict->getConflictType());
        screen.addResultLine(
            rowFormat("We hijacked an orbital signal and were able to break its encryption momentarily. The "
                      "communications were clearly in regard to agents moving in %s's ongoing %s. We've gathered "
                      "important intel, which will be valuable to either side of the conflict.",
                      factionName(screen.getOrbitDelegate()->getPlanet()->getFactionId()), war),
            kStandingGood, kStandingItalic);
        screen.addResultLine(rowFormat("We recovered %d Records detailing %s's engagement in the %s against %s.", count,
                                       factionName(about), war, factionName(opposing)),
                             "icon_event_rumor.png", kStandingGold);
    }
    // Placed after the branches so that both kinds of record are stored by the same call.
    KVOrbitalCardProcedures::storeIntel(screen, record);
    // Added to the turns the card already carries, whereas the record count above was set
    // outright.
    Amount::add(card, Amount::TurnsSpent, randomFrom1(12));
    KVOrbitalClosingFlags flags;
    // The salvage reward bonus was already multiplied into the record count above, and this flag
    // tells the closing step so.
    flags.salvageRewardApplied = true;
    flags.crewXpAward = true;
    flags.creditTraitHidden = true;
    draw->closeWithTalentReport(flags);
}

// Raises Contact influence across the orbital zones after a line naming the planet's faction. Each
// zone's own line uses that zone's faction, which need not be the planet's.
void KVOrbitalStandingResults::influenceBoosted(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    screen.addResultLine(
        rowFormat("Our %s action has aided %s Contacts and improved their standing.", screen.opActionWord(),
                  factionName(screen.getOrbitDelegate()->getPlanet()->getFactionId())),
        kStandingGood, kStandingItalic);
    engine::CCArray* zones = screen.getOrbitalZones();
    // The null test is part of the loop condition, so a missing list leaves only the opening line
    // and the normal close.
    for (unsigned i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = dynamic_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        // The walk stops at the first entry that is not a zone and does not go on to later ones.
        if (zone == nullptr) {
            break;
        }
        // Each zone gets its own roll. The same value goes to the update and to the line, so the
        // text matches what was requested.
        const int gain = halfPlusRandomHalf(20);
        // Zones for which the update returns 0 or less are passed over without a line.
        if (screen.getGameDb()->updateGameContactInfluenceByZone(zone->getId(), gain) > 0) {
            screen.addResultLine(rowFormat("%s Contacts on %s have gained %d Influence as a result of our orbital "
                                           "operations.",
                                           factionShortName(zone->getFactionId()), zone->getName().c_str(), gain),
                                 "icon_prop_rep.png", kStandingGold);
        }
    }
    screen.getDraw()->closeStandard();
}

// Improves standing with the faction of the orbited zone. The planet's faction serves only as a
// condition and is not the one rewarded.
void KVOrbitalStandingResults::localFavor(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    const int faction = screen.getOrbitZone()->getFactionId();
    // If either faction is 0 there is nobody to reward, so the card closes with crew experience
    // before anything is rolled or shown.
    if (screen.getOrbitDelegate()->getPlanet()->getFactionId() == 0 || faction == 0) {
        draw->closeWithCrewXp();
        return;
    }
    const int n = halfPlusRandomHalf(40);
    screen.addResultLine(rowFormat("Our %s action has provided valuable orbital services to the faction and improved "
                                   "our standing with %s.",
                                   screen.opActionWord(), factionName(faction)),
                         kStandingGood, kStandingItalic);
    // The roll passes through two steps: bonusedRepGain adjusts it, then gainFactionRep applies
    // the adjusted amount. The line below reports the value returned by the second step, so it can
    // differ from n.
    const int gain =
        KVOrbitalCardProcedures::gainFactionRep(screen, faction, KVOrbitalCardProcedures::bonusedRepGain(screen, n));
    KVOrbitalCardProcedures::gainLine(screen, faction, gain);
    draw->closeWithTalentReport(KVOrbitalCardProcedures::reputationFlags());
}
