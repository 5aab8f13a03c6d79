/*
 * Makes autopilot route steps through createRow; the destructor is simply defaulted.
 */
#include "models/KVEGamePathStepModel.h"

KVEGamePathStepModel* KVEGamePathStepModel::create() {
    return createRow<KVEGamePathStepModel>();
}

KVEGamePathStepModel::~KVEGamePathStepModel() = default;
