/*
 * Drives three separate stories, a collector, a researcher and a noble house's affair, along with
 * a lone enforcer. Each story opens by creating a contact under a fixed story id, and later events
 * start or drop its missions and move its timers and zone blocks. Those ids, timers and blocks are
 * the shared state: handlers find everything again by number. Contacts made at the landing place
 * go through one helper, while those sent from afar pick their own zone. In the research story a
 * timer and a block must keep the same due turn, so one function sets both.
 */
#include "game/world/era/KVEraVignettes3100.h"

#include <algorithm>
#include <optional>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"

namespace {

constexpr int kCollectorId = 3100;
constexpr int kResearcherId = 3150;
constexpr int kEnforcerId = 3165;
constexpr int kAffairId = 3200;
constexpr int kAffairHouseVidive = 4;
constexpr int kAffairFriend = 202;

}  // namespace

void KVEraVignettes3100::install(KVStoryEvents& events) {
    events.add(3101, &collectorAppears);
    events.add(3103, &collectorSecondMission);
    events.add(3104, &collectorFirstMission);
    events.add(3106, &collectorDealClosed);
    events.add(3107, &collectorDealRefused);
    events.add(3108, &collectorDeadlineAtBlock);
    events.add(3109, &collectorSecondDropped);
    events.add(3110, &collectorFirstDropped);
    events.add(3111, &collectorFirstTimer);
    events.add(3112, &collectorSecondTimer);
    events.add(3113, &collectorFirstAbandoned);
    events.add(3150, &researcherAppears);
    events.add(3152, &researcherMissionsDropped);
    events.add(3154, &researchPostponed);
    events.add(3159, &researchResumed);
    events.add(3160, &researchBranchesDropped);
    events.add(3161, &researchConfigMission);
    events.add(3162, &researchClosed);
    events.add(3163, &researchLastDropped);
    events.add(3164, &researchFirstDropped);
    events.add(3165, &enforcerAppears);
    events.add(3200, &affairAppears);
    events.add(3206, &affairMissionsDropped);
    events.add(3207, &affairEnded);
    events.add(3208, &affairMissionDropped);
    events.add(3211, &vidiveAgentSent);
    events.add(3212, &vidiveAgentCourted);
}

// The caller must set the story id first, because the duplicate check uses it. The helper writes
// the faction and zone into the caller's sketch, replacing any values there, so a caller can read
// the zone afterwards. A result of 0 means no contact was made, and callers use it to skip the
// timers and blocks that go with one.
int KVEraVignettes3100::createAtLandedZone(KVStoryEventPort& story, KVStoryContactSketch& sketch) {
    if (!story.landed() || story.storyContactExists(sketch.storyId)) {
        return 0;
    }
    sketch.factionId = story.zoneFaction();
    sketch.mapZoneId = story.landedZoneId();
    return story.createStoryContact(sketch);
}

void KVEraVignettes3100::clearTimers(KVStoryEventPort& story, int first, int second) {
    story.clearQuestTimer(first);
    story.clearQuestTimer(second);
}

// ---- The collector

void KVEraVignettes3100::collectorAppears(KVStoryEventPort& story, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = kCollectorId;
    sketch.templateId = 71;
    sketch.displayName = "Ivo Thessaly";
    sketch.faceId = kCollectorId;
    sketch.influenceScore = 72;
    sketch.influenceScoreMax = 72;
    sketch.traits = {
        {1, KVTraitKnown::Hidden}, {12, KVTraitKnown::Hidden}, {52, KVTraitKnown::Hidden}, {31, KVTraitKnown::Hidden}};
    sketch.contactBlock = 3102;
    sketch.linkFaction = -1;
    createAtLandedZone(story, sketch);
}

// The mission is started for the collector's contact id, which is looked up from the story id on
// each call.
void KVEraVignettes3100::collectorSecondMission(KVStoryEventPort& story, int) {
    story.startStoryMission(3103, story.storyContactId(kCollectorId), false);
}

void KVEraVignettes3100::collectorFirstMission(KVStoryEventPort& story, int) {
    story.startStoryMission(3102, story.storyContactId(kCollectorId), false);
}

void KVEraVignettes3100::collectorDealClosed(KVStoryEventPort& story, int) {
    clearTimers(story, 3100, 3101);
    story.removeBlock(3105);
    // The two blocks fall due 2000 turns apart: at turn 1000 they are set for turns 1520 and 3520.
    // Both timers and the old block 3105 are cleared first.
    story.addBlock(KVStoryBlockPlace::Zone, -1, 3133, story.now() + 520);
    story.addBlock(KVStoryBlockPlace::Zone, -1, 3134, story.now() + 2520);
}

void KVEraVignettes3100::collectorDealRefused(KVStoryEventPort& story, int) {
    clearTimers(story, 3100, 3101);
    story.dropMission(3103);
}

