/*
 * Carries out the talents a victor can use after a won fight, picked by result type in useTalent.
 * Each handler applies its effect to the ship, crew, cargo, records or tally and reports it, and
 * the returned KVTalentEnd tells the caller whether nothing was spent, the talent was used, or the
 * victory's orders moved on. Limits that span several uses live in setup.state, while bonuses for
 * later orders go into the shared victory tally. Handlers that go on to destroy or salvage the
 * ship must fill the tally first.
 */
#include "game/outcomes/KVVictoryTalentOutcome.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVRunningGame.h"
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
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTalentIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"

namespace {

// The talent type that repairComponents limits to a single compartment.
constexpr int kOneCompartmentTalent = 178;
constexpr int kWeaponComponent = 4;
constexpr int kSpyWar = 3;
constexpr int kHiddenCargoRumor = 5;

// The defaults stand when the talent's crew member is not found: the name is empty and the skill
// 0, so handlers that use skill + 10 still work with 10.
struct TalentHolder {
    std::string name;
    int skill = 0;
};

TalentHolder holderOf(KVRunningGame& game, KVETalentModel* talent) {
    TalentHolder holder;
    if (KVEGameCharacterModel* member = game.findCrewMember(talent->getGameCharacterId())) {
        holder.name = member->getDisplayName();
        holder.skill = member->getSkillByKey(talent->getSkillType());
    }
    return holder;
}

// "a, b, c" of the pieces "a, b, c, ".
std::string withoutLastComma(const std::string& list) {
    // The size test matters because size() is unsigned: subtracting 2 from a shorter string would
    // wrap round to a huge length.
    return list.size() >= 2 ? list.substr(0, list.size() - 2) : list;
}

}  // namespace

// A result type without a case of its own is marked as used without any report. Repairs go two
// ways by action type, because the salvage variant also gives the salvage order.
KVTalentEnd KVVictoryTalentOutcome::useTalent(KVETalentModel* talent) {
    switch (talent->getResultType()) {
    case KVTalentHullRepair:
        return repairHull(talent);
    case KVTalentHiddenCargo:
        return searchHiddenCargo(talent);
    case KVTalentHonourableApproach:
        return approachHonourably(talent);
    case KVTalentBombing:
        return bombWreck(talent);
    case KVTalentXenoArtifacts:
        return recoverXenoArtifacts(talent);
    case KVTalentMorale:
        return raiseLowMorale(talent);
    case KVTalentHealing:
        return healWounded(talent);
    case KVTalentRepairs:
        return talent->getActionType() == KVTalentIds::kSalvageVictoryAction ? repairForSalvage(talent)
                                                                             : repairComponents(talent);
    case KVTalentWeaponRepairs:
        return repairWeapons(talent);
    case KVTalentInterrogation:
        return interrogateCrew(talent);
    case KVTalentSmallCraftRepair:
        return repairSmallCraft(talent);
    default:
        return finish(talent, true);
    }
}

// Common ending for handlers that leave the orders alone. Passing false means the talent did not
// act: its used turn is not written and the caller gets Idle. Handlers that return OrdersMoved
// call coolDown themselves.
KVTalentEnd KVVictoryTalentOutcome::finish(KVETalentModel* talent, bool cooldown) {
    if (!cooldown) {
        return KVTalentEnd::Idle;
    }
    coolDown(talent);
    return KVTalentEnd::Used;
}

void KVVictoryTalentOutcome::coolDown(KVETalentModel* talent) {
    gameDb->updateTalentUsedTurn(setup.victory.context.gameData->getTurn(), talent->getGameTalentId());
}

// The repaired hull is stored with the ship, so a save keeps it.
KVTalentEnd KVVictoryTalentOutcome::repairHull(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(*game, talent);
    KVEGameShipModel* ship = game->ourShipRow();
    // The floor of 20 decides up to skill 10, giving 200 units; skill 15 gives 300. The line below
    // stops the hull at its maximum.
    const int repair = 10 * std::max(20, 2 * holder.skill);
    ship->setHull(std::min(ship->getHull() + repair, ship->getHullMax()));
    gameDb->updateGameShipCombat(ship);
    victory.report("Hull Repaired", rowFormat("Repaired %d units of Hull damage.", repair), talent->getPngPath());
    return finish(talent, true);
}

