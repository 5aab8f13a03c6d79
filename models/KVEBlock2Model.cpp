/*
 * Creates Block2 rows through the createRow template shared by the models.
 */
#include "models/KVEBlock2Model.h"

KVEBlock2Model* KVEBlock2Model::create() {
    return createRow<KVEBlock2Model>();
}

KVEBlock2Model::~KVEBlock2Model() = default;
