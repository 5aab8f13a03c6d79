#include "models/KVECharacterRankModel.h"

KVECharacterRankModel* KVECharacterRankModel::create() {
    return createRow<KVECharacterRankModel>();
}

KVECharacterRankModel::~KVECharacterRankModel() = default;

bool KVECharacterRankModel::allowsRefuel(const KVECharacterRankModelBase& rank) {
    return rank.getRep() >= -30;
}

bool KVECharacterRankModel::allowsRepair(const KVECharacterRankModelBase& rank) {
    return rank.getRep() >= -20;
}

bool KVECharacterRankModel::allowsSpiceHall(const KVECharacterRankModelBase& rank) {
    return rank.getRep() >= -15;
}

bool KVECharacterRankModel::allowsDoctor(const KVECharacterRankModelBase& rank) {
    return rank.getRep() >= -10;
}
