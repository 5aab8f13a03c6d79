/*
 * Makes contact trait rows through createRow; destruction adds no step here.
 */
#include "models/KVEGameContactTraitModel.h"

KVEGameContactTraitModel* KVEGameContactTraitModel::create() {
    return createRow<KVEGameContactTraitModel>();
}

KVEGameContactTraitModel::~KVEGameContactTraitModel() = default;
