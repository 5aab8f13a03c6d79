/*
 * Moves the heirs' part of the court arc along, with story flags as its only memory between
 * events. Flags guard the first mission and the omen against replays, while each heir is guarded
 * by a test for the contact itself. Both heirs start from influence 50 and rep 120, which flags
 * left by earlier choices shift before seatHeir stores the contact. The closing handlers clear
 * missions, quest timers and flags by fixed lists, so a new mission or timer of a stage has to be
 * added there too.
 */
#include "game/world/era/KVEraHeirsAndDuel.h"

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kHeirsPatronStoryId = 5001;
constexpr int kHeirsRivalStoryId = KVStoryIds::kRivalHouseContact;
constexpr int kFirstHeirStoryId = 5003;
constexpr int kSecondHeirStoryId = 5002;

}  // namespace

void KVEraHeirsAndDuel::install(KVStoryEvents& events) {
    events.add(5310, &heirsMission);
    events.add(5330, &ambushMissionEnds);
    events.add(5332, &heirsStageCloses);
    events.add(5333, &omen);
    events.add(5334, &firstHeir);
    events.add(5335, &duelBlow);
    events.add(5401, &secondStageCloses);
    events.add(5410, &secondHeir);
    // Codes 5411 and 5412 share one handler, as both do no more than drop mission 5403.
    events.add(5411, &escortMissionEnds);
    events.add(5412, &escortMissionEnds);
    events.add(5413, &courtyardFight);
    events.add(5414, &missionFight);
}

void KVEraHeirsAndDuel::heirsMission(KVStoryEventPort& story, int) {
    if (story.flagSet(5355)) {
        return;
    }
    // Flag 5355 marks the mission as given, so a second run of code 5310 stops at the test above.
    story.addFlag(5355, 1);
    story.startStoryMission(5310, story.storyContactId(kHeirsPatronStoryId), false);
}

void KVEraHeirsAndDuel::ambushMissionEnds(KVStoryEventPort& story, int) {
    story.dropMission(5312);
}

void KVEraHeirsAndDuel::heirsStageCloses(KVStoryEventPort& story, int) {
    for (int type : {5310, 5311, 5312, 5313, 5314, 5315, 5316}) {
        story.dropMission(type);
    }
    story.clearQuestTimer(5300);
    story.clearQuestTimer(5301);
    story.removeFlag(5005);
}

void KVEraHeirsAndDuel::omen(KVStoryEventPort& story, int) {
    // The omen is read once: a replayed block finds a branch chosen and
    // draws nothing.
    if (story.flagSet(5342) || story.flagSet(5343)) {
        return;
    }
    // Exactly one of the two flags is set, and the test above relies on either one to know that
    // the choice was made.
    const bool first = story.randomCoin();
    story.addFlag(first ? 5342 : 5343, 1);
}

// Both heirs pass through here, so what they share is set in one place: the captain's faction, a
// face numbered like the story id, and the tie to the rival. The traits come as a reference to an
// array of exactly three, so a list of another length does not compile.
void KVEraHeirsAndDuel::seatHeir(KVStoryEventPort& story, int storyId, int templateId, const char* name, int influence,
                                 int rep, int zoneId, int contactBlock, const int (&traits)[3]) {
    const int rivalId = story.storyContactId(kHeirsRivalStoryId);
    const int rivalFaction = story.storyContactFaction(kHeirsRivalStoryId);
    KVStoryContactSketch sketch;
    sketch.storyId = storyId;
    sketch.templateId = templateId;
    sketch.createdNow = true;
    sketch.displayName = name;
    sketch.faceId = storyId;
    sketch.contactRep = rep;
    sketch.influenceGain = influence;
    sketch.factionId = story.captainFaction();
    sketch.mapZoneId = zoneId;
    // The rival's faction number doubles as a trait id here and as the linked faction below,
    // although the heir belongs to the captain's faction.
    sketch.traits = {{rivalFaction, KVTraitKnown::Known},
                     {traits[0], KVTraitKnown::Known},
                     {traits[1], KVTraitKnown::Known},
                     {traits[2], KVTraitKnown::Known}};
    sketch.contactBlock = contactBlock;
    sketch.linkFaction = rivalFaction;
    // The contact has to be created first, since the enmity needs its new id.
    story.swearEnmity(story.createStoryContact(sketch), rivalId);
}