KVTalentEnd KVVictoryTalentOutcome::searchHiddenCargo(KVETalentModel* talent) {
    // Two searches are allowed for each state object. A third is refused before anything is rolled
    // and does not spend the talent.
    if (setup.state->searchCount >= 2) {
        victory.report("Search Already Performed",
                       "The Smuggler's ship has already been searched twice -- nothing more will be found.",
                       talent->getPngPath());
        return finish(talent, false);
    }
    ++setup.state->searchCount;
    KVEGameShipModel* enemy = setup.victory.enemyShip;
    // The stored cargo is summed afresh on each call, so a batch found by the first search takes
    // up room in the second.
    const int space = setup.enemyHoldCapacity - gameDb->sumShipCargo(enemy->getId());
    KVEShipCargoModel* batch = KVEShipCargoModel::create();
    batch->setGameShipId(enemy->getId());
    batch->setCargoCost(0);
    // The roll is based on at least 10 units, even when the hold is nearly full: a space of 40
    // passes 40, a space of 4 passes 10.
    const int count = halfPlusRandomHalf(space > 10 ? space : 10);
    batch->setCargoCount(count);
    // Under this rumor the find is fixed to cargo type 51 of faction 50, the same pair that
    // recoverXenoArtifacts uses for an enemy of type 50.
    if (game->quadrantRumorType() == kHiddenCargoRumor) {
        batch->setCargoTypeId(51);
        batch->setCargoFactionId(50);
    } else {
        const int resource = randomFrom1(15);
        // A roll of 1 gives type 35 and a roll of 15 gives type 49.
        batch->setCargoTypeId(34 + resource);
        batch->setCargoFactionId(victory.enemyFactionId());
    }
    gameDb->addShipCargo(batch);
    // Keeps the tally in step with the batch just stored for the enemy ship.
    setup.victory.tally->enemyCargoUnits += count;
    victory.report("Hidden Cargo Discovered",
                   rowFormat("Discovered %d units of %s.", count, resourceName(batch->getCargoTypeId())),
                   talent->getPngPath());
    return finish(talent, true);
}

KVTalentEnd KVVictoryTalentOutcome::approachHonourably(KVETalentModel* talent) {
    const int fate = setup.victory.pending->getResTypeId();
    // Once the ship has been ransomed, reduced to debris or otherwise dealt with, no reputation is
    // given and the fate stays as it is, though the talent still counts as used.
    if (setup.victory.tally->shipDealtWith || fate == KVVictoryRansomed || fate == KVVictoryDebris) {
        return finish(talent, true);
    }
    const TalentHolder holder = holderOf(*game, talent);
    // The gain is limited by the size of the running balance as well as by skill: skill 12 with a
    // balance of -5 gives 5, and a balance of 0 gives nothing.
    const int amount = std::min(holder.skill, std::abs(setup.victory.tally->reputationBalance));
    KVECharacterRankModel* rank = setup.victory.enemyRank;
    rank->addReputation(amount);
    gameDb->updateCharacterRank(rank);
    victory.report("Reputation Bonus",
                   rowFormat("Our honorable approach to victory has restored %d Reputation with %s.", amount,
                             factionName(victory.enemyFactionId())),
                   talent->getPngPath());
    // Settles the ship's fate, so a second honourable approach would stop at the check above.
    setup.victory.pending->setResTypeId(KVVictoryParted);
    coolDown(talent);
    return KVTalentEnd::OrdersMoved;
}

KVTalentEnd KVVictoryTalentOutcome::bombWreck(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(*game, talent);
    // The reward bonus is overwritten while the value bonus accumulates over talents. At skill 15
    // the first becomes 25 and the second grows by 25.
    setup.victory.tally->rewardBonusPercent = holder.skill + 10;
    setup.victory.tally->valueBonusPercent += holder.skill + 10;
    victory.report(
        talent->getTalentName(),
        rowFormat("Wheeling over the disabled capital ship, %s's %s Talent bombs the ship into oblivion and adds "
                  "a %d%% bonus to credits and Rep gains from both Destroy and Salvage.",
                  holder.name.c_str(), talent->getTalentName().c_str(), setup.victory.tally->rewardBonusPercent),
        talent->getPngPath());
    coolDown(talent);
    // Comes last because the bonuses have to be in the tally before the order runs.
    victory.destroyShip();
    return KVTalentEnd::OrdersMoved;
}

