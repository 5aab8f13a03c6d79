/*
 * Sets up crew service records and manages their two retained links, the item list and the talent.
 */
#include "models/KVEZoneCrewResultModel.h"

#include "engine/CCArray.h"
#include "models/RowLink.h"

KVEZoneCrewResultModel* KVEZoneCrewResultModel::create() {
    return createRow<KVEZoneCrewResultModel>();
}

bool KVEZoneCrewResultModel::init() {
#define KVE_ROW_FIELDS "models/columns/KVEZoneCrewResultModelFields.h"
#include "models/RowFieldsReset.inc"
    // Gives the record its own list, so readers find an empty array rather than null after init.
    setItems(engine::CCArray::create());
    setTalent(nullptr);
    return true;
}

KVEZoneCrewResultModel::~KVEZoneCrewResultModel() {
    // Both links are retained, so both must be dropped here.
    dropRowLink(m_items);
    dropRowLink(m_talent);
}

void KVEZoneCrewResultModel::setItems(engine::CCArray* items) {
    replaceRowLink(m_items, items);
}

void KVEZoneCrewResultModel::setTalent(engine::CCObject* talent) {
    replaceRowLink(m_talent, talent);
}