void KVEraVignettes3100::collectorDeadlineAtBlock(KVStoryEventPort& story, int) {
    // The timer takes its turn from the waiting block 3105, so the two fall due together. Without
    // such a block there is no turn to copy, and the quest is marked instead.
    const std::optional<int> due = story.zoneBlockTurn(3105);
    if (due) {
        story.startQuestTimer(3101, *due);
    } else {
        story.addQuestMark(3101);
    }
}

void KVEraVignettes3100::collectorSecondDropped(KVStoryEventPort& story, int) {
    story.dropMission(3103);
}

void KVEraVignettes3100::collectorFirstDropped(KVStoryEventPort& story, int) {
    story.dropMission(3102);
}

// This timer is not among those that clearTimers is given in the collector's handlers, so closing,
// refusing or abandoning the deal does not stop it.
void KVEraVignettes3100::collectorFirstTimer(KVStoryEventPort& story, int) {
    story.startQuestTimer(3102, story.now() + 520);
}

void KVEraVignettes3100::collectorSecondTimer(KVStoryEventPort& story, int) {
    story.startQuestTimer(3103, story.now() + 520);
}

// Clears the same timers as a refused deal but drops mission 3102 instead of 3103.
void KVEraVignettes3100::collectorFirstAbandoned(KVStoryEventPort& story, int) {
    clearTimers(story, 3100, 3101);
    story.dropMission(3102);
}

// ---- The researcher

void KVEraVignettes3100::researcherAppears(KVStoryEventPort& story, int) {
    KVStoryContactSketch sketch;
    sketch.storyId = kResearcherId;
    sketch.templateId = 72;
    sketch.displayName = "Dr. Neve Castellan";
    sketch.faceId = kResearcherId;
    sketch.influenceScore = 32;
    sketch.influenceScoreMax = 72;
    sketch.traits = {
        {6, KVTraitKnown::Hidden}, {48, KVTraitKnown::Hidden}, {25, KVTraitKnown::Hidden}, {58, KVTraitKnown::Hidden}};
    sketch.contactBlock = 3146;
    sketch.linkFaction = -1;
    // Without a new researcher neither the timer nor the block may start, or a repeated event
    // would set the deadline again for a contact that already exists.
    if (createAtLandedZone(story, sketch) == 0) {
        return;
    }
    story.startQuestTimer(3150, story.now() + 5200);
    // The zone in the sketch was filled in by createAtLandedZone, so this line relies on that call
    // having succeeded.
    story.addBlock(KVStoryBlockPlace::Zone, sketch.mapZoneId, 3187, -1);
}

void KVEraVignettes3100::researcherMissionsDropped(KVStoryEventPort& story, int) {
    for (int type : {3153, 3155, 3156, 3161}) {
        story.dropMission(type);
    }
    clearTimers(story, 3150, 3151);
}

// Sets timer 3151 and block 3150 to the same turn. It clears the old timer itself but not the old
// block, so both callers remove block 3150 beforehand.
void KVEraVignettes3100::researchDueAt(KVStoryEventPort& story, int turn) {
    story.clearQuestTimer(3151);
    story.startQuestTimer(3151, turn);
    story.addBlock(KVStoryBlockPlace::Zone, -1, 3150, turn);
}

void KVEraVignettes3100::researchPostponed(KVStoryEventPort& story, int) {
    // A block that waits nowhere counts from turn 0.
    const int blockTurn = story.zoneBlockTurn(3150).value_or(0);
    // The delay counts from the later of the two turns: a block at 3000 and a quest turn of 3400
    // give 4200. Both values must be read before the block is removed and the timer cleared.
    const int turn = std::max(blockTurn, story.questReachedTurn(3151)) + 800;
    story.removeBlock(3150);
    researchDueAt(story, turn);
}

void KVEraVignettes3100::researchResumed(KVStoryEventPort& story, int) {
    story.removeBlock(3150);
    // The new turn counts from quest 3150, not from the previous due turn, so earlier
    // postponements do not add up: a reached turn of 5000 gives 5800.
    researchDueAt(story, story.questReachedTurn(3150) + 800);
}

void KVEraVignettes3100::researchBranchesDropped(KVStoryEventPort& story, int) {
    story.dropMission(3156);
    story.dropMission(3161);
}

void KVEraVignettes3100::researchConfigMission(KVStoryEventPort& story, int) {
    story.offerMissionGroup(3161);
}

// Drops the same two missions as researchBranchesDropped and also stops both research timers.
void KVEraVignettes3100::researchClosed(KVStoryEventPort& story, int) {
    story.dropMission(3156);
    story.dropMission(3161);
    clearTimers(story, 3150, 3151);
}

void KVEraVignettes3100::researchLastDropped(KVStoryEventPort& story, int) {
    story.dropMission(3161);
}