KVTalentEnd KVVictoryTalentOutcome::recoverXenoArtifacts(KVETalentModel* talent) {
    // With any other action type the talent is marked as used without recovering cargo.
    if (talent->getActionType() != KVTalentIds::kXenoWreckVictoryAction) {
        return finish(talent, true);
    }
    const TalentHolder holder = holderOf(*game, talent);
    const int space = game->cargoCapacity() - game->cargoUnits();
    // A full hold refuses the talent before any batch is made, and the talent is not spent.
    if (space < 1) {
        victory.report("No Cargo Space Available",
                       rowFormat("Our cargo hold is packed to the brim. %s's %s Talent did not activate.",
                                 holder.name.c_str(), talent->getTalentName().c_str()),
                       talent->getPngPath());
        return finish(talent, false);
    }
    const bool daruru = setup.victory.pending->getAiType() == 50;
    KVEShipCargoModel* batch = KVEShipCargoModel::create();
    batch->setGameShipId(game->ourShipId());
    batch->setCargoCost(0);
    // The find is cut to the free space, so our hold cannot be overfilled: a roll of 12 with 7
    // units free stores 7.
    batch->setCargoCount(std::min(halfPlusRandomHalf(holder.skill), space));
    // The two numberings overlap: 51 is a cargo type in the first pair but a faction in the
    // second, so both lines must switch on the same test.
    batch->setCargoFactionId(daruru ? 50 : 51);
    batch->setCargoTypeId(daruru ? 51 : 61);
    gameDb->addShipCargo(batch);
    // The running game keeps its own cargo count, which the space check above relies on; without
    // this it would lag behind the stored batch.
    game->addCargoUnits(batch->getCargoCount());
    victory.report("Xeno Artifacts Recovered",
                   rowFormat("We combed the wreck and recovered %d units of %s.", batch->getCargoCount(),
                             resourceName(batch->getCargoTypeId())),
                   talent->getPngPath());
    coolDown(talent);
    victory.salvageShip();
    return KVTalentEnd::OrdersMoved;
}

KVTalentEnd KVVictoryTalentOutcome::raiseLowMorale(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(*game, talent);
    const int amount = holder.skill + 10;
    // The xeno victory action can reach the whole crew, other actions at most 10 members.
    const int reach = talent->getActionType() == KVTalentIds::kXenoVictoryAction ? game->crewCount() : 10;
    const int raised = game->raiseLowestSpirit(amount, reach, true);
    // If nobody was raised the talent is not spent, so it remains available.
    if (raised < 1) {
        victory.report("No Low Morale",
                       rowFormat("There were no low Morale crew members, so %s's %s Talent did not activate.",
                                 holder.name.c_str(), talent->getTalentName().c_str()),
                       talent->getPngPath());
        return finish(talent, false);
    }
    victory.report(talent->getTalentName(),
                   rowFormat("Invigorated, %d crew members recovered %d Morale each.", raised, amount),
                   talent->getPngPath());
    return finish(talent, true);
}

KVTalentEnd KVVictoryTalentOutcome::healWounded(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(*game, talent);
    // Three patients for each point of medical rating, with a floor of 3: ratings 0 and 1 both
    // give 3, rating 4 gives 12.
    const int count = std::max(3, 3 * game->medicalRating());
    // Returns how many were really treated, which may be fewer than asked for; 0 leaves the talent
    // unspent.
    const int healed = game->healMostWounded(count, holder.skill + 10, true);
    if (healed < 1) {
        victory.report("No Wounds Needed Treating",
                       rowFormat("There were no injured crew members to treat, so %s's %s Talent did not activate.",
                                 holder.name.c_str(), talent->getTalentName().c_str()),
                       talent->getPngPath());
        return finish(talent, false);
    }
    victory.report("Healed Wounds",
                   rowFormat("%s's %s Talent treated %d crew members in the medical ward and each recovered %d HP.",
                             holder.name.c_str(), talent->getTalentName().c_str(), healed, holder.skill + 10),
                   talent->getPngPath());
    return finish(talent, true);
}

