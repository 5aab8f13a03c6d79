/*
 * Creates zone stock rows and lowers their counts in memory through the column getters and
 * setters.
 */
#include "models/KVEGameZoneStateModel.h"

KVEGameZoneStateModel* KVEGameZoneStateModel::create() {
    return createRow<KVEGameZoneStateModel>();
}

KVEGameZoneStateModel::~KVEGameZoneStateModel() = default;

// Nothing here stops at 0, so the caller's stock check must come first.
void KVEGameZoneStateModel::useExplorerRun() {
    setExplorerRuns(getExplorerRuns() - 1);
}

void KVEGameZoneStateModel::useSpice() {
    setZoneSpice(getZoneSpice() - 1);
}

void KVEGameZoneStateModel::useDoctor() {
    setZoneDoctor(getZoneDoctor() - 1);
}

void KVEGameZoneStateModel::useRecruit() {
    setZoneRecruits(getZoneRecruits() - 1);
}

// A stock of 5 scaled by 0.5 becomes 2.
void KVEGameZoneStateModel::scaleSpice(double factor) {
    setZoneSpice(static_cast<int>(getZoneSpice() * factor));
}
