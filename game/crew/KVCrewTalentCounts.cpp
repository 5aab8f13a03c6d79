/*
 * Asks the game database for the ship's talents on each call and walks the list once, keeping no
 * count between calls.
 */
#include "game/crew/KVCrewTalentCounts.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVETalentModel.h"

KVCrewTalentCounts::KVCrewTalentCounts(KWGGameDb& gameDb, int gameShipId)
    : m_gameDb(gameDb), m_gameShipId(gameShipId) {}

int KVCrewTalentCounts::membersKnowing(int talentType) const {
    engine::CCArray* talents = m_gameDb.readShipTalents(m_gameShipId);
    std::set<int> members;
    // A null list is caught before count() is called and gives 0.
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getTalentType() == talentType) {
            members.insert(talent->getGameCharacterId());
        }
    }
    return static_cast<int>(members.size());
}

int KVCrewTalentCounts::talentsOfAction(int actionType) const {
    engine::CCArray* talents = m_gameDb.readShipTalents(m_gameShipId);
    int count = 0;
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        // Counts talents, not members: two members who both hold a matching talent add 2.
        if (static_cast<KVETalentModel*>(talents->objectAtIndex(i))->getActionType() == actionType) {
            ++count;
        }
    }
    return count;
}
