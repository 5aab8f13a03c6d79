/*
 * Handles the story codes 303 to 320 that install registers, turning them into calls on
 * KVStoryEventPort that create contacts, start and drop missions, place blocks and shift faction
 * standings. Three contacts tie the handlers together: the trooper (300), the handler (301) and
 * the envoy (302), made by trooperFreed, syndicateHandler and steelSongEnvoy and looked up by
 * story id in the others. Each of those three first checks that its contact does not exist yet, so
 * a replay repeats none of the side effects.
 */
#include "game/world/era/KVEraSyndicateArc.h"

#include <algorithm>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kRezazFactionId = 2;
constexpr int kSteelSongFactionId = 6;
constexpr int kDavuvoFactionId = 9;
constexpr int kTrooperStoryId = 300;
constexpr int kHandlerStoryId = 301;
constexpr int kEnvoyStoryId = 302;
constexpr const char* kTrooperName = "Wendel Harrowgate";
constexpr const char* kPrisonerDesc =
    "Freed from a death sentence in a secretive Redi Diri torture prison, the shock trooper is headed to an indie safe "
    "haven.";

// The handler's contact (_id) a mission is offered by; -1 when there is
// none.
int handlerContactOrNone(KVStoryEventPort& story) {
    // The -1 lets the missions start even when the handler was never met.
    return story.storyContactExists(kHandlerStoryId) ? story.storyContactId(kHandlerStoryId) : -1;
}

}  // namespace

void KVEraSyndicateArc::install(KVStoryEvents& events) {
    events.add(303, &steelSongEnvoy);
    events.add(304, &handlerBlock);
    events.add(306, &envoyDisgraced);
    events.add(307, &syndicateMissions);
    events.add(310, &ambushLifted);
    events.add(312, &davuvoAllies);
    events.add(313, &spyWar);
    events.add(314, &steelSongBetrayed);
    events.add(316, &trooperFreed);
    events.add(317, &trooperJoins);
    events.add(318, &rezazAngered);
    events.add(319, &prisonerItem);
    events.add(320, &syndicateHandler);
}

