// A cargo batch plus the legal and permit values of its resource and four
// values the cargo screens keep on the row.
#pragma once

#include "models/KVEShipCargoModelBase.h"

class KVEShipCargoModel : public KVEShipCargoModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEShipCargoModel* create();
    ~KVEShipCargoModel() override;

    // Reading: the columns, then legal and permit of the joined resource.
    void fillFromQuery(CppSQLite3Query& row) override;

#define KVE_ROW_FIELDS "models/columns/KVEShipCargoModelFields.h"
#include "models/RowFieldsDeclare.inc"
};
