/*
 * Makes mission step rows through createRow; the destructor is simply defaulted.
 */
#include "models/KVEGameMissionStepModel.h"

KVEGameMissionStepModel* KVEGameMissionStepModel::create() {
    return createRow<KVEGameMissionStepModel>();
}

KVEGameMissionStepModel::~KVEGameMissionStepModel() = default;
