/*
 * Defines the main save row's columns, its creation and its bounded money change.
 */
#include "models/KVEGameDataModel.h"

#include <algorithm>
#include <climits>

#define KVE_ROW_CLASS KVEGameDataModel
#define KVE_ROW_COLUMNS "models/columns/KVEGameDataColumns.h"
#include "models/RowColumnsDefine.inc"

KVEGameDataModel* KVEGameDataModel::create() {
    return createRow<KVEGameDataModel>();
}

void KVEGameDataModel::addMoney(int amount) {
    // Widening before adding avoids int overflow: 2147483647 + 1 stays 2147483647, while 50 - 80
    // stores 0.
    const long long sum = static_cast<long long>(getMoney()) + amount;
    setMoney(static_cast<int>(std::clamp(sum, 0LL, static_cast<long long>(INT_MAX))));
}
