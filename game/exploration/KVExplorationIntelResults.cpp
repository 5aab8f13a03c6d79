// The reward cards that bring knowledge: intel records on factions and
// their conflicts, scientific intel, rumors and new contacts. Records are
// GameRecord rows the player later sells to contacts.
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/exploration/KVExplorationDraw.h"
#include "game/exploration/KVExplorationResults.h"
#include "game/exploration/KVZoneExplore.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

using Style = KVExploreLineStyle;
using Results = KVExplorationResults;

// Science records are filed under this fixed faction id, whatever faction the planet they were
// found on belongs to.
constexpr int kIntelScienceFaction = 50;
const char* const kIntelRumorLine = "We learned a Rumor: %s.";
// The arguments go in this order: record count, the side the records are about, the conflict word,
// the opposing side. All three names are C strings, so swapping two of them still compiles and
// just prints the wrong sentence.
const char* const kIntelEngagementLine = "We recovered %d Records detailing %s's engagement in the %s against %s.";
// Shared by the base variant of resolveIntelFind and by resolveCacheOfSecrets; both pass the count
// first and the faction name second.
const char* const kIntelMovementsLine =
    "We recovered %d Records detailing %s movements and secrets in this part of the Quadrant.";

// The consolation ending for rumor and contact cards that turned up nothing. No line style pairs
// these icons with the plain body font, so both lines go straight to addResultLine instead of
// through Results::line.
void trailGoneCold(KVZoneExplore& screen) {
    screen.addResultLine("Whatever trail we were on turned cold.", "icon_event_rumor.png", "fonts/kvx_font_body.fnt");
    // The 25 in the next line is fixed text for 5 times 5, and the value this call returns is not
    // used. Changing either argument means changing the text as well.
    screen.getRollerMap()->giveXpToRandomCrew(5, 5);
    screen.addResultLine("Crew members gained +25 experience points.", "icon_event_good.png",
                         "fonts/kvx_font_body.fnt");
}

// One rumor learned; null (or an item of ref -1) when nothing was.
KVEGenericTableItem* learnRumor(KVZoneExplore& screen) {
    KVEGenericTableItem* item = screen.learnRandomRumor();
    // Folds both ways of finding nothing into null, so a caller needs a single null test.
    return item != nullptr && item->getRefId() != -1 ? item : nullptr;
}

// Lets the follow-up rumors be formatted without a test of their own: a null item becomes an empty
// string instead of a null dereference.
std::string rumorText(KVEGenericTableItem* item) {
    return item != nullptr ? item->getText() : std::string();
}

// The first rumor decides the card: without it the trail goes cold and nothing else happens. With
// several set, a second rumor, a possible third, crew experience and a trait check follow the
// first.
void resolveRumors(KVZoneExplore& screen, KVExplorationDraw& draw, bool several) {
    KVEGenericTableItem* item = learnRumor(screen);
    if (item == nullptr) {
        trailGoneCold(screen);
        // Leaves before any duration is added, so a rumor search that fails takes no time here.
        return;
    }
    draw.outcome.duration += randomFrom1(4);
    Results::line(screen, Style::Narrative,
                  several ? "In our search of the planet's surface, we have uncovered clues of distant rumors."
                          : "In our sweep of the planet's surface, we have uncovered trace clues of faraway activity.");
    Results::line(screen, Style::Intel, rowFormat(kIntelRumorLine, item->getText().c_str()));
    // The single-rumor card is complete at this point; everything below belongs to the richer
    // card.
    if (!several) return;
    Results::line(screen, Style::Intel, rowFormat(kIntelRumorLine, rumorText(learnRumor(screen)).c_str()));
    if (randomCoin()) {
        Results::line(screen, Style::Intel, rowFormat(kIntelRumorLine, rumorText(learnRumor(screen)).c_str()));
    }
    // The absolute value makes a grade of -3 count like 3, so with a roll of 7 the picks are 3 + 7
    // + 10 = 20. The floor of 1 is applied before the 10 is added, so there are never fewer than
    // 11 picks.
    const int picks = std::max(std::abs(draw.card->getGradeValue()) + randomFrom1(15), 1) + 10;
    const int each = halfPlusRandomHalf(24);
    // The experience line prints the total returned here rather than a product of each and picks,
    // so the grant has to come before the line is built.
    const int total = screen.getRollerMap()->giveXpToRandomCrew(each, picks);
    draw.outcome.duration += randomFrom1(6);
    Results::line(screen, Style::Experience,
                  rowFormat("An unexpected revelation in the wilderness has increased the crew's acumen. %d "
                            "Experience has been gained among %d crew members.",
                            total, picks));
    screen.traitGainCheck(true);
}

