/*
 * Makes mission cargo rows through createRow; the destructor is simply defaulted.
 */
#include "models/KVEGameMissionItemModel.h"

KVEGameMissionItemModel* KVEGameMissionItemModel::create() {
    return createRow<KVEGameMissionItemModel>();
}

KVEGameMissionItemModel::~KVEGameMissionItemModel() = default;
