/*
 * Fits one mission builder, makeMission, to the four callback signatures that era events, orbital
 * offers and mission blocks call through. Each adapter fills in the arguments its callers do not
 * supply, and install registers the adapters with those callers. A result of 0 can mean that there
 * was no map or no factory.
 */
#include "app/KVMissionMakers.h"

#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/orbitops/KVOrbitalOfferResults.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/story/KVBlockMissionRequest.h"
#include "game/world/era/KVEraRequests.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVGameTypes.h"

namespace {

int makeMission(KVZoneDelegate* zone, int contactId, int requestKind, int id, KVRegionMap* map, int targetZoneId) {
    if (map == nullptr) return 0;
    KVMissionFactory* factory = KVMissionFactory::create(zone, contactId, requestKind, id, map);
    if (factory == nullptr) return 0;
    // generateMission takes no arguments, so the target zone has to be on the factory before it
    // runs.
    factory->setTargetZoneId(targetZoneId);
    return factory->generateMission();
}

int makeEraMission(KVRegionMap& map, int contactId, int missionTemplate) {
    return makeMission(nullptr, contactId, KVMissionRequestFixed, missionTemplate, &map, -1);
}

int makeEraConfigMission(KVRegionMap& map, int contactId, int groupId) {
    return makeMission(nullptr, contactId, KVMissionRequestConfig, groupId, &map, -1);
}

int makeOrbitalMission(KVWorldOrbitOps& screen, int contactId, int requestKind, int missionId, int presetZoneId) {
    return makeMission(nullptr, contactId, requestKind, missionId, screen.getOpsMap(), presetZoneId);
}

// A map that is not a KVRegionMap casts to null and ends as 0 in makeMission. A host that is not a
// KVZoneDelegate goes on as a null zone, as in the other adapters.
int makeBlockMission(KVRegionMapBase* regionMap, KVBlockZoneHost* zoneHost, int contactId, int requestKind, int id) {
    return makeMission(dynamic_cast<KVZoneDelegate*>(zoneHost), contactId, requestKind, id,
                       dynamic_cast<KVRegionMap*>(regionMap), -1);
}

}  // namespace

void KVMissionMakers::install() {
    KVEraRequests::installMissionMaker(makeEraMission);
    KVEraRequests::installConfigMissionMaker(makeEraConfigMission);
    KVOrbitalOfferResults::installMissionMaker(makeOrbitalMission);
    KVBlockMissionRequest::installMissionMaker(makeBlockMission);
}
