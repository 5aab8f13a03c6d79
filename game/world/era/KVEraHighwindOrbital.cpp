/*
 * Paces the station arc by pointing story contact 5001 at one mission after another and by adding
 * or removing blocks, quest timers and flags. Handlers that differ only in a number or one step
 * share a helper: patronLosesFaith, aimPatron or closeOffer. The deadlines are counted from the
 * turn the handler runs, so running one again computes later ones. Several handlers use contact
 * 5001 without testing that it exists; only patronRewards checks first.
 */
#include "game/world/era/KVEraHighwindOrbital.h"

#include <string>

#include "game/world/KVStoryEventPort.h"
#include "game/world/KVStoryEvents.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "models/KVStoryIds.h"
#include "models/KVRecordStates.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kPatronStoryId = 5001;
constexpr int kStationOwnerStoryId = KVStoryIds::kRivalHouseContact;
constexpr int kArbiterStoryId = 6000;
constexpr int kStoryMissionGoal = 4;
constexpr int kArbiterEscortType = KVMissionIds::kArbiterEscort;

// The news of the bombing: the station owner's faction's name and the
// captain's kin word go between its parts.
std::string bombingNews(const char* ownerFaction, const char* kin) {
    // The first literal is wrapped in std::string because two plain character pointers cannot be
    // joined with a plus sign.
    return std::string("The malicious bombing of the ") + ownerFaction +
           " orbital research station, the Highwind Orbital, has sent shockwaves across the galaxy. Blame is being "
           "cast at the Zudor, or at their rivals of the Halloran " +
           kin + ".";
}

}  // namespace

void KVEraHighwindOrbital::install(KVStoryEvents& events) {
    events.add(5001, &firstOffer);
    events.add(5002, &patronTakesOver);
    events.add(5003, &offerWithdrawn);
    events.add(5005, &stationBlocks);
    events.add(5006, &patronRewards);
    events.add(5007, &patronDisappointed);
    events.add(5008, &stationTimer);
    events.add(5009, &patronAngered);
    events.add(5010, &patronAimsEscort);
    events.add(5013, &patronAimsInquiry);
    events.add(5014, &patronAimsReckoning);
    events.add(5015, &witnessFlags);
    events.add(5016, &bombing);
    events.add(5017, &courtClosed);
    events.add(5019, &offerLapsed);
    events.add(5020, &factionContactKnown);
    events.add(5021, &courtMissionsEnd);
}

void KVEraHighwindOrbital::firstOffer(KVStoryEventPort& story, int) {
    const int arbiterId = story.storyContactId(kArbiterStoryId);
    // The opening puts her request in the missions list; hearing her offer
    // again later puts no second one beside it or beside the escort the ship
    // carries, and none after the escort is done.
    if (story.missionsOfType(kArbiterEscortType) > 0 || story.flagSet(KVStoryIds::finishedFlagOf(kArbiterEscortType))) {
        return;
    }
    story.startStoryMission(kArbiterEscortType, arbiterId, false);
}

void KVEraHighwindOrbital::patronTakesOver(KVStoryEventPort& story, int) {
    const int patronZone = story.storyContactZone(kPatronStoryId);
    // The last argument is true here and false in firstOffer: this mission is taken on at once
    // instead of waiting as an offer.
    story.startStoryMission(5000, story.storyContactId(kPatronStoryId), true);
    const int arbiterId = story.storyContactId(kArbiterStoryId);
    // The arbiter may already be gone, in which case the id is 0 and there is nothing to delete.
    if (arbiterId != 0) {
        story.deleteContact(arbiterId);
    }
    // The map marks are refreshed last, after the contact, the mission and the route have all
    // changed.
    story.routeToZone(patronZone);
    story.refreshMapMarks();
}

// Both ways the offer can end, withdrawn or lapsed, come through here. Block 5017 is the one
// stationBlocks puts on the region.
void KVEraHighwindOrbital::closeOffer(KVStoryEventPort& story) {
    story.removeBlock(5003);
    story.removeBlock(5017);
}

void KVEraHighwindOrbital::offerWithdrawn(KVStoryEventPort& story, int) {
    story.dropMission(5000);
    closeOffer(story);
}

void KVEraHighwindOrbital::stationBlocks(KVStoryEventPort& story, int) {
    // A replayed block schedules none of them twice.
    if (!story.hasRegionBlock(5017)) {
        story.addBlock(KVStoryBlockPlace::Region, -1, 5017, -1);
    }
    if (!story.hasZoneBlock(5016)) {
        // Of the three, only this one has a due turn, 400 turns ahead; the other two pass -1.
        story.addBlock(KVStoryBlockPlace::Zone, -1, 5016, story.now() + 400);
    }
    if (!story.hasZoneBlock(5063)) {
        story.addBlock(KVStoryBlockPlace::Zone, story.storyContactZone(kPatronStoryId), 5063, -1);
    }
}

