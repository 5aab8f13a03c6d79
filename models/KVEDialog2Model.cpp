/*
 * Creates dialogue rows through createRow and defines their defaulted destructor.
 */
#include "models/KVEDialog2Model.h"

KVEDialog2Model* KVEDialog2Model::create() {
    return createRow<KVEDialog2Model>();
}

KVEDialog2Model::~KVEDialog2Model() = default;
