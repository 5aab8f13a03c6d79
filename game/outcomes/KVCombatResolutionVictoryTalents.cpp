// The crew's talents on the victory screen: which talents the beaten ship's
// state offers, one row per talent type, and what each talent does when
// chosen (repairs, searching the enemy hold, an honourable approach,
// bombing the wreck, xeno artifacts, morale, healing, interrogation, small
// craft repairs; the prize claims live in KVCombatResolutionVictoryPrize.cpp).
// A talent that finds nothing to do says so and keeps its cooldown free.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEMapFactionModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kAlwaysTalentAction = 83;
constexpr int kXenoTalentAction = 105;
constexpr int kSmugglerTalentAction = 68;
constexpr int kCaptiveTalentAction = 69;
constexpr int kDisabledTalentAction = 66;
constexpr int kSalvageTalentAction = 67;
constexpr int kXenoWreckTalentAction = 116;
constexpr int kOneCompartmentTalent = 178;
constexpr int kNamedFactionTalent = 269;
constexpr int kWeaponComponent = 4;
constexpr int kSpyWar = 3;
constexpr int kHiddenCargoRumor = 5;

enum VictoryTalentResult {
    kHullRepair = 1,
    kHiddenCargo = 8,
    kHonourableApproach = 9,
    kBombing = 15,
    kXenoArtifacts = 16,
    kMorale = 18,
    kHealing = 19,
    kRepairs = 20,
    kWeaponRepairs = 21,
    kInterrogation = 22,
    kPrizeClaim = 28,
    kSmallCraftRepair = 31,
};

KVEGenericTableItem* victoryTalentRow(KVETalentModel* talent, int index, int count) {
    KVEGenericTableItem* row = KVEGenericTableItem::create();
    row->setItemId(2);
    row->setType(0);
    row->setRefId(index);
    row->setCount(count);
    row->setTitle(talent->getTalentName());
    row->setText(talent->getTalentName2());
    row->setImageName(talent->getPngPath());
    row->setDisabled(0);
    return row;
}

// "a, b, c" of the pieces "a, b, c, ".
std::string withoutLastComma(const std::string& list) {
    return list.size() >= 2 ? list.substr(0, list.size() - 2) : list;
}

}  // namespace

// ---- The rows

void KVCombatResolutionVictory::appendTalents(int actionType) {
    getTalents()->addObjectsFromArray(
        getGameDb()->readTalentsUsableByAction(getGameData()->getTurn(), actionType, ourShip()->getShip()->getId()));
}

void KVCombatResolutionVictory::addTalentRows() {
    const int fate = getPending()->getResTypeId();
    const int type = getPending()->getAiType();
    const bool xeno = isXenoOpponent();
    appendTalents(kAlwaysTalentAction);
    if (xeno) {
        appendTalents(kXenoTalentAction);
    }
    if (fate == KVVictoryDisabled) {
        if (type == 2) {
            appendTalents(kSmugglerTalentAction);
        } else if (type == 1 || type == 3 || type == 4 || type == 7 || type == 8) {
            appendTalents(kCaptiveTalentAction);
        }
        addPrizeClaims();
        appendTalents(kDisabledTalentAction);
    } else if (fate != KVVictoryRansomed && fate != KVVictoryParted && fate != KVVictoryPrize && !tally.shipDealtWith) {
        appendTalents(kSalvageTalentAction);
        if (xeno) {
            appendTalents(kXenoWreckTalentAction);
        }
    }
    if (fate == KVVictoryParted) {
        return;
    }
    engine::CCArray* talents = getTalents();
    const int shipId = ourShip()->getShip()->getId();
    for (int i = static_cast<int>(talents->count()) - 1; i >= 0; --i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(static_cast<unsigned int>(i)));
        if (talent->getReqCraftType() > 0 && getGameDb()->readGameSmallCraftTypeByPilot(
                                                 shipId, talent->getGameCharacterId()) != talent->getReqCraftType()) {
            talents->removeObjectAtIndex(static_cast<unsigned int>(i), true);
        }
    }
    // One talent of each type stays, the one that stood last; its row
    // counts the crew who hold the type.
    std::map<int, int> counts;
    for (unsigned int i = 0; i < talents->count(); ++i) {
        ++counts[static_cast<KVETalentModel*>(talents->objectAtIndex(i))->getTalentType()];
    }
    std::set<int> seen;
    for (int i = static_cast<int>(talents->count()) - 1; i >= 0; --i) {
        const int talentType =
            static_cast<KVETalentModel*>(talents->objectAtIndex(static_cast<unsigned int>(i)))->getTalentType();
        if (!seen.insert(talentType).second) {
            talents->fastRemoveObjectAtIndex(static_cast<unsigned int>(i));
        }
    }
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        const int result = talent->getResultType();
        if ((xeno && (result == kInterrogation || result == kHonourableApproach)) ||
            (!xeno && result == kXenoArtifacts) ||
            (enemyFactionId() == 0 && talent->getTalentType() == kNamedFactionTalent)) {
            continue;
        }
        getCommands()->addObject(victoryTalentRow(talent, static_cast<int>(i), counts[talent->getTalentType()]));
    }
}

