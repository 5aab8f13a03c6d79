/*
 * Creates journal rows through createRow and defines the destructor out of line.
 */
#include "models/KVEQuestLog2Model.h"

KVEQuestLog2Model* KVEQuestLog2Model::create() {
    return createRow<KVEQuestLog2Model>();
}

KVEQuestLog2Model::~KVEQuestLog2Model() = default;
