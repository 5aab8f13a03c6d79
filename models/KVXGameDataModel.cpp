/*
 * Adds the config columns to the base game row: init and fillFromQuery each run the base class's
 * part first, then set their own fields.
 */
#include "models/KVXGameDataModel.h"

#include "db/storage/CppSQLite3Query.h"

KVXGameDataModel* KVXGameDataModel::create() {
    return createRow<KVXGameDataModel>();
}

KVXGameDataModel::~KVXGameDataModel() = default;

bool KVXGameDataModel::init() {
    if (!KVEGameDataModel::init()) {
        return false;
    }
    setBaseDeathChance(0);
    setDefeatMode(0);
    setHostileIndex(0.0);
    setExt1(0);
    setExt2(0);
    return true;
}

void KVXGameDataModel::fillFromQuery(CppSQLite3Query& row) {
    KVEGameDataModel::fillFromQuery(row);
    // The second argument is the value a NULL cell yields, so a missing setting reads as -1, while
    // init leaves 0 here.
    setBaseDeathChance(row.getInt("baseDeathChance", -1));
    setDefeatMode(row.getInt("defeatMode", -1));
    setHostileIndex(row.getDouble("hostileIndex", -1.0));
    setCombatScale(row.getDouble("combatScale", -1.0));
    setCrewCombatScale(row.getDouble("crewCombatScale", -1.0));
    setEventCode(row.getInt("eventCode", -1));
    setExt1(row.getInt("ext1", -1));
    setExt2(row.getInt("ext2", -1));
    setExt3(row.getInt("ext3", -1));
}
