/*
 * Reads a cargo batch in two steps, first the base class's own columns, then the two values joined
 * from its resource.
 */
#include "models/KVEShipCargoModel.h"

#include "db/storage/CppSQLite3Query.h"

KVEShipCargoModel* KVEShipCargoModel::create() {
    return createRow<KVEShipCargoModel>();
}

KVEShipCargoModel::~KVEShipCargoModel() = default;

void KVEShipCargoModel::fillFromQuery(CppSQLite3Query& row) {
    KVEShipCargoModelBase::fillFromQuery(row);
    // A NULL in either joined column reads as -1, which keeps it apart from a stored 0.
    setLegal(row.getInt("legal", -1));
    setPermit(row.getInt("permit", -1));
}
