// The hover of a small craft in a ship battle: the craft's card in its full
// layout and, under it, the ship effects active on the craft (or a line
// saying there are none). It follows the battle: every show rebuilds it.
#pragma once

#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVELinearLayer;
class KVEGameSmallCraftModel;
class KVEShipEffectModel;

class KVHoverCraft : public KVHover, public KWGInterfaceBuilder {
public:
    // Creation: hidden, anchored at its upper left; null on failure. The
    // battle's craft row and the list of effects active on it, which the
    // battle keeps current (KVEShipEffectModel).
    static KVHoverCraft* create(KVEGameSmallCraftModel* craft, engine::CCArray* effects, int groupId);
    ~KVHoverCraft() override;
    virtual bool init(KVEGameSmallCraftModel* craft, engine::CCArray* effects);

    // The battle's craft (retained with its effects; null shows nothing).
    virtual KVEGameSmallCraftModel* getCombatCraft();
    virtual void setCombatCraft(KVEGameSmallCraftModel* craft, engine::CCArray* effects);

    // Showing rebuilds the card and the effect list.
    void setVisible(bool visible) override;

protected:
    KVHoverCraft() = default;

private:
    void buildContent();
    KVELinearLayer* effectStack(float width);
    engine::CCNode* effectRow(KVEShipEffectModel* effect, float width);

    KVEGameSmallCraftModel* m_craft = nullptr;  // retained; null = none
    engine::CCArray* m_effects = nullptr;       // retained; null = none
};
