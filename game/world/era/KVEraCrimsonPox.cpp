/*
 * Binds the plague's event codes to handlers that work only through the story port, so nothing is
 * remembered here between calls. Both named contacts are built by createPlagueContact, and
 * spreadFirstInfections seeds rumors when a crew member falls ill and again on code 8025. The
 * plague keeps moving through code 8024: the medic's arrival and the blockade both run it to
 * schedule the next turn as a zone block.
 */
#include "game/world/era/KVEraCrimsonPox.h"

#include <string>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"

namespace {

constexpr int kMedicId = 8007;
constexpr int kPassengerId = 8010;
constexpr int kFirstInfectionsRumor = 15;
constexpr int kOutbreakRumor = 16;
constexpr int kBlockadeRumor = 7;
constexpr int kPoxTrait = 180;
constexpr int kFeverTraitsAtLeast = 5;
constexpr int kContagionTraitsCode = 100;
constexpr int kUnrumoredZoneType = 9;
constexpr int kSpreadTries = 10;
constexpr int kSpreadZones = 2;
constexpr int kPlagueNews = 8;

std::string outbreakNews(const std::string& zoneName) {
    return "An outbreak of the crimson pox has exploded on " + zoneName +
           ", where our crew recently delivered the passenger Liesl Amberwick. Could she have been contagious?";
}

// The faction trait of a plague contact: the faction plus one, 1 above 8.
int poxFactionTrait(int factionId) {
    // Faction 8 gives trait 9, while faction 9 goes back to trait 1, which faction 0 gets as well.
    return factionId > 8 ? 1 : factionId + 1;
}

}  // namespace

void KVEraCrimsonPox::install(KVStoryEvents& events) {
    events.add(8001, &plagueBranch);
    events.add(8003, &quietTurn);
    events.add(8004, &doctorLeaves);
    events.add(8005, &crewFallsIll);
    events.add(8007, &medicAppears);
    events.add(8010, &passengerAppears);
    events.add(8011, &passengerOutbreak);
    events.add(8012, &blockade);
    events.add(8013, &contagionTouchesCrew);
    events.add(8022, &localMedic);
    events.add(8024, &nextPlagueTurn);
    events.add(8025, &infectionsSpread);
}

int KVEraCrimsonPox::plagueRumorEnding(KVStoryEventPort& story) {
    // The smallest draws, 1 and 1, add up with the 500 to 502 turns; the largest, 200 and 500, to
    // 1200.
    int ending = story.now() + story.randomFrom1(200);
    ending += story.randomFrom1(500);
    return ending + 500;
}

int KVEraCrimsonPox::spreadFirstInfections(KVStoryEventPort& story) {
    int infected = 0;
    // The limit on tries ends the search when few zones qualify, so the result can be 1 or 0 as
    // well as 2.
    for (int attempt = 0; attempt < kSpreadTries && infected < kSpreadZones; ++attempt) {
        const int zoneId = story.randomZoneNotOfType(kUnrumoredZoneType);
        // A rejected zone still uses up a try. The id is tested first, so rumors are looked up
        // only for a positive zone id.
        if (zoneId <= 0 || story.zoneRumors(zoneId) != 0) {
            continue;
        }
        // The 0 goes with the hidden kind of rumor; the outbreak and the blockade pass 1 instead.
        story.leaveZoneRumor(zoneId, kFirstInfectionsRumor, 0, plagueRumorEnding(story));
        ++infected;
    }
    return infected;
}

void KVEraCrimsonPox::plagueBranch(KVStoryEventPort& story, int) {
    story.chooseBranchFlag(8005, 3);
}

// Code 8003 has a handler of its own that changes nothing.
void KVEraCrimsonPox::quietTurn(KVStoryEventPort&, int) {}

void KVEraCrimsonPox::doctorLeaves(KVStoryEventPort& story, int) {
    const int zoneId = story.landedZoneId();
    if (zoneId <= 0) {
        return;
    }
    story.dismissZoneDoctor(zoneId);
}

void KVEraCrimsonPox::crewFallsIll(KVStoryEventPort& story, int) {
    story.infectRandomCrewMember(kPoxTrait, kFeverTraitsAtLeast);
    spreadFirstInfections(story);
}

