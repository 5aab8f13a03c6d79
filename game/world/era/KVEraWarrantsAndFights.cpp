/*
 * Handles two groups of story events that act on the game through the story port and keep no state
 * of their own. In the first, lists of blocks are removed together with one quest timer, and two
 * of the handlers first raise the warrant giver's regard and then run another handler's removal.
 * In the second, a faction is read from a flag, or drawn when the flag is not set, and then used
 * for ship fights, a new contact or a gain in reputation.
 */
#include "game/world/era/KVEraWarrantsAndFights.h"

#include <optional>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVStoryIds.h"

namespace {

constexpr int kWarrantGiverFlag = KVStoryIds::kWarrantGiverFlag;
constexpr int kPrisonSentence = 2520;

}  // namespace

void KVEraWarrantsAndFights::install(KVStoryEvents& events) {
    events.add(4104, &huntCalledOff);
    events.add(4105, &giverSoftened);
    events.add(4106, &giverSoftenedAndPaid);
    events.add(4107, &bountyPaid);
    events.add(4109, &captureEnded);
    events.add(4110, &prison);
    events.add(4207, &fightMissionEnds);
    events.add(4208, &xenoHaul);
    events.add(4209, &smallXenoHaul);
    events.add(4220, &ambushWithCache);
    events.add(4221, &ambush);
    events.add(4222, &newInformant);
    events.add(4223, &factionThanks);
}

void KVEraWarrantsAndFights::removeBlocks(KVStoryEventPort& story, std::initializer_list<int> blocks, int questTimer) {
    for (int block : blocks) {
        story.removeBlock(block);
    }
    story.clearQuestTimer(questTimer);
}

void KVEraWarrantsAndFights::softenWarrantGiver(KVStoryEventPort& story) {
    // Without the flag there is no contact id to pass on; the callers still go on to remove their
    // blocks.
    if (!story.flagSet(kWarrantGiverFlag)) {
        return;
    }
    story.raiseContactRepTo(story.flagStatus(kWarrantGiverFlag), 5);
}

void KVEraWarrantsAndFights::huntCalledOff(KVStoryEventPort& story, int) {
    removeBlocks(story, {4105, 4106, 4107, 4111, 4118}, 4100);
}

void KVEraWarrantsAndFights::giverSoftened(KVStoryEventPort& story, int) {
    softenWarrantGiver(story);
    huntCalledOff(story, 0);
}

void KVEraWarrantsAndFights::giverSoftenedAndPaid(KVStoryEventPort& story, int) {
    softenWarrantGiver(story);
    bountyPaid(story, 0);
}

void KVEraWarrantsAndFights::bountyPaid(KVStoryEventPort& story, int) {
    removeBlocks(story, {4148, 4149, 4150, 4151, 4142, 4160}, 4102);
}

void KVEraWarrantsAndFights::captureEnded(KVStoryEventPort& story, int) {
    removeBlocks(story, {4161, 4171, 4162}, 4103);
}

void KVEraWarrantsAndFights::prison(KVStoryEventPort& story, int) {
    // Stays empty when no giver is named, and the sentence is served either way. The capture's
    // blocks and timer 4103 are removed after it.
    std::optional<int> giverFaction;
    if (story.flagSet(kWarrantGiverFlag)) {
        giverFaction = story.contactFaction(story.flagStatus(kWarrantGiverFlag));
    }
    story.serveSentence(kPrisonSentence, giverFaction);
    captureEnded(story, 0);
}

void KVEraWarrantsAndFights::fightMissionEnds(KVStoryEventPort& story, int) {
    story.dropMission(4200);
}

void KVEraWarrantsAndFights::xenoHaul(KVStoryEventPort& story, int) {
    const int zoneId = story.landedZoneId();
    // Gives 87 to 136: a draw of 1 makes 87, a draw of 50 makes 136.
    const int count = story.randomFrom1(50) + 86;
    story.stashCargo(zoneId, 51, 50, count);
}

void KVEraWarrantsAndFights::smallXenoHaul(KVStoryEventPort& story, int) {
    const int zoneId = story.landedZoneId();
    // Gives 41 to 60, so the largest small haul is still below the smallest large one.
    const int count = story.randomFrom1(20) + 40;
    story.stashCargo(zoneId, 51, 50, count);
}

int KVEraWarrantsAndFights::factionOfFlag(KVStoryEventPort& story, int flag) {
    // Drawing before the flag is checked uses up one random number in both cases; drawing on
    // demand would shift the draws that follow.
    const int drawn = story.randomFrom1(9);
    return story.flagSet(flag) ? story.flagStatus(flag) : drawn;
}

void KVEraWarrantsAndFights::twoShipCombats(KVStoryEventPort& story, int factionId) {
    story.startShipFight(factionId, 4226, 4227, 4227);
    story.startShipFight(factionId, 0, 0, 0);
}

void KVEraWarrantsAndFights::ambushWithCache(KVStoryEventPort& story, int) {
    twoShipCombats(story, factionOfFlag(story, 4231));
    const int zoneId = story.zoneByDistance(0, 9, 0, -1);
    const int count = story.randomFrom1(8) + 40;
    // Drawn apart from the fights' faction, so the two can differ. The count above comes to 41 to
    // 48.
    const int cargoFaction = story.randomFrom1(9);
    story.stashCargo(zoneId, 47, cargoFaction, count);
}

void KVEraWarrantsAndFights::ambush(KVStoryEventPort& story, int) {
    twoShipCombats(story, factionOfFlag(story, 4231));
}

void KVEraWarrantsAndFights::newInformant(KVStoryEventPort& story, int) {
    const int factionId = factionOfFlag(story, 4234);
    // Flag 4235 names the zone when it is set; otherwise the contact appears where the ship has
    // landed.
    const int zoneId = story.flagSet(4235) ? story.flagStatus(4235) : story.landedZoneId();
    const int contactId = story.createContact(1, factionId, zoneId, "Pell Orsaway", 1);
    KVStoryContactSketch informant;
    informant.faceId = 2;
    informant.contactRep = 42;
    informant.influenceScore = 48;
    informant.influenceScoreMax = 72;
    informant.characterKnows = 1;
    story.describeContact(contactId, informant);
}

void KVEraWarrantsAndFights::factionThanks(KVStoryEventPort& story, int) {
    story.gainReputation(factionOfFlag(story, 4231), 20);
}
