/*
 * Prepares starport service records and looks after the item list and talent they retain.
 */
#include "models/KVEZoneShipResultModel.h"

#include "engine/CCArray.h"
#include "models/RowLink.h"

KVEZoneShipResultModel* KVEZoneShipResultModel::create() {
    return createRow<KVEZoneShipResultModel>();
}

bool KVEZoneShipResultModel::init() {
#define KVE_ROW_FIELDS "models/columns/KVEZoneShipResultModelFields.h"
#include "models/RowFieldsReset.inc"
    // A fresh array per record keeps one service's rows out of another's.
    setItems(engine::CCArray::create());
    setTalent(nullptr);
    return true;
}

KVEZoneShipResultModel::~KVEZoneShipResultModel() {
    // These drops balance the holds taken through setItems and setTalent.
    dropRowLink(m_items);
    dropRowLink(m_talent);
}

void KVEZoneShipResultModel::setItems(engine::CCArray* items) {
    replaceRowLink(m_items, items);
}

void KVEZoneShipResultModel::setTalent(engine::CCObject* talent) {
    replaceRowLink(m_talent, talent);
}
