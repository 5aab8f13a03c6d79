/*
 * Creates contact rows through createRow and defines their defaulted destructor.
 */
#include "models/KVEContactModel.h"

KVEContactModel* KVEContactModel::create() {
    return createRow<KVEContactModel>();
}

KVEContactModel::~KVEContactModel() = default;
