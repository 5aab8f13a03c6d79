/*
 * Hands out event rows typed as the derived class, with room for joined-in fields.
 */
#include "models/KVERumorQuadrantModel.h"

KVERumorQuadrantModel* KVERumorQuadrantModel::create() {
    return createRow<KVERumorQuadrantModel>();
}

KVERumorQuadrantModel::~KVERumorQuadrantModel() = default;
