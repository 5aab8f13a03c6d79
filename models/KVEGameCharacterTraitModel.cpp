/*
 * Creates trait rows through the shared createRow helper and anchors the destructor.
 */
#include "models/KVEGameCharacterTraitModel.h"

KVEGameCharacterTraitModel* KVEGameCharacterTraitModel::create() {
    return createRow<KVEGameCharacterTraitModel>();
}

KVEGameCharacterTraitModel::~KVEGameCharacterTraitModel() = default;
