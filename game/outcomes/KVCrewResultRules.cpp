/*
 * Resolves a story block's faction number: -1 and unmatched contacts fall back to the local
 * faction, while a number below -1 is negated into a story id, so -7 looks up contact 7.
 */
#include "game/outcomes/KVCrewResultRules.h"

#include "db/KWGGameDb.h"
#include "models/KVEGameContactModel.h"

namespace {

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
