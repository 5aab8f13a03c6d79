/*
 * Creates backer rows through the shared createRow template.
 */
#include "models/KVEBackerModel.h"

KVEBackerModel* KVEBackerModel::create() {
    return createRow<KVEBackerModel>();
}

KVEBackerModel::~KVEBackerModel() = default;
