/*
 * Builds the plague missions by turning a mission factory into a title, a briefing and a chain of
 * segments and steps, in the order the player goes through them. A builder wraps the factory in a
 * KVStoryBuild, stores its type number, draws names and zones, and then writes the text around
 * them. Zone calls such as near, wild, home and contactZone move the story's current place, which
 * last() reads back, so they must run before the step that plays there. editStep() changes the
 * step just added and takes effect through write(). The arc is tied together by the plague
 * doctor's contact row and by the story block that a delivery to her sets.
 */
#include "game/missions/story/KVPlagueStoryMissions.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/KVMissionText.h"
#include "game/missions/story/KVStoryBuild.h"
#include "models/GameRandom.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVMissionIds.h"
#include "rules/CharacterNames.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/WorldWords.h"

namespace {

using T = KVMissionText;
using B = KVStoryBuild;

// Key of the doctor's contact row, through which the missions find her again. createDoctor also
// uses it as her face id.
constexpr int kDoctorStoryId = 8007;
// Win block shared by the four missions that bring the doctor a patient, a prisoner or remains
// (643, 644, 645 and 650), so whatever waits for it cannot tell which of them was won.
constexpr int kDoctorDeliveredBlock = 8034;
constexpr const char* kDoctorName = "Teska Orvane";
// The plague doctor's home is drawn near the contact's faction, then near
// random factions; a galaxy with no zone at all for her ends the search
// after this many draws instead of drawing forever.
constexpr int kDoctorZoneRedraws = 24;

// The plague doctor's row (_id -1 and empty names when the save has none).
KVEGameContactModel* readDoctor(B& b) {
    return b.db()->readGameContactByStoryId(kDoctorStoryId);
}

// Moves the story to the doctor's zone and returns that zone. Several callers drop the result and
// want just the move. The contact's faction is passed along for the case where she has no zone.
KVEMapZoneModel* doctorZone(B& b) {
    return b.contactZone(kDoctorStoryId, b.contactFaction());
}

// Tosses a coin on every call, so a mission must keep the result in a variable to refer to the
// same person consistently.
std::string himOrHer() {
    return randomCoin() ? "her" : "him";
}

// Finds a home zone id for the doctor, or -1 when the first draw and all redraws come up empty.
// The first draw uses the given faction at distance 4; the redraws take a random faction and widen
// the distance to 6. That makes at most 25 database reads.
int doctorZoneId(B& b, int faction) {
    const int quadrant = b.factory().getMap()->getCurrentQuadrant()->getId();
    KVEMapZoneModel* zone = b.db()->readMapZoneRandomByFactionDistance(quadrant, faction, 4, B::kNoWilderness);
    for (int redraw = 0; zone->getId() == -1 && redraw < kDoctorZoneRedraws; ++redraw) {
        const int other = randomFrom1(9);
        zone = b.db()->readMapZoneRandomByFactionDistance(quadrant, other, 6, B::kNoWilderness);
    }
    return zone->getId();
}

// The plague doctor, made the first time the arc needs her.
void createDoctor(B& b) {
    // The row is filled in memory first and inserted once a zone is known, so giving up on the
    // zone leaves no half-made doctor in the save. A later Ironic Immunity then finds no doctor
    // and tries again.
    KVEGameContactModel* doctor = KVEGameContactModel::create();
    doctor->setContactId(19);
    doctor->setCreatedTurn(b.turn());
    doctor->setContactRep(2);
    doctor->setCharacterKnows(1);
    doctor->addInfluence(60);
    doctor->setFactionId(b.contactFaction());
    doctor->setDisplayName(kDoctorName);
    doctor->setFaceId(kDoctorStoryId);
    doctor->setStoryContactId(kDoctorStoryId);
    doctor->setMissionGoalId(8014);
    doctor->setMissionGoalType(4);
    const int zoneId = doctorZoneId(b, b.contactFaction());
    // A galaxy without a zone for her has no doctor; her missions then end
    // near the contact's faction instead.
    if (zoneId == -1) return;
    doctor->setMapZoneId(zoneId);
    // The insert yields the row id, which the contact block and the trait rows below refer to, so
    // it has to come before them.
    doctor->setId(b.insertStoryContact(doctor));
    b.contactBlock(doctor->getId(), 8025, -1);
    const int faction = doctor->getFactionId();
    // Takes the number after the doctor's faction and wraps at the end: faction 3 gives 4, faction
    // 8 gives 9, and faction 9 gives 1. The result is used both as a trait id and for linking her
    // to other contacts.
    const int factionTrait = faction < 9 ? faction + 1 : 1;
    // Three fixed traits plus the derived one. The derived number stays within 1 to 9 for factions
    // from 0 up, so it cannot duplicate 35, 33 or 50.
    for (int traitId : {35, 33, 50, factionTrait}) {
        KVEGameContactTraitModel* trait = KVEGameContactTraitModel::create();
        trait->setGameContactId(doctor->getId());
        trait->setTraitId(traitId);
        // Draws 0, 1 or 2 and hides the trait on 0, so about two traits in three start out known
        // to the player.
        const int known = randomBelow(3);
        trait->setCharacterKnows(known > 0 ? 1 : 0);
        b.db()->insertGameContactTrait(trait);
    }
    b.factory().getMap()->linkContacts(doctor, factionTrait);
    b.zoneBlock(zoneId, 8054, -1);
}

// The economy value of the good at the zone's type: above 0 where such
// zones produce it.
KVEResourcesByResourceModel* resourceForZone(B& b, int resource, KVEMapZoneModel* zone) {
    // Scans the rows of the zone's type for the good. A missing list skips the loop, and a good
    // that is not listed gives a fresh row with id -1, so callers can read the result without a
    // null check.
    engine::CCArray* rows = b.db()->readResourcesByResources(zone->getZoneType());
    for (unsigned i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i));
        if (row->getId() == resource) return row;
    }
    KVEResourcesByResourceModel* none = KVEResourcesByResourceModel::create();
    none->setId(-1);
    return none;
}