// The contacts a new contact's links name become known: a link row names
// the contact at its other end (gameContactId2); the link itself is never
// read as a contact.
void learnLinkedContacts(KVZoneExplore& screen, KVEGameContactModel* contact) {
    KWGGameDb* gameDb = screen.getGameDb();
    engine::CCArray* links = gameDb->readGameContactLinks(contact->getId(), 0);
    // A null list is handled by the loop condition and simply means no links. Only one step is
    // followed: the links of the linked contacts are not read in turn.
    for (unsigned int i = 0; links != nullptr && i < links->count(); ++i) {
        auto* link = dynamic_cast<KVEGameContactLinkModel*>(links->objectAtIndex(i));
        if (link == nullptr) continue;
        KVEGameContactModel* linked = gameDb->readGameContact(link->getGameContactId2());
        // A lookup that finds nothing may show up as null or as a row with id -1; neither may be
        // marked and written back.
        if (linked == nullptr || linked->getId() == -1) continue;
        linked->setCharacterKnows(1);
        // The setter changes only the loaded object, so the contact must be written back for the
        // flag to reach the database.
        gameDb->updateGameContact(linked);
    }
}

// Tries to introduce a contact of the current quadrant's faction and falls back to the cold trail
// when none comes. The network flag changes nothing but the last step, where the contacts linked
// to the new one become known too.
void resolveContact(KVZoneExplore& screen, KVExplorationDraw& draw, bool network) {
    KVEMapQuadrantModel* quadrant = screen.getRollerMap()->getCurrentQuadrant();
    // Without a current quadrant the faction passed on is -1.
    const int faction = quadrant != nullptr ? quadrant->getFactionId() : -1;
    KVEGameContactModel* contact = screen.introduceContact(faction, -1, true);
    if (contact == nullptr) {
        // Here it is the failed search that takes time; the successful path adds no duration of
        // its own.
        draw.outcome.duration += randomFrom1(6);
        screen.introduceContact(faction, -1, false);
        trailGoneCold(screen);
        return;
    }
    Results::line(screen, Style::Narrative,
                  "We have found an abandoned habitation here on the surface, full of clues about someone living in "
                  "the wilderness.");
    Results::line(screen, Style::Intel,
                  rowFormat("We have learned of a new Contact - %s, a %s %s, living on %s in %s.",
                            contact->getDisplayName().c_str(), factionName(contact->getFactionId()),
                            contact->title().c_str(), contact->getZoneName().c_str(), contact->getQuadName().c_str()));
    if (network) learnLinkedContacts(screen, contact);
}

// Fills in what the record cards have in common. The count is copied at once, so it must be final,
// with reward factor and component bonus applied, before this is called. The faction is left for
// the caller to set, and the record gets its database id only in storeRecord.
KVEGameRecordModel* newRecord(KVZoneExplore& screen, int count) {
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(screen.currentTurn());
    record->setRecordCount(count);
    record->setPlanetId(screen.getZoneDelegate()->getPlanet()->getId());
    // Zero stands for no conflict; resolveIntelFind overwrites it when it has found one.
    record->setConflictId(0);
    return record;
}

// Call this last, once faction, conflict and count are set: a setter used afterwards would change
// the object but not the inserted row. The id the insert answers is put back on the object.
void storeRecord(KVZoneExplore& screen, KVEGameRecordModel* record) {
    record->setId(static_cast<int>(screen.getGameDb()->insertGameRecord(record)));
}

