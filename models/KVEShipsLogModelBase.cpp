/*
 * Resets log entries from the same field list that declares their fields.
 */
#include "models/KVEShipsLogModelBase.h"

bool KVEShipsLogModelBase::init() {
#define KVE_ROW_FIELDS "models/columns/KVEShipsLogModelBaseFields.h"
#include "models/RowFieldsReset.inc"
    return true;
}

KVEShipsLogModelBase::~KVEShipsLogModelBase() = default;
