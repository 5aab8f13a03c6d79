/*
 * Plays out the cards that grant relief work, rumors and scientific intel. install() registers the
 * handlers by card code; a handler then receives the screen and the drawn card, applies its effect
 * and adds result lines. Every path ends in one closing call on the screen's draw, so an early
 * exit must close and return before the normal ending. The relief card leaves the mission to
 * KVOrbitalStoryCards and the introduction of the contact to KVOrbitalOfferResults. The three
 * science cards share one handler, which tells them apart by the card's code.
 */
#include "game/orbitops/KVOrbitalLeadResults.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalCardStory.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVOrbitalStoryCards.h"
#include "game/orbitops/KVOrbitalOfferResults.h"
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
#include "models/KVEGameContactModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "ui/base/KVStyle.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr const char* kLeadItalic = kKVFontBodyItalics;
constexpr const char* kLeadGold = kKVFontBodySmallGold;
constexpr const char* kLeadRumorIcon = "icon_event_rumor.png";
constexpr const char* kLeadMissionIcon = "icon_prop_missions.png";

// A scientific find: its count (randomFrom1(spread) + base) and first line.
struct LeadScience {
    int code;
    int spread;
    int base;
    const char* line;
};
const LeadScience kLeadSciences[] = {
    {212, 5, 3,
     "While exploring the orbital wreckage, our salvage expedition observed a confounding anomaly, which could help "
     "break scientific ground."},
    {213, 8, 4,
     "By a thorough and perhaps lucky scan of the orbital wreckage, our salvage expedition has recorded an aberrant "
     "phenomenon that could lead scientific study in a truly new direction."},
    {214, 9, 7,
     "While exploring the wreckage of this medical research facility, our expedition recovered a damaged data bank "
     "that reveals some of the secretive experiments that were going on here."},
};

// Searches the table by card code. A code outside the table gets the first row, so the returned
// reference is valid for any input; install() registers the science handler for the table's own
// codes.
const LeadScience& leadScience(int code) {
    for (const LeadScience& science : kLeadSciences) {
        if (science.code == code) {
            return science;
        }
    }
    return kLeadSciences[0];
}

// The contacts who could hand out relief work: the world's, else the
// quadrant's.
engine::CCArray* leadReliefContacts(KVWorldOrbitOps& screen) {
    // The contacts are copied into a fresh array, so the result is never null, and the caller can
    // ask for its count even when both queries return nothing.
    KWGGameDb* gameDb = screen.getGameDb();
    engine::CCArray* contacts = engine::CCArray::create();
    engine::CCArray* local = gameDb->readGameContactsByPlanet(screen.getOrbitDelegate()->getPlanet()->getId(), 0);
    if (local != nullptr) {
        contacts->addObjectsFromArray(local);
    }
    KVEMapQuadrantModel* quadrant = screen.getOpsMap()->getCurrentQuadrant();
    // The quadrant is searched when the world gave no contact. Without a current quadrant the
    // array stays empty.
    if (contacts->count() == 0 && quadrant != nullptr) {
        engine::CCArray* wider = gameDb->readGameContactsByQuadrant(quadrant->getId(), 0);
        if (wider != nullptr) {
            contacts->addObjectsFromArray(wider);
        }
    }
    return contacts;
}

}  // namespace

void KVOrbitalLeadResults::install() {
    KVOrbitalCardHandlers::setHandler(KVOrbitalStoryCards::kDisasterReliefCard, &disasterRelief);
    KVOrbitalCardHandlers::setHandler(211, &webOfConspiracy);
    // Registration runs over the table itself, so a new row gets its handler without another line
    // here.
    for (const LeadScience& science : kLeadSciences) {
        KVOrbitalCardHandlers::setHandler(science.code, &scientificIntel);
    }
}