void KVEraHighwindOrbital::patronRewards(KVStoryEventPort& story, int amount) {
    if (!story.storyContactExists(kPatronStoryId)) {
        return;
    }
    // The same amount goes to the contact's faction and to the contact, so one event argument
    // raises both.
    story.gainReputation(story.storyContactFaction(kPatronStoryId), amount);
    story.changeStoryContactRep(kPatronStoryId, amount);
}

// The two callers differ only in the loss, 10 or 20. The patron is pointed at mission 5010 as in
// patronAimsEscort, but quest timer 5004 is not started here.
void KVEraHighwindOrbital::patronLosesFaith(KVStoryEventPort& story, int repLoss) {
    story.dropMission(5001);
    story.changeStoryContactRep(kPatronStoryId, -repLoss);
    story.giveStoryContactGoal(kPatronStoryId, kStoryMissionGoal, 5010);
}

void KVEraHighwindOrbital::patronDisappointed(KVStoryEventPort& story, int) {
    patronLosesFaith(story, 10);
}

void KVEraHighwindOrbital::patronAngered(KVStoryEventPort& story, int) {
    patronLosesFaith(story, 20);
}

void KVEraHighwindOrbital::stationTimer(KVStoryEventPort& story, int) {
    // The block and the quest timer use the same 520 turns, so they fall due together; change one
    // and the other has to follow.
    story.addBlock(KVStoryBlockPlace::Region, -1, 5070, story.now() + 520);
    story.startQuestTimer(5003, story.now() + 520);
}

void KVEraHighwindOrbital::aimPatron(KVStoryEventPort& story, int missionId) {
    story.giveStoryContactGoal(kPatronStoryId, kStoryMissionGoal, missionId);
}

void KVEraHighwindOrbital::patronAimsEscort(KVStoryEventPort& story, int) {
    aimPatron(story, 5010);
    story.startQuestTimer(5004, story.now() + 3210);
}

void KVEraHighwindOrbital::patronAimsInquiry(KVStoryEventPort& story, int) {
    aimPatron(story, 5013);
}

void KVEraHighwindOrbital::patronAimsReckoning(KVStoryEventPort& story, int) {
    aimPatron(story, 5014);
}

void KVEraHighwindOrbital::witnessFlags(KVStoryEventPort& story, int) {
    // The two pairs are independent: 5007 leads to 5015 and 5008 to 5016, and both can apply in
    // one run. Adding each flag once keeps a replay from counting it again.
    if (story.flagSet(5007)) {
        story.addFlagOnce(5015);
    }
    if (story.flagSet(5008)) {
        story.addFlagOnce(5016);
    }
}

void KVEraHighwindOrbital::bombing(KVStoryEventPort& story, int) {
    story.startQuestTimer(5000, story.now() + 390);
    // The status of this flag holds a zone id, which is where the ship is sent.
    story.routeToZone(story.flagStatus(KVRecordStates::kSecondZone));
    story.addBlock(KVStoryBlockPlace::Zone, -1, 5252, story.now() + 2640);
    // The owner's faction is read from the contact at this moment, so the news names the faction
    // the contact has now.
    const int ownerFaction = story.storyContactFaction(kStationOwnerStoryId);
    story.writeNews(bombingNews(factionName(ownerFaction), kinWord(story.captainFaction())), KVNewsEra,
                    kNewsGalaxyWide);
}

void KVEraHighwindOrbital::courtClosed(KVStoryEventPort& story, int) {
    story.removeBlock(5000);
    story.clearQuestTimer(5100);
}

void KVEraHighwindOrbital::offerLapsed(KVStoryEventPort& story, int) {
    // Unlike offerWithdrawn, a lapsed offer also starts quest timer 5001, 520 turns long.
    story.startQuestTimer(5001, story.now() + 520);
    story.dropMission(5000);
    closeOffer(story);
}

void KVEraHighwindOrbital::factionContactKnown(KVStoryEventPort& story, int) {
    // The captain's faction number is passed where other calls pass a story id.
    story.makeStoryContactKnown(story.captainFaction());
}

void KVEraHighwindOrbital::courtMissionsEnd(KVStoryEventPort& story, int) {
    story.dropMission(5101);
    story.dropMission(5110);
}