KVTalentEnd KVVictoryTalentOutcome::repairComponents(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(*game, talent);
    // One compartment for the single-compartment talent, otherwise 3 plus a roll from 1 to 3, so 4
    // to 6.
    int most = 1;
    if (talent->getTalentType() != kOneCompartmentTalent) {
        const int extra = randomFrom1(3);
        most = 3 + extra;
    }
    int repairedCount = 0;
    int total = 0;
    std::string list;
    engine::CCArray* compartments = game->ourCompartments();
    // Compartments are taken in list order, not by how badly they are damaged. Intact ones are
    // skipped without using up a place, and a null list falls through to the report that nothing
    // needed repair.
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count() && repairedCount < most; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentDamage() <= 0) {
            continue;
        }
        // The return value is what goes into the report, while the compartment's remaining damage
        // is what gets stored.
        const int repaired = compartment->repairDamage(holder.skill + 10);
        gameDb->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        list += rowFormat("%s by %d%%, ", compartment->getComponentName().c_str(), repaired);
        // Sums percentages over several components, so 10% on one and 15% on another are reported
        // as 25%.
        total += repaired;
        ++repairedCount;
    }
    if (repairedCount == 0) {
        victory.report("No Component Repairs Needed",
                       rowFormat("No components were damaged. %s's %s Talent did not activate.", holder.name.c_str(),
                                 talent->getTalentName().c_str()),
                       talent->getPngPath());
        return finish(talent, false);
    }
    victory.report("Components Repaired",
                   rowFormat("%s's %s repaired %d%% of damage (%s).", holder.name.c_str(),
                             talent->getTalentName().c_str(), total, withoutLastComma(list).c_str()),
                   talent->getPngPath());
    return finish(talent, true);
}

KVTalentEnd KVVictoryTalentOutcome::repairForSalvage(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(*game, talent);
    KVEGameShipModel* ship = game->ourShipRow();
    // Repairs skill + 1 percent of the maximum hull, but no more than is missing. With skill 9 and
    // a maximum of 500 that is 50, or 30 if only 30 are missing. An undamaged hull gives 0 and the
    // salvage still goes ahead.
    const int repaired = std::min(ship->getHullMax() - ship->getHull(),
                                  static_cast<int>(((holder.skill + 1) / 100.0) * ship->getHullMax()));
    ship->setHull(std::min(ship->getHull() + repaired, ship->getHullMax()));
    gameDb->updateGameShipCombat(ship);
    // Has to be added before salvageShip is called below, so that the order finds the bonus in the
    // tally. ransomShip reads the same field.
    setup.victory.tally->valueBonusPercent += holder.skill + 10;
    const std::string text =
        repaired == 1 ? rowFormat("%s's %s repaired 1 Hull Points and increased our salvage profit by %d%%.",
                                  holder.name.c_str(), talent->getTalentName().c_str(), holder.skill + 10)
                      : rowFormat("%s's %s repaired %d Hull Points and increased our salvage profit by %d%%.",
                                  holder.name.c_str(), talent->getTalentName().c_str(), repaired, holder.skill + 10);
    victory.report(talent->getTalentName(), text, talent->getPngPath());
    coolDown(talent);
    victory.salvageShip();
    return KVTalentEnd::OrdersMoved;
}

KVTalentEnd KVVictoryTalentOutcome::repairWeapons(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(*game, talent);
    int repairedCount = 0;
    int total = 0;
    std::string list;
    engine::CCArray* compartments = game->ourCompartments();
    // Works like the loop in repairComponents, but with a fixed limit of 3 and for weapon
    // components only. Other damaged components do not count towards the limit.
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count() && repairedCount < 3; ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment->getComponentDamage() <= 0 || compartment->getComponentType() != kWeaponComponent) {
            continue;
        }
        const int repaired = compartment->repairDamage(holder.skill + 10);
        gameDb->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        list += rowFormat("%s by %d%%, ", compartment->getComponentName().c_str(), repaired);
        total += repaired;
        ++repairedCount;
    }
    if (repairedCount == 0) {
        victory.report(
            "No Weapon Repairs Needed",
            rowFormat("There were no damaged weapon components to repair, so %s's %s Talent did not activate.",
                      holder.name.c_str(), talent->getTalentName().c_str()),
            talent->getPngPath());
        return finish(talent, false);
    }
    victory.report(
        "Weapon Components Repaired",
        rowFormat("%s's %s Talent repaired %d%% of damage across %d weaponry components (%s).", holder.name.c_str(),
                  talent->getTalentName().c_str(), total, repairedCount, withoutLastComma(list).c_str()),
        talent->getPngPath());
    return finish(talent, true);
}

