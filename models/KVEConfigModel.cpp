/*
 * Creates config rows through createRow and defines their defaulted destructor.
 */
#include "models/KVEConfigModel.h"

KVEConfigModel* KVEConfigModel::create() {
    return createRow<KVEConfigModel>();
}

KVEConfigModel::~KVEConfigModel() = default;
