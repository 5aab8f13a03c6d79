/*
 * Creates contact trait rows through createRow and defines their defaulted destructor.
 */
#include "models/KVEContactTraitModel.h"

KVEContactTraitModel* KVEContactTraitModel::create() {
    return createRow<KVEContactTraitModel>();
}

KVEContactTraitModel::~KVEContactTraitModel() = default;
