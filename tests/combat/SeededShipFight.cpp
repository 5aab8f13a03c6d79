/*
 * Plays a seeded fight turn by turn, keeping a table row for each shot's damage and each turn's
 * upkeep and counting endings and result screens. Orders and actions go through the two callbacks,
 * so the loop does not depend on which queue is behind them.
 */
#include "SeededShipFight.h"

#include <cstdlib>

#include "engine/CCDictionary.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipFight.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"

namespace {

int crewOf(KVFightShip* ship) {
    return ship->getCrew() != nullptr ? static_cast<int>(ship->getCrew()->count()) : 0;
}

bool isEnding(int type) {
    // Relies on the ending codes forming one unbroken run from victory to draw.
    return type >= KVShipActionVictory && type <= KVShipActionDraw;
}

bool isResultScreen(int type) {
    return type >= KVShipActionVictoryScreen && type <= KVShipActionDrawScreen;
}

// A shot's damage or the turn's component damage, with both hulls and crews.
FightStep recordStep(KVShipFight& fight, int turn, const KVShipCombatAction& action) {
    KVFightShip* enemy = fight.enemyShip();
    KVFightShip* ours = fight.ourShip();
    // An upkeep row keeps false and 0 in the shot fields, as in {1, 6, false, 0, 316, 320, 8, 8}.
    const bool shot = action.type == KVShipActionFireDamage;
    return {turn,
            action.type,
            shot && action.actorShip == ours,
            shot ? action.value1 : 0,
            enemy->getShip()->getHull(),
            ours->getShip()->getHull(),
            crewOf(enemy),
            crewOf(ours)};
}

}  // namespace

SeededFightPlay playSeededFight(KVShipFight& fight, const std::function<void()>& sendTurn,
                                const std::function<bool(KVShipCombatAction&)>& step) {
    // Seeded before the first sendTurn, so any draw made while ordering belongs to the sequence
    // too.
    setRandomSeed(kSeededFightSeed);
    std::srand(kSeededFightSeed);
    SeededFightPlay play;
    KVShipCombatAction action;
    for (int turn = 1; turn <= 40 && !fight.hasEnded(); ++turn) {
        sendTurn();
        // The cap of 400 ends a turn whose queue never runs dry.
        for (int i = 0; i < 400 && step(action); ++i) {
            if (action.type == KVShipActionFireDamage || action.type == KVShipActionRoundUpkeep) {
                play.steps.push_back(recordStep(fight, turn, action));
            }
            play.endings += isEnding(action.type) ? 1 : 0;
            play.resultScreens += isResultScreen(action.type) ? 1 : 0;
            // A new turn's start returns to the outer loop, so its orders are sent before more
            // actions run.
            if (action.type == KVShipActionStartTurn || play.resultScreens > 0) {
                break;
            }
        }
    }
    while (step(action)) {
        play.lateEndings += isEnding(action.type) || isResultScreen(action.type) ? 1 : 0;
    }
    return play;
}