// ---- Choosing one

void KVCombatResolutionVictory::useTalent(int /*row*/, KVETalentModel* talent) {
    switch (talent->getResultType()) {
    case kHullRepair:
        repairHull(talent);
        break;
    case kHiddenCargo:
        searchHiddenCargo(talent);
        break;
    case kHonourableApproach:
        approachHonourably(talent);
        break;
    case kBombing:
        bombWreck(talent);
        break;
    case kXenoArtifacts:
        recoverXenoArtifacts(talent);
        break;
    case kMorale:
        raiseLowMorale(talent);
        break;
    case kHealing:
        healWounded(talent);
        break;
    case kRepairs:
        if (talent->getActionType() == kSalvageTalentAction) {
            repairForSalvage(talent);
        } else {
            repairComponents(talent);
        }
        break;
    case kWeaponRepairs:
        repairWeapons(talent);
        break;
    case kInterrogation:
        interrogateCrew(talent);
        break;
    case kPrizeClaim:
        claimPrize(talent);
        break;
    case kSmallCraftRepair:
        repairSmallCraft(talent);
        break;
    default:
        finishTalent(talent, false, true);
        break;
    }
}

// The talent's cooldown starts when it had an effect; the list is rebuilt.
void KVCombatResolutionVictory::finishTalent(KVETalentModel* talent, bool /*rowAdded*/, bool cooldown) {
    if (cooldown) {
        getGameDb()->updateTalentUsedTurn(getGameData()->getTurn(), talent->getGameTalentId());
    }
    buildCommands();
}

namespace {

struct TalentHolder {
    std::string name;
    int skill = 0;
};

TalentHolder holderOf(KVMapShipSprite* ship, KVETalentModel* talent) {
    TalentHolder holder;
    if (KVEGameCharacterModel* member = ship->findCrewMember(talent->getGameCharacterId())) {
        holder.name = member->getDisplayName();
        holder.skill = member->getSkillByKey(talent->getSkillType());
    }
    return holder;
}

}  // namespace

// The repaired hull is stored with the ship, so a save keeps it.
void KVCombatResolutionVictory::repairHull(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(ourShip(), talent);
    KVEGameShipModel* ship = ourShip()->getShip();
    const int repair = 10 * std::max(20, 2 * holder.skill);
    ship->setHull(std::min(ship->getHull() + repair, ship->getHullMax()));
    getGameDb()->updateGameShipCombat(ship);
    addReport("Hull Repaired", rowFormat("Repaired %d units of Hull damage.", repair), talent->getPngPath());
    finishTalent(talent, true, true);
}

void KVCombatResolutionVictory::searchHiddenCargo(KVETalentModel* talent) {
    if (searchCount >= 2) {
        addReport("Search Already Performed",
                  "The Smuggler's ship has already been searched twice -- nothing more will be found.",
                  talent->getPngPath());
        finishTalent(talent, true, false);
        return;
    }
    ++searchCount;
    KWGGameDb* gameDb = getGameDb();
    KVEGameShipModel* enemy = getEnemyShip()->getShip();
    const int space = getEnemyShip()->getComponentSummary()->getHoldsCargo() - gameDb->sumShipCargo(enemy->getId());
    KVEShipCargoModel* batch = KVEShipCargoModel::create();
    batch->setGameShipId(enemy->getId());
    batch->setCargoCost(0);
    const int count = halfPlusRandomHalf(space > 10 ? space : 10);
    batch->setCargoCount(count);
    if (getGameMap()->getQuadrantRumorType() == kHiddenCargoRumor) {
        batch->setCargoTypeId(51);
        batch->setCargoFactionId(50);
    } else {
        const int resource = randomFrom1(15);
        batch->setCargoTypeId(34 + resource);
        batch->setCargoFactionId(enemyFactionId());
    }
    gameDb->addShipCargo(batch);
    setEnemyCargoUnits(getEnemyCargoUnits() + count);
    addReport("Hidden Cargo Discovered",
              rowFormat("Discovered %d units of %s.", count, resourceName(batch->getCargoTypeId())),
              talent->getPngPath());
    finishTalent(talent, true, true);
}