void KVEraVignettes3100::researchFirstDropped(KVStoryEventPort& story, int) {
    story.dropMission(3156);
}

// The event's number is used here, as the last argument of the zone search. The contact is not
// made through createAtLandedZone, because that would replace faction 2 and the zone found with
// those of the landing place. The captain must still be landed.
void KVEraVignettes3100::enforcerAppears(KVStoryEventPort& story, int contactType) {
    if (!story.landed() || story.storyContactExists(kEnforcerId)) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kEnforcerId;
    sketch.templateId = 79;
    sketch.displayName = "Kesh Varro";
    sketch.faceId = 15;
    sketch.characterKnows = 0;
    sketch.contactRep = -800;
    sketch.influenceScore = 87;
    sketch.influenceScoreMax = 100;
    sketch.factionId = 2;
    sketch.mapZoneId = story.zoneByDistance(2, -9, 2, contactType);
    sketch.traits = {
        {6, KVTraitKnown::Hidden}, {36, KVTraitKnown::Hidden}, {22, KVTraitKnown::Hidden}, {68, KVTraitKnown::Hidden}};
    sketch.linkFaction = -1;
    story.createStoryContact(sketch);
}

// ---- The House Vidive affair

void KVEraVignettes3100::affairAppears(KVStoryEventPort& story, int) {
    const bool friendAboard = story.storyCrewAboard(kAffairFriend);
    KVStoryContactSketch sketch;
    sketch.storyId = kAffairId;
    sketch.templateId = 75;
    sketch.displayName = "Lady Sefra Anduvel";
    sketch.faceId = kAffairId;
    // Having the friend aboard raises the starting standing from 2 to 32. This is decided once, at
    // creation, so a later change in the crew does not alter it.
    sketch.contactRep = friendAboard ? 32 : 2;
    sketch.influenceScore = 52;
    sketch.influenceScoreMax = 72;
    sketch.traits = {
        {6, KVTraitKnown::Hidden}, {12, KVTraitKnown::Hidden}, {61, KVTraitKnown::Hidden}, {20, KVTraitKnown::Hidden}};
    sketch.contactBlock = 3201;
    sketch.linkFaction = -1;
    if (createAtLandedZone(story, sketch) != 0) {
        story.startQuestTimer(3200, story.now() + 2600);
    }
}

void KVEraVignettes3100::affairMissionsDropped(KVStoryEventPort& story, int) {
    story.dropMission(3201);
    story.dropMission(3202);
}

void KVEraVignettes3100::affairEnded(KVStoryEventPort& story, int) {
    story.dropMission(3201);
    // The id is 0 when the contact is already gone, so a repeated event drops the mission and
    // deletes nothing.
    const int contactId = story.storyContactId(kAffairId);
    if (contactId != 0) {
        story.deleteContact(contactId);
    }
}

void KVEraVignettes3100::affairMissionDropped(KVStoryEventPort& story, int) {
    story.dropMission(3201);
}

// The agent is placed in a zone searched for by the house's faction, so the captain need not be
// landed. Story id and face are separate parameters because the second agent uses face 57 with
// story id 3212. The link faction is 2 here, where the other contacts have -1.
void KVEraVignettes3100::createVidiveAgent(KVStoryEventPort& story, int storyId, int faceId, const char* name) {
    KVStoryContactSketch sketch;
    sketch.storyId = storyId;
    sketch.templateId = 5;
    // The agent has worked the quadrant for a season before the captain meets them.
    sketch.createdNow = true;
    sketch.createdTurnsAgo = 1560;
    sketch.displayName = name;
    sketch.faceId = faceId;
    sketch.contactRep = -142;
    sketch.influenceGain = 66;
    sketch.factionId = kAffairHouseVidive;
    sketch.mapZoneId = story.zoneByDistance(kAffairHouseVidive, -9, 2, 5);
    sketch.traits = {{53, KVTraitKnown::TwoInThree},
                     {45, KVTraitKnown::TwoInThree},
                     {24, KVTraitKnown::TwoInThree},
                     {2, KVTraitKnown::TwoInThree}};
    sketch.linkFaction = 2;
    story.createStoryContact(sketch);
}

void KVEraVignettes3100::vidiveAgentSent(KVStoryEventPort& story, int) {
    story.removeBlock(3247);
    story.dropMission(3203);
    // This call takes no id, so it is not limited to the fights of this affair.
    story.dropEveryPendingFight();
    createVidiveAgent(story, 3210, 3210, "Lucan Vantresse");
}

void KVEraVignettes3100::vidiveAgentCourted(KVStoryEventPort& story, int) {
    // The loss of 150 falls on the house's standing. The agent's own standing starts at -142 in
    // either case, whichever event sends the agent.
    story.loseReputation(kAffairHouseVidive, 150);
    createVidiveAgent(story, 3212, 57, "Corisande Vantresse");
}