// One routine for two finds: a deserted base gives more records and takes a longer time roll than
// a mere site. The records concern a conflict of the planet's faction if there is one, otherwise
// the faction itself.
void resolveIntelFind(KVZoneExplore& screen, KVExplorationDraw& draw, bool base) {
    const int roll = base ? randomFrom1(8) + 4 : randomFrom1(5);
    // The reward factor comes before the component bonus here, while the cargo cards apply the
    // bonus first. For a base, a roll of 3 gives 7, and a factor of 1.5 makes that 10.5, cut to
    // 10.
    draw.outcome.records = Results::rewarded(draw, roll);
    screen.applyComponentBonus(draw.card, draw.outcome);
    // Reads the count back from the outcome, so whatever the component bonus did to it reaches
    // both the stored record and the text.
    KVEGameRecordModel* record = newRecord(screen, draw.outcome.records);
    const int planetFaction = screen.getZoneDelegate()->getPlanet()->getFactionId();
    KVEGameConflictModel* conflict = screen.getGameDb()->readGameConflictRandomByFaction(planetFaction);
    const int count = draw.outcome.records;
    // Null and id -1 both mean that no conflict was found. The record then keeps conflict 0 and is
    // filed under the planet's own faction.
    if (conflict == nullptr || conflict->getId() == -1) {
        record->setFactionId(planetFaction);
        const char* name = factionName(planetFaction);
        Results::line(screen, Style::Narrative,
                      rowFormat(base ? "A deserted base on the world's surface has turned out to be a gold mine of "
                                       "valuable information about the comings and goings of operatives working for "
                                       "%s."
                                     : "A deserted site on the world's surface has revealed some valuable information "
                                       "about the comings and goings of operatives working for %s.",
                                name));
        Results::line(screen, Style::Intel,
                      base ? rowFormat(kIntelMovementsLine, count, name)
                           : rowFormat("We recovered %d Records detailing the secret movements of %s in this part of "
                                       "the Quadrant.",
                                       count, name));
    } else {
        record->setConflictId(conflict->getId());
        // The coin picks which side the records are about. In a conflict between factions 3 and 7,
        // a false coin makes side 7 and other 3. The record is filed under that side, which need
        // not be the planet's faction.
        const bool first = randomCoin();
        const int side = first ? conflict->getFactionId() : conflict->getFactionId2();
        const int other = first ? conflict->getFactionId2() : conflict->getFactionId();
        record->setFactionId(side);
        const char* kind = conflictTypeName(conflict->getConflictType());
        // The base text names both parties in the conflict's stored order, while the site text
        // names only the side the coin picked.
        Results::line(
            screen, Style::Narrative,
            base ? rowFormat("We discovered a recently abandoned secret base for operatives, hidden on this "
                             "world's surface. Clearly, they were preparing for action in the on-going %s "
                             "between %s and %s. We've gathered important intel, which will be valuable to "
                             "either side of the conflict.",
                             kind, factionName(conflict->getFactionId()), factionName(conflict->getFactionId2()))
                 : rowFormat("Agents stopped on this world in preparation to move on %s's on-going %s. "
                             "We've gathered important intel, which will be valuable to either side of the "
                             "conflict.",
                             factionName(side), kind));
        Results::line(screen, Style::Intel,
                      rowFormat(kIntelEngagementLine, count, factionName(side), kind, factionName(other)));
    }
    // Stored only now because both branches above still set the faction, and one of them the
    // conflict.
    storeRecord(screen, record);
    draw.outcome.duration += randomFrom1(base ? 4 : 2);
}

