#include "game/world/era/KVEraHighwindOrbital.h"

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/KVGalaxyNews.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/KVMissionIds.h"
#include "models/KVStoryIds.h"
#include "platform/base/CCLog.h"
#include "rules/GameLabels.h"

namespace {

constexpr int kPatronStoryId = 5001;
constexpr int kStationOwnerStoryId = 5004;
constexpr int kArbiterStoryId = 6000;
constexpr int kStoryMissionGoal = 4;
constexpr int kArbiterEscortType = KVMissionIds::kArbiterEscort;

const char* const kBombingNews =
    "The malicious bombing of the %s orbital research station, the Highwind Orbital, has sent shockwaves across the "
    "galaxy. Blame is being cast at the Zudor, or at their rivals of the Halloran %s.";

// Sets the ship off for the zone; a zone the galaxy does not hold is logged
// and the ship stays.
void routeToKnownZone(KVEraStoryKit& kit, int zoneId) {
    KVEMapZoneModel* zone = kit.zoneById(zoneId);
    if (zone == nullptr) {
        engine::CCLog("The story sends the ship to zone %d, which does not exist; it stays.", zoneId);
        return;
    }
    kit.effects.routeToZone(zone->getId(), false);
}

}  // namespace

void KVEraHighwindOrbital::install(KVEraEvents& events) {
    events.setHandler(5001, &firstOffer);
    events.setHandler(5002, &patronTakesOver);
    events.setHandler(5003, &offerWithdrawn);
    events.setHandler(5005, &stationBlocks);
    events.setHandler(5006, &patronRewards);
    events.setHandler(5007, &patronDisappointed);
    events.setHandler(5008, &stationTimer);
    events.setHandler(5009, &patronAngered);
    events.setHandler(5010, &patronAimsEscort);
    events.setHandler(5013, &patronAimsInquiry);
    events.setHandler(5014, &patronAimsReckoning);
    events.setHandler(5015, &witnessFlags);
    events.setHandler(5016, &bombing);
    events.setHandler(5017, &courtClosed);
    events.setHandler(5019, &offerLapsed);
    events.setHandler(5020, &factionContactKnown);
    events.setHandler(5021, &courtMissionsEnd);
}

void KVEraHighwindOrbital::firstOffer(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int arbiterId = kit.storyContactId(kArbiterStoryId);
    // The opening puts her request in the missions list; hearing her offer
    // again later puts no second one beside it or beside the escort the ship
    // carries, and none after the escort is done.
    if (map.getGameDb()->countGameMissionsByType(kArbiterEscortType) > 0 ||
        kit.flags.isSet(KVStoryIds::finishedFlagOf(kArbiterEscortType))) {
        return;
    }
    KVEraRequests(map).storyMission(kArbiterEscortType, arbiterId, false);
}

void KVEraHighwindOrbital::patronTakesOver(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* patron = kit.readStoryContact(kPatronStoryId);
    KVEraRequests(map).storyMission(5000, kit.storyContactId(kPatronStoryId), true);
    const int arbiterId = kit.storyContactId(kArbiterStoryId);
    if (arbiterId != 0) {
        map.deleteContact(arbiterId);
    }
    routeToKnownZone(kit, patron->getMapZoneId());
    map.refreshMapMarks();
}

void KVEraHighwindOrbital::closeOffer(KVRegionMap& map) {
    KVStoryEffects effects(map);
    effects.removeBlock(5003);
    effects.removeBlock(5017);
}

void KVEraHighwindOrbital::offerWithdrawn(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({5000});
    closeOffer(map);
}

void KVEraHighwindOrbital::stationBlocks(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    // A replayed block schedules none of them twice.
    if (!kit.effects.hasGameBlock(5017)) {
        kit.effects.addGameBlock(5017, -1, -1);
    }
    if (!kit.effects.hasZoneBlock(5016)) {
        kit.effects.addZoneBlock(-1, 5016, kit.now() + 400);
    }
    if (!kit.effects.hasZoneBlock(5063)) {
        kit.effects.addZoneBlock(kit.readStoryContact(kPatronStoryId)->getMapZoneId(), 5063, -1);
    }
}

void KVEraHighwindOrbital::patronRewards(KVRegionMap& map, int amount) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* patron = kit.effects.findStoryContact(kPatronStoryId);
    if (patron == nullptr) {
        return;
    }
    kit.effects.gainReputation(patron->getFactionId(), amount);
    patron->setContactRep(patron->getContactRep() + amount);
    kit.writeContact(patron);
}

void KVEraHighwindOrbital::patronLosesFaith(KVRegionMap& map, int repLoss) {
    KVEraStoryKit kit(map);
    KVEraRequests(map).dropMissions({5001});
    KVEGameContactModel* patron = kit.readStoryContact(kPatronStoryId);
    patron->setContactRep(patron->getContactRep() - repLoss);
    patron->setMissionGoalType(kStoryMissionGoal);
    patron->setMissionGoalId(5010);
    kit.writeContact(patron);
}

void KVEraHighwindOrbital::patronDisappointed(KVRegionMap& map, int) {
    patronLosesFaith(map, 10);
}

void KVEraHighwindOrbital::patronAngered(KVRegionMap& map, int) {
    patronLosesFaith(map, 20);
}

void KVEraHighwindOrbital::stationTimer(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.addGameBlock(5070, -1, kit.now() + 520);
    kit.flags.startQuestTimer(5003, kit.now() + 520);
}

void KVEraHighwindOrbital::aimPatron(KVRegionMap& map, int missionId) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* patron = kit.readStoryContact(kPatronStoryId);
    patron->setMissionGoalType(kStoryMissionGoal);
    patron->setMissionGoalId(missionId);
    kit.writeContact(patron);
}

void KVEraHighwindOrbital::patronAimsEscort(KVRegionMap& map, int) {
    aimPatron(map, 5010);
    KVEraStoryKit kit(map);
    kit.flags.startQuestTimer(5004, kit.now() + 3210);
}

void KVEraHighwindOrbital::patronAimsInquiry(KVRegionMap& map, int) {
    aimPatron(map, 5013);
}

void KVEraHighwindOrbital::patronAimsReckoning(KVRegionMap& map, int) {
    aimPatron(map, 5014);
}

void KVEraHighwindOrbital::witnessFlags(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.flags.isSet(5007)) {
        kit.addFlagOnce(5015);
    }
    if (kit.flags.isSet(5008)) {
        kit.addFlagOnce(5016);
    }
}

void KVEraHighwindOrbital::bombing(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.flags.startQuestTimer(5000, kit.now() + 390);
    routeToKnownZone(kit, kit.flags.status(5040));
    kit.effects.addZoneBlock(-1, 5252, kit.now() + 2640);
    const int ownerFaction = kit.readStoryContact(kStationOwnerStoryId)->getFactionId();
    KVGalaxyNews(map).write(
        KVGalaxyNews::format(kBombingNews, factionName(ownerFaction), kinWord(kit.captainFactionId())), KVNewsEra,
        kNewsGalaxyWide);
}

void KVEraHighwindOrbital::courtClosed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.removeBlock(5000);
    kit.flags.clearQuestTimer(5100);
}

void KVEraHighwindOrbital::offerLapsed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.flags.startQuestTimer(5001, kit.now() + 520);
    KVEraRequests(map).dropMissions({5000});
    closeOffer(map);
}

void KVEraHighwindOrbital::factionContactKnown(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* contact = kit.readStoryContact(kit.captainFactionId());
    contact->setCharacterKnows(1);
    kit.writeContact(contact);
}

void KVEraHighwindOrbital::courtMissionsEnd(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({5101, 5110});
}
