/*
 * Creates faction rows through createRow, with a defaulted destructor.
 */
#include "models/KVEMapFactionModel.h"

KVEMapFactionModel* KVEMapFactionModel::create() {
    return createRow<KVEMapFactionModel>();
}

KVEMapFactionModel::~KVEMapFactionModel() = default;
