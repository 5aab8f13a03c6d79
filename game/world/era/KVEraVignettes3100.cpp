#include "game/world/era/KVEraVignettes3100.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEQuestLog2Model.h"

namespace {

constexpr int kCollectorId = 3100;
constexpr int kResearcherId = 3150;
constexpr int kEnforcerId = 3165;
constexpr int kAffairId = 3200;
constexpr int kAffairHouseVidive = 4;

}  // namespace

void KVEraVignettes3100::install(KVEraEvents& events) {
    events.setHandler(3101, &collectorAppears);
    events.setHandler(3103, &collectorSecondMission);
    events.setHandler(3104, &collectorFirstMission);
    events.setHandler(3106, &collectorDealClosed);
    events.setHandler(3107, &collectorDealRefused);
    events.setHandler(3108, &collectorDeadlineAtBlock);
    events.setHandler(3109, &collectorSecondDropped);
    events.setHandler(3110, &collectorFirstDropped);
    events.setHandler(3111, &collectorFirstTimer);
    events.setHandler(3112, &collectorSecondTimer);
    events.setHandler(3113, &collectorFirstAbandoned);
    events.setHandler(3150, &researcherAppears);
    events.setHandler(3152, &researcherMissionsDropped);
    events.setHandler(3154, &researchPostponed);
    events.setHandler(3159, &researchResumed);
    events.setHandler(3160, &researchBranchesDropped);
    events.setHandler(3161, &researchConfigMission);
    events.setHandler(3162, &researchClosed);
    events.setHandler(3163, &researchLastDropped);
    events.setHandler(3164, &researchFirstDropped);
    events.setHandler(3165, &enforcerAppears);
    events.setHandler(3200, &affairAppears);
    events.setHandler(3206, &affairMissionsDropped);
    events.setHandler(3207, &affairEnded);
    events.setHandler(3208, &affairMissionDropped);
    events.setHandler(3211, &vidiveAgentSent);
    events.setHandler(3212, &vidiveAgentCourted);
}

int KVEraVignettes3100::createAtLandedZone(KVEraStoryKit& kit, KVStoryContactSketch& sketch) {
    KVEMapZoneModel* zone = kit.landedZone();
    if (zone == nullptr || kit.storyContactId(sketch.storyId) != 0) {
        return 0;
    }
    sketch.factionId = zone->getFactionId();
    sketch.mapZoneId = zone->getId();
    return kit.effects.createStoryContact(sketch);
}

void KVEraVignettes3100::clearTimers(KVEraStoryKit& kit, int first, int second) {
    kit.flags.clearQuestTimer(first);
    kit.flags.clearQuestTimer(second);
}

// ---- The collector

void KVEraVignettes3100::collectorAppears(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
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
    createAtLandedZone(kit, sketch);
}

void KVEraVignettes3100::collectorSecondMission(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEraRequests(map).storyMission(3103, kit.storyContactId(kCollectorId), false);
}

void KVEraVignettes3100::collectorFirstMission(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEraRequests(map).storyMission(3102, kit.storyContactId(kCollectorId), false);
}

void KVEraVignettes3100::collectorDealClosed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    clearTimers(kit, 3100, 3101);
    kit.effects.removeBlock(3105);
    kit.effects.addZoneBlock(-1, 3133, kit.now() + 520);
    kit.effects.addZoneBlock(-1, 3134, kit.now() + 2520);
}

void KVEraVignettes3100::collectorDealRefused(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    clearTimers(kit, 3100, 3101);
    KVEraRequests(map).dropMissions({3103});
}

void KVEraVignettes3100::collectorDeadlineAtBlock(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameBlockZoneModel* block = kit.db.readGameBlockZoneByBlockId(3105);
    if (block->getId() != -1) {
        kit.flags.startQuestTimer(3101, block->getTurn());
    } else {
        kit.db.insertQuestState(3101);
    }
}

void KVEraVignettes3100::collectorSecondDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3103});
}

void KVEraVignettes3100::collectorFirstDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3102});
}

void KVEraVignettes3100::collectorFirstTimer(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.flags.startQuestTimer(3102, kit.now() + 520);
}

void KVEraVignettes3100::collectorSecondTimer(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.flags.startQuestTimer(3103, kit.now() + 520);
}

void KVEraVignettes3100::collectorFirstAbandoned(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    clearTimers(kit, 3100, 3101);
    KVEraRequests(map).dropMissions({3102});
}

// ---- The researcher

void KVEraVignettes3100::researcherAppears(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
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
    if (createAtLandedZone(kit, sketch) == 0) {
        return;
    }
    kit.flags.startQuestTimer(3150, kit.now() + 5200);
    kit.effects.addZoneBlock(sketch.mapZoneId, 3187, -1);
}

