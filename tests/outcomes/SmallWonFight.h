// A won ship fight on a small save: our ship and crew (SmallCrewedShip),
// two of the crew Vultures, our standings with the first twelve factions at
// 20, the game row's scales at 1, and for each case a beaten ship of the
// case's faction manned by four hands of her faction, with the victory's
// rules set over them as the router serves the fight to the victory screen.
// The running game answers from the save (SmallSaveGame). Header only.
#pragma once

#include <string>
#include <vector>

#include "SeededVictoryOrders.h"
#include "game/outcomes/KVVictoryOutcome.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/RowText.h"
#include "SmallCrewedShip.h"
#include "tests/support/combat/SmallSaveGame.h"

class SmallWonFight : public SmallCrewedShip {
protected:
    static constexpr int kVultureTrait = 70;
    // The faction of the quadrant the fight was fought in.
    static constexpr int kQuadrantFaction = 2;

    void SetUp() override {
        SmallCrewedShip::SetUp();
        running.sailShip(ourShipId);
        for (const int vulture : {crew[1], crew[2]}) {
            KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
            trait->setGameCharacterId(vulture);
            trait->setTraitId(kVultureTrait);
            trait->setCharacterKnows(1);
            save.insertGameCharacterTrait(trait);
        }
        addStandings(20);
        gameRow->setMoney(1000);
        gameRow->setXpScale(1.0);
        gameRow->setLvlScale(1.0);
        running.holdCapacity = 40;
    }

    // A won fight against a new ship of the faction captained as aiType,
    // manned by the hands named; with lowTanks our tanks 10 short of full
    // and hers holding kSeededEnemyFuel.
    KVVictoryOutcomeSetup wonFight(int faction, int aiType, bool lowTanks,
                                   const std::vector<std::string>& hands = {"Ilse Varro", "Blair Thompson",
                                                                            "Petricia Yun", "Dov Marr"}) {
        addShipCrew(addBeatenShip(faction), hands);
        keptChange(rowFormat("UPDATE GameCharacter SET factionId = %d WHERE gameShipId = %d;", faction, enemyShipId));
        if (lowTanks) {
            keptChange(
                rowFormat("UPDATE GameShip SET fuel = fuelMax - 10 WHERE _id = %d;"
                          "UPDATE GameShip SET fuel = %d WHERE _id = %d;",
                          ourShipId, kSeededEnemyFuel, enemyShipId));
        }
        running.forgetRows();
        KVEGameCombatPendingModel* pending = fightPendingRow(1, 2, enemyShipId, aiType, -3);
        pending->setCombatFactionId(faction);
        pending->setResTypeId(2);
        pending->setResAltTypeId(1);
        const int pendingId = static_cast<int>(save.insertGameCombatPending(pending));
        KVVictoryOutcomeSetup setup;
        setup.context = context();
        setup.pending = save.readGameCombatPending(pendingId);
        setup.enemyShip = save.readGameShip(enemyShipId);
        setup.enemyRank = running.characterRank(faction);
        setup.quadrantRank = running.characterRank(kQuadrantFaction);
        setup.game = &running;
        setup.reports = &reports;
        setup.tally = &tally;
        return setup;
    }

    SmallSaveGame running{save, 0};  // sails our ship once she is written
    KVVictoryTally tally;
};
