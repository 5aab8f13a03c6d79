// A trade good plus its economy weight for the zone type its reader was given,
// and two spare values no reader fills.
#pragma once

#include "models/KVEResourcesByResourceModelBase.h"

class KVEResourcesByResourceModel : public KVEResourcesByResourceModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVEResourcesByResourceModel* create();
    ~KVEResourcesByResourceModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEResourcesByResourceModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Sets econWeight to the good's weight in a zone of that type (1 to 10;
    // High Tech Industrial shares the Orbital Station weight, and wild zones
    // and unknown types weigh 0.0). The market readers call it on each row.
    void setEconWeightForZoneType(int zoneType);
};