// The amount to deliver and the multiplier that enters the bonus. The factor stays at 0.95 unless
// scaleToHold enlarges the load.
struct DropLoad {
    int units = 0;
    float factor = 0.95f;
};

// A larger hold carries a larger load, for a better rate.
DropLoad scaleToHold(B& b, int units) {
    // Returns the given units unchanged when there is no ship sprite or the hold is no larger than
    // the load. The units divide the capacity, so they must be above zero.
    DropLoad load;
    load.units = units;
    KVMapShipSprite* ship = b.factory().getMap()->getShipSprite();
    const int capacity = ship != nullptr ? ship->getComponentSummary()->getHoldsCargo() : 0;
    if (capacity > units) {
        // Aims to fill 90% of the hold, but caps the load at 2.5 times the base. With 40 units and
        // a hold of 120 the ratio is 3 * 0.9 = 2.7, cut to 2.5, which gives 100 units and a factor
        // of 2.5 * 1.2 * 0.95 = 2.85.
        const float a = std::min(static_cast<float>(capacity) / static_cast<float>(units) * 0.9f, 2.5f);
        // A hold barely above the load falls below 1 after the 90% cut and would shrink the
        // delivery: 42 against 40 units gives 0.945. Such a ship keeps the base load and the base
        // factor.
        if (a > 1) {
            load.units = static_cast<int>(a * static_cast<float>(units));
            load.factor = a * 1.2f * 0.95f;
        }
    }
    return load;
}

// Where the medicine goes: a world that does not make it itself. Answers
// the supply words of the good there (empty when none was found).
std::string dropSupplyWords(B& b, int resource) {
    // Tests the current zone first, so the caller must already have moved the story to the
    // stricken world. A weight of 0 or less means the zone does not produce the good and can
    // receive it.
    KVEResourcesByResourceModel* row = resourceForZone(b, resource, b.last());
    if (row->getEconWeight() <= 0) return B::inSentence(KVMissionFactory::resourceSupplyText(row));
    // Up to ten other zones are drawn near the contact's faction. The range grows by one after
    // each draw, before the result is tested, so even a successful draw leaves the factory with a
    // wider range than it had.
    for (int tries = 0; tries < 10; ++tries) {
        b.near(b.contactFaction(), B::kNoWilderness);
        row = resourceForZone(b, resource, b.last());
        b.factory().setRange(b.factory().getRange() + 1);
        if (row->getEconWeight() <= 0) return B::inSentence(KVMissionFactory::resourceSupplyText(row));
    }
    // With no suitable zone the story falls back to home. The caller reads last() afterwards and
    // so names the home zone in its text.
    b.home();
    return "";
}

}  // namespace

