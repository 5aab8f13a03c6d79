/*
 * Turns intercepted signals into a rumor, a new contact or a batch of intel records. The rumor and
 * contact handlers ask the screen for something new and, if nothing comes back, pay the crew a
 * little experience instead. The intel cards share one handler and a table of counts and texts: it
 * rolls a count, applies the bonuses, builds a record about the planet's faction or its conflict,
 * reports it and stores it. Each path ends by closing the draw once.
 */
#include "game/orbitops/KVOrbitalIntelResults.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr const char* kIntelBody = kKVFontBody;
constexpr const char* kIntelItalic = kKVFontBodyItalics;
constexpr const char* kIntelGold = kKVFontBodySmallGold;
constexpr const char* kIntelRumorIcon = "icon_event_rumor.png";

// An intel card: its count (randomFrom1(spread) + base), extra turns and texts.
struct IntelCard {
    int code;
    // The roll's upper bound; base is added on top. For card 25, a roll of 2 gives 2 + 3 = 5
    // records before bonuses.
    int spread;
    int base;
    // Upper bound of the turn roll, not a fixed cost.
    int turns;
    // A format string with exactly one %s, for the faction.
    const char* plainLine;
    // A format string with exactly two %s, the faction first and the conflict's name second. The
    // compiler may not catch a mismatch here, because the text reaches rowFormat through a
    // variable.
    const char* conflictLine;
};
const IntelCard kIntelCards[] = {
    {24, 4, 1, 2,
     "Our scanners managed to pick up fragmentary pieces of a valuable communique, including instructions for "
     "operatives working for %s.",
     "Our scanners buzzed constantly with traffic about %s's ongoing %s. We were able to piece together fragments of "
     "messages that proved to include valuable intel, which will be of interest to either side of the conflict."},
    {25, 5, 3, 4,
     "Our scanners tapped into a momentary channel full of valuable intel on the plans and operations underway by the "
     "%s.",
     "We tapped into a hotbed of communications firing from orbit to the system's surface. Obviously plans are being "
     "made by %s in regards to the ongoing %s. We discovered intel that will be valuable to either side of the "
     "conflict."},
    {26, 7, 5, 4,
     "We hijacked a powerful signal and were able to break its encryption. For a few minutes, we were able to gather "
     "reams of valuable intel about the comings and goings of operatives working for %s before it changed encryption "
     "keys.",
     "We hijacked a powerful signal and were able to break its encryption momentarily. The communications were "
     "clearly in regard to agents moving in %s's ongoing %s. We've gathered important intel, which will be valuable "
     "to either side of the conflict."},
};

// An unknown code falls back to the first row, so the caller always gets a valid reference and
// needs no check. That makes the row for 24 the default, and its place in the table matters.
const IntelCard& intelCardFor(int code) {
    for (const IntelCard& card : kIntelCards) {
        if (card.code == code) {
            return card;
        }
    }
    return kIntelCards[0];
}

}  // namespace

void KVOrbitalIntelResults::install() {
    KVOrbitalCardHandlers::setHandler(1, &uncoverRumor);
    KVOrbitalCardHandlers::setHandler(2, &uncoverContact);
    // Registering from the table means that a new row gets its handler without further changes
    // here.
    for (const IntelCard& card : kIntelCards) {
        KVOrbitalCardHandlers::setHandler(card.code, &gatherIntel);
    }
}

void KVOrbitalIntelResults::uncoverRumor(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    KVEGenericTableItem* item = screen.learnRandomRumor();
    // Both a null item and an item with reference id -1 count as nothing learned. This path books
    // no turns on the card.
    if (item == nullptr || item->getRefId() == -1) {
        screen.addResultLine("Whatever signal we were following, it turned cold.", kIntelRumorIcon, kIntelBody);
        // The text's fixed +30 equals 6 times 5, the two arguments here; change them together. The
        // contact handler does the same with 5 times 5 and +25.
        screen.getOpsMap()->giveXpToRandomCrew(6, 5);
        screen.addResultLine("Crew members gained +30 experience points.", "icon_prop_xp.png", kIntelBody);
        draw->closeStandard();
        return;
    }
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(4));
    screen.addResultLine("In our sweep of the system, we have picked up on clues of distant news.",
                         "icon_event_good.png", kIntelItalic);
    screen.addResultLine(rowFormat("We learned a Rumor: %s.", item->getText().c_str()), kIntelRumorIcon, kIntelGold);
    draw->closeWithCrewXp();
}

