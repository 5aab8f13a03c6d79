/*
 * Creates captain's log rows through the shared createRow template.
 */
#include "models/KVECaptainsLogModel.h"

KVECaptainsLogModel* KVECaptainsLogModel::create() {
    return createRow<KVECaptainsLogModel>();
}

KVECaptainsLogModel::~KVECaptainsLogModel() = default;
