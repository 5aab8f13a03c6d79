// A fight's result as rules: what its one ending writes into the fight's
// row for the result screens to read.
#include "db/KWGGameDb.h"
#include "game/combat/KVFightShip.h"
#include "game/combat/KVShipCombatEnding.h"
#include "game/combat/KVShipFight.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVGameTypes.h"

void KVShipFight::recordVictory(int reason) {
    pending->setCombatState(KVCombatStateVictory);
    pending->setResAltTypeId(reason);
    pending->setResTypeId(KVShipCombatEnding::victoryResultType(enemy->getShip()->getHull()));
}

void KVShipFight::recordDefeat(int reason, int enemyFactionRep) {
    pending->setCombatState(KVCombatStateDefeat);
    pending->setResAltTypeId(reason);
    KVEGameCharacterModel* captain = ours->getCaptain();
    pending->setResTypeId(KVShipCombatEnding::defeatResultType(captain != nullptr ? captain->getHealth() : 0,
                                                               ours->getShip()->getHull(), pending->getAiType(),
                                                               enemyFactionRep));
}

void KVShipFight::recordDraw(int reason) {
    pending->setCombatState(KVCombatStateDraw);
    pending->setResTypeId(KVShipCombatEnding::drawResultType(pending->getHostilityIndex()));
    pending->setResAltTypeId(reason);
}

void KVShipFight::writeResult() {
    if (gameDb != nullptr) {
        gameDb->updateGameCombatPending(pending);
    }
}
