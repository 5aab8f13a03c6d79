#include "models/KVEShipConfigurationModel.h"

KVEShipConfigurationModel* KVEShipConfigurationModel::create() {
    return createRow<KVEShipConfigurationModel>();
}

bool KVEShipConfigurationModel::init() {
#define FIELD_INT(name, Acc, initial) set##Acc(initial);
#define FIELD_REAL(name, Acc, initial) set##Acc(initial);
#include "models/columns/KVEShipConfigurationModelFields.h"
#undef FIELD_INT
#undef FIELD_REAL
    return true;
}

void KVEShipConfigurationModel::consumeComponent() {
    setComponentBudget(getComponentBudget() - 1);
}
