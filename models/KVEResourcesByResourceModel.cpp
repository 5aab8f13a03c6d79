/*
 * Creates trade good rows and copies one of their per-zone-type weights into econWeight.
 */
#include "models/KVEResourcesByResourceModel.h"

KVEResourcesByResourceModel* KVEResourcesByResourceModel::create() {
    return createRow<KVEResourcesByResourceModel>();
}

KVEResourcesByResourceModel::~KVEResourcesByResourceModel() = default;

// The zone type itself is not kept, so call this again for another type; each call overwrites the
// last weight.
void KVEResourcesByResourceModel::setEconWeightForZoneType(int zoneType) {
    // Stays 0 for type 9 and unknown types, which clears any earlier weight.
    int weight = 0;
    switch (zoneType) {
    case 1:
        weight = getPopEcon();
        break;
    case 2:
        weight = getFarmEcon();
        break;
    case 3:
        weight = getMineEcon();
        break;
    case 4:
        weight = getRefineEcon();
        break;
    case 5:
        weight = getIndustEcon();
        break;
    case 6:
    case 10:
        weight = getOrbitalEcon();
        break;
    case 7:
        weight = getLuxEcon();
        break;
    case 8:
        weight = getSmuggEcon();
        break;
    default:
        break;
    }
    setEconWeight(static_cast<double>(weight));
}
