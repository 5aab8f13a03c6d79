/*
 * Creates catalogue compartment rows under the derived type that callers work with.
 */
#include "models/KVEShipDataCompartmentModel.h"

KVEShipDataCompartmentModel* KVEShipDataCompartmentModel::create() {
    return createRow<KVEShipDataCompartmentModel>();
}

KVEShipDataCompartmentModel::~KVEShipDataCompartmentModel() = default;
