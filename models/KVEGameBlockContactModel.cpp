/*
 * Creates contact block rows through createRow and defines their defaulted destructor.
 */
#include "models/KVEGameBlockContactModel.h"

KVEGameBlockContactModel* KVEGameBlockContactModel::create() {
    return createRow<KVEGameBlockContactModel>();
}

KVEGameBlockContactModel::~KVEGameBlockContactModel() = default;
