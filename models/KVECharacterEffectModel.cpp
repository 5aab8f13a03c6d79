/*
 * Creates timed effect rows through the shared createRow template.
 */
#include "models/KVECharacterEffectModel.h"

KVECharacterEffectModel* KVECharacterEffectModel::create() {
    return createRow<KVECharacterEffectModel>();
}

KVECharacterEffectModel::~KVECharacterEffectModel() = default;
