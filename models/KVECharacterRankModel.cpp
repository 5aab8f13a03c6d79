/*
 * Answers which zone services a reputation allows and applies reputation changes to the row in
 * memory. A loss is worked out on a plain KVERankStanding copy, whose results are then set back on
 * the row.
 */
#include "models/KVECharacterRankModel.h"

#include "models/ReputationLoss.h"

KVECharacterRankModel* KVECharacterRankModel::create() {
    return createRow<KVECharacterRankModel>();
}

KVECharacterRankModel* KVECharacterRankModel::createForFaction(int factionId) {
    KVECharacterRankModel* rank = create();
    if (rank != nullptr) {
        rank->setFactionId(factionId);
    }
    return rank;
}

KVECharacterRankModel::~KVECharacterRankModel() = default;

// The four limits are nested, so falling reputation closes the doctor first and refuelling last:
// at -18 refuel and repair remain, while the spice hall and doctor do not.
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

void KVECharacterRankModel::addReputation(int amount) {
    setRep(getRep() + amount);
}

KVECharacterRankModel* KVECharacterRankModel::applyReputationLoss(int loss) {
    KVERankStanding standing{getFactionId(), getRep(), getRank(), getPermit(), getEdict()};
    // The call changes standing in place and returns the difference; without the leading :: the
    // name would find this method instead of the free function.
    KVERankStanding change = ::applyReputationLoss(standing, loss);
    setRep(standing.rep);
    setRank(standing.rank);
    setPermit(standing.permit);
    setEdict(standing.edict);

    KVECharacterRankModel* delta = createForFaction(change.factionId);
    if (delta != nullptr) {
        delta->setRep(change.rep);
        delta->setRank(change.rank);
        delta->setPermit(change.permit);
        delta->setEdict(change.edict);
    }
    return delta;
}
