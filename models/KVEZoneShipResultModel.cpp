#include "models/KVEZoneShipResultModel.h"

#include "engine/CCArray.h"
#include "models/RowLink.h"

KVEZoneShipResultModel* KVEZoneShipResultModel::create() {
    return createRow<KVEZoneShipResultModel>();
}

bool KVEZoneShipResultModel::init() {
#define FIELD_INT(name, Acc, initial) set##Acc(initial);
#define FIELD_TEXT(name, Acc, initial) set##Acc(initial);
#define FIELD_BOOL(name, Acc, initial) set##Acc(initial);
#include "models/columns/KVEZoneShipResultModelFields.h"
#undef FIELD_INT
#undef FIELD_TEXT
#undef FIELD_BOOL
    setItems(engine::CCArray::create());
    setTalent(nullptr);
    return true;
}

KVEZoneShipResultModel::~KVEZoneShipResultModel() {
    dropRowLink(m_items);
    dropRowLink(m_talent);
}

void KVEZoneShipResultModel::setItems(engine::CCArray* items) {
    replaceRowLink(m_items, items);
}

void KVEZoneShipResultModel::setTalent(engine::CCObject* talent) {
    replaceRowLink(m_talent, talent);
}
