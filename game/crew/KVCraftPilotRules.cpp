/*
 * Decides whether a crew member may fly a given small craft, stores the choice, and prepares the
 * crew list to choose from. The refusal check and the assignment are separate steps: setPilot
 * writes whatever id it is given, so a caller has to ask for the refusal first. For the list,
 * filtering comes before sorting, because removing members disturbs their order. No state is kept
 * between calls; the crew array is changed in place.
 */
#include "game/crew/KVCraftPilotRules.h"

#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/crew/KVCrewListRules.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameSmallCraftModel.h"

using engine::CCArray;
using engine::CCDictElement;

namespace {

constexpr int kWingLeaderJob = 36;
constexpr int kWingBomberJob = 35;
constexpr int kWingCommandoJob = 25;
constexpr int kSaboteurJob = 38;
// A filter id of this list alone; passesFilters catches it before the shared crew list rules see
// it.
constexpr int kPilotFilterStatus = 1;
constexpr int kPilotStatusKept = 2;

// Fighters first; among fighters (and among the others) by crew type, then
// more experience first.
bool fightersFirst(const KVEGameCharacterModel* a, const KVEGameCharacterModel* b) {
    // Two members equal in all three points compare false both ways, as std::sort requires; a <=
    // or >= here would break that.
    const bool fighterA = KVCrewListRules::isFighter(a);
    const bool fighterB = KVCrewListRules::isFighter(b);
    if (fighterA != fighterB) {
        return fighterA;
    }
    if (a->getCrewTypeId() != b->getCrewTypeId()) {
        return a->getCrewTypeId() < b->getCrewTypeId();
    }
    return a->getExperience() > b->getExperience();
}

}  // namespace

std::string KVCraftPilotRules::refusal(KWGGameDb& gameDb, int shipId, const KVEGameCharacterModel* member,
                                       const KVEGameSmallCraftModel* craft) {
    // The count is not narrowed to the craft passed in, so a member who already flies this very
    // craft is refused too. It comes before the job check, so a member failing both hears this
    // reason.
    if (gameDb.countGameSmallCraftByPilot(shipId, member->getGameCharacterId()) != 0) {
        return "This pilot is already assigned to another Craft.";
    }
    switch (craft->getCraftTypeId()) {
    case 1:
        if (!member->hasJob(kWingLeaderJob)) {
            return "In order to handle the extreme speeds and agility of an Interdictor Craft, the pilot must be "
                   "trained as Wing Leader.";
        }
        break;
    case 2:
        if (!member->hasJob(kWingBomberJob)) {
            return "In order to handle the larger and complex Bomber Craft, the pilot must be trained as Wing "
                   "Bomber.";
        }
        break;
    case 3:
        if (!member->hasJob(kWingCommandoJob) && !member->hasJob(kSaboteurJob)) {
            return "In order to handle the challenging assault Shuttle Craft, the pilot must be trained as Wing "
                   "Commando or Saboteur.";
        }
        break;
    // Other craft types ask for no job.
    default:
        break;
    }
    return "";
}

void KVCraftPilotRules::setPilot(KWGGameDb& gameDb, KVEGameSmallCraftModel* craft, int characterId) {
    craft->setGameCharacterId(characterId);
    gameDb.updateGameSmallCraft(craft);
}

bool KVCraftPilotRules::passesFilters(engine::CCDictionary* filterSet, const KVEGameCharacterModel* member,
                                      KWGDataDb* dataDb) {
    CCDictElement* element = nullptr;
    // The filters' keys alone matter, and a member must pass each one. An empty set rejects nobody
    // in this loop.
    CCDICT_FOREACH(filterSet, element) {
        const int id = static_cast<int>(element->getIntKey());
        const bool passes = id == kPilotFilterStatus ? member->getStatus() == kPilotStatusKept
                                                     : KVCrewListRules::passesRule(id, member, dataDb);
        if (!passes) {
            return false;
        }
    }
    // The star filters are judged as a group over the whole set, so this check waits until the
    // single filters have passed.
    return KVCrewListRules::passesStarGroup(filterSet, member);
}

void KVCraftPilotRules::filterCrew(CCArray* crew, engine::CCDictionary* filterSet, KWGDataDb* dataDb) {
    // Runs from the end because the fast removal fills the gap with the last element. Among five
    // members, removing index 2 moves the one from index 4 there, and that one has already been
    // tested. Going forward would skip it.
    for (unsigned int i = crew->count(); i-- > 0;) {
        if (!passesFilters(filterSet, static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i)), dataDb)) {
            crew->fastRemoveObjectAtIndex(i);
        }
    }
}

void KVCraftPilotRules::sortCrew(CCArray* crew, int sortId) {
    // Any other id, not just 1, falls through to the fighters-first order.
    if (sortId >= 2 && sortId <= 6) {
        KVCrewListRules::sortCrew(crew, sortId);
        return;
    }
    std::vector<KVEGameCharacterModel*> members;
    for (unsigned int i = 0; i < crew->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
        // Emptying the array releases its members, so each is held here until it has been added
        // back.
        member->retain();
        members.push_back(member);
    }
    std::sort(members.begin(), members.end(), fightersFirst);
    crew->removeAllObjects();
    for (KVEGameCharacterModel* member : members) {
        crew->addObject(member);
        member->release();
    }
}
