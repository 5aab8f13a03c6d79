// The hub's crew services: the zone delegate's evaluate and perform calls,
// answered by the crew services over the hub's own rows and statuses.
#include <memory>

#include "game/zone/KVZone.h"

KVZoneCrewServices& KVZone::crewServices() {
    if (!crew) crew = std::make_unique<KVZoneCrewServices>(*this, *map, *this, [this] { return subScreenOpen; });
    return *crew;
}

KVEZoneCrewResultModel* KVZone::evaluateMedic() {
    return crewServices().evaluateMedic();
}

void KVZone::performMedic(KVEZoneCrewResultModel* record) {
    crewServices().performMedic(record);
}

KVEZoneCrewResultModel* KVZone::evaluateWages() {
    return crewServices().evaluateWages();
}

void KVZone::performWages(KVEZoneCrewResultModel* record) {
    crewServices().performWages(record);
}

KVEZoneCrewResultModel* KVZone::evaluateSpiceLeave() {
    return crewServices().evaluateSpiceLeave();
}

void KVZone::performSpiceLeave(KVEZoneCrewResultModel* record) {
    crewServices().performSpiceLeave(record);
}

KVEZoneCrewResultModel* KVZone::evaluateRecruit() {
    return crewServices().evaluateRecruit();
}
