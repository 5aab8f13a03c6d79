/*
 * Creates option rows through createRow and defines the destructor out of line.
 */
#include "models/KVEOptionModel.h"

KVEOptionModel* KVEOptionModel::create() {
    return createRow<KVEOptionModel>();
}

KVEOptionModel::~KVEOptionModel() = default;
