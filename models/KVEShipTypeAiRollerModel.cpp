/*
 * Creates roll entries as the derived type, though it adds no columns.
 */
#include "models/KVEShipTypeAiRollerModel.h"

KVEShipTypeAiRollerModel* KVEShipTypeAiRollerModel::create() {
    return createRow<KVEShipTypeAiRollerModel>();
}

KVEShipTypeAiRollerModel::~KVEShipTypeAiRollerModel() = default;
