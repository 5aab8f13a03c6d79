// What the screen shows of a turn's component damage: an engine struck.
#include <cstdint>

#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"
#include "platform/GameAudio.h"

namespace {

constexpr float kEngineEffectDelay = 0.25f;

}  // namespace

// ---- The turn's component damage

void KVCombatShip::resolveComponentDamage() {
    shipFight->resolveUpkeep();
}

void KVCombatShip::applyComponentDamage(KVMapShipSprite* ship, int points) {
    shipFight->applyComponentDamage(fightShip(ship), points);
}

// A hit engine sputters a moment later; one knocked past failing also turns
// its exhaust red.
void KVCombatShip::queueEngineEffects(KVMapShipSprite* ship, bool failing) {
    void* side = reinterpret_cast<void*>(static_cast<intptr_t>(ship->getShip()->getShipPlayerId()));
    engine::CCFiniteTimeAction* dying =
        engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::showEngineDead), side);
    engine::CCFiniteTimeAction* damaged =
        failing ? engine::CCCallFuncND::create(this, callfuncND_selector(KVCombatShip::showEngineDamaged), side)
                : nullptr;
    runAction(engine::CCSequence::create(engine::CCDelayTime::create(kEngineEffectDelay), dying, damaged, nullptr));
}

void KVCombatShip::engineStruck(KVFightShip* struck, bool failing) {
    KVMapShipSprite* ship = figureOf(struck);
    queueEngineEffects(ship, failing);
    if (!failing && ship == ourShip) {
        playSfx38Alt();
    }
}

int KVCombatShip::applyCrewCasualties(KVMapShipSprite* ship, KVEGameCharacterModel* member) {
    return shipFight->applyCrewCasualties(fightShip(ship), member);
}
