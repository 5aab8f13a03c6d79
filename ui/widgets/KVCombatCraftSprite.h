// One small craft as a ship battle sees it: the craft's row and the ship
// effects (buffs and cripples) active on it, in the order they took hold.
// The battle screen keeps them current; the craft's hover reads them each
// time it shows.
#pragma once

#include "engine/CCNode.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameSmallCraftModel;

class KVCombatCraftSprite : public engine::CCNode {
public:
    // Creation: no effects yet; null on failure. The craft row is retained.
    static KVCombatCraftSprite* create(KVEGameSmallCraftModel* craft);
    ~KVCombatCraftSprite() override;

    KVEGameSmallCraftModel* getSmallCraft() { return m_craft; }
    // The active effects (KVEShipEffectModel), never null; the battle adds
    // and removes them.
    engine::CCArray* getActiveEffects() { return m_effects; }

protected:
    KVCombatCraftSprite() = default;
    bool initWithCraft(KVEGameSmallCraftModel* craft);

private:
    KVEGameSmallCraftModel* m_craft = nullptr;  // retained
    engine::CCArray* m_effects = nullptr;       // retained
};