// The caller fills in the story id, template, name and its own traits first; this adds what
// depends on the landed zone. The sketch is changed in place, so the caller can read the zone from
// it afterwards. Away from a zone, or when the contact already exists, the sketch stays as it was
// and the result is 0.
int KVEraCrimsonPox::createPlagueContact(KVStoryEventPort& story, KVStoryContactSketch& sketch) {
    if (!story.landed() || story.storyContactExists(sketch.storyId)) {
        return 0;
    }
    const int factionId = story.zoneFaction();
    const int factionTrait = poxFactionTrait(factionId);
    sketch.createdNow = true;
    sketch.factionId = factionId;
    sketch.mapZoneId = story.landedZoneId();
    // Appended behind the caller's traits, so a trait list assigned after this call would wipe it
    // out.
    sketch.traits.emplace_back(factionTrait, KVTraitKnown::TwoInThree);
    sketch.linkFaction = factionTrait;
    return story.createStoryContact(sketch);
}

void KVEraCrimsonPox::medicAppears(KVStoryEventPort& story, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = kMedicId;
    sketch.templateId = 19;
    sketch.displayName = "Doctor Anwen Solace";
    sketch.faceId = kMedicId;
    sketch.contactRep = 5;
    sketch.influenceGain = 36;
    sketch.traits = {{35, KVTraitKnown::TwoInThree}, {33, KVTraitKnown::TwoInThree}, {50, KVTraitKnown::TwoInThree}};
    sketch.contactBlock = 8025;
    // Stopping here keeps a replay from giving the goal again or scheduling further blocks.
    if (createPlagueContact(story, sketch) == 0) {
        return;
    }
    story.giveStoryContactGoal(kMedicId, 4, 8014);
    story.runEvent(8024, 0);
    // The zone id was written into the sketch by createPlagueContact.
    story.addBlock(KVStoryBlockPlace::Zone, sketch.mapZoneId, 8054, -1);
}

void KVEraCrimsonPox::passengerAppears(KVStoryEventPort& story, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = kPassengerId;
    sketch.templateId = 12;
    sketch.displayName = "Liesl Amberwick";
    sketch.faceId = 71;
    sketch.contactRep = 32;
    sketch.influenceGain = 18;
    sketch.traits = {{34, KVTraitKnown::TwoInThree}, {49, KVTraitKnown::TwoInThree}, {50, KVTraitKnown::TwoInThree}};
    // The result can be ignored because nothing further depends on the passenger having been made.
    createPlagueContact(story, sketch);
}

void KVEraCrimsonPox::passengerOutbreak(KVStoryEventPort& story, int) {
    if (!story.storyContactExists(kPassengerId)) {
        return;
    }
    const int zoneId = story.storyContactZone(kPassengerId);
    story.replaceZoneRumor(zoneId, kOutbreakRumor, 1, plagueRumorEnding(story));
    story.writeNews(outbreakNews(story.zoneName(zoneId)), kPlagueNews, -1);
}

void KVEraCrimsonPox::blockade(KVStoryEventPort& story, int) {
    const int zoneId = story.landedZoneId();
    const int planetId = story.planetOfZone(zoneId);
    // Without a planet there is no rumor and no economic loss, but the next plague turn below is
    // scheduled all the same.
    if (planetId != 0) {
        story.replacePlanetRumor(planetId, kBlockadeRumor, 1, plagueRumorEnding(story));
        story.dropZoneEconomy(zoneId);
    }
    story.runEvent(8024, 0);
}

void KVEraCrimsonPox::contagionTouchesCrew(KVStoryEventPort& story, int) {
    story.testRandomWorkingCrewTraits(kContagionTraitsCode, 0);
}

void KVEraCrimsonPox::localMedic(KVStoryEventPort& story, int) {
    if (!story.landed()) {
        return;
    }
    const int contactId = story.createContact(19, story.zoneFaction(), story.landedZoneId(), "", -1);
    story.makeContactKnown(contactId);
}

void KVEraCrimsonPox::nextPlagueTurn(KVStoryEventPort& story, int) {
    // The draw runs from 1 to 1040, so the block falls due 4161 to 5200 turns from now.
    const int due = story.now() + story.randomFrom1(1040) + 4160;
    story.addBlock(KVStoryBlockPlace::Zone, -1, 8021, due);
}

void KVEraCrimsonPox::infectionsSpread(KVStoryEventPort& story, int) {
    spreadFirstInfections(story);
}
