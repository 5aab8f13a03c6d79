// What a starport service (refuel, repair, component upgrade, new ship, dry
// dock) would do now: status, cost, time, discounts, the tile's texts and
// picture, and the rows it acts on. The landing zone's evaluation makes it
// and its perform step takes it back. Kept in memory only.
#pragma once

#include "models/RowModel.h"

namespace engine {
class CCArray;
}

class KVEZoneShipResultModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased record, not yet evaluated
    // (status -100) with an empty item list.
    static KVEZoneShipResultModel* create();
    virtual bool init();
    ~KVEZoneShipResultModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEZoneShipResultModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    bool isEnabled() const {
        return getEnabled();
    }
    // What the service acts on (the damaged compartments, hull and craft rows).
    engine::CCArray* getItems() const {
        return m_items;
    }
    void setItems(engine::CCArray* items);
    // The crew member's talent row that grants the talent discount.
    engine::CCObject* getTalent() const {
        return m_talent;
    }
    void setTalent(engine::CCObject* talent);

private:
    engine::CCArray* m_items = nullptr;    // retained; null only before init
    engine::CCObject* m_talent = nullptr;  // retained; null = no talent
};
