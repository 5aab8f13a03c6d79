/*
 * Registers the handlers for the story codes 9001 to 9044 and 13024 to 13026 and carries them out
 * as calls on KVStoryEventPort. The handlers keep no state of their own: what one leaves for
 * another lives in the story's flags, blocks and contacts. A contact handler fills a sketch and
 * passes it to createBroodContact, the three local ones by way of createLocalContact, which also
 * starts a mission. Score changes meet in setBroodScore, and the three ending handlers in
 * keepEnding and finalBlockAtMarkedZone.
 */
#include "game/world/era/KVEraRoviruBrood.h"

#include <algorithm>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVStoryIds.h"

namespace {

// The flag's status matters as well as its presence: broodAssault uses it as the region of its
// block.
constexpr int kBroodArcRegionFlag = 9011;
constexpr int kFinalZoneFlag = 9013;
// While this flag is set, broodMissionsClosed leaves the brood's score as it stands.
constexpr int kProgressKeptFlag = 9070;
// pressureScheduled adds the block under this id and pressurePushedBack delays it by the same id,
// so the two must agree.
constexpr int kPressureBlock = 9010;
constexpr int kBroodMission = 9031;
constexpr int kEndingPayment = 1240800;
// These must match the codes that install registers for the endings. An ending passed to
// keepEnding but absent here would have the steps of all three dropped and none revealed.
constexpr int kEndings[] = {13024, 13025, 13026};
constexpr int kRazedRumor = 23;
constexpr int kSightingsRumor = 9;
constexpr int kBroodArcHomeRegion = 45;
constexpr int kOfficerLevelType = 2;

// The faction trait of a brood contact: the faction less one. Trait ids
// start at 1, so a contact of the Indies or Ve Vuviri has none.
int broodFactionTrait(int factionId) {
    // Faction 2 gives trait 1, while faction 1 gives 0 and faction 0 gives -1. The caller has to
    // test for at least 1 before using the result as a trait.
    return factionId - 1;
}

}  // namespace

void KVEraRoviruBrood::install(KVStoryEvents& events) {
    events.add(9001, &pressureScheduled);
    events.add(9002, &broodBranch);
    events.add(9005, &davuvoScout);
    events.add(9007, &localHunter);
    events.add(9009, &localSmuggler);
    events.add(9011, &xenoCache);
    events.add(9012, &localWarden);
    events.add(9024, &broodAssault);
    events.add(9030, &broodContactsMove);
    events.add(9034, &broodBeaten);
    events.add(9035, &pressurePushedBack);
    events.add(9036, &officerJoins);
    events.add(9038, &dadirerOfficer);
    events.add(9039, &worldRazed);
    events.add(9042, &shipMauled);
    events.add(9044, &broodMissionsClosed);
    // The ending is a template argument because the handler ignores its int and could not tell the
    // two battle endings apart otherwise.
    events.add(13024, &missionEndsInBattle<13024>);
    events.add(13025, &missionEndsInBattle<13025>);
    events.add(13026, &missionEndsInFlight);
}

void KVEraRoviruBrood::pressureScheduled(KVStoryEventPort& story, int) {
    // The block's turn is absolute: the current turn, a fixed 6160 and a random part.
    const int turn = story.now() + story.randomFrom1(2040) + 6160;
    story.addBlock(KVStoryBlockPlace::Zone, -1, kPressureBlock, turn);
}

void KVEraRoviruBrood::broodBranch(KVStoryEventPort& story, int) {
    story.chooseBranchFlag(9005, 2);
}

// ---- Contacts

int KVEraRoviruBrood::createBroodContact(KVStoryEventPort& story, KVStoryContactSketch& sketch, int zoneId) {
    // Both tests come before the sketch is touched. The ship must be landed even when the contact
    // goes to another zone, as in dadirerOfficer. The 0 returned on a replay tells callers to skip
    // the mission or block that would follow.
    if (!story.landed() || story.storyContactExists(sketch.storyId)) {
        return 0;
    }
    sketch.createdNow = true;
    // The face comes from the story id, so callers set storyId first and need not set a face.
    sketch.faceId = sketch.storyId;
    sketch.mapZoneId = zoneId;
    return story.createStoryContact(sketch);
}