void KVCombatResolutionVictory::approachHonourably(KVETalentModel* talent) {
    const int fate = getPending()->getResTypeId();
    if (tally.shipDealtWith || fate == KVVictoryRansomed || fate == KVVictoryDebris) {
        finishTalent(talent, false, true);
        return;
    }
    const TalentHolder holder = holderOf(ourShip(), talent);
    const int amount = std::min(holder.skill, std::abs(tally.reputationBalance));
    KVECharacterRankModel* rank = getEnemyRank();
    rank->addReputation(amount);
    getGameDb()->updateCharacterRank(rank);
    addReport("Reputation Bonus",
              rowFormat("Our honorable approach to victory has restored %d Reputation with %s.", amount,
                        factionName(enemyFactionId())),
              talent->getPngPath());
    getPending()->setResTypeId(KVVictoryParted);
    storeOrderState();
    finishTalent(talent, true, true);
}

void KVCombatResolutionVictory::bombWreck(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(ourShip(), talent);
    tally.rewardBonusPercent = holder.skill + 10;
    tally.valueBonusPercent += holder.skill + 10;
    addReport(talent->getTalentName(),
              rowFormat("Wheeling over the disabled capital ship, %s's %s Talent bombs the ship into oblivion and adds "
                        "a %d%% bonus to credits and Rep gains from both Destroy and Salvage.",
                        holder.name.c_str(), talent->getTalentName().c_str(), tally.rewardBonusPercent),
              talent->getPngPath());
    getGameDb()->updateTalentUsedTurn(getGameData()->getTurn(), talent->getGameTalentId());
    destroyShip();
}

void KVCombatResolutionVictory::recoverXenoArtifacts(KVETalentModel* talent) {
    if (talent->getActionType() != kXenoWreckTalentAction) {
        finishTalent(talent, false, true);
        return;
    }
    const TalentHolder holder = holderOf(ourShip(), talent);
    const int space = ourShip()->getComponentSummary()->getHoldsCargo() - ourShip()->getCargoTotal();
    if (space < 1) {
        addReport("No Cargo Space Available",
                  rowFormat("Our cargo hold is packed to the brim. %s's %s Talent did not activate.",
                            holder.name.c_str(), talent->getTalentName().c_str()),
                  talent->getPngPath());
        finishTalent(talent, true, false);
        return;
    }
    const bool daruru = getPending()->getAiType() == 50;
    KVEShipCargoModel* batch = KVEShipCargoModel::create();
    batch->setGameShipId(ourShip()->getShip()->getId());
    batch->setCargoCost(0);
    batch->setCargoCount(std::min(halfPlusRandomHalf(holder.skill), space));
    batch->setCargoFactionId(daruru ? 50 : 51);
    batch->setCargoTypeId(daruru ? 51 : 61);
    getGameDb()->addShipCargo(batch);
    ourShip()->addCargoUnits(batch->getCargoCount());
    addReport("Xeno Artifacts Recovered",
              rowFormat("We combed the wreck and recovered %d units of %s.", batch->getCargoCount(),
                        resourceName(batch->getCargoTypeId())),
              talent->getPngPath());
    getGameDb()->updateTalentUsedTurn(getGameData()->getTurn(), talent->getGameTalentId());
    salvageShip();
}

void KVCombatResolutionVictory::raiseLowMorale(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(ourShip(), talent);
    const int amount = holder.skill + 10;
    const int reach =
        talent->getActionType() == kXenoTalentAction ? static_cast<int>(ourShip()->getCrew()->count()) : 10;
    const int raised = getGameMap()->raiseLowestSpirit(amount, reach, true);
    if (raised < 1) {
        addReport("No Low Morale",
                  rowFormat("There were no low Morale crew members, so %s's %s Talent did not activate.",
                            holder.name.c_str(), talent->getTalentName().c_str()),
                  talent->getPngPath());
        finishTalent(talent, true, false);
        return;
    }
    addReport(talent->getTalentName(),
              rowFormat("Invigorated, %d crew members recovered %d Morale each.", raised, amount),
              talent->getPngPath());
    finishTalent(talent, true, true);
}

