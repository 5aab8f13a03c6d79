/*
 * Creates the row through createRow and keeps the destructor's definition here.
 */
#include "models/KVEGameConfigModel.h"

KVEGameConfigModel* KVEGameConfigModel::create() {
    return createRow<KVEGameConfigModel>();
}

KVEGameConfigModel::~KVEGameConfigModel() = default;