// Two segments: take the prisoner into custody near the contact's faction, then hand the survivor
// to the doctor. It does not create her, so with no doctor in the save her name in the second step
// is empty.
void KVPlagueStoryMissions::buildPrisonImmunity(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(643);
    factory.setAgainstFactionId(factory.getForFactionId());
    const std::string w1 = factory.flavourWord(KVMissionIds::kPrisonerPool, 0, 0);
    const std::string w2 = randomFamilyName(b.contactFaction());
    const std::string w3 = himOrHer();
    KVEMapZoneModel* z1 = b.near(b.contactFaction(), B::kNoWilderness);
    b.title("Prison Immunity");
    b.text(
        "%s has learned of a prisoner named %s who survived the crimson pox untouched. The survivor must be moved "
        "under guard to the plague doctor, whose research may save thousands.",
        {factory.contactFullName(), w2});
    b.segment(4, "Careful Extradition", B::pair(w1, w2));
    b.step(204,
           T::fill("The %s %s is held in confinement on %s. We must take %s into custody and keep the survivor under "
                   "guard aboard our ship.",
                   {w1, w2, z1->getPlanetName(), w3}),
           "", 2, false, -1);
    // Called for its move alone: without it the delivery would stay at the prison's zone.
    b.contactZone(kDoctorStoryId, b.contactFaction());
    b.segment(5, "Survivor in Chains", B::pair(w1, w2));
    b.step(200,
           T::fill("We must deliver %s in chains to %s, who is waiting to study the survivor's blood.",
                   {w2, readDoctor(b)->getDisplayName()}),
           "", 1, false, -1);
    // The block is attached to the delivery, the last step added, so picking up the prisoner does
    // not yet count as a success for the arc.
    b.editStep().winBlock(kDoctorDeliveredBlock).write();
    b.rollEnd();
}

// Follows the shape of Prison Immunity with a willing patient: pickup near the contact's faction,
// then passage to the doctor's zone, where winning sets the shared delivery block.
void KVPlagueStoryMissions::buildPoxJumper(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(644);
    factory.setAgainstFactionId(factory.getForFactionId());
    const std::string w1 = factory.flavourWord(KVMissionIds::kOfficePool, 0, 0);
    const std::string w2 = randomFamilyName(b.contactFaction());
    // Draws 1 to 3 for the number of survived infections, so two, four and seven are equally
    // likely.
    const int k = randomFrom1(3);
    const std::string w4 = k == 1 ? "two" : k == 2 ? "four" : "seven";
    b.near(b.contactFaction(), B::kNoWilderness);
    b.title("Pox Jumper");
    b.text(
        "The venerable %s %s has survived the crimson pox %s times and has agreed to be studied. %s must be "
        "carried to the plague doctor before the disease runs its course once more.",
        {w1, w2, w4, w2});
    b.segment(6, "Infected On Board", B::pair(w1, w2));
    b.step(
        120,
        T::fill("The good %s is still contagious and needs to be moved quickly onto the facilities on our ship.", {w1}),
        "", 2, false, -1);
    doctorZone(b);
    b.segment(7, "For Science", B::pair(w1, w2));
    b.step(124,
           T::fill("%s is waiting eagerly to meet the %s and begin the biological research.",
                   {readDoctor(b)->fullName(), w1}),
           "", 1, false, -1);
    b.editStep().winBlock(kDoctorDeliveredBlock).write();
    b.rollEnd();
}

