// The bars under each ship: her hull and her crew's average morale side by
// side in one frame, the hull bar moving with every hit the ship takes.
#include <algorithm>

#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameShipModel.h"

namespace {

constexpr int kHullBarTag = 1000;
constexpr int kMoraleBarTag = 1001;
constexpr int kHullBarKind = 2;
constexpr int kMoraleBarKind = 3;
constexpr int kShipBarWidth = 76;
constexpr int kShipBarsZ = 7;

}  // namespace

// Ours stands under the left end of the screen, the enemy's under the right;
// ours is drawn mirrored, so her hull bar sits right of the middle.
void KVCombatShip::addShipBars(KVMapShipSprite* ship) {
    engine::CCSprite* frame = engine::CCSprite::createWithSpriteFrameName("ui_combat_hpbar.png");
    if (frame == nullptr) {
        return;
    }
    const CCSize size = getContentSize();
    const bool enemy = ship == enemyShip;
    const float width = frame->getContentSize().width;
    const float x = enemy ? size.width - width / 2 - 40 * layoutScale : width / 2 + 40 * layoutScale;
    const float y = 326 * layoutScale + boardRise;
    engine::CCNode* bars = engine::CCNode::create();
    bars->setPosition(CCPoint(x, y));
    frame->setAnchorPoint(CCPoint(0.5f, 0.5f));
    bars->addChildKeepZ(frame);
    const float hull = static_cast<float>(std::max(ship->getShip()->getHull(), 0));
    const float hullMax = static_cast<float>(std::max(ship->getShip()->getHullMax(), 0));
    engine::extension::CCScale9Sprite* hullBar = progressBar(kHullBarKind, kShipBarWidth, false, false, hull, hullMax);
    engine::extension::CCScale9Sprite* moraleBar =
        progressBar(kMoraleBarKind, kShipBarWidth, false, false, static_cast<float>(ship->getAverageSpirit()), 100.0f);
    const bool mirrored = !enemy;
    hullBar->setAnchorPoint(CCPoint(mirrored ? 0.0f : 1.0f, 0.5f));
    hullBar->setPosition(CCPoint(mirrored ? 2.0f : -2.0f, 0));
    moraleBar->setAnchorPoint(CCPoint(mirrored ? 1.0f : 0.0f, 0.5f));
    moraleBar->setPosition(CCPoint(mirrored ? -2.0f : 2.0f, 0));
    bars->addChild(hullBar, 1, kHullBarTag);
    bars->addChild(moraleBar, 1, kMoraleBarTag);
    addChildWithZ(bars, kShipBarsZ);
    (enemy ? enemyShipBars : ourShipBars) = bars;
}

void KVCombatShip::updateShipHullBar(KVMapShipSprite* ship, int change) {
    engine::CCNode* bars = getShipBars(ship);
    auto* bar =
        bars != nullptr ? static_cast<engine::extension::CCScale9Sprite*>(bars->getChildByTag(kHullBarTag)) : nullptr;
    if (bar == nullptr) {
        return;
    }
    updateProgressBar(bar, kHullBarKind, kShipBarWidth, false, false, true, change,
                      static_cast<float>(std::max(ship->getShip()->getHull(), 0)),
                      static_cast<float>(std::max(ship->getShip()->getHullMax(), 0)));
}