void KVEraRoviruBrood::createLocalContact(KVStoryEventPort& story, KVStoryContactSketch& sketch, int mission) {
    // Tested here as well as in createBroodContact, because the faction of the landed zone is read
    // before that call.
    if (!story.landed()) {
        return;
    }
    const int factionId = story.zoneFaction();
    const int factionTrait = broodFactionTrait(factionId);
    sketch.factionId = factionId;
    // Appended after the handler's own traits: a local contact ends up with four, or with three
    // when the faction gives none.
    if (factionTrait >= 1) {
        sketch.traits.emplace_back(factionTrait, KVTraitKnown::TwoInThree);
    }
    sketch.linkFaction = factionTrait;
    const int contactId = createBroodContact(story, sketch, story.landedZoneId());
    // The mission needs the id of a contact made just now. On a replay the id is 0 and no second
    // mission starts.
    if (contactId != 0) {
        story.startStoryMission(mission, contactId, false);
    }
}

void KVEraRoviruBrood::davuvoScout(KVStoryEventPort& story, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = 9003;
    sketch.templateId = 78;
    sketch.displayName = "Hadrun Velk";
    sketch.contactRep = 28;
    sketch.influenceGain = 6;
    // The faction is fixed rather than taken from the zone, so this contact bypasses
    // createLocalContact and starts no mission.
    sketch.factionId = 9;
    sketch.traits = {{59, KVTraitKnown::TwoInThree},
                     {45, KVTraitKnown::TwoInThree},
                     {41, KVTraitKnown::TwoInThree},
                     {7, KVTraitKnown::TwoInThree}};
    sketch.linkFaction = 7;
    createBroodContact(story, sketch, story.landedZoneId());
}

void KVEraRoviruBrood::localHunter(KVStoryEventPort& story, int) {
    // No faction is set in the sketch, since createLocalContact writes the landed zone's over it.
    KVStoryContactSketch sketch;
    sketch.storyId = 9006;
    sketch.templateId = 46;
    sketch.displayName = "Corra Blacktide";
    sketch.contactRep = 12;
    sketch.influenceGain = 46;
    sketch.traits = {{53, KVTraitKnown::TwoInThree}, {45, KVTraitKnown::TwoInThree}, {41, KVTraitKnown::TwoInThree}};
    createLocalContact(story, sketch, 9008);
}

void KVEraRoviruBrood::localSmuggler(KVStoryEventPort& story, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = 9009;
    sketch.templateId = 7;
    sketch.displayName = "Janek Orsk";
    sketch.contactRep = 2;
    sketch.influenceGain = 36;
    sketch.traits = {{57, KVTraitKnown::TwoInThree}, {34, KVTraitKnown::TwoInThree}, {52, KVTraitKnown::TwoInThree}};
    createLocalContact(story, sketch, 9010);
}

void KVEraRoviruBrood::localWarden(KVStoryEventPort& story, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = 9012;
    sketch.templateId = 47;
    sketch.displayName = "Warden Isaveth Crane";
    sketch.contactRep = 6;
    sketch.influenceGain = 54;
    sketch.traits = {{49, KVTraitKnown::TwoInThree}, {45, KVTraitKnown::TwoInThree}, {22, KVTraitKnown::TwoInThree}};
    createLocalContact(story, sketch, 9013);
}

void KVEraRoviruBrood::dadirerOfficer(KVStoryEventPort& story, int) {
    KVStoryContactSketch sketch;
    // officerJoins recruits by this same story id and at the same story zone, 13023; change them
    // together.
    sketch.storyId = 9037;
    sketch.templateId = 84;
    sketch.displayName = "Commander Tal Veradun";
    sketch.contactRep = 252;
    sketch.influenceGain = 62;
    sketch.factionId = 10;
    sketch.traits = {{43, KVTraitKnown::Known},
                     {65, KVTraitKnown::Known},
                     {28, KVTraitKnown::TwoInThree},
                     {42, KVTraitKnown::TwoInThree},
                     {3, KVTraitKnown::TwoInThree}};
    sketch.linkFaction = 3;
    const int contactId = createBroodContact(story, sketch, story.storyZone(13023));
    // The block hangs on the contact's id, so it is added just once, with the contact itself.
    if (contactId != 0) {
        story.addBlock(KVStoryBlockPlace::Contact, contactId, 9094, -1);
    }
}

// ---- The brood's world

void KVEraRoviruBrood::xenoCache(KVStoryEventPort& story, int) {
    const int count = story.halfPlusRandomHalf(16) + 25;
    story.stashCargo(story.landedZoneId(), 61, 51, count);
}

void KVEraRoviruBrood::broodAssault(KVStoryEventPort& story, int) {
    // The status is read as a region id, which has no meaning without the flag; then no block is
    // added.
    if (story.flagSet(kBroodArcRegionFlag)) {
        story.addBlock(KVStoryBlockPlace::Region, story.flagStatus(kBroodArcRegionFlag), 9034, story.now() + 1860);
    }
}

