/*
 * Drives the court feud between a patron, contact 5001, and a rival through story events bound in
 * install. The verdict clears the pending missions, blocks and timers, then starts a conflict
 * between the captain's faction and the rival's and announces it. courtClosed settles the
 * remaining missions and flags, rewards the patron's regard, punishes the rival's and brings a new
 * crew member. Other handlers end single missions or lower the patron's regard. State is kept in
 * the story, not in the class.
 */
#include "game/world/era/KVEraCourtFeud.h"

#include <algorithm>
#include <string>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVGameTypes.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kCourtPatronStoryId = 5001;
constexpr int kCourtRivalStoryId = KVStoryIds::kRivalHouseContact;
constexpr int kCourtNobleStoryId = 5100;
// The conflict's start, its name in the news and its end all use this one constant, which keeps
// them in agreement.
constexpr int kDuelOfAssassins = 7;

// The news of the verdict: the captain's faction, the rival's and the
// conflict's kind go between its parts.
std::string verdictNews(const char* captainFaction, const char* rivalFaction, const char* conflict) {
    return std::string(
               "As the court rules against Lord Aldous Rennick and Lady Veshka Morrow refuses just "
               "compensation, the ") +
           captainFaction + " and the " + rivalFaction + " spiral into a bloody " + conflict + " Conflict.";
}

}  // namespace

void KVEraCourtFeud::install(KVStoryEvents& events) {
    events.add(5100, &courtNoble);
    events.add(5111, &verdict);
    events.add(5116, &courtTimer);
    events.add(5131, &courtMissionEnds);
    events.add(5200, &courtClosed);
    events.add(5202, &patronShamed);
    events.add(5203, &patronSlighted);
    events.add(5204, &duelEnds);
    events.add(5205, &heirMissionEnds);
}

void KVEraCourtFeud::courtNoble(KVStoryEventPort& story, int) {
    if (story.storyContactExists(kCourtNobleStoryId)) {
        return;
    }
    KVStoryContactSketch sketch;
    sketch.storyId = kCourtNobleStoryId;
    sketch.templateId = 1;
    sketch.createdNow = true;
    sketch.displayName = "Magistrate Corwenna Thale";
    sketch.faceId = 5100;
    sketch.contactRep = 2;
    sketch.influenceGain = 42;
    sketch.factionId = 3;
    sketch.mapZoneId = story.zoneUnderShip(0);
    // A result of -1 means no zone was found under the ship; one is then looked up by distance for
    // the captain's faction.
    if (sketch.mapZoneId == -1) {
        sketch.mapZoneId = story.zoneByDistance(story.captainFaction(), -9, 1, -1);
    }
    sketch.traits = {{44, KVTraitKnown::Known},
                     {12, KVTraitKnown::OneInThree},
                     {20, KVTraitKnown::OneInThree},
                     {24, KVTraitKnown::OneInThree}};
    sketch.linkFaction = -1;
    story.createStoryContact(sketch);
}

void KVEraCourtFeud::verdict(KVStoryEventPort& story, int argument) {
    // The captain's faction and the rival's are read once and used for the conflict that ends, the
    // one that starts and the news, so all three name the same sides.
    const int captainFaction = story.captainFaction();
    story.favourStoryContact(kCourtRivalStoryId, 10, 0);
    const int rivalFaction = story.storyContactFaction(kCourtRivalStoryId);
    // The old conflict between the two sides is ended before the new one is started further down;
    // swapping the two calls would put the new conflict at risk of being ended at once.
    story.endConflict(captainFaction, rivalFaction, -1);
    // Missions 5112 to 5115 are dropped as offers, while 5310 to 5313 go through the plain drop,
    // so the two lists can't be merged into one loop.
    for (int type : {5112, 5113, 5114, 5115}) {
        story.dropOfferedMission(type);
    }
    for (int type : {5310, 5311, 5312, 5313}) {
        story.dropMission(type);
    }
    story.removeBlock(5318);
    story.removeBlock(5337);
    // Mission 5120 gives way to quest mark 5400 only if flag 5414 is set and neither 5404 nor 5403
    // is.
    if (!story.flagSet(5404) && story.flagSet(5414) && !story.flagSet(5403)) {
        story.dropMission(5120);
        story.addQuestMark(5400);
    }
    for (int timer : {5300, 5301, 5302, 5303}) {
        story.clearQuestTimer(timer);
    }
    // The follow-up timer depends on flag 5001; without it the verdict starts no timer. With it, a
    // verdict at 2000 sets timer 5100 to 3040.
    if (story.flagSet(5001)) {
        story.startQuestTimer(5100, story.now() + 1040);
    }
    story.removeBlock(5049);
    story.removeBlock(5252);
    story.giveStoryContactGoal(kCourtPatronStoryId, 4, 5011);
    story.favourStoryContact(kCourtPatronStoryId, -10, 0);
    // The captain's side is drawn from 5 and the rival's from 60. Separate statements fix the
    // order of the two draws, which C++ would leave open among call arguments.
    const int captainScore = story.randomFrom1(5);
    const int rivalScore = story.halfPlusRandomHalf(60);
    story.startStoryConflict(captainFaction, rivalFaction, kDuelOfAssassins, captainScore, rivalScore, -1, 30);
    story.writeNews(
        verdictNews(factionName(captainFaction), factionName(rivalFaction), conflictTypeName(kDuelOfAssassins)),
        KVNewsConflictBegan, kNewsGalaxyWide);
    const int due = story.now() + story.randomFrom1(200) + 2080;
    // A nonzero event argument chooses block 5253 in place of 5203; the time is worked out the
    // same way for both.
    story.addBlock(KVStoryBlockPlace::Zone, -1, argument != 0 ? 5253 : 5203, due);
}

