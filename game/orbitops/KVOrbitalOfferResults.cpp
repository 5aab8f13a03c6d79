/*
 * Resolves cards that shorten or end a world's rumor, add or remove contacts, or bring a delivery
 * mission. Each handler gets its world from the orbit delegate or the screen, changes the stored
 * data through the game database and reports with result lines. Objects held in memory are changed
 * along with their rows, because later code reads them again. Each path closes the draw once, and
 * the kind of closing depends on the outcome. The file also keeps the mission builder installed
 * from outside, and the contact introduction that the relief card shares.
 */
#include "game/orbitops/KVOrbitalOfferResults.h"

#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalCardStory.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVOrbitalStoryCards.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/RowText.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kOfferBody = kKVFontBody;
constexpr const char* kOfferItalic = kKVFontBodyItalics;
constexpr const char* kOfferGold = kKVFontBodySmallGold;
constexpr const char* kOfferBlue = kKVFontBodySmallBlue;
constexpr const char* kOfferGood = "icon_event_good.png";
constexpr const char* kOfferRumorIcon = "icon_event_rumor.png";
constexpr const char* kOfferXpIcon = "icon_prop_xp.png";
constexpr const char* kOfferStashIcon = "icon_prop_stash.png";
constexpr const char* kOfferMissionIcon = "icon_prop_missions.png";
// The quarantine eased by 26 weeks.
constexpr int kOfferQuarantineEase = 260;
// The contacts a rescued spacer may turn out to be, weighted alike.
const int kOfferRescueContacts[] = {58, 51, 49, 27, 12, 7, 6, 34, 18, 80, 81, 82, 83, 85};
// With the same weight for all fourteen kinds, each has one chance in fourteen; only the ratio
// between the weights matters.
constexpr int kOfferRescueWeight = 10;

// Shared by all screens, as it belongs to the file and not to an operation.
KVOrbitalOfferResults::MissionMaker offerMissionMaker = nullptr;

// Five picks of the crew gain experience; the line names the total the
// five picks earn.
void offerCrewXp(KVWorldOrbitOps& screen, int each, const char* icon) {
    // The pick count feeds both the award and the text, so the two cannot drift apart: 7 points
    // each are shown as +35.
    constexpr int kPicks = 5;
    screen.getOpsMap()->giveXpToRandomCrew(each, kPicks);
    screen.addResultLine(rowFormat("Crew members gained +%d experience points.", each * kPicks), icon, kOfferBody);
}

// Gives -1 when the map has no current quadrant, so callers can pass the result to a query without
// a check of their own.
int offerQuadrantId(KVWorldOrbitOps& screen) {
    KVEMapQuadrantModel* quadrant = screen.getOpsMap()->getCurrentQuadrant();
    return quadrant != nullptr ? quadrant->getId() : -1;
}

// The last contact of the list who is not part of the story; null for none.
KVEGameContactModel* offerOrdinaryContact(engine::CCArray* contacts) {
    // The loop does not stop at a match, so a later one replaces an earlier one: story ids 0, 7, 0
    // yield the third contact. A null list ends the loop at once, and entries that are not
    // contacts are passed over.
    KVEGameContactModel* found = nullptr;
    for (unsigned i = 0; contacts != nullptr && i < contacts->count(); ++i) {
        auto* contact = dynamic_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
        if (contact != nullptr && contact->getStoryContactId() == 0) {
            found = contact;
        }
    }
    return found;
}

}  // namespace

void KVOrbitalOfferResults::install() {
    KVOrbitalCardHandlers::setHandler(76, &weakenQuarantine);
    KVOrbitalCardHandlers::setHandler(77, &breakQuarantine);
    KVOrbitalCardHandlers::setHandler(86, &reducedDuration);
    KVOrbitalCardHandlers::setHandler(78, &foreignContact);
    KVOrbitalCardHandlers::setHandler(83, &assassins);
    KVOrbitalCardHandlers::setHandler(98, &contactRescue);
    KVOrbitalCardHandlers::setHandler(KVOrbitalStoryCards::kHighYieldDeliveryCard, &highYieldDelivery);
}

