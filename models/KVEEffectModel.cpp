#include "models/KVEEffectModel.h"

KVEEffectModel* KVEEffectModel::create() {
    return createRow<KVEEffectModel>();
}

KVEEffectModel::~KVEEffectModel() = default;
