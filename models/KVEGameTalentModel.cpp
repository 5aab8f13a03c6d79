/*
 * Creates learned-talent rows through createRow; the destructor is defaulted here.
 */
#include "models/KVEGameTalentModel.h"

KVEGameTalentModel* KVEGameTalentModel::create() {
    return createRow<KVEGameTalentModel>();
}

KVEGameTalentModel::~KVEGameTalentModel() = default;
