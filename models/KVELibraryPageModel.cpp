/*
 * Creates lore page rows through createRow, with a defaulted destructor.
 */
#include "models/KVELibraryPageModel.h"

KVELibraryPageModel* KVELibraryPageModel::create() {
    return createRow<KVELibraryPageModel>();
}

KVELibraryPageModel::~KVELibraryPageModel() = default;
