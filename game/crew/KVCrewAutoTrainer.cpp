/*
 * Spends the unspent talent points of eligible crew members, writing each new talent to the
 * database. For each member it first fills kinds the ship is short of, then small craft talents
 * for those who may fly, then talents nobody aboard has, and finally random ones. The ship's
 * counts are read once at construction and carried from member to member, so crew order decides
 * who gets the scarce kinds. Use a fresh object if talents have changed elsewhere since.
 */
#include "game/crew/KVCrewAutoTrainer.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/crew/KVCrewListRules.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameTalentModel.h"
#include "models/KVETalentModel.h"

using engine::CCArray;

namespace {

// An entry's position here is its slot in m_counts, so the list must stay kVarietyKinds long.
constexpr int kVarietyActionTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 24};
constexpr int kCraftActionType = 113;

int varietyLimit(int actionType) {
    return actionType == 24 ? 1 : 3;
}

KVETalentModel* talentAt(CCArray* talents, unsigned int index) {
    return static_cast<KVETalentModel*>(talents->objectAtIndex(index));
}

}  // namespace

KVCrewAutoTrainer::KVCrewAutoTrainer(KWGGameDb& gameDb, KWGDataDb* dataDb, int shipId)
    : m_gameDb(gameDb), m_dataDb(dataDb), m_shipId(shipId), m_counts{} {
    for (int i = 0; i < kVarietyKinds; ++i) {
        m_counts[i] = m_gameDb.countGameTalentByGameAction(kVarietyActionTypes[i], m_shipId);
    }
}

int KVCrewAutoTrainer::varietySlot(int actionType) const {
    for (int i = 0; i < kVarietyKinds; ++i) {
        if (kVarietyActionTypes[i] == actionType) {
            return i;
        }
    }
    return -1;
}

// Returns how many of the trained members have nothing pending afterwards. Ineligible members are
// skipped and not counted.
int KVCrewAutoTrainer::train(CCArray* crew) {
    int finished = 0;
    for (unsigned int i = 0; i < crew->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
        if (!KVCrewListRules::isAutoTrainEligible(member)) {
            continue;
        }
        trainMember(member);
        finished += KVCrewListRules::isTrainingPending(member) ? 0 : 1;
    }
    return finished;
}

// Shortens available and lowers left, so a loop calling it must not advance its index: the next
// talent has moved into the same place.
void KVCrewAutoTrainer::learn(KVEGameCharacterModel* member, KVETalentModel* talent, CCArray* available, int& left) {
    KVEGameTalentModel* row = KVEGameTalentModel::create();
    row->setGameCharacterId(member->getId());
    row->setTalentType(talent->getTalentType());
    row->setTalentLevel(talent->getTalentLevel());
    // Written at once, so that the rarity pass can count it for later talents and members.
    m_gameDb.insertGameTalent(row);
    member->setTalentCount(member->getTalentCount() + 1);
    // Comes after the last use of talent, since the array may hold the last reference to it.
    available->removeObject(talent);
    --left;
}

void KVCrewAutoTrainer::trainMember(KVEGameCharacterModel* member) {
    // A level granting 5 talents with 3 learned leaves 2. At zero or below, every pass is skipped.
    int left = member->getCurrentLevel()->getTalent() - member->getTalentCount();
    CCArray* available = m_gameDb.readTalentsAvailable(member->getId());
    // Variety: kinds the ship has few of.
    for (unsigned int i = 0; left > 0 && i < available->count();) {
        KVETalentModel* talent = talentAt(available, i);
        const int slot = varietySlot(talent->getActionType());
        // With 2 aboard and a limit of 3, one more is learned and the next of that kind is passed
        // over. Kinds still available after this pass are full, so later passes need not update
        // the counts.
        if (slot >= 0 && m_counts[slot] < varietyLimit(talent->getActionType())) {
            ++m_counts[slot];
            learn(member, talent, available, left);
        } else {
            ++i;
        }
    }
    // Small craft, for members who may fly.
    if (KVCrewListRules::flysSmallCraft(member, m_dataDb)) {
        for (unsigned int i = 0; left > 0 && i < available->count();) {
            KVETalentModel* talent = talentAt(available, i);
            if (talent->getActionType() == kCraftActionType) {
                learn(member, talent, available, left);
            } else {
                ++i;
            }
        }
    }
    // Rarity: talents nobody aboard has yet.
    for (unsigned int i = 0; left > 0 && i < available->count();) {
        KVETalentModel* talent = talentAt(available, i);
        // Asked anew for each talent, so one learned a moment ago no longer counts as missing.
        if (m_gameDb.countGameTalentByTypeOnShip(talent->getTalentType(), m_shipId) == 0) {
            learn(member, talent, available, left);
        } else {
            ++i;
        }
    }
    // Whatever is left, at random.
    while (left > 0 && available->count() > 0) {
        learn(member, static_cast<KVETalentModel*>(available->randomObject()), available, left);
    }
}
