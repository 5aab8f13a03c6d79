// A launched captain's game on a headless stage with what a fight needs: an
// encountered ship in the save (a bare row of the player's own ship type, as
// the orbital ambushes store it, optionally with a captain aboard), pending
// combat rows, the combat router pushed as the map pushes it (the ship
// fight's screens in the registry as the app installs them), and a look at
// the screen on top of the director's stack.
#pragma once

#include <string>

#include "tests/support/AdvanceUntil.h"
#include "db/KWGGameDb.h"
#include "tests/support/map/CrewServicesRegionMap.h"
#include "game/combat/KVCombatDelegate.h"
#include "tests/support/map/LaunchedGameStage.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVCombatRouter;
class KVCombatShip;

// The running game of the combat tests; it counts the rumor steps and
// stands in the era a case sets.
class CombatRegionMap : public CrewServicesRegionMap {
public:
    int rumorLifecycles = 0;
    int era = 0;  // the era the story stands in
    void runRumorLifecycle() override { ++rumorLifecycles; }
    int getCurrentEra() override { return era; }
    bool blocksMayPlay = false;  // story blocks' own requirements pass
    bool blockRequirementsMet(KVEBlock2Model*) override { return blocksMayPlay; }
    // The zone a won fight's reward hides its stash in; 0 none.
    int hideoutZoneId = 0;
    KVEMapZoneModel* pickZoneByFactionDistance(int, int, int, int) override {
        return hideoutZoneId > 0 ? getGameDb()->readMapZone(hideoutZoneId) : nullptr;
    }
    // The game's settings as the map reads them, with the fights' pace.
    void applyOptions() override {
        loadOptions(getCoreDb(), 0);
        setShipCombatFast(getOption(20) == 1);
        setCrewCombatFast(getOption(19) == 1);
    }
};

class CombatStage : public LaunchedGameStage<CombatRegionMap> {
protected:
    // Opens the game at a size, installs the router's ship fight screens as
    // the app installs them and gives the map its combat logs; a trained
    // crew is given good piloting and ship operations at its stations, so
    // that its shots and range moves do not hang on the launch's draws.
    void openCombatGame(float width, float height, const char* deviceName, bool trainedCrew = true);
    // A new enemy ship row fitted out like ours; withCrew, a copy of our
    // crew mans it, its captain able to fly it.
    int addEnemyShip(int factionId, bool withCrew);
    // A new pending row; answers its id.
    int addPending(int type, int state, int shipId, int aiType, int hostility);
    // The router's ship fight screens leave the registry with the case.
    void TearDown() override;
    // Pushes a scene holding a new combat router, opened for the row
    // combatId (the newest row without one), and lets it dispatch.
    KVCombatRouter* pushRouter(int combatId = -1);
    // The first child of the running scene (the screen on top).
    engine::CCNode* topScreen();
    // Runs the stage until it comes to rest (see stageQuiet); fails the case
    // naming what it waited for when it does not within ten seconds.
    void settle(const char* what) { EXPECT_TRUE(test_support::advanceUntilQuiet(*this, 10.0f, what)); }
    // A column of a pending row in the committed save; -99 when it is gone.
    int pendingColumn(int pendingId, const std::string& column);
};

// A ship fight of a new pending row built off the stage, so that only the
// test pops and runs its actions.
class ShipFightStage : public CombatStage {
protected:
    void SetUp() override;
    // The director cleans up a screen it pops; this one was never shown.
    void TearDown() override;
    // A fight against a new enemy ship fitted out like ours and manned by a
    // copy of our crew; a negative hull keeps its own.
    KVCombatShip* buildFight(int enemyHull);
    // A fight of a new pending row against an enemy ship already in the save.
    KVCombatShip* buildFightAgainst(int shipId);
    // Pops and runs actions until one of the type has run; false when the
    // queues ran dry first (or after many steps).
    bool runUntil(int type);
    // Called with the new enemy ship's id before its fight is built.
    virtual void prepareEnemy(int shipId) { (void)shipId; }

    KVCombatDelegate delegate;
    KVCombatShip* fight = nullptr;  // retained; null before buildFight
    int pendingId = -1;
    int enemyShipId = -1;
    int aiType = 1;           // of the new pending row
    int hostility = -1;       // of the new pending row
    bool trainedCrew = true;  // our crew as openCombatGame trains it
};
