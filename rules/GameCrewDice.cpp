/*
 * Forwards the dice to the global random functions.
 */
#include "rules/GameCrewDice.h"

#include "models/GameRandom.h"

GameCrewDice& GameCrewDice::shared() {
    static GameCrewDice dice;
    return dice;
}

int GameCrewDice::from1(int n) {
    return randomFrom1(n);
}

bool GameCrewDice::coin() {
    return randomCoin();
}

int GameCrewDice::halfPlusRandomHalf(int x) {
    // Without the :: this method would call itself without end.
    return ::halfPlusRandomHalf(x);
}
