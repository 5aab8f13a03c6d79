/*
 * Turns the remaining rows of a zone query into zone objects, leaving the cursor at its end.
 */
#include "db/ZoneQuadrantRows.h"

#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "models/KVEMapZoneModel.h"
#include "models/RowModel.h"

engine::CCArray* readZonesWithQuadrant(CppSQLite3Query& rows) {
    engine::CCArray* zones = engine::CCArray::create();
    // The end is tested before the first read, so a cursor without rows is never read.
    for (; !rows.atEnd(); rows.next()) {
        KVEMapZoneModel* zone = KVEMapZoneModel::create();
        zone->fillFromQuery(rows);
        zone->setQuadId(rows.getInt("quadId", -1));
        zone->setQuadName(rowText(rows.getString("quadName", "")));
        zones->addObject(zone);
    }
    return zones;
}