void KVEraHeirsAndDuel::firstHeir(KVStoryEventPort& story, int) {
    if (story.storyContactExists(kFirstHeirStoryId)) {
        return;
    }
    const int patronZone = story.storyContactZone(kHeirsPatronStoryId);
    // With none of the flags set, influence ends at 50 less the draw on 10 and rep stays at 120.
    // With only 5325 set, influence stays at 50 and rep is 120 plus the draw on 68. Flags 5348 and
    // 5349 are tested separately, so both can apply and partly cancel out.
    int influence = 50;
    if (story.flagSet(5348)) {
        influence = 50 + story.halfPlusRandomHalf(18);
    }
    if (story.flagSet(5349)) {
        influence -= story.halfPlusRandomHalf(18);
    }
    int rep = 120;
    if (story.flagSet(5325)) {
        rep = story.halfPlusRandomHalf(68) + 120;
    } else {
        influence -= story.halfPlusRandomHalf(10);
    }
    static const int traits[3] = {30, 24, 48};
    seatHeir(story, kFirstHeirStoryId, 52, "Lord Ysander Varrance", influence, rep, patronZone, 5373, traits);
    // The heir offers this mission, so the id can be looked up only after seatHeir has stored the
    // contact.
    story.startStoryMission(5316, story.storyContactId(kFirstHeirStoryId), false);
}

void KVEraHeirsAndDuel::duelBlow(KVStoryEventPort& story, int) {
    const int patronFaction = story.storyContactFaction(kHeirsPatronStoryId);
    const int rivalFaction = story.storyContactFaction(kHeirsRivalStoryId);
    // A draw from 1 to 10 on top of 60 makes the blow worth 61 to 70 points.
    const int duelScore = story.randomFrom1(10) + 60;
    story.scoreConflict(patronFaction, rivalFaction, 7, duelScore);
    story.favourStoryContact(kHeirsRivalStoryId, -20, 0);
    story.loseReputation(rivalFaction, 200);
}

void KVEraHeirsAndDuel::secondStageCloses(KVStoryEventPort& story, int) {
    for (int type : {5120, 5402, 5403}) {
        story.dropMission(type);
    }
    for (int timer : {5400, 5401, 5402, 5403}) {
        story.clearQuestTimer(timer);
    }
    story.removeFlag(5006);
    story.setFlag(5403, 1);
}

void KVEraHeirsAndDuel::secondHeir(KVStoryEventPort& story, int) {
    // Cleared before the test below, so the flag goes even when the heir is already there.
    story.removeFlag(5006);
    if (story.storyContactExists(kSecondHeirStoryId)) {
        return;
    }
    // Without a zone of her own the second heir sits at the court of the
    // house's patron, as her brother does, never at a zone that is none.
    const int zoneId = story.flagSet(5453) ? story.flagStatus(5453) : story.storyContactZone(kHeirsPatronStoryId);
    int influence = 50;
    if (story.flagSet(5450)) {
        influence -= story.halfPlusRandomHalf(18);
    }
    int rep = 120;
    // This case assigns rep afresh, so it has to come before the two deductions below; after them
    // it would overwrite what they took off. With 5451 and 5452 both set, rep is 120 plus the draw
    // on 100, less the draw on 30.
    if (story.flagSet(5451)) {
        influence += story.halfPlusRandomHalf(30);
        rep = story.halfPlusRandomHalf(100) + 120;
    }
    if (story.flagSet(5452)) {
        rep -= story.halfPlusRandomHalf(30);
    }
    if (story.flagSet(5443)) {
        influence -= story.halfPlusRandomHalf(10);
        rep -= story.halfPlusRandomHalf(20);
    }
    static const int traits[3] = {36, 45, 46};
    seatHeir(story, kSecondHeirStoryId, 53, "Lady Cassia Varrance", influence, rep, zoneId, 5407, traits);
}

void KVEraHeirsAndDuel::escortMissionEnds(KVStoryEventPort& story, int) {
    story.dropMission(5403);
}

void KVEraHeirsAndDuel::courtyardFight(KVStoryEventPort& story, int) {
    // Row 15 is fought with 0 for the mission step, unlike missionFight, which looks for one.
    story.startCrewFight(15, 0);
}

// Fight 16 joins the laboratory assault's step when one is under way (the
// last listed, when several are). The second duel fights row 16 from its
// own block, without the step.
void KVEraHeirsAndDuel::missionFight(KVStoryEventPort& story, int) {
    story.startCrewFight(16, story.unfinishedStepWinning(KVStoryIds::kLabAssaultWinBlock));
}