void KVEraSyndicateArc::steelSongEnvoy(KVStoryEventPort& story, int) {
    // Stands before the block and the link as well as the contact, so a replay adds no second
    // block 326.
    if (story.storyContactExists(kEnvoyStoryId)) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kEnvoyStoryId;
    sketch.templateId = 14;
    sketch.displayName = "Envoy Teodric Vane";
    sketch.faceId = 302;
    sketch.contactRep = 10;
    sketch.influenceScore = 35;
    sketch.influenceScoreMax = 50;
    sketch.factionId = kSteelSongFactionId;
    sketch.mapZoneId = story.zoneByDistance(kSteelSongFactionId, -9, 2, -1);
    sketch.traits = {{27, KVTraitKnown::Known}, {42, KVTraitKnown::OneInThree}, {4, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 302;
    const int contactId = story.createStoryContact(sketch);
    // The zone is read back from the sketch, so the block sits where the envoy was placed.
    story.addBlock(KVStoryBlockPlace::Zone, sketch.mapZoneId, 326, -1);
    // Linking needs the id that creation returns, so it comes last.
    story.linkContact(contactId, kRezazFactionId);
}

void KVEraSyndicateArc::handlerBlock(KVStoryEventPort& story, int) {
    // The turn given is already past: at turn 500 it is 499.
    story.addBlock(KVStoryBlockPlace::Zone, story.storyContactZone(kHandlerStoryId), 327, story.now() - 1);
}

void KVEraSyndicateArc::envoyDisgraced(KVStoryEventPort& story, int) {
    // Sets the rep outright, whatever it was, where davuvoAllies and trooperFreed change it by an
    // amount.
    story.setStoryContactRep(kEnvoyStoryId, -1);
    story.favourStoryContact(kEnvoyStoryId, -30, 0);
}

void KVEraSyndicateArc::syndicateMissions(KVStoryEventPort& story, int) {
    story.dropMission(1300);
    // A negative number names a contact by story id, here the 6100 that davuvoAllies also uses,
    // where the next call passes the handler's _id.
    story.startStoryMission(1304, -6100, true);
    story.startStoryMission(1307, handlerContactOrNone(story), true);
}

void KVEraSyndicateArc::ambushLifted(KVStoryEventPort& story, int) {
    story.dropPendingFights(KVStoryIds::kBeatenBackInTheTunnelBlock);
    story.punishFaction(kSteelSongFactionId, 120, true);
}

void KVEraSyndicateArc::davuvoAllies(KVStoryEventPort& story, int) {
    story.gainReputation(kDavuvoFactionId, 10);
    story.makeStoryContactKnown(6100);
    story.changeStoryContactRep(6100, 20);
    // Though added first, this block has the later turn: the region block below comes at 120
    // turns, this one at 380.
    story.addBlock(KVStoryBlockPlace::Zone, -1, 370, story.now() + 380);
    story.addBlock(KVStoryBlockPlace::Region, -1, 371, story.now() + 120);
}

void KVEraSyndicateArc::spyWar(KVStoryEventPort& story, int) {
    const int now = story.now();
    // At turn 2000 with a draw of 300 the conflict ends at 2000 + 300 + 1024 = 3324.
    const int turnEnding = now + story.randomFrom1(500) + 1024;
    // Davuvo's score starts from a fixed 20 and Steel Song's has no such base, which tilts the
    // conflict to Davuvo. The scores are passed in the order of the factions.
    const int davuvoScore = story.halfPlusRandomHalf(30) + 20;
    const int steelSongScore = story.randomFrom1(10);
    story.startStoryConflict(kDavuvoFactionId, kSteelSongFactionId, 3, davuvoScore, steelSongScore, turnEnding);
}

void KVEraSyndicateArc::steelSongBetrayed(KVStoryEventPort& story, int) {
    story.dropMission(1301);
    // Started whether or not the handler exists; without one it is offered by -1.
    story.startStoryMission(1306, handlerContactOrNone(story), true);
    story.punishFaction(kSteelSongFactionId, 100, true);
}

void KVEraSyndicateArc::trooperFreed(KVStoryEventPort& story, int) {
    // The trooper is freed once: a replayed block finds the trooper's
    // contact and changes nothing.
    if (story.storyContactExists(kTrooperStoryId)) {
        return;
    }
    // The gains below add to what is there, so they must stay behind the test above or a replay
    // would grant them again.
    story.raiseStandingAboveZero(kRezazFactionId, 20);
    story.changeStoryContactRep(kHandlerStoryId, 30);
    // Flag 331 holds back just the quest mark; the contact is created either way.
    if (!story.flagSet(331)) {
        story.addQuestMark(302);
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kTrooperStoryId;
    sketch.templateId = 46;
    sketch.displayName = kTrooperName;
    sketch.faceId = 300;
    sketch.contactRep = 100;
    sketch.influenceScore = 20;
    sketch.influenceScoreMax = 20;
    sketch.factionId = kRezazFactionId;
    // A landed zone id of 0 means the ship is travelling, and a zone is then searched for instead.
    sketch.mapZoneId = story.landedZoneId() != 0 ? story.landedZoneId() : story.zoneByDistance(0, -9, 2, -1);
    sketch.traits = {
        {19, KVTraitKnown::Known}, {6, KVTraitKnown::Known}, {27, KVTraitKnown::Known}, {46, KVTraitKnown::Known}};
    sketch.contactBlock = 362;
    story.createStoryContact(sketch);
}

void KVEraSyndicateArc::trooperJoins(KVStoryEventPort& story, int) {
    // The zone is that of the contact made by trooperFreed, so the trooper joins from wherever
    // that contact stands.
    const int zoneId = story.storyContactZone(kTrooperStoryId);
    // The floor applies before the step down: a captain of level 3 gives 4, one of level 12 gives
    // 11. The trooper thus joins at level 4 or higher, and one below any captain of level 5 or
    // more.
    story.recruitStoryCrew(kTrooperStoryId, std::max(story.captainLevel(), 5) - 1, kRezazFactionId, true, zoneId);
}

void KVEraSyndicateArc::rezazAngered(KVStoryEventPort& story, int) {
    story.applyReputationLoss(kRezazFactionId, 100);
    // The edict is cleared by a call of its own, in addition to the loss of reputation.
    story.clearEdict(kRezazFactionId);
}

// The name and the Rezaz faction are the ones trooperFreed gives the contact, so prisoner and
// contact show as the same person.
void KVEraSyndicateArc::prisonerItem(KVStoryEventPort& story, int) {
    // One prisoner per matching step: a replayed block finds the steps'
    // prisoners aboard and frees no more.
    story.carryFreedPrisoners(KVStoryIds::kPrisonerFreedBlock, kRezazFactionId, kSteelSongFactionId, kTrooperName,
                              kPrisonerDesc);
}

void KVEraSyndicateArc::syndicateHandler(KVStoryEventPort& story, int) {
    // The handler and block 300 are both placed in the landed zone, so nothing happens while the
    // ship travels.
    if (story.storyContactExists(kHandlerStoryId) || !story.landed()) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kHandlerStoryId;
    sketch.templateId = 15;
    sketch.createdNow = true;
    sketch.displayName = "Mireth Kassolan";
    sketch.faceId = 301;
    sketch.characterKnows = 0;
    sketch.influenceGain = 26;
    sketch.factionId = kRezazFactionId;
    sketch.mapZoneId = story.landedZoneId();
    sketch.traits = {{30, KVTraitKnown::OneInThree},
                     {48, KVTraitKnown::OneInThree},
                     {25, KVTraitKnown::OneInThree},
                     {6, KVTraitKnown::OneInThree}};
    sketch.contactBlock = 301;
    const int contactId = story.createStoryContact(sketch);
    story.addBlock(KVStoryBlockPlace::Zone, sketch.mapZoneId, 300, -1);
    // The reverse of the envoy's link: this Rezaz contact is linked to Steel Song, the Steel Song
    // envoy to Rezaz.
    story.linkContact(contactId, kSteelSongFactionId);
}
