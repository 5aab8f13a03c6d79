/*
 * Allocates unlock rows by way of createRow; its destructor is defaulted.
 */
#include "models/KVEUnlock2Model.h"

KVEUnlock2Model* KVEUnlock2Model::create() {
    return createRow<KVEUnlock2Model>();
}

KVEUnlock2Model::~KVEUnlock2Model() = default;
