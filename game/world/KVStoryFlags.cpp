/*
 * Answers the story's questions straight from the save's rows and keeps no copy, so a change shows
 * in the next query. A read that finds no row is recognised by an id of -1, and each query turns
 * that into its own answer for an absent flag.
 */
#include "game/world/KVStoryFlags.h"

#include "db/KWGGameDb.h"
#include "game/world/KVWorldStoryFlags.h"
#include "models/KVEGameStateModel.h"

bool KVStoryFlags::isSet(int type) {
    return gameDb.readGameState(type)->getId() != -1;
}

int KVStoryFlags::status(int type) {
    KVEGameStateModel* state = gameDb.readGameState(type);
    return state->getId() != -1 ? state->getStateStatus() : -1;
}

int KVStoryFlags::currentEra() {
    KVEGameStateModel* state = gameDb.readGameState(KVWorldStoryFlags::kCurrentEra);
    return state->getId() != -1 ? state->getStateStatus() : 0;
}

// The -1 test keeps an era without a flag from being looked up as a row type: era 5 gives false
// with no read, while era 3 reads flag 28.
bool KVStoryFlags::hasEraOccurred(int era) {
    const int flag = eraOccurredFlag(era);
    return flag != -1 && isSet(flag);
}

int KVStoryFlags::eraOccurredFlag(int era) {
    switch (era) {
    case 1:
        return 24;
    case 2:
        return 25;
    case 3:
        return 28;
    case 4:
        return 31;
    case 9:
        return 27;
    case 11:
        return 93;
    case 12:
        return 95;
    default:
        return -1;
    }
}

// The delete comes first because the insert alone would leave an older row of the type beside the
// new one, as add does.
void KVStoryFlags::set(int type, int value) {
    gameDb.deleteGameState(type);
    gameDb.insertGameState(type, value);
}

void KVStoryFlags::add(int type, int value) {
    gameDb.insertGameState(type, value);
}

void KVStoryFlags::remove(int type) {
    gameDb.deleteGameState(type);
}

void KVStoryFlags::startQuestTimer(int type, int turn) {
    gameDb.replaceQuestState(type, turn);
}

void KVStoryFlags::clearQuestTimer(int type) {
    gameDb.removeQuestState(type);
}

void KVStoryFlags::delayQuestTimer(int type, int turns) {
    gameDb.delayQuestState(type, turns);
}