// A later call replaces the earlier builder, and null takes it away again.
void KVOrbitalOfferResults::installMissionMaker(MissionMaker maker) {
    offerMissionMaker = maker;
}

// Callers have to test the result for null before calling through it.
KVOrbitalOfferResults::MissionMaker KVOrbitalOfferResults::missionMaker() {
    return offerMissionMaker;
}

void KVOrbitalOfferResults::weakenQuarantine(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    screen.addResultLine(
        "Our enforcement of local law in orbit of the system is helping to reduce the tension with "
        "the ground forces.",
        kOfferGood, kOfferItalic);
    screen.addResultLine("However, the starport still refuses to accept Vedurari.", "icon_prop_starport.png",
                         kOfferGold);
    screen.addResultLine(rowFormat("The Quarantine Rumor's duration has been reduced by %s.",
                                   formatDuration(kOfferQuarantineEase, false)),
                         kOfferRumorIcon, kOfferBody);
    KVERumorPlanetModel* rumor = screen.getOrbitDelegate()->getPlanetRumor();
    // A world without a rumor may show up as null or as a rumor with id -1; both are left alone.
    if (rumor != nullptr && rumor->getId() != -1) {
        // The rumor in memory is changed first and its new value is then stored, so both agree. An
        // ending at turn 1000 moves to 740.
        rumor->setTurnEnding(rumor->getTurnEnding() - kOfferQuarantineEase);
        screen.getGameDb()->updateRumorPlanetTurnEnding(rumor->getId(), rumor->getTurnEnding());
    }
    offerCrewXp(screen, 7, kOfferXpIcon);
    screen.getDraw()->closeStandard();
}

// Ends the quarantine and, on a world that belongs to a faction, also earns reputation with it.
// Faction 0 stands for no owner here: it skips the reward and takes the standard closing.
void KVOrbitalOfferResults::breakQuarantine(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    screen.addResultLine(
        "Our enforcement of local law in orbit of the system has helped to calm the tense situation "
        "with the ground forces.",
        kOfferGood, kOfferItalic);
    screen.addResultLine(
        "The local starport and security have once again agreed to re-open the starport for Vedurari "
        "to land.",
        kOfferRumorIcon, kOfferGold);
    const int faction = screen.getOrbitDelegate()->getPlanet()->getFactionId();
    if (faction != 0) {
        const int n = halfPlusRandomHalf(6);
        // Both bonuses scale the roll, and the cast drops the fraction: a roll of 4 with bonuses
        // 1.2 and 1.0 gives 4.8 and so 4. The line shows what gainFactionRep returns, not this
        // product.
        const int gain = KVOrbitalCardProcedures::gainFactionRep(
            screen, faction, static_cast<int>(draw->reputationBonus * draw->talentRewardBonus * static_cast<float>(n)));
        KVOrbitalCardProcedures::gainLine(screen, faction, gain);
        // Must be set before the draw is closed at the end of this method, and only where
        // reputation was at stake.
        draw->rumorTalentReady = true;
    }
    screen.addResultLine("The Quarantine Rumor has ended.", kOfferRumorIcon, kOfferBody);
    KVERumorPlanetModel* rumor = screen.getOrbitDelegate()->getPlanetRumor();
    if (rumor != nullptr && rumor->getId() != -1) {
        screen.getGameDb()->deleteRumorPlanet(rumor->getId());
    }
    // Deleting the row does not touch the delegate, which would still hold the old rumor. A blank
    // one with id -1 takes its place, the value that the checks in this file read as no rumor.
    KVERumorPlanetModel* none = KVERumorPlanetModel::create();
    none->setId(-1);
    screen.getOrbitDelegate()->setPlanetRumor(none);
    offerCrewXp(screen, 10, kOfferXpIcon);
    if (faction == 0) {
        draw->closeStandard();
        return;
    }
    // Starts from the draw's own flags and changes one in a local copy, so that the talent report
    // knows the reputation trait has been shown.
    KVOrbitalClosingFlags flags = draw->flagsAsRolled();
    flags.reputationTraitShown = true;
    draw->closeWithTalentReport(flags);
}

