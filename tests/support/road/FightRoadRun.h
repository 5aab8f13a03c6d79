// The fights of a road on the real region map scene in this process, played
// as a player plays them: the ship fight by keys up to a boarding, the
// boarding's crew fight by keys and taps to its end, and the victory's spoils
// taken on the screens that offer them (the beaten ship's cargo looted into
// our hold, one of her crew conscripted into ours). Steps are kept as the
// run's screenshots under fixed names (03-ship-fight, 06-crew-fight-end,
// 08a-loot …).
#pragma once

#include <string>

#include "engine/CCDirector.h"
#include "tests/support/run/LaunchedStageRun.h"

namespace engine {
class CCNode;
}
class KVCombatCrewSelect;
class KVCombatShip;
class KVCombatResolutionVictory;
class KVLayerCommandList;
class KVRegionMapScene;

class FightRoadRun : public LaunchedStageRun {
protected:
    // The combat sheets come with the loading scene that opens every game.
    explicit FightRoadRun(std::string shotPrefix);

    // The screen on top: the first child of the running scene, or null
    // while a transition runs.
    engine::CCNode* topScreen();
    std::string topName();

    // The screen once it runs (after the fades into it); null when it has
    // not come within half a minute.
    template <class Screen>
    Screen* awaitScreen() {
        for (int wait = 0; wait < 60; ++wait) {
            if (dynamic_cast<Screen*>(topScreen()) != nullptr) {
                return runningScreen<Screen>();
            }
            advance(0.5f);
        }
        return nullptr;
    }

    // The first node of the class on the running scene once no transition
    // runs; null when none has come within half a minute.
    template <class Screen>
    Screen* awaitShown() {
        for (int wait = 0; wait < 60; ++wait) {
            if (topScreen() != nullptr) {
                if (Screen* shown = runningScreen<Screen>()) {
                    return shown;
                }
            }
            advance(0.5f);
        }
        return nullptr;
    }

    // The row of a screen's orders titled so; -1 when none.
    static int orderRow(KVLayerCommandList* screen, const std::string& title);

    // Dismisses plain hands of our crew as the crew detail's dismissal does,
    // so that the ship has berths for conscripts.
    void dismissHands(KVRegionMapScene* map, int count);

    // Turns of the ship fight by keys until the boarding hands over to the
    // crew selection (or the fight ends); the selection, or null. An enemy
    // who flees before the boarding (or a fight lost before it) is a
    // failure unless enemyMayFlee; then the withdrawal (or the defeat) is on
    // the screen, and our ship breaks off when losing the exchange, or from
    // the first turn when breakOff.
    KVCombatCrewSelect* fightToABoarding(bool enemyMayFlee = false, bool breakOff = false);

    // Whether our side of the ship fight is losing the exchange: our hull
    // under three quarters of what it was when the fight began (a ship
    // still scarred from the last fight is no reason to break off), or our
    // captain under three fifths of her health (a captain who falls loses
    // the fight).
    static bool losingTheExchange(KVCombatShip* fight, int hullAtStart);
    // Our hull in the fight, for losingTheExchange.
    static int ourHull(KVCombatShip* fight);

    // The crew picked on the crew selection as the player picks it: the
    // Fight! button, the rest of an understaffed team drawn from the crew.
    void sendTheCrew(KVCombatCrewSelect* select);

    // The crew fight played to its end; whether it ended.
    bool fightTheCrewFight();

    // The victory's spoils as a captain takes them: the beaten ship's cargo
    // claimed into our hold, then one of her crew conscripted into ours,
    // each checked in the save; back on the victory screen after each.
    void takeTheSpoils(KVRegionMapScene* map, KVCombatResolutionVictory* victory);

    // The save holds the ship fight at its result in this combat state, as a
    // continue reads it, and nothing of it is left to play again.
    void expectResultSaved(int state);

    // The game quit at the result and continued from the main menu on the
    // real binary, from the player home given: the result shows again (kept
    // as <end>-continued) and the save still holds the fight at it, in this
    // combat state, after a second quit there.
    void expectContinuedAtTheResult(KVRegionMapScene* map, const std::string& home, const std::string& end, int state);
};
