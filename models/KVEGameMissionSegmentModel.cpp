/*
 * Makes mission stage rows through createRow, typed as the derived class, not its base.
 */
#include "models/KVEGameMissionSegmentModel.h"

KVEGameMissionSegmentModel* KVEGameMissionSegmentModel::create() {
    return createRow<KVEGameMissionSegmentModel>();
}

KVEGameMissionSegmentModel::~KVEGameMissionSegmentModel() = default;
