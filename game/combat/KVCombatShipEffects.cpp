// The ship effects of a fight as the screen shows them: each ship's effect
// list gathered again by the fight and drawn as icons under its hull bar;
// and the effects given to one small craft.
#include <algorithm>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrame.h"
#include "engine/CCSpriteFrameCache.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftEffectModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "game/combat/KVFightCraft.h"

namespace {

constexpr int kEffectIconTag = 60000;
constexpr int kEffectIconZ = 19;
constexpr int kSilentCategory = 4;
constexpr int kQuietCategory = 7;

}  // namespace

void KVCombatShip::applyShipEffects(KVMapShipSprite* ship) {
    shipFight->gatherShipEffects(fightShip(ship));
    drawShipEffectIcons(ship);
}

void KVCombatShip::effectsGathered(KVFightShip* ship) {
    drawShipEffectIcons(figureOf(ship));
}

// One icon per effect that shows one, in a row under the ship's hull bar:
// ours left to right, the enemy's right to left; effects of categories 4
// and 7 take hold without an icon and leave no gap.
void KVCombatShip::drawShipEffectIcons(KVMapShipSprite* ship) {
    const int base = kEffectIconTag + 100 * ship->getShip()->getId();
    int& drawn = ship == ourShip ? ourIconCount : enemyIconCount;
    for (int i = 0; i < drawn; ++i) {
        removeChildByTag(base + i);
    }
    const engine::CCSize& size = getContentSize();
    const bool ours = ship->getShip()->getShipPlayerId() == -1;
    const float step = ours ? 40.0f : -40.0f;
    const float gap = ours ? 5.0f : -5.0f;
    const float start = ours ? 16.0f + 26.0f : -8.0f + (size.width - 36.0f);
    const float barY = 326.0f * layoutScale + boardRise;
    engine::CCSpriteFrame* bar =
        engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("ui_combat_hpbar.png");
    const float y = barY - (bar != nullptr ? bar->getOriginalSize().height / 2 : 0.0f) + 22.0f;
    int i = 0;
    engine::CCArray* effects = ship->getShipEffects();
    for (unsigned int e = 0; effects != nullptr && e < effects->count(); ++e) {
        auto* effect = static_cast<KVEShipEffectModel*>(effects->objectAtIndex(e));
        if (effect->getEffectType() == kSilentCategory || effect->getEffectType() == kQuietCategory) {
            continue;
        }
        engine::CCSpriteFrame* frame =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(effect->getPngPath().c_str());
        engine::CCSprite* icon =
            frame != nullptr ? engine::CCSprite::createWithSpriteFrame(frame) : engine::CCSprite::create();
        icon->setAnchorPoint(engine::CCPoint(0.5f, 0));
        icon->setPosition(engine::CCPoint(start + (step + gap) * i + step / 2, y));
        addChild(icon, kEffectIconZ, base + i);
        ++i;
    }
    drawn = i;
}

void KVCombatShip::refreshShipSystems(KVMapShipSprite* ship) {
    shipFight->refreshShipSystems(fightShip(ship));
}
