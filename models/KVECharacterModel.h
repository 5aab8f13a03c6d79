// A crew member's Character row: kind, health, morale, experience, worn
// equipment, level, status and position. Read, inserted and updated by the
// save database's base class; facingDir is not read or written there.
#pragma once

#include "models/RowModel.h"

class KVECharacterModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased row.
    static KVECharacterModel* create();

#define KVE_ROW_CLASS KVECharacterModel
#define KVE_ROW_COLUMNS "models/columns/KVECharacterColumns.h"
#include "models/RowColumnsDeclare.inc"

#define KVE_ROW_FIELDS "models/columns/KVECharacterModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