void KVCombatResolutionVictory::healWounded(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(ourShip(), talent);
    const int count = std::max(3, 3 * ourShip()->getComponentSummary()->getMedicalRating());
    const int healed = getGameMap()->healMostWounded(count, holder.skill + 10, true);
    if (healed < 1) {
        addReport("No Wounds Needed Treating",
                  rowFormat("There were no injured crew members to treat, so %s's %s Talent did not activate.",
                            holder.name.c_str(), talent->getTalentName().c_str()),
                  talent->getPngPath());
        finishTalent(talent, true, false);
        return;
    }
    addReport("Healed Wounds",
              rowFormat("%s's %s Talent treated %d crew members in the medical ward and each recovered %d HP.",
                        holder.name.c_str(), talent->getTalentName().c_str(), healed, holder.skill + 10),
              talent->getPngPath());
    finishTalent(talent, true, true);
}

void KVCombatResolutionVictory::repairComponents(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(ourShip(), talent);
    int most = 1;
    if (talent->getTalentType() != kOneCompartmentTalent) {
        const int extra = randomFrom1(3);
        most = 3 + extra;
    }
    int repairedCount = 0;
    int total = 0;
    std::string list;
    engine::CCArray* compartments = ourShip()->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count() && repairedCount < most; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentDamage() <= 0) {
            continue;
        }
        const int repaired = compartment->repairDamage(holder.skill + 10);
        getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        list += rowFormat("%s by %d%%, ", compartment->getComponentName().c_str(), repaired);
        total += repaired;
        ++repairedCount;
    }
    if (repairedCount == 0) {
        addReport("No Component Repairs Needed",
                  rowFormat("No components were damaged. %s's %s Talent did not activate.", holder.name.c_str(),
                            talent->getTalentName().c_str()),
                  talent->getPngPath());
        finishTalent(talent, true, false);
        return;
    }
    addReport("Components Repaired",
              rowFormat("%s's %s repaired %d%% of damage (%s).", holder.name.c_str(), talent->getTalentName().c_str(),
                        total, withoutLastComma(list).c_str()),
              talent->getPngPath());
    finishTalent(talent, true, true);
}

void KVCombatResolutionVictory::repairForSalvage(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(ourShip(), talent);
    KVEGameShipModel* ship = ourShip()->getShip();
    const int repaired = std::min(ship->getHullMax() - ship->getHull(),
                                  static_cast<int>(((holder.skill + 1) / 100.0) * ship->getHullMax()));
    ship->setHull(std::min(ship->getHull() + repaired, ship->getHullMax()));
    getGameDb()->updateGameShipCombat(ship);
    tally.valueBonusPercent += holder.skill + 10;
    const std::string text =
        repaired == 1 ? rowFormat("%s's %s repaired 1 Hull Points and increased our salvage profit by %d%%.",
                                  holder.name.c_str(), talent->getTalentName().c_str(), holder.skill + 10)
                      : rowFormat("%s's %s repaired %d Hull Points and increased our salvage profit by %d%%.",
                                  holder.name.c_str(), talent->getTalentName().c_str(), repaired, holder.skill + 10);
    addReport(talent->getTalentName(), text, talent->getPngPath());
    getGameDb()->updateTalentUsedTurn(getGameData()->getTurn(), talent->getGameTalentId());
    salvageShip();
}

void KVCombatResolutionVictory::repairWeapons(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(ourShip(), talent);
    int repairedCount = 0;
    int total = 0;
    std::string list;
    engine::CCArray* compartments = ourShip()->getCompartments();
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count() && repairedCount < 3; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentDamage() <= 0 || compartment->getComponentType() != kWeaponComponent) {
            continue;
        }
        const int repaired = compartment->repairDamage(holder.skill + 10);
        getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        list += rowFormat("%s by %d%%, ", compartment->getComponentName().c_str(), repaired);
        total += repaired;
        ++repairedCount;
    }
    if (repairedCount == 0) {
        addReport("No Weapon Repairs Needed",
                  rowFormat("There were no damaged weapon components to repair, so %s's %s Talent did not activate.",
                            holder.name.c_str(), talent->getTalentName().c_str()),
                  talent->getPngPath());
        finishTalent(talent, true, false);
        return;
    }
    addReport(
        "Weapon Components Repaired",
        rowFormat("%s's %s Talent repaired %d%% of damage across %d weaponry components (%s).", holder.name.c_str(),
                  talent->getTalentName().c_str(), total, repairedCount, withoutLastComma(list).c_str()),
        talent->getPngPath());
    finishTalent(talent, true, true);
}