void KVEraCourtFeud::courtTimer(KVStoryEventPort& story, int) {
    story.startQuestTimer(5200, story.now() + 260);
}

void KVEraCourtFeud::courtMissionEnds(KVStoryEventPort& story, int) {
    story.dropMission(5110);
}

void KVEraCourtFeud::courtClosed(KVStoryEventPort& story, int) {
    story.dropMission(5101);
    story.dropMission(5110);
    // One flag of each pair records how this branch ended: 5321 if 5322 is set, otherwise 5324.
    // The same goes for 5410 and 5411 below, decided by 5414.
    story.addFlagOnce(story.flagSet(5322) ? 5321 : 5324);
    for (int type : {5310, 5311, 5312, 5313, 5315, 5317}) {
        story.dropMission(type);
    }
    story.addFlagOnce(story.flagSet(5414) ? 5410 : 5411);
    for (int type : {5120, 5402, 5403}) {
        story.dropMission(type);
    }
    story.setFlag(5140, 1);
    if (story.storyContactExists(kCourtPatronStoryId)) {
        story.changeStoryContactRep(kCourtPatronStoryId, 100);
    }
    // The losses are drawn only if the rival exists, so without the rival this step uses up no
    // random draws.
    if (story.storyContactExists(kCourtRivalStoryId)) {
        const int rivalFaction = story.storyContactFaction(kCourtRivalStoryId);
        const int standingLoss = story.halfPlusRandomHalf(30);
        const int repLoss = story.halfPlusRandomHalf(100);
        story.applyReputationLoss(rivalFaction, standingLoss);
        story.changeStoryContactRep(kCourtRivalStoryId, -repLoss);
    }
    const int patronZone = story.storyContactZone(kCourtPatronStoryId);
    const int planet = story.planetOfZone(patronZone);
    // Four fifths of the captain's level, cut to a whole number, but at least 4: level 11 gives 8,
    // level 4 gives 3 and so 4.
    const int level = std::max(4, static_cast<int>(0.8 * story.captainLevel()));
    story.recruitStoryCrew(5000, level, story.storyContactFaction(kCourtPatronStoryId), false, patronZone);
    // Planet 0 stands for no planet. The two planet blocks are then skipped with a log line, and
    // the rest of the closing still goes ahead.
    if (planet != 0) {
        story.addBlock(KVStoryBlockPlace::Planet, planet, 5201, -1);
        story.addBlock(KVStoryBlockPlace::Planet, planet, 5205, story.now() + 100);
    } else {
        story.logLine("The court's patron has no world; its story blocks are not placed.");
    }
    story.addBlock(KVStoryBlockPlace::Region, -1, 5212, story.now() + 140);
    story.addBlock(KVStoryBlockPlace::Region, -1, 5226, -1);
    // The verdict may have placed block 5203 already. It is removed first so that the new time
    // replaces the old one; closing at 3000 gives 5080 plus the draw.
    story.removeBlock(5203);
    const int due = story.now() + story.randomFrom1(200) + 2080;
    story.addBlock(KVStoryBlockPlace::Zone, -1, 5203, due);
}

// Losses are passed as positive numbers. The contact's regard is negated here, while the faction's
// standing goes to a call that already takes a loss; the rival gains influence.
void KVEraCourtFeud::patronSlightedBy(KVStoryEventPort& story, int repLoss, int standingLoss, int rivalInfluence) {
    story.changeStoryContactRep(kCourtPatronStoryId, -repLoss);
    story.loseReputation(story.storyContactFaction(kCourtPatronStoryId), standingLoss);
    story.favourStoryContact(kCourtRivalStoryId, rivalInfluence, 0);
}

void KVEraCourtFeud::patronShamed(KVStoryEventPort& story, int) {
    patronSlightedBy(story, 150, 20, 25);
}

// The milder form of patronShamed: the patron's regard falls by 120 rather than 150, the faction's
// standing by 10 rather than 20, and the rival gains 15 rather than 25.
void KVEraCourtFeud::patronSlighted(KVStoryEventPort& story, int) {
    patronSlightedBy(story, 120, 10, 15);
}

void KVEraCourtFeud::duelEnds(KVStoryEventPort& story, int) {
    const int patronFaction = story.storyContactFaction(kCourtPatronStoryId);
    const int rivalFaction = story.storyContactFaction(kCourtRivalStoryId);
    // courtClosed drops these four missions as well, so they end with whichever of the two events
    // comes first.
    for (int type : {5315, 5317, 5402, 5403}) {
        story.dropMission(type);
    }
    story.endConflict(patronFaction, rivalFaction, kDuelOfAssassins);
}

void KVEraCourtFeud::heirMissionEnds(KVStoryEventPort& story, int) {
    // This is mission 5201, not the planet block of the same number that courtClosed places.
    story.dropMission(5201);
}
