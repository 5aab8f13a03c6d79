#include "models/KVEGameMissionModel.h"

#include <algorithm>

KVEGameMissionModel* KVEGameMissionModel::create() {
    return createRow<KVEGameMissionModel>();
}

KVEGameMissionModel::~KVEGameMissionModel() = default;

float KVEGameMissionModel::paymentFactor(int turn) const {
    if (getEndTurn() - turn >= 0) {
        return 1.0f;
    }
    int overdue = turn - getEndTurn();
    // Type 1000 is paid like an ordinary mission here, though the mission
    // counts treat it as a story type.
    if (getMissionType() <= 1000) {
        return 1.0f - static_cast<float>(50 + std::min(overdue / 10, 25)) / 100.0f;
    }
    return 1.0f - static_cast<float>(25 + std::min(overdue / 25, 25)) / 100.0f;
}