void KVEraRoviruBrood::broodContactsMove(KVStoryEventPort& story, int) {
    const int zoneId = story.storyZone(6202);
    // Without a zone both contacts stay where they are.
    if (zoneId <= 0) {
        story.logLine("The brood's contacts have no story zone to move to.");
        return;
    }
    for (int storyId : {9026, 9025}) {
        story.moveStoryContact(storyId, zoneId);
    }
}

void KVEraRoviruBrood::setBroodScore(KVStoryEventPort& story, int value) {
    // A value of 101 is stored as 100 and -5 as 0, so callers may pass values outside the range.
    story.setFlag(KVStoryIds::kBroodScoreFlag, std::clamp(value, 0, kBroodProgressMax));
}

void KVEraRoviruBrood::broodBeaten(KVStoryEventPort& story, int) {
    setBroodScore(story, 100);
}

void KVEraRoviruBrood::pressurePushedBack(KVStoryEventPort& story, int) {
    const int turns = story.randomFrom1(310) + 450;
    story.delayZoneBlock(kPressureBlock, turns);
}

// The officer joins above the captain, at a level the level table holds:
// above its top a member would have no experience, job rank or talents to
// read.
void KVEraRoviruBrood::officerJoins(KVStoryEventPort& story, int) {
    const int zoneId = story.storyZone(13023);
    // The floor of 31 applies before the step up: a captain of level 12 asks for 32, one of level
    // 40 for 41. levelHeldUpTo then limits the result.
    const int level = story.levelHeldUpTo(std::max(story.captainLevel(), 31) + 1, kOfficerLevelType);
    story.recruitStoryCrew(9037, level, 10, true, zoneId);
}

void KVEraRoviruBrood::worldRazed(KVStoryEventPort& story, int) {
    const int zoneId = story.storyZone(13016);
    // A missing zone skips just the zone rumor; the quadrant rumor below is left either way.
    if (zoneId > 0) {
        // Two draws are summed. At turn 1000 with draws of 800 and 300, the rumor ends at 1000 +
        // 800 + 300 + 5200 = 7300.
        int ending = story.now() + story.randomFrom1(2000);
        ending += story.randomFrom1(500);
        story.leaveZoneRumor(zoneId, kRazedRumor, 0, ending + 5200);
    }
    story.leaveQuadrantRumor(kBroodArcHomeRegion, kSightingsRumor, 0, -1);
}

// The hull takes 600 (down to 100 at the least) and each weapon compartment
// (component type 3) damage 50.
void KVEraRoviruBrood::shipMauled(KVStoryEventPort& story, int) {
    story.dropEveryPendingFight();
    story.maulShip(600, 100, 3, 50);
}

// ---- The brood missions

void KVEraRoviruBrood::broodMissionsClosed(KVStoryEventPort& story, int) {
    story.payOutMissions(kBroodMission);
    if (!story.flagSet(kProgressKeptFlag)) {
        // The brood's score never passes its maximum.
        setBroodScore(story, 101);
    }
}

void KVEraRoviruBrood::keepEnding(KVStoryEventPort& story, int ending) {
    for (int action : kEndings) {
        // For ending 13025 the steps of 13024 and 13026 are dropped, and that of 13025 is revealed
        // with the payment.
        if (action != ending) {
            story.dropStepOfAction(action);
        } else {
            story.revealStepOfAction(action, kEndingPayment);
        }
    }
}

void KVEraRoviruBrood::finalBlockAtMarkedZone(KVStoryEventPort& story) {
    // The flag's status is the zone id, so it must be present before it is read. Without it the
    // ending still stands and just this block is left out.
    if (!story.flagSet(kFinalZoneFlag)) {
        story.logLine("No zone is marked for the brood's last block.");
        return;
    }
    story.addBlock(KVStoryBlockPlace::Zone, story.flagStatus(kFinalZoneFlag), 9109, -10);
}

// The brood missions' fighting stages (segments of types 9 and 11) are cut.
void KVEraRoviruBrood::closeInBattle(KVStoryEventPort& story, int ending) {
    story.dropMissionSegments(kBroodMission, 9, 11);
    keepEnding(story, ending);
    story.dropEveryPendingFight();
    finalBlockAtMarkedZone(story);
}

// Unlike closeInBattle, this leaves the missions' fighting stages and the pending fights alone,
// and adds a further block, 9106, for 520 turns ahead.
void KVEraRoviruBrood::missionEndsInFlight(KVStoryEventPort& story, int) {
    keepEnding(story, 13026);
    story.addBlock(KVStoryBlockPlace::Zone, -1, 9106, story.now() + 520);
    finalBlockAtMarkedZone(story);
}