// Has two ways in: its own mission number, and buildMedicalDrop, which switches to 645 when it
// finds no stricken world. It therefore sets everything it needs itself, starting with the stored
// type.
void KVPlagueStoryMissions::buildPlagueCorpse(KVMissionFactory& factory) {
    B b(factory);
    KVEGameContactModel* doctor = readDoctor(b);
    b.storeType(645);
    factory.setAgainstFactionId(factory.getForFactionId());
    // One draw from four names for the cargo. The same word goes into the briefing, both segments
    // and both steps, so the player can recognize the object throughout.
    const int k = randomFrom1(4);
    const std::string w1 = k == 1   ? "Sealed Remains"
                           : k == 2 ? "Biorepository Sample"
                           : k == 3 ? "Sealed Tissue Sample"
                                    : "Sealed Coffin";
    b.title("Plague Corpse");
    KVEMapZoneModel* z1 = b.near(factory.getForFactionId(), B::kNoWilderness);
    b.text(
        "%s has word of a %s that may explain how the crimson pox spreads. %s will never allow it to leave %s, "
        "so it must be taken in secret.",
        {factory.contactFullName(), w1, factionName(b.contactFaction()), z1->getPlanetName()});
    b.segment(2, "Silent Retrieval", w1);
    b.step(101,
           T::fill("An academic doctor is quietly holding the %s on %s. We must sneak it past %s security to our ship, "
                   "else it will be destroyed.",
                   {w1, z1->getPlanetName(), factionName(factory.getForFactionId())}),
           "", 2, true, -1);
    // The returned zone is named in the delivery text, and the same call has moved the story
    // there, so text and destination agree.
    KVEMapZoneModel* z2 = doctorZone(b);
    b.segment(3, "Pox'd Box", w1);
    b.step(104,
           T::fill("We must carry the box to the lab in %s, where the %s will be opened under quarantine by %s.",
                   {z2->getName(), w1, doctor->getDisplayName()}),
           "", 1, false, -1);
    b.editStep().winBlock(kDoctorDeliveredBlock).write();
    b.rollEnd();
}

// The samples go back to the contact and not to the doctor, which is why this mission works
// without her and sets no win block.
void KVPlagueStoryMissions::buildSeekingFlora(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(646);
    factory.setAgainstFactionId(factory.getForFactionId());
    const std::string w1 = factory.flavourWord(KVMissionIds::kFloraPool, 0, 0);
    const std::string w2 = factory.flavourWord(KVMissionIds::kRarityPool, 0, 0);
    KVEMapZoneModel* z1 = b.wild();
    KVEMapPlanetModel* planet = b.db()->readMapPlanetById(z1->getPlanetId());
    // The terrain word is chosen by the planet's type, so the wilderness zone and its planet must
    // be read first. Otherwise the briefing could name a terrain that does not fit the world it
    // mentions.
    const std::string w3 = factory.flavourWord(KVMissionIds::kTerrainPool, planet->getType(), 0);
    const std::string w5 = B::pair(w3, w1);
    // The title needs a capital; the sentences and the segment label use the word as drawn.
    const std::string w4 = B::upperFirst(w3);
    b.title(T::fill("Seeking the %s Flora", {w4}));
    b.text(
        "%s believes a rare flora of the %s may slow the crimson pox. It grows only on %s worlds like %s, where the "
        "%s %s have been seen. %s needs samples brought back.",
        {factory.contactFullName(), w3, worldTypeName(planet->getType()), z1->getPlanetName(), w2, w1,
         factory.contactDisplayName()});
    b.segment(2, "Experimental Sample", w5);
    b.step(17,
           T::fill("We must painstakingly survey the surface, focusing our efforts on the %s until we gather enough "
                   "samples of the %s.",
                   {w3, w1}),
           T::fill("While surveying the surface, we discover %s", {w1}), 2, true, -1);
    // Leaves the wilderness, so that the second segment is a return to the contact.
    b.home();
    b.segment(3, "Hopefully Delivery", w5);
    b.step(104,
           T::fill("In hope that the %s %s may lead to the next step against the crimson pox, we must deliver the "
                   "samples to %s without delay.",
                   {w2, w1, factory.contactFullName()}),
           "", 1, false, -1);
    b.rollEnd();
}

