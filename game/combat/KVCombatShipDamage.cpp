// What the screen shows of a turn's component damage (an engine struck),
// the craft lost with a fallen member, and the crew of a destroyed small
// craft.
#include <cstdint>

#include "db/KWGGameDb.h"
#include "engine/CCActionInstantCallFunc.h"
#include "engine/CCArray.h"
#include "engine/CCDelayTime.h"
#include "engine/CCSequence.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "platform/GameAudio.h"
#include "ui/widgets/KVCombatCraftSprite.h"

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

void KVCombatShip::memberFell(KVFightShip* ship, KVEGameCharacterModel* member) {
    removeCraftOf(figureOf(ship), member);
}

void KVCombatShip::removeCraftOf(KVMapShipSprite* ship, KVEGameCharacterModel* member) {
    engine::CCArray* list = craftListOf(ship);
    for (int i = list != nullptr ? static_cast<int>(list->count()) - 1 : -1; i >= 0; --i) {
        auto* craft = static_cast<KVCombatCraftSprite*>(list->objectAtIndex(i));
        if (craft->getSmallCraft()->getGameCharacterId() == member->getGameCharacterId()) {
            explodeCraft(craft);
            removeCraft(craft);
        }
    }
}

// The craft's row leaves the save, its ship's list and its side's list.
void KVCombatShip::removeCraft(KVCombatCraftSprite* craft) {
    craft->retain();
    KVEGameSmallCraftModel* row = craft->getSmallCraft();
    getGameDb()->deleteGameSmallCraft(row->getId());
    KVMapShipSprite* owner = row->getGameShipId() == ourShip->getShip()->getId() ? ourShip : enemyShip;
    if (owner->getSmallCraft() != nullptr) {
        owner->getSmallCraft()->removeObject(row);
    }
    removeExplodedCraft(craft);
    for (engine::CCArray* list : {ourCraft, enemyCraft}) {
        list->removeObject(craft);
    }
    craft->release();
}

// ---- A destroyed small craft

void KVCombatShip::destroyCraft(KVShipCombatAction action) {
    if (action.targetCraft == nullptr) {
        return;
    }
    action.targetCraft->retain();  // released with its crew's fate
    explodeCraft(action.targetCraft);
    action.type = KVShipActionCraftCrewFate;
    queueFollowUp(action);
}

void KVCombatShip::resolveCraftDestructionCasualties(const KVShipCombatAction& action) {
    KVCombatCraftSprite* craft = action.targetCraft;
    if (craft == nullptr) {
        return;
    }
    shipFight->craftPilotFate(craft->getSmallCraft());
    removeCraft(craft);
    craft->release();
}
