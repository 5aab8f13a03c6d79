#include "game/world/era/KVEraUnderworldGoals.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVEraEvents.h"
#include "game/world/era/KVEraRequests.h"
#include "game/world/era/KVEraStoryKit.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "platform/base/CCLog.h"

namespace {

constexpr int kEpisodeContactFlag = 2083;
constexpr int kGoalReachedFlag = 2085;
constexpr int kProgressFlag = 2086;
constexpr int kConditionFlag = 2087;
constexpr int kFirstZoneFlag = 2092;
constexpr int kSecondZoneFlag = 2093;
constexpr int kFrozenFlag = 2097;
constexpr int kShortageRumor = 1;

}  // namespace

void KVEraUnderworldGoals::install(KVEraEvents& events) {
    events.setHandler(2080, &episodeStarts);
    events.setHandler(2083, &stageReached);
    events.setHandler(2084, &conditionMet);
    events.setHandler(2085, &goalReached);
    events.setHandler(2089, &episodeDropped);
}

KVEGameContactModel* KVEraUnderworldGoals::episodeContact(KVEraStoryKit& kit) {
    if (!kit.flags.isSet(kEpisodeContactFlag)) {
        return nullptr;
    }
    KVEGameContactModel* contact = kit.db.readGameContact(kit.flags.status(kEpisodeContactFlag));
    return contact->getId() != -1 ? contact : nullptr;
}

void KVEraUnderworldGoals::episodeStarts(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    KVEGameContactModel* contact = episodeContact(kit);
    if (contact == nullptr) {
        return;
    }
    contact->setMissionGoalType(4);
    contact->setMissionGoalId(2081);
    contact->setStoryContactId(2090);
    kit.writeContact(contact);
    KVEMapQuadrantModel* quadrant = map.getCurrentQuadrant();
    engine::CCArray* factions = kit.db.readMapFactionsByDistance(quadrant != nullptr ? quadrant->getId() : 0, 2);
    for (int i = static_cast<int>(factions->count()) - 1; i >= 0; --i) {
        if (static_cast<KVEMapFactionModel*>(factions->objectAtIndex(i))->getId() >= 10) {
            factions->fastRemoveObjectAtIndex(i);
        }
    }
    if (factions->count() == 0) {
        engine::CCLog("No faction nearby owns a zone: the underworld episode marks no zones.");
    } else {
        markZone(kit, factions, kFirstZoneFlag);
        markZone(kit, factions, kSecondZoneFlag);
    }
    const int deadline = kit.now() + 6240;
    for (int timer : {2092, 2093, 2097}) {
        kit.flags.startQuestTimer(timer, deadline);
    }
}

void KVEraUnderworldGoals::markZone(KVEraStoryKit& kit, engine::CCArray* factions, int flag) {
    auto* faction = static_cast<KVEMapFactionModel*>(factions->randomObject());
    KVEMapZoneModel* zone = kit.map.pickZoneByFactionDistance(faction->getId(), -9, 0, -1);
    if (zone == nullptr || zone->getId() <= 0) {
        engine::CCLog("No zone of faction %d could be marked for the underworld episode.", faction->getId());
        return;
    }
    // One marked zone per flag: a replayed start moves the mark.
    kit.flags.set(flag, zone->getId());
}

void KVEraUnderworldGoals::stageReached(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (kit.flags.isSet(kFrozenFlag)) {
        return;
    }
    if (!kit.flags.isSet(kProgressFlag)) {
        kit.flags.set(kProgressFlag, 1);
        return;
    }
    const int stage = kit.flags.status(kProgressFlag);
    if (stage >= 4 && kit.flags.isSet(kConditionFlag)) {
        kit.addFlagOnce(kGoalReachedFlag);
        kit.db.deleteQuestState(2096);
        kit.db.insertQuestState(2096);
        kit.flags.clearQuestTimer(2097);
    }
    kit.flags.set(kProgressFlag, stage + 1);
}

void KVEraUnderworldGoals::conditionMet(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.addFlagOnce(kConditionFlag);
    if (kit.flags.isSet(kProgressFlag) && kit.flags.status(kProgressFlag) >= 5) {
        kit.flags.set(kGoalReachedFlag);
    }
}

void KVEraUnderworldGoals::goalReached(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    kit.flags.clearQuestTimer(2096);
    kit.flags.clearQuestTimer(2097);
    KVEGameContactModel* contact = episodeContact(kit);
    if (contact == nullptr) {
        return;
    }
    contact->setMissionGoalType(0);
    contact->setMissionGoalId(0);
    contact->addInfluence(20);
    contact->setContactId(38);
    kit.writeContact(contact);
    kit.effects.removeBlock(2082);
    shortageAt(kit, kFirstZoneFlag);
    shortageAt(kit, kSecondZoneFlag);
}

void KVEraUnderworldGoals::shortageAt(KVEraStoryKit& kit, int flag) {
    if (!kit.flags.isSet(flag)) {
        return;
    }
    KVEMapZoneModel* zone = kit.zoneById(kit.flags.status(flag));
    if (zone == nullptr) {
        return;
    }
    const bool hasRumor = kit.db.countRumorZoneByZone(zone->getId()) >= 1;
    kit.addZoneRumor(zone->getId(), kShortageRumor, 1, kit.now() + 562, hasRumor);
}

void KVEraUnderworldGoals::episodeDropped(KVRegionMap& map, int) {
    KVEraStoryKit kit(map);
    if (KVEGameContactModel* contact = episodeContact(kit)) {
        contact->setMissionGoalType(0);
        contact->setMissionGoalId(0);
        kit.writeContact(contact);
    }
    KVEraRequests(map).dropMissions({2084});
    for (int timer : {2092, 2093, 2096, 2097}) {
        kit.db.deleteQuestState(timer);
    }
}
