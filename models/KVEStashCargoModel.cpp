/*
 * Creates stash rows through createRow; destruction needs no link cleanup here.
 */
#include "models/KVEStashCargoModel.h"

KVEStashCargoModel* KVEStashCargoModel::create() {
    return createRow<KVEStashCargoModel>();
}

KVEStashCargoModel::~KVEStashCargoModel() = default;
