#include "game/world/era/KVEraCoalitionVote.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVStoryNames.h"

namespace {

constexpr int kArbiterId = 6000;
constexpr int kFirstSenateFlag = 6002;
constexpr int kSecondSenateFlag = 6003;
constexpr int kVotesHeldFlag = 6018;
constexpr int kCoalitionStandingFlag = 13;

}  // namespace

void KVEraCoalitionVote::install(KVEraEvents& events) {
    events.setHandler(6000, &senateNamed);
    events.setHandler(6001, &votePassed);
    events.setHandler(6002, &voteFailed);
    events.setHandler(6011, &createArbiter);
    events.setHandler(6012, &thirdVoteHeld);
    events.setHandler(6023, &questTimerAtVote);
    events.setHandler(6024, &arbiterStandsDown);
    events.setHandler(6028, &arbiterLeaves);
}

int KVEraCoalitionVote::countUp(KVRegionMap& map, int flag) {
    KVEraStoryKit kit(map);
    const int value = kit.flags.isSet(flag) ? kit.flags.status(flag) + 1 : 1;
    kit.flags.set(flag, value);
    return value;
}

void KVEraCoalitionVote::senateNamed(KVRegionMap& map, int senate) {
    KVStoryFlags flags(*map.getGameDb());
    flags.set(flags.isSet(kFirstSenateFlag) ? kSecondSenateFlag : kFirstSenateFlag, senate);
}

bool KVEraCoalitionVote::recordVote(KVRegionMap& map, int senate, bool passed) {
    KVStoryFlags flags(*map.getGameDb());
    // The second senate's pass and fail flags, then the first's.
    int passFlag = 0;
    int failFlag = 0;
    if (flags.isSet(kSecondSenateFlag) && flags.status(kSecondSenateFlag) == senate) {
        passFlag = 6004;
        failFlag = 6005;
    } else if (flags.isSet(kFirstSenateFlag) && flags.status(kFirstSenateFlag) == senate) {
        passFlag = 6006;
        failFlag = 6007;
    } else {
        return false;
    }
    flags.remove(failFlag);
    flags.remove(passFlag);
    flags.add(passed ? passFlag : failFlag, senate);
    return true;
}

void KVEraCoalitionVote::votePassed(KVRegionMap& map, int senate) {
    holdVote(map, senate, true);
}

void KVEraCoalitionVote::voteFailed(KVRegionMap& map, int senate) {
    holdVote(map, senate, false);
}

void KVEraCoalitionVote::holdVote(KVRegionMap& map, int senate, bool passed) {
    if (!recordVote(map, senate, passed)) {
        return;
    }
    if (passed) {
        countUp(map, kCoalitionStandingFlag);
    }
    if (countUp(map, kVotesHeldFlag) >= 3) {
        KVEraStoryKit kit(map);
        kit.effects.addZoneBlock(kit.db.lookupMapZoneByStoryId(kArbiterId), 6057, kit.now());
    }
}

void KVEraCoalitionVote::thirdVoteHeld(KVRegionMap& map, int) {
    KVStoryFlags flags(*map.getGameDb());
    if (flags.isSet(kVotesHeldFlag) && flags.status(kVotesHeldFlag) >= 3) {
        flags.set(6025);
    }
}

void KVEraCoalitionVote::questTimerAtVote(KVRegionMap& map, int timer) {
    KVEraStoryKit kit(map);
    kit.db.deleteQuestState(timer);
    KVEGameBlockZoneModel* vote = kit.db.readGameBlockZoneByBlockId(6064);
    if (vote->getId() != -1) {
        kit.flags.startQuestTimer(timer, vote->getTurn());
    } else {
        kit.db.insertQuestState(timer);
    }
}

void KVEraCoalitionVote::arbiterStandsDown(KVRegionMap& map, int) {
    KVStoryEffects(map).changeStoryContact(kArbiterId, [](KVEGameContactModel* arbiter) {
        arbiter->setContactId(77);
        arbiter->setFactionId(0);
    });
    map.commitGame();
}

void KVEraCoalitionVote::arbiterLeaves(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* arbiter = kit.effects.findStoryContact(kArbiterId);
    if (arbiter == nullptr) {
        return;
    }
    kit.addFlagOnce(10051, arbiter->getContactRep());
    map.deleteContact(arbiter->getId());
}

void KVEraCoalitionVote::createArbiter(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.storyContactId(kArbiterId) != 0) {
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
    sketch.mapZoneId = kit.db.lookupMapZoneByStoryId(kArbiterId);
    sketch.traits = {
        {42, KVTraitKnown::Known}, {20, KVTraitKnown::Known}, {28, KVTraitKnown::Known}, {43, KVTraitKnown::Known}};
    sketch.contactBlock = 6000;
    sketch.linkFaction = -1;
    kit.effects.createStoryContact(sketch);
}
