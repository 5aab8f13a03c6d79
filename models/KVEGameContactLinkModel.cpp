/*
 * Creates the row through createRow and defines the destructor.
 */
#include "models/KVEGameContactLinkModel.h"

KVEGameContactLinkModel* KVEGameContactLinkModel::create() {
    return createRow<KVEGameContactLinkModel>();
}

KVEGameContactLinkModel::~KVEGameContactLinkModel() = default;
