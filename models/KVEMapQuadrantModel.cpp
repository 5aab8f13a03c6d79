/*
 * Creates quadrant rows through createRow, with a defaulted destructor.
 */
#include "models/KVEMapQuadrantModel.h"

KVEMapQuadrantModel* KVEMapQuadrantModel::create() {
    return createRow<KVEMapQuadrantModel>();
}

KVEMapQuadrantModel::~KVEMapQuadrantModel() = default;
