/*
 * Raises a stored counter by reading its row, adding one and writing it back.
 */
#include "game/story/KVBlockCombatCounters.h"

#include "db/KWGGameDb.h"
#include "game/story/KVXBlockEngineDelegate.h"
#include "models/KVEGameScoreModel.h"

void KVBlockCombatCounters::raise(KWGGameDb* gameDb, KVXBlockEngineDelegate* blockEngine, int scoreType) {
    KVEGameScoreModel* score = gameDb->readGameScore(scoreType);
    score->setScoreValue(score->getScoreValue() + 1);
    // Stored before the award check, which is given the same, already raised row.
    gameDb->updateGameScore(score);
    if (blockEngine) blockEngine->checkAwards(score);
}