// A stricken orbital station: one of the contacts nearby hands the captain
// the relief mission, which cannot be refused. With no contact (or when no
// mission could be built) no offer comes.
void KVOrbitalLeadResults::disasterRelief(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    engine::CCArray* contacts = leadReliefContacts(screen);
    // The contact stays null when the list is empty, and the story is built with that null.
    auto* contact = contacts->count() > 0 ? dynamic_cast<KVEGameContactModel*>(contacts->randomObject()) : nullptr;
    KVOrbitalCardStory story(screen, contact);
    // The success lines below use the contact without a null check, so they rely on this call
    // returning false for a story that has none.
    if (!KVOrbitalStoryCards::disasterRelief(story)) {
        screen.addResultLine(
            "The disaster has been too devastating, negating our chances of receiving high value mission "
            "offers at this time.",
            kLeadMissionIcon, kLeadGold);
        screen.getDraw()->closeWithCrewXp();
        return;
    }
    screen.addResultLine(
        rowFormat("The orbital station is still reeling from the disaster. We have been offered a high-yield cargo "
                  "delivery mission by %s. These much needed survival and medical supplies will help the damaged "
                  "station keep its populace alive.",
                  contact->fullName().c_str()),
        kLeadMissionIcon, kLeadGold);
    screen.addResultLine(
        "We have no choice but to accept the mission 'Disaster Relief'. Both its credit and Reputation reward will be "
        "high, if we can complete it.",
        "icon_prop_credits.png", kKVFontBodySmallWhite);
    // Adds its own line when the captain did not know this contact yet; for a known one it changes
    // nothing.
    KVOrbitalOfferResults::introduceContact(screen, contact);
    screen.getDraw()->closeStandard();
}

// Tries to learn n rumors one after another and stops at the first that cannot be had. If
// randomFrom1(3) gives 2, n is 5 and up to five rumor lines follow.
void KVOrbitalLeadResults::webOfConspiracy(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    KVOrbitalDraw* draw = screen.getDraw();
    const int n = randomFrom1(3) + 3;
    // The turns are drawn from the planned n before any rumor is learned, so a trail that goes
    // quiet early costs no fewer turns.
    KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(n));
    screen.addResultLine("In our sweep of the system, we have picked up on clues connected to a web of schemes.",
                         "icon_event_good.png", kLeadItalic);
    for (int i = 0; i < n; ++i) {
        KVEGenericTableItem* rumor = screen.learnRandomRumor();
        // Both null and an id of -1 mean that no rumor was left to learn. Rumors from earlier
        // rounds are kept, along with their lines.
        if (rumor == nullptr || rumor->getRefId() == -1) {
            screen.addResultLine("Whatever conspiracy we were following has gone quiet.", kLeadRumorIcon, kKVFontBody);
            // Five picks of 6 points make the 30 named in the next line. That text is fixed, so it
            // must change together with these numbers.
            screen.getOpsMap()->giveXpToRandomCrew(6, 5);
            screen.addResultLine("Crew members gained +30 bonus experience points.", "icon_prop_xp.png", kKVFontBody);
            break;
        }
        screen.addResultLine(
            rowFormat("Our %s has uncovered a related Rumor: %s.", screen.opActionWord(), rumor->getText().c_str()),
            kLeadRumorIcon, kLeadGold);
    }
    draw->closeWithCrewXp();
}

void KVOrbitalLeadResults::scientificIntel(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    const LeadScience& science = leadScience(card->getCardCode());
    // For card 213 the row holds spread 8 and base 4, so a draw of 5 makes 9 intel.
    const int intel = randomFrom1(science.spread) + science.base;
    // The result line reports the count this call returns, not the amount rolled, so the grant has
    // to come before the text.
    const int count = KVOrbitalCardProcedures::grantScientificIntel(screen, intel);
    screen.addResultLine(science.line, "icon_event_good.png", kLeadItalic);
    screen.addResultLine(rowFormat("We have gained %d Scientific Intel.", count), "icon_prop_intel_science.png",
                         kLeadItalic);
    screen.getDraw()->closeWithCrewXp();
}
