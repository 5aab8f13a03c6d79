/*
 * Creates small-craft effect rows through the shared createRow template; destruction is defaulted.
 */
#include "models/KVEGameSmallCraftEffectModel.h"

KVEGameSmallCraftEffectModel* KVEGameSmallCraftEffectModel::create() {
    return createRow<KVEGameSmallCraftEffectModel>();
}

KVEGameSmallCraftEffectModel::~KVEGameSmallCraftEffectModel() = default;