// Rolls as many records as a deserted base but never looks for a conflict, so they are always
// filed under the planet's faction. Experience, a possible trait and two separate time rolls come
// on top.
void resolveCacheOfSecrets(KVZoneExplore& screen, KVExplorationDraw& draw) {
    draw.outcome.records = Results::rewarded(draw, randomFrom1(8) + 4);
    screen.applyComponentBonus(draw.card, draw.outcome);
    KVEGameRecordModel* record = newRecord(screen, draw.outcome.records);
    const int faction = screen.getZoneDelegate()->getPlanet()->getFactionId();
    record->setFactionId(faction);
    Results::line(screen, Style::Narrative,
                  rowFormat("An ancient vault on the world's surface revealed valuable historical information about "
                            "the actions and motivations of Faction leaders in %s.",
                            factionName(faction)));
    Results::line(screen, Style::Intel, rowFormat(kIntelMovementsLine, draw.outcome.records, factionName(faction)));
    storeRecord(screen, record);
    // Same formula as for the several-rumors card: grade 4 and a roll of 6 give 20 picks, and 11
    // is the least.
    const int picks = std::max(std::abs(draw.card->getGradeValue()) + randomFrom1(15), 1) + 10;
    const int each = halfPlusRandomHalf(24);
    const int total = screen.getRollerMap()->giveXpToRandomCrew(each, picks);
    draw.outcome.duration += randomFrom1(6);
    Results::line(screen, Style::Experience,
                  rowFormat("An unexpected revelation in the vault has had a major impact on some of the Crew. %d "
                            "Experience has been gained among %d crew members.",
                            total, picks));
    if (screen.getRollerMap()->checkCrewTraits(52, 1)) {
        Results::line(screen, Style::Trait, "A member of the crew who entered the vault has gained an unknown Trait.");
    }
    draw.outcome.duration += randomFrom1(10);
}

// Science counts go to outcome.scienceRecords, not outcome.records, though they are stored as the
// same kind of row. The lab flag raises the roll and the time and selects the text.
void resolveScience(KVZoneExplore& screen, KVExplorationDraw& draw, bool lab) {
    draw.outcome.scienceRecords = Results::rewarded(draw, lab ? randomFrom1(8) + 4 : randomFrom1(5));
    screen.applyComponentBonus(draw.card, draw.outcome);
    KVEGameRecordModel* record = newRecord(screen, draw.outcome.scienceRecords);
    record->setFactionId(kIntelScienceFaction);
    storeRecord(screen, record);
    draw.outcome.duration += randomFrom1(lab ? 4 : 2);
    Results::line(screen, Style::Narrative,
                  lab ? "Whoever once occupied the abandoned lab was working on some deep research project. We've "
                        "extracted what we can from the wreckage and believe it may be used to certain faction "
                        "scientists."
                      : "Our field instruments were only able to record and recover so much from the long-dead "
                        "xenoform, but the data may be useful to certain faction scientists.");
    // Takes the number from the record itself, so the line shows what was stored. No line style
    // uses this icon, hence the direct call.
    screen.addResultLine(rowFormat("We have gained %d Scientific Intel.", record->getRecordCount()),
                         "icon_prop_intel_science.png", "fonts/kvx_font_body_italics.fnt");
}

}  // namespace

// Answers true when the card was one of these, which stops the search in resolve. Most codes come
// in pairs that share a routine, the flag choosing the richer variant. The rumor and contact codes
// (14, 52, 15, 54) are in neither reward list of KVExplorationResults, so they get no reward
// ending; the record cards do.
bool KVExplorationResults::resolveIntelCard(KVZoneExplore& screen, KVExplorationDraw& draw) {
    switch (draw.card->getCardCode()) {
    case 14:
        resolveRumors(screen, draw, false);
        return true;
    case 52:
        resolveRumors(screen, draw, true);
        return true;
    case 15:
        resolveContact(screen, draw, false);
        return true;
    case 54:
        resolveContact(screen, draw, true);
        return true;
    case 17:
        resolveIntelFind(screen, draw, false);
        return true;
    case 18:
        resolveIntelFind(screen, draw, true);
        return true;
    case 51:
        resolveCacheOfSecrets(screen, draw);
        return true;
    case 49:
        resolveScience(screen, draw, false);
        return true;
    case 50:
        resolveScience(screen, draw, true);
        return true;
    default:
        // Nothing has been touched yet, so the next resolver can still take the card.
        return false;
    }
}
