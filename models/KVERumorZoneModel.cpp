/*
 * Makes zone rumor rows through createRow, naming the derived class that holds the joined-in
 * fields.
 */
#include "models/KVERumorZoneModel.h"

KVERumorZoneModel* KVERumorZoneModel::create() {
    return createRow<KVERumorZoneModel>();
}

KVERumorZoneModel::~KVERumorZoneModel() = default;