void KVOrbitalIntelResults::uncoverContact(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    int faction = screen.getOrbitDelegate()->getPlanet()->getFactionId();
    // A planet of faction 0 borrows the faction of the current quadrant; without a quadrant it
    // stays 0 and the search for a contact goes ahead with that.
    if (faction == 0) {
        KVEMapQuadrantModel* quadrant = screen.getOpsMap()->getCurrentQuadrant();
        faction = quadrant != nullptr ? quadrant->getFactionId() : 0;
    }
    KVEGameContactModel* contact = screen.introduceContact(faction, -1, false);
    // Without a contact there is nothing to describe, so the handler must leave before the lookups
    // below read from it.
    if (contact == nullptr) {
        screen.addResultLine("Whatever signal we were following, it vanished.", kIntelRumorIcon, kIntelBody);
        screen.getOpsMap()->giveXpToRandomCrew(5, 5);
        screen.addResultLine("Crew members gained +25 experience points.", "icon_event_good.png", kIntelBody);
        draw->closeStandard();
        return;
    }
    screen.addResultLine("Filtering through the local noise, we intercepted a transmission about a person of interest.",
                         kIntelRumorIcon, kIntelGold);
    // The contact's home is followed from zone to planet to quadrant. Each step checks the one
    // before, so a failed lookup leaves a name blank in the line instead of reading through a null
    // pointer.
    KVEMapZoneModel* zone = screen.getGameDb()->readMapZone(contact->getMapZoneId());
    // The name is held in a local string so that the c_str() pointer given to rowFormat below
    // stays valid during the call.
    const std::string zoneName = zone != nullptr ? zone->getName() : std::string();
    KVEMapPlanetModel* home = zone != nullptr ? screen.getGameDb()->readMapPlanetById(zone->getPlanetId()) : nullptr;
    KVEMapQuadrantModel* quadrant =
        home != nullptr ? screen.getGameDb()->readMapQuadrantByRegion(home->getRegionId()) : nullptr;
    const std::string quadrantName = quadrant != nullptr ? quadrant->getName() : std::string();
    screen.addResultLine(rowFormat("We have learned of a new Contact - %s, a %s %s, living on %s in the %s.",
                                   contact->getDisplayName().c_str(), factionName(contact->getFactionId()),
                                   contact->title().c_str(), zoneName.c_str(), quadrantName.c_str()),
                         kIntelRumorIcon, kIntelGold);
    draw->closeWithCrewXp();
}

void KVOrbitalIntelResults::gatherIntel(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    const IntelCard& intel = intelCardFor(card->getCardCode());
    const int base = randomFrom1(intel.spread) + intel.base;
    // All three bonuses are multiplied as floats and the fraction is dropped once, at the end. A
    // base of 6 with bonuses of 1.5, 1 and 1.25 gives 11.25, so 11 records.
    const int counted = static_cast<int>(
        draw->intelTalentBonus * (draw->intelTraitBonus * (draw->talentRewardBonus * static_cast<float>(base))));
    KVOrbitalCardAmounts::set(card, KVOrbitalCardAmounts::IntelRecords, counted);
    screen.applyComponentBonus(card);
    // Read back after applyComponentBonus has worked on the card, so that the record and both
    // texts use the final count rather than the one stored above.
    const int count = KVOrbitalCardAmounts::get(card, KVOrbitalCardAmounts::IntelRecords);
    const int planetFaction = screen.getOrbitDelegate()->getPlanet()->getFactionId();
    KVEGameConflictModel* conflict = screen.getGameDb()->readGameConflictRandomByFaction(planetFaction);
    int opposing = -1;
    KVEGameRecordModel* record = KVOrbitalCardProcedures::recordIntel(screen, count, conflict, opposing);
    const int about = record->getFactionId();
    // The record, not the conflict pointer, decides which texts are used: conflict id 0 means
    // plain intel about one faction.
    if (record->getConflictId() == 0) {
        screen.addResultLine(rowFormat(intel.plainLine, factionName(about)), "icon_event_good.png", kIntelItalic);
        screen.addResultLine(rowFormat("We recovered %d Records detailing %s movements and secrets in this part of the "
                                       "Quadrant.",
                                       count, factionName(about)),
                             kIntelRumorIcon, kIntelGold);
    } else {
        // Reads conflict without a null check, so this branch depends on recordIntel giving a
        // nonzero conflict id only when it was passed a conflict.
        const char* war = conflictTypeName(conflict->getConflictType());
        // This line names the planet's faction, while the next one names the faction the record is
        // about and its opponent.
        screen.addResultLine(rowFormat(intel.conflictLine, factionName(planetFaction), war), "icon_event_good.png",
                             kIntelItalic);
        screen.addResultLine(rowFormat("We recovered %d Records detailing %s's engagement in the %s against %s.", count,
                                       factionName(about), war, factionName(opposing)),
                             kIntelRumorIcon, kIntelGold);
    }
    KVOrbitalCardProcedures::storeIntel(screen, record);
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(intel.turns));
    // Starts from the flags already rolled for this draw and only switches further ones on, so
    // whatever was set earlier is kept.
    KVOrbitalClosingFlags flags = draw->flagsAsRolled();
    flags.intelBonusApplied = true;
    // Codes 25 and 26 turn the crew experience award on; for 24 the flag stays as it was rolled.
    if (card->getCardCode() != 24) {
        flags.crewXpAward = true;
    }
    draw->closeWithTalentReport(flags);
}
