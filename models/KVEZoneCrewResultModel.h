// What a crew service (medic, spice leave, wages, recruiting) would do now:
// status, cost, time, the members served and left out, discounts, the
// tile's texts and picture. The landing zone's evaluation makes it and its
// perform step takes it back. Kept in memory only.
#pragma once

#include "models/RowModel.h"

namespace engine {
class CCArray;
}

class KVEZoneCrewResultModel : public engine::CCObject {
public:
    // Creation: an initialised, autoreleased record, not yet evaluated
    // (status -100) with an empty item list.
    static KVEZoneCrewResultModel* create();
    virtual bool init();
    ~KVEZoneCrewResultModel() override;

#define KVE_ROW_FIELDS "models/columns/KVEZoneCrewResultModelFields.h"
#include "models/RowFieldsDeclare.inc"

public:
    bool isEnabled() const {
        return getEnabled();
    }
    // What the service acts on (the crew members served).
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
