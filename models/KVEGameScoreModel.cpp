/*
 * Makes score counter rows through createRow; the destructor is simply defaulted.
 */
#include "models/KVEGameScoreModel.h"

KVEGameScoreModel* KVEGameScoreModel::create() {
    return createRow<KVEGameScoreModel>();
}

KVEGameScoreModel::~KVEGameScoreModel() = default;