// Brings the rumor's end forward by a random cut: with a cut of 70, an ending at turn 1200 becomes
// 1130. The line names the rumor but not the size of the cut. If there is no rumor, the card
// closes without a line.
void KVOrbitalOfferResults::reducedDuration(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    const int cut = halfPlusRandomHalf(100);
    KVERumorPlanetModel* rumor = screen.getPlanetRumor();
    if (rumor != nullptr && rumor->getId() != -1) {
        rumor->setTurnEnding(rumor->getTurnEnding() - cut);
        screen.getGameDb()->updateRumorPlanetTurnEnding(rumor->getId(), rumor->getTurnEnding());
        screen.addResultLine(
            rowFormat("The duration of the %s Rumor has been reduced.", systemRumorName(rumor->getRumorType())),
            "icon_prop_duration.png", kKVFontBodyRed);
    }
    screen.getDraw()->closeStandard();
}

void KVOrbitalOfferResults::foreignContact(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    const int planetFaction = screen.getOrbitDelegate()->getPlanet()->getFactionId();
    KVEMapQuadrantModel* quadrant = screen.getOpsMap()->getCurrentQuadrant();
    // A missing quadrant counts as faction 0.
    const int quadrantFaction = quadrant != nullptr ? quadrant->getFactionId() : 0;
    int faction = 0;
    // When world and quadrant share a faction, the contact's faction is drawn at random. When they
    // differ, a coin decides between the quadrant's faction and a random one: with world 3 and
    // quadrant 5, one side of the coin gives 5 and the other a draw from the nine, which may also
    // come out as 5.
    if (planetFaction == quadrantFaction) {
        faction = randomFrom1(9);
    } else {
        const bool quadrantSide = randomCoin();
        faction = quadrantSide ? quadrantFaction : randomFrom1(9);
    }
    KVEGameContactModel* contact = screen.introduceContact(faction, -1, false);
    // No contact could be introduced, so the crew gets 25 points as consolation and the draw takes
    // the standard closing; success uses the closing with crew experience.
    if (contact == nullptr) {
        screen.addResultLine("Whatever signal we were following, it vanished.", kOfferRumorIcon, kOfferBody);
        offerCrewXp(screen, 5, kOfferGood);
        screen.getDraw()->closeStandard();
        return;
    }
    screen.addResultLine("Filtering through the local noise, we intercepted a transmission about a person of interest.",
                         kOfferRumorIcon, kOfferGold);
    screen.addResultLine(
        rowFormat("We have learned of a new Contact - %s, a %s %s, living on %s in the %s.",
                  contact->getDisplayName().c_str(), factionName(contact->getFactionId()), contact->title().c_str(),
                  contact->getZoneName().c_str(), contact->getQuadName().c_str()),
        kOfferRumorIcon, kOfferGold);
    screen.getDraw()->closeWithCrewXp();
}

