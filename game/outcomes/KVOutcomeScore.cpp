/*
 * Raises one score counter, storing the new value before the award check is handed the same model.
 */
#include "game/outcomes/KVOutcomeScore.h"

#include "db/KWGGameDb.h"
#include "game/combat/KVRunningGame.h"
#include "models/KVEGameScoreModel.h"

void raiseOutcomeScore(KWGGameDb* gameDb, KVRunningGame* game, int scoreType, int amount) {
    KVEGameScoreModel* score = gameDb->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + amount);
    gameDb->updateGameScore(score);
    game->checkAwards(score);
}
