// A small craft's figure on the ship combat screen: the slot node that
// holds the craft's numbered button and skeleton, drawing the fight's craft
// (KVFightCraft) it was made for. The screen moves and animates it as the
// fight reports what its craft do.
#pragma once

#include "engine/CCNode.h"

class KVFightCraft;

class KVCombatCraftSprite : public engine::CCNode {
public:
    // Creation: null without a craft. The craft is retained.
    static KVCombatCraftSprite* create(KVFightCraft* craft);
    ~KVCombatCraftSprite() override;

    KVFightCraft* getCraft() { return craft; }

protected:
    KVCombatCraftSprite() = default;

private:
    KVFightCraft* craft = nullptr;  // retained
};
