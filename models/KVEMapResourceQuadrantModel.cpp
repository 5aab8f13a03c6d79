/*
 * Creates rows pairing quadrants with goods through createRow; destruction is defaulted.
 */
#include "models/KVEMapResourceQuadrantModel.h"

KVEMapResourceQuadrantModel* KVEMapResourceQuadrantModel::create() {
    return createRow<KVEMapResourceQuadrantModel>();
}

KVEMapResourceQuadrantModel::~KVEMapResourceQuadrantModel() = default;