void KVCombatResolutionVictory::interrogateCrew(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(ourShip(), talent);
    if (intelTaken) {
        addReport("No Further Intel",
                  rowFormat("They have already told us everything they know. %s's %s Talent did not activate.",
                            holder.name.c_str(), talent->getTalentName().c_str()),
                  talent->getPngPath());
        finishTalent(talent, true, false);
        return;
    }
    KWGGameDb* gameDb = getGameDb();
    int records = std::min(std::max(randomFrom1(holder.skill), 4), 12);
    const int spyWars = static_cast<int>(gameDb->readGameConflicts(enemyFactionId(), kSpyWar)->count());
    if (spyWars == 1) {
        records += 2;
    } else if (spyWars >= 2) {
        records *= 2;
    }
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(getGameData()->getTurn());
    record->setRecordCount(records);
    const int faction = enemyFactionId() != 0 ? enemyFactionId() : gameDb->readMapFactionRandomAny()->getId();
    record->setFactionId(faction);
    KVEGameConflictModel* conflict = gameDb->readGameConflictRandomByFaction(faction);
    const bool inConflict = conflict != nullptr && conflict->getId() != -1;
    record->setConflictId(inConflict ? conflict->getId() : 0);
    record->setPlanetId(gameDb->readMapPlanetRandom()->getId());
    gameDb->insertGameRecord(record);
    const std::string text =
        inConflict ? rowFormat(
                         "%s's %s Talent has forced %d Intel Records from the enemy crew that include %s secrets "
                         "about the ongoing %s with %s.",
                         holder.name.c_str(), talent->getTalentName().c_str(), records, factionName(faction),
                         conflictTypeName(conflict->getConflictType()), factionName(conflict->opponentOf(faction)))
                   : rowFormat("%s's %s Talent has forced %d Intel Records from the enemy crew.", holder.name.c_str(),
                               talent->getTalentName().c_str(), records);
    addReport("Intel Records Gathered", text, talent->getPngPath());
    outcome().loseEnemyReputation(records / 2);
    intelTaken = true;
    finishTalent(talent, true, true);
}

void KVCombatResolutionVictory::repairSmallCraft(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(ourShip(), talent);
    const int extra = randomBelow(2);
    const int most = 2 + extra;
    int repairedCount = 0;
    std::string list;
    engine::CCArray* craft = getGameDb()->readGameSmallCrafts(ourShip()->getShip()->getId());
    for (unsigned int i = 0; i < craft->count() && repairedCount < most; ++i) {
        auto* one = static_cast<KVEGameSmallCraftModel*>(craft->objectAtIndex(i));
        const int damage = one->getCraftDamage();
        if (damage <= 0) {
            continue;
        }
        int repair = one->getMaxHull() * (holder.skill + 10) / 100;
        if (repair < damage) {
            one->repairDamage(repair);
        } else {
            one->setCraftDamage(0);
            repair = damage;
        }
        getGameDb()->updateGameSmallCraftCombat(one);
        if (repair > 0) {
            list += rowFormat("%s for %d hull damage, ", one->getCraftName().c_str(), repair);
            ++repairedCount;
        }
    }
    if (repairedCount == 0) {
        addReport("No Small Craft Repairs Needed",
                  rowFormat("There were no damaged small craft to repair, so %s's %s Talent did not activate.",
                            holder.name.c_str(), talent->getTalentName().c_str()),
                  talent->getPngPath());
        finishTalent(talent, true, false);
        return;
    }
    addReport("Small Craft Repaired",
              rowFormat("%s's %s Talent repaired %s.", holder.name.c_str(), talent->getTalentName().c_str(),
                        withoutLastComma(list).c_str()),
              talent->getPngPath());
    finishTalent(talent, true, true);
}
