/*
 * Runs the Coalition's votes as counters and flags in the story. A senate has to be named first,
 * because a vote counts only when its senate matches one of the two stored names. votePassed and
 * voteFailed both go through holdVote, which records the result, raises the standing on a pass and
 * counts the vote; the third vote brings on the block in the arbiter's zone.
 */
#include "game/world/era/KVEraCoalitionVote.h"

#include <optional>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVStoryNames.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kArbiterId = 6000;
constexpr int kFirstSenateFlag = 6002;
constexpr int kSecondSenateFlag = 6003;
constexpr int kCoalitionStandingFlag = 13;

}  // namespace

void KVEraCoalitionVote::install(KVStoryEvents& events) {
    events.add(6000, &senateNamed);
    events.add(6001, &votePassed);
    events.add(6002, &voteFailed);
    events.add(6011, &createArbiter);
    events.add(6012, &thirdVoteHeld);
    events.add(6023, &questTimerAtVote);
    events.add(6024, &arbiterStandsDown);
    events.add(6028, &arbiterLeaves);
}

int KVEraCoalitionVote::countUp(KVStoryEventPort& story, int flag) {
    // An absent flag is not read but starts at 1, so three calls on a new flag give 1, 2 and 3.
    const int value = story.flagSet(flag) ? story.flagStatus(flag) + 1 : 1;
    story.setFlag(flag, value);
    return value;
}

// The first name goes to flag 6002. Every later one goes to 6003 and replaces what was there.
void KVEraCoalitionVote::senateNamed(KVStoryEventPort& story, int senate) {
    story.setFlag(story.flagSet(kFirstSenateFlag) ? kSecondSenateFlag : kFirstSenateFlag, senate);
}

bool KVEraCoalitionVote::recordVote(KVStoryEventPort& story, int senate, bool passed) {
    // The second senate's pass and fail flags, then the first's.
    int passFlag = 0;
    int failFlag = 0;
    // The second senate is tested first, so if both flags hold the same senate, its vote goes to
    // flags 6004 and 6005.
    if (story.flagSet(kSecondSenateFlag) && story.flagStatusIs(kSecondSenateFlag, senate)) {
        passFlag = 6004;
        failFlag = 6005;
    } else if (story.flagSet(kFirstSenateFlag) && story.flagStatusIs(kFirstSenateFlag, senate)) {
        passFlag = 6006;
        failFlag = 6007;
    } else {
        return false;
    }
    // Both results are removed before one is added, so a new vote by the same senate replaces its
    // old result. If the first senate is 3 and passes, 6007 and 6006 go and 6006 returns with
    // status 3.
    story.removeFlag(failFlag);
    story.removeFlag(passFlag);
    story.addFlag(passed ? passFlag : failFlag, senate);
    return true;
}

void KVEraCoalitionVote::votePassed(KVStoryEventPort& story, int senate) {
    holdVote(story, senate, true);
}

void KVEraCoalitionVote::voteFailed(KVStoryEventPort& story, int senate) {
    holdVote(story, senate, false);
}

void KVEraCoalitionVote::holdVote(KVStoryEventPort& story, int senate, bool passed) {
    // A vote by a senate that was not named changes nothing, not even the count.
    if (!recordVote(story, senate, passed)) {
        return;
    }
    if (passed) {
        countUp(story, kCoalitionStandingFlag);
    }
    if (countUp(story, KVStoryIds::kVotesHeldFlag) >= 3) {
        story.addBlock(KVStoryBlockPlace::Zone, story.storyZone(kArbiterId), 6057, story.now());
    }
}

void KVEraCoalitionVote::thirdVoteHeld(KVStoryEventPort& story, int) {
    // Above 2 is the same threshold as the count of 3 in holdVote; the two must change together.
    if (story.flagSet(KVStoryIds::kVotesHeldFlag) && story.flagStatusAbove(KVStoryIds::kVotesHeldFlag, 2)) {
        story.setFlag(6025, 1);
    }
}

void KVEraCoalitionVote::questTimerAtVote(KVStoryEventPort& story, int timer) {
    // The old timer is cleared first, so it is gone even when block 6064 has no turn to take over
    // and a quest mark is added instead.
    story.clearQuestTimer(timer);
    const std::optional<int> vote = story.zoneBlockTurn(6064);
    if (vote) {
        story.startQuestTimer(timer, *vote);
    } else {
        story.addQuestMark(timer);
    }
}

void KVEraCoalitionVote::arbiterStandsDown(KVStoryEventPort& story, int) {
    story.changeStoryContactKind(kArbiterId, 77, 0);
    story.commitGame();
}

void KVEraCoalitionVote::arbiterLeaves(KVStoryEventPort& story, int) {
    if (!story.storyContactExists(kArbiterId)) {
        return;
    }
    // The arbiter's regard has to be read before the contact is deleted; flag 10051 keeps it
    // afterwards.
    story.addFlagOnce(10051, story.storyContactRep(kArbiterId));
    story.deleteContact(story.storyContactId(kArbiterId));
}

// Does nothing if the arbiter exists, so several callers may ask for it in any order. Its zone
// comes from the same lookup holdVote uses for block 6057.
void KVEraCoalitionVote::createArbiter(KVStoryEventPort& story, int) {
    if (story.storyContactExists(kArbiterId)) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kArbiterId;
    sketch.templateId = 40;
    sketch.createdNow = true;
    sketch.displayName = KVStoryNames::kArbiterTitled;
    sketch.faceId = 6000;
    sketch.contactRep = 30;
    sketch.influenceGain = 62;
    sketch.factionId = 0;
    sketch.mapZoneId = story.storyZone(kArbiterId);
    sketch.traits = {
        {42, KVTraitKnown::Known}, {20, KVTraitKnown::Known}, {28, KVTraitKnown::Known}, {43, KVTraitKnown::Known}};
    sketch.contactBlock = 6000;
    sketch.linkFaction = -1;
    story.createStoryContact(sketch);
}