void KVPlagueStoryMissions::buildMedicalMarauder(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(647);
    // Faction 0 stands on the other side here, and the pirate's family name and both steps use 0
    // as well. The other builders in this file that set an opposing faction use the one the
    // mission is for.
    factory.setAgainstFactionId(0);
    const std::string w1 = characterTypeName(B::kPirateType);
    const std::string w2 = randomFamilyName(0);
    const std::string w5 = himOrHer();
    // Half the missions play near the contact's faction, a quarter at the doctor's zone and a
    // quarter at home, since the second coin is tossed only when the first fails.
    if (randomCoin()) {
        b.near(b.contactFaction(), B::kNoWilderness);
    } else if (randomCoin()) {
        doctorZone(b);
    } else {
        b.home();
    }
    // Picks up the zone from whichever branch ran. A new branch must move the story too, or the
    // texts would name the previous place.
    KVEMapZoneModel* z1 = b.last();
    b.title("Medical Marauder");
    b.text(
        "A pirate preys on the medical ships bound for %s. %s has struck the convoys near %s again and again; we "
        "must find %s and end the raids.",
        {z1->getName(), w2, z1->getPlanetName(), w5});
    b.segment(9, "Zealous Patrol", B::pair(w1, w2));
    b.step(
        10,
        T::fill("We will patrol the shipping lanes near %s until the pirate makes a mistake.", {z1->getPlanetName()}),
        T::fill("Pirate %s is spotted chasing  a merchant and we can strike", {w2}), 2, true, 0);
    b.segment(1, "Limited Options", B::pair(w1, w2));
    b.step(
        300,
        T::fill("Once Pirate %s is in hailing range, we have a chance to convince the marauder to find another world "
                "to raid either with words or violence.",
                {w2}),
        T::fill("Pirate %s", {w2}), 1, false, 0);
    // The value passed here is the pirate's character type, the same constant that gave the name
    // above, and not a number of enemies.
    b.editStep().altCount(B::kPirateType).write();
    b.rollEnd();
}

namespace {

// The title and text of the final report. The text must hold exactly one %s, which
// buildExpeditionAstray fills with the contact's full name. Both pointers refer to string
// literals, so the struct can be returned and copied freely.
struct ExpeditionFate {
    const char* reportTitle;
    const char* report;
};

// The expedition's fate, r = 0 to 2: lost to the pox, to Zudor raiders or
// to the xeno; the last two end in a fight. The report to bring home.
ExpeditionFate expeditionFate(B& b, int r) {
    // Adds the middle segments at the current zone and returns the report without adding it,
    // because the story has to move home first. This outcome adds a single discovery segment and
    // no fight.
    if (r == 0) {
        b.segment(1, "Cursed Crimson");
        b.step(17,
               "Following the expedition's trail, we find what the crimson pox left of them: a camp of plague "
               "victims, long silent.",
               "Tracking expedition, we discover their final resting place", 0, true, -1);
        return {
            "Unforgiving News",
            "The expedition was lost to the crimson pox. We must bring the news to %s, who will take the loss hard."};
    }
    // A chase and then a fight, and the edit applies to the fight because that step was added
    // last.
    if (r == 1) {
        b.segment(9, "Zudor Reprisal");
        b.step(17, "The camp was raided. We must track the Zudor raiders across the wilderness before they slip away.",
               "Cornering the Zudor who wiped out the expedition", 0, true, 0);
        b.segment(1, "Just Vengeance");
        b.step(8, "The Zudor raiders are trapped in a canyon with nowhere to run. We strike now.", "", 0, false, -1);
        b.editStep().altCount(6).write();
        return {"Bloodstained Return",
                "The loss of the expedition to Zudor raiders who attacked seeking medical supplies will be difficult "
                "for %s to accept."};
    }
    // Takes every value other than 0 and 1, so a fourth outcome needs its own branch above as well
    // as a larger draw in the caller.
    b.segment(9, "Shadow of the Xeno");
    b.step(17, "Xenoforms overran the camp. We must hunt them to the spore they grew from.",
           "Our expedition hones in on the xeno spore", 0, true, 0);
    b.segment(1, "Against the Xeno Terror");
    b.step(8, "The xenoforms are entrenched around their spore and will fight to the last.", "", 0, false, -1);
    b.editStep().altCount(4).write();
    return {"Bloodstained Return",
            "The expedition's slaughter will be difficult for %s to accept, but our fierce and swift reprisal will "
            "assuage some of the loss."};
}

}  // namespace