// Kills one contact, looked for in widening circles: on this world, then in the quadrant, then
// anywhere. Contacts of the story are spared at each stage, since later story events may need
// them.
void KVOrbitalOfferResults::assassins(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KWGGameDb* gameDb = screen.getGameDb();
    screen.addResultLine("Orbital operations can be very dangerous, even for local residents.", kOfferGood,
                         kOfferItalic);
    KVEGameContactModel* victim =
        offerOrdinaryContact(gameDb->readGameContactsByPlanet(screen.getOrbitDelegate()->getPlanet()->getId(), 1));
    if (victim == nullptr) {
        victim = offerOrdinaryContact(gameDb->readGameContactsByQuadrant(offerQuadrantId(screen), 1));
    }
    if (victim == nullptr) {
        victim = gameDb->readGameContactRandom();
        // The random read does not go through offerOrdinaryContact, so the story check is repeated
        // here. If this last try fails too, the card ends with just its opening line and no loss.
        if (victim == nullptr || victim->getId() == -1 || victim->getStoryContactId() != 0) {
            screen.getDraw()->closeStandard();
            return;
        }
    }
    const int id = victim->getId();
    // The contact is removed from the database and from the map's own records, which would
    // otherwise still know it. The victim object itself is still read below for the name, title
    // and faction.
    gameDb->deleteGameContact(id);
    screen.getOpsMap()->deleteContact(id);
    screen.addResultLine(rowFormat("%s, a %s of %s, has been killed.", victim->getDisplayName().c_str(),
                                   victim->title().c_str(), factionName(victim->getFactionId())),
                         kOfferGood, kOfferItalic);
    const int loss = halfPlusRandomHalf(24);
    // The loss falls on the captain's standing with the victim's faction, found through the rank
    // held by the map.
    screen.applyRepLoss(screen.getOpsMap()->getCharacterRank(victim->getFactionId()), loss, true);
    // Only the death of a contact the captain knew is entered in the log; the result line appears
    // either way.
    if (victim->getCharacterKnows() == 1) {
        KVOrbitalCardProcedures::writeCaptainsLog(
            screen, 11, rowFormat("Our Contact %s has been killed.", victim->getDisplayName().c_str()));
    }
    screen.getDraw()->closeStandard();
}

// Creates a new contact in the region who already knows the captain and starts with extra personal
// reputation. The zone comes first, because it supplies both the home and, where possible, the
// faction; without a zone or a stored contact the card logs the failure and closes.
void KVOrbitalOfferResults::contactRescue(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KVOrbitalDraw* draw = screen.getDraw();
    KWGGameDb* gameDb = screen.getGameDb();
    screen.addResultLine(
        "During the orbital patrol, our forward scans located a weak distress beacon from within the "
        "debris field.",
        kOfferStashIcon, kOfferGold);
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (int type : kOfferRescueContacts) {
        roller->setWeight(type, kOfferRescueWeight);
    }
    KVEMapQuadrantModel* quadrant = screen.getOpsMap()->getCurrentQuadrant();
    // Picks a random zone of the region while leaving out type 9. Without a quadrant the region is
    // passed as -1.
    KVEMapZoneModel* zone =
        gameDb->readMapZoneByNotTypeRandomInRegion(9, quadrant != nullptr ? quadrant->getRegionId() : -1);
    if (zone == nullptr || zone->getId() == -1) {
        engine::CCLog("orbital operations: no zone in the region for a rescued spacer");
        draw->closeStandard();
        return;
    }
    int faction = zone->getFactionId();
    // Only factions 1 to 9 are accepted for the contact. A zone of faction 4 passes it on, while
    // one of faction 0 or 12 leads to a random draw.
    if (faction == 0 || faction > 9) {
        faction = randomFrom1(9);
    }
    const int type = roller->roll();
    // createContact gives back an id, so the contact is read from the database to get an object
    // that can be edited and described.
    KVEGameContactModel* contact =
        gameDb->readGameContact(screen.getOpsMap()->createContact(type, faction, zone->getId(), "", -1));
    if (contact == nullptr || contact->getId() == -1) {
        engine::CCLog("orbital operations: the rescued spacer of kind %d was not stored", type);
        draw->closeStandard();
        return;
    }
    // The talent bonus scales the roll and the fraction is dropped: 15 with a bonus of 1.5 gives
    // 22.5, so 22.
    const int gain = static_cast<int>(draw->reputationTalentBonus * static_cast<float>(halfPlusRandomHalf(24)));
    contact->setContactRep(contact->getContactRep() + gain);
    // Marked as known directly, so introduceContact is not needed and one update stores both this
    // and the reputation.
    contact->setCharacterKnows(1);
    gameDb->updateGameContact(contact);
    const std::string zoneName = zone->getName();
    // The coin chooses only between two wordings; it does not look at the contact.
    screen.addResultLine(rowFormat(randomCoin() ? "His life saved, the spacer promised to endorse our charter at the "
                                                  "home of his master on %s."
                                                : "Her life saved, the spacer promised to endorse our charter at the "
                                                  "home of her employer on %s.",
                                   zoneName.c_str()),
                         kOfferStashIcon, kOfferGold);
    // Written after the gain was added, so the Personal Rep in the log already includes it, while
    // the line that follows names the gain alone.
    KVOrbitalCardProcedures::writeCaptainsLog(
        screen, 13,
        rowFormat("We have received an introduction to %s of %s, who resides on %s, holding %d Influence and %d "
                  "Personal Rep.",
                  contact->fullName().c_str(), factionShortName(contact->getFactionId()), zoneName.c_str(),
                  contact->getInfluenceScore(), contact->getContactRep()));
    screen.addResultLine(rowFormat("Any Captain can use a friendly introduction, and a %s %s could come in handy. The "
                                   "Introduction gained an additional %d personal Reputation for the Captain.",
                                   factionShortName(contact->getFactionId()), contact->title().c_str(), gain),
                         kOfferStashIcon, kOfferGold);
    KVOrbitalClosingFlags flags = draw->flagsAsRolled();
    // Tells the talent report that the reputation talent has played its part, as its bonus went
    // into the gain above.
    flags.reputationTalentApplied = true;
    draw->closeWithTalentReport(flags);
}