void KVEraVignettes3100::researcherMissionsDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3153, 3155, 3156, 3161});
    KVEraStoryKit kit(map);
    clearTimers(kit, 3150, 3151);
}

void KVEraVignettes3100::researchDueAt(KVEraStoryKit& kit, int turn) {
    kit.flags.clearQuestTimer(3151);
    kit.flags.startQuestTimer(3151, turn);
    kit.effects.addZoneBlock(-1, 3150, turn);
}

void KVEraVignettes3100::researchPostponed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    const int blockTurn = kit.db.readGameBlockZoneByBlockId(3150)->getTurn();
    const int turn = std::max(blockTurn, kit.db.readQuestLog2(3151)->getGameTurn()) + 800;
    kit.effects.removeBlock(3150);
    researchDueAt(kit, turn);
}

void KVEraVignettes3100::researchResumed(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.removeBlock(3150);
    researchDueAt(kit, kit.db.readQuestLog2(3150)->getGameTurn() + 800);
}

void KVEraVignettes3100::researchBranchesDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3156, 3161});
}

void KVEraVignettes3100::researchConfigMission(KVRegionMap& map, int) {
    KVEraRequests(map).configMission(3161);
}

void KVEraVignettes3100::researchClosed(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3156, 3161});
    KVEraStoryKit kit(map);
    clearTimers(kit, 3150, 3151);
}

void KVEraVignettes3100::researchLastDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3161});
}

void KVEraVignettes3100::researchFirstDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3156});
}

void KVEraVignettes3100::enforcerAppears(KVRegionMap& map, int contactType) {
    KVEraStoryKit kit(map);
    if (kit.landedZone() == nullptr || kit.storyContactId(kEnforcerId) != 0) {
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
    sketch.mapZoneId = kit.effects.zoneByDistance(2, -9, 2, contactType);
    sketch.traits = {
        {6, KVTraitKnown::Hidden}, {36, KVTraitKnown::Hidden}, {22, KVTraitKnown::Hidden}, {68, KVTraitKnown::Hidden}};
    sketch.linkFaction = -1;
    kit.effects.createStoryContact(sketch);
}

// ---- The House Vidive affair

void KVEraVignettes3100::affairAppears(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVMapShipSprite* ship = map.getShipSprite();
    const bool friendAboard = ship != nullptr && ship->findCrewByStoryCharacter(202) != nullptr;
    KVStoryContactSketch sketch;
    sketch.storyId = kAffairId;
    sketch.templateId = 75;
    sketch.displayName = "Lady Sefra Anduvel";
    sketch.faceId = kAffairId;
    sketch.contactRep = friendAboard ? 32 : 2;
    sketch.influenceScore = 52;
    sketch.influenceScoreMax = 72;
    sketch.traits = {
        {6, KVTraitKnown::Hidden}, {12, KVTraitKnown::Hidden}, {61, KVTraitKnown::Hidden}, {20, KVTraitKnown::Hidden}};
    sketch.contactBlock = 3201;
    sketch.linkFaction = -1;
    if (createAtLandedZone(kit, sketch) != 0) {
        kit.flags.startQuestTimer(3200, kit.now() + 2600);
    }
}

void KVEraVignettes3100::affairMissionsDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3201, 3202});
}

void KVEraVignettes3100::affairEnded(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3201});
    KVEraStoryKit kit(map);
    const int contactId = kit.storyContactId(kAffairId);
    if (contactId != 0) {
        map.deleteContact(contactId);
    }
}

void KVEraVignettes3100::affairMissionDropped(KVRegionMap& map, int) {
    KVEraRequests(map).dropMissions({3201});
}

void KVEraVignettes3100::createVidiveAgent(KVEraStoryKit& kit, int storyId, int faceId, const char* name) {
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
    sketch.mapZoneId = kit.effects.zoneByDistance(kAffairHouseVidive, -9, 2, 5);
    sketch.traits = {{53, KVTraitKnown::TwoInThree},
                     {45, KVTraitKnown::TwoInThree},
                     {24, KVTraitKnown::TwoInThree},
                     {2, KVTraitKnown::TwoInThree}};
    sketch.linkFaction = 2;
    kit.effects.createStoryContact(sketch);
}

void KVEraVignettes3100::vidiveAgentSent(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.removeBlock(3247);
    KVEraRequests(map).dropMissions({3203});
    kit.dropPendingCombats();
    createVidiveAgent(kit, 3210, 3210, "Lucan Vantresse");
}

void KVEraVignettes3100::vidiveAgentCourted(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.effects.loseReputation(kAffairHouseVidive, 150);
    createVidiveAgent(kit, 3212, 57, "Corisande Vantresse");
}
