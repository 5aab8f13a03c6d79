#include "models/KVEZoneCrewResultModel.h"

#include "engine/CCArray.h"
#include "models/RowLink.h"

KVEZoneCrewResultModel* KVEZoneCrewResultModel::create() {
    return createRow<KVEZoneCrewResultModel>();
}

bool KVEZoneCrewResultModel::init() {
#define FIELD_INT(name, Acc, initial) set##Acc(initial);
#define FIELD_TEXT(name, Acc, initial) set##Acc(initial);
#define FIELD_BOOL(name, Acc, initial) set##Acc(initial);
#include "models/columns/KVEZoneCrewResultModelFields.h"
#undef FIELD_INT
#undef FIELD_TEXT
#undef FIELD_BOOL
    setItems(engine::CCArray::create());
    setTalent(nullptr);
    return true;
}

KVEZoneCrewResultModel::~KVEZoneCrewResultModel() {
    dropRowLink(m_items);
    dropRowLink(m_talent);
}

void KVEZoneCrewResultModel::setItems(engine::CCArray* items) {
    replaceRowLink(m_items, items);
}

void KVEZoneCrewResultModel::setTalent(engine::CCObject* talent) {
    replaceRowLink(m_talent, talent);
}
