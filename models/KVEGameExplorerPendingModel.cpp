/*
 * Makes stored zone-hand rows through createRow, with a defaulted destructor defined here.
 */
#include "models/KVEGameExplorerPendingModel.h"

KVEGameExplorerPendingModel* KVEGameExplorerPendingModel::create() {
    return createRow<KVEGameExplorerPendingModel>();
}

KVEGameExplorerPendingModel::~KVEGameExplorerPendingModel() = default;
