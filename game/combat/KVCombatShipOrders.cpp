// The orders of a ship fight's turn as the screen sends them to the fight.
#include <vector>

#include "engine/CCLayer.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"

// ---- Orders

void KVCombatShip::confirmFireOrder(KVEShipWeaponModel* weapon) {
    shipFight->orderFire(fightShip(ourShip), weapon);
    refreshReactorLabels();
}

void KVCombatShip::addEnemyFireOrder(KVEShipWeaponModel* weapon) {
    shipFight->orderFire(fightShip(enemyShip), weapon);
}

std::vector<KVEShipWeaponModel*> KVCombatShip::workingWeapons(KVMapShipSprite* ship) {
    return shipFight->workingWeapons(fightShip(ship));
}

// ---- The turn's processing

void KVCombatShip::processOrders() {
    turnResolving();
    shipFight->queueTurn();
}

void KVCombatShip::turnResolving() {
    boardLayer->setVisible(false);
    placeCalloutStacks();
    setInputEnabled(false);
}

void KVCombatShip::planning(KVFightShip* ship) {
    actingShip = figureOf(ship);
}