KVTalentEnd KVVictoryTalentOutcome::interrogateCrew(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(*game, talent);
    // The crew can be questioned successfully once for each state object; later attempts leave the
    // talent unspent.
    if (setup.state->intelTaken) {
        victory.report("No Further Intel",
                       rowFormat("They have already told us everything they know. %s's %s Talent did not activate.",
                                 holder.name.c_str(), talent->getTalentName().c_str()),
                       talent->getPngPath());
        return finish(talent, false);
    }
    // The roll is held between 4 and 12 before the spy wars count, so the final number can exceed
    // 12. A roll of 2 gives 4; a roll of 20 gives 12, which becomes 14 with one spy war and 24
    // with two or more.
    int records = std::min(std::max(randomFrom1(holder.skill), 4), 12);
    const int spyWars = static_cast<int>(gameDb->readGameConflicts(victory.enemyFactionId(), kSpyWar)->count());
    if (spyWars == 1) {
        records += 2;
    } else if (spyWars >= 2) {
        records *= 2;
    }
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setTurnCreated(setup.victory.context.gameData->getTurn());
    record->setRecordCount(records);
    // An enemy of faction 0 has no faction to tell about, so the records are credited to a
    // randomly read one.
    const int faction =
        victory.enemyFactionId() != 0 ? victory.enemyFactionId() : gameDb->readMapFactionRandomAny()->getId();
    record->setFactionId(faction);
    KVEGameConflictModel* conflict = gameDb->readGameConflictRandomByFaction(faction);
    // Either a null result or an id of -1 means no conflict; the record then stores conflict 0 and
    // the text leaves the conflict out.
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
    victory.report("Intel Records Gathered", text, talent->getPngPath());
    // The cost follows the final record count, rounded down: 7 records cost 3.
    victory.loseEnemyReputation(records / 2);
    // Set only after the records are stored, so a refused attempt never reaches it.
    setup.state->intelTaken = true;
    return finish(talent, true);
}

KVTalentEnd KVVictoryTalentOutcome::repairSmallCraft(KVETalentModel* talent) {
    const TalentHolder holder = holderOf(*game, talent);
    const int extra = randomBelow(2);
    // The roll adds 0 or 1, so two or three craft can be repaired.
    const int most = 2 + extra;
    int repairedCount = 0;
    std::string list;
    engine::CCArray* craft = gameDb->readGameSmallCrafts(game->ourShipId());
    for (unsigned int i = 0; i < craft->count() && repairedCount < most; ++i) {
        auto* one = static_cast<KVEGameSmallCraftModel*>(craft->objectAtIndex(i));
        const int damage = one->getCraftDamage();
        if (damage <= 0) {
            continue;
        }
        // Whole-number arithmetic: a maximum hull of 45 at skill 8 gives 45 * 18 / 100 = 8. A very
        // small hull can come out at 0, as 5 * 10 / 100 does.
        int repair = one->getMaxHull() * (holder.skill + 10) / 100;
        if (repair < damage) {
            one->repairDamage(repair);
        } else {
            one->setCraftDamage(0);
            // Lowers the reported figure to the damage that was really there: a repair of 8 on a
            // craft with 3 damage is listed as 3.
            repair = damage;
        }
        gameDb->updateGameSmallCraftCombat(one);
        // A repair that rounded down to 0 is neither listed nor counted, so it does not use up one
        // of the places.
        if (repair > 0) {
            list += rowFormat("%s for %d hull damage, ", one->getCraftName().c_str(), repair);
            ++repairedCount;
        }
    }
    if (repairedCount == 0) {
        victory.report("No Small Craft Repairs Needed",
                       rowFormat("There were no damaged small craft to repair, so %s's %s Talent did not activate.",
                                 holder.name.c_str(), talent->getTalentName().c_str()),
                       talent->getPngPath());
        return finish(talent, false);
    }
    victory.report("Small Craft Repaired",
                   rowFormat("%s's %s Talent repaired %s.", holder.name.c_str(), talent->getTalentName().c_str(),
                             withoutLastComma(list).c_str()),
                   talent->getPngPath());
    return finish(talent, true);
}
