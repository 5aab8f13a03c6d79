// A crew fight's result on a small save: our ship fitted out with her hull's
// components, our crew of four aboard (the captain first, the second at 20
// morale), and for each case a crew fight of the seeded tables (CrewResult)
// against a new beaten ship fitted out alike, its raiders aboard her when
// we boarded her.
// The running game answers from the save (SmallSaveGame). Header only.
#pragma once

#include <string>

#include "CrewResultRows.h"
#include "SmallCrewedShip.h"
#include "game/outcomes/KVCrewVictoryOutcome.h"
#include "tests/support/combat/SmallSaveGame.h"

class SmallCrewFight : public SmallCrewedShip {
protected:
    void SetUp() override {
        SmallCrewedShip::SetUp();
        // The second in low spirits: a won fight lifts her to its floor.
        keptChange(rowFormat("UPDATE Character SET spirit = 20 WHERE _id = %d;", crew[1]));
    }
    // The fight's rows against a new beaten ship of the fight's faction, the
    // newest ship; the pending row's id.
    int addCrewResult(const CrewResult& fight) {
        addBeatenShip(fight.faction);
        const bool boarded = fight.where == CrewResult::BoardedEnemy;
        const int shipId = boarded ? enemyShipId : fight.where == CrewResult::BoardedOurs ? ourShipId : 0;
        return addCrewFight(fight.state, shipId, fight.turns, fight.faction, ourShipId, fight.ours, fight.raiders,
                            boarded ? enemyShipId : 0);
    }

    // The crew victory's rules over a won crew fight's pending row, as the
    // crew victory screen sets them.
    KVCrewVictorySetup crewVictory(int pendingId, KVCrewVictoryPay& pay, KVCrewVictoryOrders& orders,
                                   SmallSaveGame& running) {
        KVCrewVictorySetup setup;
        setup.context = context();
        setup.pending = save.readGameCombatPending(pendingId);
        setup.fighters = save.readGameCharactersByCombat(pendingId);
        setup.game = &running;
        setup.reports = &reports;
        setup.pay = &pay;
        setup.orders = &orders;
        return setup;
    }
};
