// A standing row plus its faction's name and kind (joined in by the rank
// reader) and the four standing checks the zone screens combine with a zone's
// services.
#pragma once

#include "models/KVECharacterRankModelBase.h"

class KVECharacterRankModel : public KVECharacterRankModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVECharacterRankModel* create();
    ~KVECharacterRankModel() override;

#define KVE_ROW_FIELDS "models/columns/KVECharacterRankModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    // Whether the captain's standing (reputation) with a zone's faction lets
    // the zone serve him; the zone screens combine each with the zone's own
    // service check.
    static bool allowsRefuel(const KVECharacterRankModelBase& rank);
    static bool allowsRepair(const KVECharacterRankModelBase& rank);
    static bool allowsSpiceHall(const KVECharacterRankModelBase& rank);
    static bool allowsDoctor(const KVECharacterRankModelBase& rank);
};
