// The fighters a crew fight loads from the save: both parties of the
// fight's row with their talents and gear, in their lines and turn order.
#include <algorithm>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/crewcombat/KVCrewCombatAction.h"
#include "game/crewcombat/KVCrewFight.h"
#include "game/combat/KVRunningGame.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "platform/base/CCLog.h"

namespace {

// loadFighter puts this talent at the head of each fighter's list, whatever talents the save holds
// for them.
constexpr int kStimsTalentId = 295;
constexpr int kWeaponComponentType = 10;
// Crew types that count as a leader in enemyLeaderFights. An empty slot is read there as type 0,
// which matches neither.
constexpr int kEnemyCaptain = 1;
constexpr int kEnemyOfficer = 2;
// Without a ship of theirs the raiders' gear follows the galaxy's hostility.
constexpr float kHostilityPerLevel = 2.25f;
// Caps only the level derived from hostility; a level read from a ship's weapons is not cut to it.
constexpr int kTopEquipmentLevel = 6;

}  // namespace

// Loads each row through loadFighter, which also adds the fighter to the fight, so the sort has to
// wait until the loop is done. The returned vector keeps the order of the rows, not the turn
// order. With no rows it comes back empty.
std::vector<KVEGameCharacterModel*> KVCrewFight::loadFighters(KVEGameCombatPendingModel* row, KVRunningGame& game) {
    std::vector<KVEGameCharacterModel*> loaded;
    engine::CCArray* rows = gameDb->readGameCharactersByCombat(row->getId());
    // With a ship, the raiders' level is at least 1. Without one, the division is cut to a whole
    // number and can give 0: hostility 2 gives 0, 9 gives 4, and 20 gives 8, which the cap lowers
    // to 6.
    const int enemyLevel =
        row->getCombatShipId() != 0
            ? shipWeaponLevel(row->getCombatShipId(), 1)
            : std::min(static_cast<int>(static_cast<float>(game.hostilityLevel()) / kHostilityPerLevel),
                       kTopEquipmentLevel);
    const int ourLevel = shipWeaponLevel(game.ourShipId(), 0);
    // One running slot for each side. It moves on only when a fighter was really loaded, so a
    // dropped one leaves no gap: if the second of three is dropped, the third gets slot 1.
    int counts[2] = {0, 0};
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* fighterRow = static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i));
        const bool enemy = fighterRow->getCharacterPlayerId() == kCrewSideEnemy;
        int& count = counts[enemy ? 1 : 0];
        if (KVEGameCharacterModel* fighter = loadFighter(fighterRow, count, enemy ? enemyLevel : ourLevel, row, game)) {
            ++count;
            loaded.push_back(fighter);
        }
    }
    sortByInitiative();
    return loaded;
}

// Takes the highest weapon id among the ship's weapon compartments as the level. Ids 3 and 5 with
// a floor of 1 give 5; a ship with no compartments or no weapons gives the floor.
int KVCrewFight::shipWeaponLevel(int shipId, int floor) const {
    int level = floor;
    engine::CCArray* decks = gameDb->readShipDeckCompartments(shipId);
    for (unsigned int i = 0; decks != nullptr && i < decks->count(); ++i) {
        auto* deck = static_cast<KVEShipDeckCompartmentModel*>(decks->objectAtIndex(i));
        if (deck->getComponentType() == kWeaponComponentType) {
            level = std::max(level, deck->getShipWeaponId());
        }
    }
    return level;
}

// An enemy is built up from the fight's row itself, while one of ours is the live crew member, so
// what the fight does to it happens to the crew's own object. Returns null once a fighter's row
// has been deleted, and the caller must then leave the slot free for the next.
KVEGameCharacterModel* KVCrewFight::loadFighter(KVEGameCharacterModel* row, int slot, int equipmentLevel,
                                                KVEGameCombatPendingModel* fightRow, KVRunningGame& game) {
    KVEGameCharacterModel* member = row;
    const bool enemy = row->getCharacterPlayerId() == kCrewSideEnemy;
    if (enemy) {
        member->setCharacterType(dataDb->readCharacterType(member->getCharacterId()));
        member->setJobBonus(gameDb->readGameJobSkillBonus(member->getId()));
        member->loadDataModels(*dataDb);
        member->setTraits(gameDb->readGameCharacterTraits(member->getGameCharacterId()));
    } else {
        member = game.findCrewMember(row->getGameCharacterId());
        if (member == nullptr) {
            // The member left the ship since the fight was set up: the
            // fight goes on without it.
            engine::CCLog("Crew combat %d: member %d is no longer aboard; its place is dropped", fightRow->getId(),
                          row->getGameCharacterId());
            gameDb->deleteGameCombatCharacter(row->getGameCharacterId());
            return nullptr;
        }
        // Only the place, the initiative and the side come from the fight's row; health and the
        // rest stay as the crew member has them now.
        member->setSlot(row->getSlot());
        member->setInitScore(row->getInitScore());
        member->setCharacterPlayerId(kCrewSideOurs);
    }
    if (member->getHealth() < 1) {
        // One wounded to nothing before the fight (in the ship fight, say)
        // cannot stand in the line; the fight goes on without it.
        engine::CCLog("Crew combat %d: member %d has no health left; its place is dropped", fightRow->getId(),
                      member->getGameCharacterId());
        gameDb->deleteGameCombatCharacter(member->getGameCharacterId());
        return nullptr;
    }
    engine::CCArray* talents = gameDb->readTalentsCombat(member->getGameCharacterId());
    if (enemy) {
        member->computeOptimalSlot();
    }
    member->equipDefaultGear(*dataDb, talents, equipmentLevel);
    // Inserted after the default gear is chosen, so equipDefaultGear sees the list without it. The
    // id check skips a talent that came back without a valid row.
    KVETalentModel* basic = dataDb->readTalent(kStimsTalentId);
    if (basic != nullptr && basic->getId() > 0) {
        talents->insertObject(basic, 0);
    }
    member->setTalents(talents);
    for (unsigned int i = 0; i < talents->count(); ++i) {
        keepTalent(static_cast<KVETalentModel*>(talents->objectAtIndex(i)));
    }
    // The slot counted by loadFighters wins over the stored or computed one, and the save is
    // written only when they differ.
    if (member->getSlot() != slot) {
        member->setSlot(slot);
        gameDb->updateGameCombatCharacterSlot(member);
    }
    // A fight resumed on a later turn keeps the penalty its fighters already carry.
    if (fightRow->getCombatTurn() == 1) {
        member->setInitiativePenalty(false);
    }
    reloadEffects(member);
    addFighter(member);
    return member;
}

bool KVCrewFight::enemyLeaderFights() const {
    for (int slot = 0; slot < kSlots; ++slot) {
        const KVEGameCharacterModel* fighter = fighterAt(kCrewSideEnemy, slot);
        const int type = fighter != nullptr ? fighter->getCrewTypeId() : 0;
        if (type == kEnemyCaptain || type == kEnemyOfficer) {
            return true;
        }
    }
    return false;
}