void KVPlagueStoryMissions::buildExpeditionAstray(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(648);
    factory.setAgainstFactionId(factory.getForFactionId());
    const std::string w2 = randomFamilyName(factory.getForFactionId());
    const std::string w3 = "her";
    b.title("Expedition Astray");
    // The one wilderness zone serves the camp and whatever expeditionFate adds, as nothing moves
    // the story again until the return home.
    KVEMapZoneModel* z1 = b.wild();
    b.text(
        "%s sent %s apprentice %s to gather samples in the wilderness of %s, and the expedition has not been heard "
        "from since. We must find out what became of %s.",
        {factory.contactFullName(), w3, w2, z1->getName(), w2});
    b.segment(1, "Chaesin Camp");
    b.step(17,
           T::fill("The %s has records of where the expedition's basecamp was to be established. We must explore the "
                   "surface until we can locate it.",
                   {factory.contactTitle()}),
           "Searching the wilderness, discover the empty base camp", 2, true, -1);
    const int r = b.drawBelow(3);
    const ExpeditionFate fate = expeditionFate(b, r);
    // Must stay between the two calls around it: earlier, the chase and fight would play at home;
    // later, the report would be delivered in the wilderness.
    b.home();
    b.segment(1, fate.reportTitle);
    b.step(1, T::fill(fate.report, {factory.contactFullName()}), "", 0, false, -1);
    b.rollEnd();
}

// Escorts one doctor through one to three worlds and back home. The person is carried as an item,
// added once after the segments, under the same label the segments use.
void KVPlagueStoryMissions::buildHuntingStrains(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(649);
    factory.setAgainstFactionId(factory.getForFactionId());
    const std::string w1 = randomFamilyName(b.contactFaction());
    const std::string w2 = "Doctor";
    // One toss decides both pronouns. Two separate tosses could call the doctor she in one
    // sentence and him in another.
    const bool female = randomCoin();
    const std::string w3 = female ? "she" : "he";
    const std::string w4 = female ? "her" : "him";
    b.title("Hunting Strains");
    b.text(
        "The crimson pox is mutating. %s needs the %s %s escorted through the worst-hit worlds to gather samples of "
        "the newest strains.",
        {factory.contactDisplayName(), w2, w1});
    const int legs = randomFrom1(3);
    for (int leg = 0; leg < legs; ++leg) {
        // A new faction is drawn for every leg, and nothing stops the same faction from coming up
        // twice.
        const int faction = randomFrom1(9);
        KVEMapZoneModel* zone = b.near(faction, B::kNoWilderness);
        // The second title appears only on a third leg: with three legs, 0 and 1 are called Plague
        // Seeker and 2 is called Haunting the Wards.
        b.segment(11, leg < 2 ? "Plague Seeker" : "Haunting the Wards", B::pair(w2, w1));
        b.step(
            304,
            T::fill("From the spice halls to the hab slums of %s, %s must seek out the infected for bio-sampling. We "
                    "will escort %s there, and assist if we are willing to take the risk.",
                    {zone->getPlanetName(), w1, w4}),
            "", 2, false, -1);
    }
    KVEMapZoneModel* back = b.home();
    b.segment(7, "Dark News", B::pair(w2, w1));
    b.step(124,
           T::fill("The %s %s returns to %s with dark news: the strains %s gathered are changing faster than any cure. "
                   "We must see the %s safely home.",
                   {w2, w1, back->getPlanetName(), w3, w2}),
           "", 0, false, -1);
    b.item(2, B::pair(w2, w1), "A Chaesin Doctor seeking new samples of the latest crimson pox strains", 10,
           b.contactFaction(), -1);
    b.rollEnd();
}

