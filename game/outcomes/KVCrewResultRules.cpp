#include "game/outcomes/KVCrewResultRules.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameContactModel.h"

namespace {

constexpr int kEnemySide = 1;
constexpr int kLocalFaction = -1;

}  // namespace

int KVCrewResultRules::blockFaction(KWGGameDb* gameDb, int localFactionId, int combatFactionId) {
    if (combatFactionId == kLocalFaction) {
        return localFactionId;
    }
    if (combatFactionId < kLocalFaction) {
        const int contactId = gameDb->lookupGameContactByStoryId(-combatFactionId);
        if (contactId >= 1) {
            return gameDb->readGameContact(contactId)->getFactionId();
        }
        return localFactionId;
    }
    return combatFactionId;
}

void KVCrewResultRules::removeGroundEnemies(KWGGameDb* gameDb, KVEGameCombatPendingModel* pending) {
    if (pending->getCombatShipId() >= 1) {
        return;
    }
    engine::CCArray* fighters = gameDb->readGameCharactersByCombat(pending->getId());
    for (unsigned int i = 0; fighters != nullptr && i < fighters->count(); ++i) {
        auto* fighter = static_cast<KVEGameCharacterModel*>(fighters->objectAtIndex(i));
        if (fighter->getCharacterPlayerId() == kEnemySide) {
            gameDb->deleteGameCharacter(fighter->getGameCharacterId());
        }
    }
}
