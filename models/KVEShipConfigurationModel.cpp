/*
 * Sets up and counts down the in-memory record an opponent ship is built from; its field list
 * supplies both the declarations and the starting values.
 */
#include "models/KVEShipConfigurationModel.h"

KVEShipConfigurationModel* KVEShipConfigurationModel::create() {
    return createRow<KVEShipConfigurationModel>();
}

bool KVEShipConfigurationModel::init() {
#define KVE_ROW_FIELDS "models/columns/KVEShipConfigurationModelFields.h"
#include "models/RowFieldsReset.inc"
    return true;
}

void KVEShipConfigurationModel::consumeComponent() {
    // There is no floor: a budget of 0 becomes -1, so callers must test for 0 or less.
    setComponentBudget(getComponentBudget() - 1);
}
