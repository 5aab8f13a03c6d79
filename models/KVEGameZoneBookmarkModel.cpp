/*
 * Creates zone bookmark rows through createRow, with a defaulted destructor.
 */
#include "models/KVEGameZoneBookmarkModel.h"

KVEGameZoneBookmarkModel* KVEGameZoneBookmarkModel::create() {
    return createRow<KVEGameZoneBookmarkModel>();
}

KVEGameZoneBookmarkModel::~KVEGameZoneBookmarkModel() = default;
