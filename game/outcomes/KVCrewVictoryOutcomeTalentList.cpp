// The talents a won crew fight offers: after a boarding the boarding
// talents (and the xeno ones against the xeno), then the victory talents
// (and the xeno ones); in a boarding fought at range only the fighters' own,
// else every usable one aboard; a craft talent only for a member who flies
// a craft of its type; and one talent of each type.
#include <algorithm>
#include <map>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVCrewVictoryOutcome.h"
#include "game/combat/KVRunningGame.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"

namespace {

// These ids are the actions under which talents are looked up. The boarding pair is asked for only
// after a boarding, the xeno pair only against the xeno.
constexpr int kVictoryBoardingTalents = 77;
constexpr int kVictoryXenoBoardingTalents = 121;
constexpr int kVictoryTalents = 78;
constexpr int kVictoryXenoTalents = 123;

// Sorts by result type ascending, then by talent type descending. Equal pairs compare false both
// ways, as std::stable_sort requires.
bool sameOrder(const KVETalentModel* a, const KVETalentModel* b) {
    if (a->getResultType() != b->getResultType()) {
        return a->getResultType() < b->getResultType();
    }
    return a->getTalentType() > b->getTalentType();
}

}  // namespace

// The craft filter must run before the types are merged, or a talent nobody can fly could stand in
// for a usable one and raise its count. Entries the caller already had in talents are filtered,
// sorted and merged along with the new ones.
std::vector<int> KVCrewVictoryOutcome::offeredTalents(bool boarding, bool xeno, engine::CCArray* talents) {
    collectTalents(boarding, xeno, talents);
    dropUnflownCraftTalents(talents);
    return keepOneTalentPerType(talents);
}

void KVCrewVictoryOutcome::collectTalents(bool boarding, bool xeno, engine::CCArray* talents) {
    KWGGameDb* gameDb = setup.context.gameDb;
    const int turn = setup.context.gameData->getTurn();
    const int ourShipId = setup.game->ourShipId();
    std::vector<int> actions;
    if (boarding) {
        actions.push_back(kVictoryBoardingTalents);
        if (xeno) actions.push_back(kVictoryXenoBoardingTalents);
    }
    actions.push_back(kVictoryTalents);
    if (xeno) actions.push_back(kVictoryXenoTalents);
    // At range above 1 only the fighters are asked, each for every action in turn; otherwise the
    // query covers our ship. The early return keeps the two sources from adding the same talent
    // twice.
    if (boarding && setup.pending->getCombatRange() > 1) {
        engine::CCArray* fighters = setup.fighters;
        for (unsigned int i = 0; i < fighters->count(); ++i) {
            const int id = static_cast<KVEGameCharacterModel*>(fighters->objectAtIndex(i))->getGameCharacterId();
            for (int action : actions) {
                talents->addObjectsFromArray(gameDb->readSingleGameCharacterTalentsByAction(turn, id, action));
            }
        }
        return;
    }
    for (int action : actions) {
        talents->addObjectsFromArray(gameDb->readTalentsUsableByAction(turn, action, ourShipId));
    }
}

// One whose owner has left the crew flies none.
void KVCrewVictoryOutcome::dropUnflownCraftTalents(engine::CCArray* talents) {
    // Walking backwards keeps the indexes still to come valid after a removal, and the i-- > 0
    // test ends the unsigned loop at zero without wrapping.
    for (unsigned int i = talents->count(); i-- > 0;) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        // Talents that name no craft type stay without a look at their owner.
        if (talent->getReqCraftType() <= 0) continue;
        KVEGameCharacterModel* owner = setup.game->findCrewMember(talent->getGameCharacterId());
        const bool flies =
            owner != nullptr && setup.context.gameDb->readGameSmallCraftTypeByPilot(
                                    owner->getGameShipId(), owner->getGameCharacterId()) == talent->getReqCraftType();
        if (!flies) {
            talents->removeObjectAtIndex(i);
        }
    }
}

std::vector<int> KVCrewVictoryOutcome::keepOneTalentPerType(engine::CCArray* talents) {
    std::vector<KVETalentModel*> sorted;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        // The extra reference keeps each talent alive while the array is emptied; it is released
        // once the array holds the talent again.
        talent->retain();
        sorted.push_back(talent);
    }
    // A stable sort leaves talents with equal keys in the order they were collected.
    std::stable_sort(sorted.begin(), sorted.end(), sameOrder);
    talents->removeAllObjects();
    for (KVETalentModel* talent : sorted) {
        talents->addObject(talent);
        talent->release();
    }
    std::map<int, int> counted;
    for (unsigned int i = talents->count(); i-- > 0;) {
        const int type = static_cast<KVETalentModel*>(talents->objectAtIndex(i))->getTalentType();
        // A new map entry starts at 0, so the first talent met from the end stays and later ones
        // of its type go, while the count still grows. Removing from the back disturbs only places
        // already visited.
        if (counted[type]++ > 0) {
            talents->fastRemoveObjectAtIndex(i);
        }
    }
    // The counts are read off the finished array, so they line up with it by index. Talents of
    // types 355, 355 and 363 leave two entries, with a count of 2 for the first type and 1 for the
    // other.
    std::vector<int> counts;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        counts.push_back(counted[static_cast<KVETalentModel*>(talents->objectAtIndex(i))->getTalentType()]);
    }
    return counts;
}
