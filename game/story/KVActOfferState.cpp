/*
 * Treats a story flag as set when its row exists, whatever its status; without a save, no flag is
 * set.
 */
#include "game/story/KVActOfferState.h"

#include "db/KWGGameDb.h"
#include "models/KVEGameStateModel.h"

bool KVActOfferState::flagSet(int flag) {
    KVEGameStateModel* state = save == nullptr ? nullptr : save->readGameState(flag);
    return state != nullptr && state->getId() != -1;
}
