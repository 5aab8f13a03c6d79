/*
 * Builds template rows through createRow, with no extra state to release.
 */
#include "models/KVETemplateModel.h"

KVETemplateModel* KVETemplateModel::create() {
    return createRow<KVETemplateModel>();
}

KVETemplateModel::~KVETemplateModel() = default;
