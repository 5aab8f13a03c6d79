// A standing row plus its faction's name and kind (joined in by the rank
// reader), the four standing checks the zone screens combine with a zone's
// services, and the reputation changes that story, combat and contacts make
// (the caller writes the row afterwards).
#pragma once

#include "models/KVECharacterRankModelBase.h"

class KVECharacterRankModel : public KVECharacterRankModelBase {
public:
    // Creation: an initialised, autoreleased row.
    static KVECharacterRankModel* create();
    // A standing with a faction not yet stored: every other column 0.
    static KVECharacterRankModel* createForFaction(int factionId);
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

    // Changes of reputation. A gain (or a negative amount) moves rep without
    // bounds; a loss may also cost one level of rank, permit or edict, and
    // answers the change as a new autoreleased row of the same faction (rep
    // -loss, -1 in the level that dropped).
    void addReputation(int amount);
    KVECharacterRankModel* applyReputationLoss(int loss);
};