void KVOrbitalOfferResults::highYieldDelivery(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    KWGGameDb* gameDb = screen.getGameDb();
    engine::CCArray* contacts = gameDb->readGameContactsByPlanet(screen.getOrbitDelegate()->getPlanet()->getId(), 0);
    // The quadrant is asked only when the world has no contacts. Either query may give null, which
    // is why the pick below checks again.
    if (contacts == nullptr || contacts->count() == 0) {
        contacts = gameDb->readGameContactsByQuadrant(offerQuadrantId(screen), 0);
    }
    auto* contact = contacts != nullptr && contacts->count() > 0
                        ? dynamic_cast<KVEGameContactModel*>(contacts->randomObject())
                        : nullptr;
    // No contact to make the offer, or no mission came of it: no offer.
    KVOrbitalCardStory story(screen, contact);
    // As with the relief card, a true result must imply a contact, since the lines below use it
    // unchecked.
    if (!KVOrbitalStoryCards::highYieldDelivery(story)) {
        screen.addResultLine(
            "The pace of construction has overwhelmed the orbital, negating our chances of receiving "
            "high value mission offers at this time.",
            kOfferMissionIcon, kOfferBlue);
        screen.getDraw()->closeWithCrewXp();
        return;
    }
    screen.addResultLine(rowFormat("We have been offered a high-yield cargo delivery mission by %s. These construction "
                                   "supplies and raw materials would help the orbital construction keep pace.",
                                   contact->fullName().c_str()),
                         kOfferMissionIcon, kOfferGold);
    screen.addResultLine(
        "We have no choice but to accept the mission 'High-Yield Delivery'. Both its credit and "
        "Reputation reward will be high, if we can complete it.",
        "icon_prop_credits.png", kKVFontBodySmallWhite);
    // Comes after the offer's own lines, so a new name is first met as the giver of the mission.
    introduceContact(screen, contact);
    screen.getDraw()->closeStandard();
}

// The contact must not be null. Any value other than 0 counts as known and returns early, so a
// repeated call neither writes to the database nor adds a second line.
void KVOrbitalOfferResults::introduceContact(KVWorldOrbitOps& screen, KVEGameContactModel* contact) {
    if (contact->getCharacterKnows() != 0) return;
    contact->setCharacterKnows(1);
    screen.getGameDb()->updateGameContact(contact);
    screen.addResultLine(rowFormat("We have been introduced to a new contact, %s who resides on %s.",
                                   contact->fullName().c_str(), contact->getPlanetName().c_str()),
                         "icon_prop_influence.png", kOfferBlue);
}
