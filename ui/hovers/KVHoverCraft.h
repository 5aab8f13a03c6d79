// The hover of a small craft in a ship battle: the craft's card in its full
// layout and, under it, the ship effects active on the craft (or a line
// saying there are none). It follows the battle: every show rebuilds it.
#pragma once

#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"

class KVCombatCraftSprite;
class KVELinearLayer;
class KVEShipEffectModel;

class KVHoverCraft : public KVHover, public KWGInterfaceBuilder {
public:
    // Creation: hidden, anchored at its upper left; null on failure.
    static KVHoverCraft* create(KVCombatCraftSprite* craft, int groupId);
    virtual bool init(KVCombatCraftSprite* craft);

    // The battle's craft (not retained; null shows nothing).
    virtual KVCombatCraftSprite* getCombatCraft();
    virtual void setCombatCraft(KVCombatCraftSprite* craft);

    // Showing rebuilds the card and the effect list.
    void setVisible(bool visible) override;

protected:
    KVHoverCraft() = default;

private:
    void buildContent();
    KVELinearLayer* effectStack(float width);
    engine::CCNode* effectRow(KVEShipEffectModel* effect, float width);

    KVCombatCraftSprite* m_craft = nullptr;  // not retained; null = none
};
