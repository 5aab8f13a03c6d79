/*
 * Creates config rows through createRow and defines the destructor out of line.
 */
#include "models/KVEMissionConfigModel.h"

KVEMissionConfigModel* KVEMissionConfigModel::create() {
    return createRow<KVEMissionConfigModel>();
}

KVEMissionConfigModel::~KVEMissionConfigModel() = default;
