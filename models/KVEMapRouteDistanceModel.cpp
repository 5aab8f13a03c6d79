/*
 * Creates route distance rows through createRow, with a defaulted destructor.
 */
#include "models/KVEMapRouteDistanceModel.h"

KVEMapRouteDistanceModel* KVEMapRouteDistanceModel::create() {
    return createRow<KVEMapRouteDistanceModel>();
}

KVEMapRouteDistanceModel::~KVEMapRouteDistanceModel() = default;