// The one builder that brings the doctor into the game. Its plot resembles Prison Immunity, but
// both steps use their own numbers, 8019 and 8020.
void KVPlagueStoryMissions::buildIronicImmunity(KVMissionFactory& factory) {
    B b(factory);
    if (!b.hasStoryContact(kDoctorStoryId)) createDoctor(b);
    // Read after the creation, so that a doctor made a moment ago is found. If no zone could be
    // found for her, this is still the empty row and her name stays blank in the texts.
    KVEGameContactModel* doctor = readDoctor(b);
    b.storeType(650);
    factory.setAgainstFactionId(factory.getForFactionId());
    const std::string w1 = factory.flavourWord(KVMissionIds::kPrisonerPool, 0, 0);
    const std::string w2 = randomFamilyName(b.contactFaction());
    const std::string w3 = himOrHer();
    KVEMapZoneModel* z1 = b.near(b.contactFaction(), B::kNoWilderness);
    b.title("Ironic Immunity");
    b.text(
        "A revolutionary imprisoned in %s survived the crimson pox. %s may carry the immunity that %s has been "
        "searching for, if we can get the prisoner out.",
        {z1->getName(), w2, doctor->getDisplayName()});
    b.segment(4, "Criminal Extradition", B::pair(w1, w2));
    b.step(8019,
           T::fill("The authorities of %s have agreed to the extradition. We must take %s aboard under guard.",
                   {z1->getName(), w3}),
           "", 2, false, -1);
    doctorZone(b);
    b.segment(5, "Revolutionary Patient", B::pair(w1, w2));
    b.step(8020,
           T::fill("We must deliver %s in chains to %s, and be ready: the revolutionary's comrades will try a rescue.",
                   {w2, doctor->getDisplayName()}),
           "", 1, false, -1);
    b.editStep().winBlock(kDoctorDeliveredBlock).write();
    b.rollEnd();
}

// Asks the player to procure a medicine and bring it to a world marked by a rumor. It calls endIn
// at the start in place of the rollEnd that closes the other builders.
void KVPlagueStoryMissions::buildMedicalDrop(KVMissionFactory& factory) {
    B b(factory);
    b.storeType(651);
    b.endIn(1560);
    b.home();
    int units = halfPlusRandomHalf(20);
    // A draw from 0 to 99 selects the medicine: 30 to 99, or 70%, gives good 27 at grade 1, and 0
    // to 29 gives good 43 at grade 2. The same test below chooses the matching title and briefing.
    const int r = randomBelow(100);
    const int resource = r > 29 ? 27 : 43;
    const int grade = r > 29 ? 1 : 2;
    units += 20;
    const DropLoad load = scaleToHold(b, units);
    // The second kind of rumor is tried only when the first finds nothing. A hit also moves the
    // story to that world, where dropSupplyWords begins.
    if (!b.rumorZone(15) && !b.rumorZone(16)) {
        // No stricken world is known: a sample retrieval instead.
        factory.setMissionId(645);
        // Builds the mission again under the new number, and the return keeps the delivery texts
        // and steps from being added on top of it.
        factory.buildStoryMission();
        return;
    }
    // Has to run before the zone is read, because it may move the story to another world.
    const std::string w1 = dropSupplyWords(b, resource);
    KVEMapZoneModel* zone = b.last();
    const std::string name = resourceName(resource);
    if (r > 29) {
        b.title("Medical Drop Zone");
        b.text(
            "The hospitals of %s are overflowing with the sick. %s asks us to bring in a load of %s before the "
            "wards give out.",
            {zone->getPlanetName(), factory.contactFullName(), name});
    } else {
        b.title("Advanced Medical Drop");
        b.text("The death toll on %s climbs by the day. %s asks us to rush a load of %s to the stricken world.",
               {zone->getPlanetName(), factory.contactFullName(), name});
    }
    b.segment(8, "Rushed Delivery", name);
    b.step(31,
           T::fill("We must procure the %d units of %s, which are %s The sick and dying on %s are in desperate need of "
                   "the scheduled delivery.",
                   {T::number(load.units), name, w1, zone->getName()}),
           "", 2, false, -1);
    b.countSegment(load.units);
    // Grade 1 with an unscaled load gives 0.15 + 0.95 = 1.10, and grade 2 gives 1.25.
    const float rate = static_cast<float>(grade) * 0.15f + load.factor;
    // For 40 units of a good with a base price of 10 at rate 1.10 this is 1.10 * 40 * 10 * 3.25 =
    // 1430. A scaled load raises both the rate and the units, so the bonus grows faster than the
    // load.
    const float bonus = rate * static_cast<float>(load.units) * static_cast<float>(resourceBasePrice(resource)) * 3.25f;
    b.editStep().altId(resource).addPayment(static_cast<int>(bonus)).write();
}
