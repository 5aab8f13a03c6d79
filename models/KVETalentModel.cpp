#include "models/KVETalentModel.h"

KVETalentModel* KVETalentModel::create() {
    return createRow<KVETalentModel>();
}

KVETalentModel::~KVETalentModel() = default;
