// The hover of a small craft of the player's fleet: the panel builder's
// craft card. Built on the first show; later shows only re-anchor it.
#pragma once

#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHoverLateBind.h"

class KVEGameSmallCraftModel;

class KVHoverLateBindShipCompCraft : public KVHoverLateBind, public KWGInterfaceBuilder {
public:
    // Creation: hidden, unbuilt, anchored at its upper left; null on failure.
    static KVHoverLateBindShipCompCraft* create(KVEGameSmallCraftModel* craft, bool compact, int groupId);
    virtual bool init(KVEGameSmallCraftModel* craft);

    // The screen's compact layout and the craft (not retained).
    virtual bool getCompact();
    virtual void setCompact(bool compact);
    virtual KVEGameSmallCraftModel* getSmallCraft();
    virtual void setSmallCraft(KVEGameSmallCraftModel* craft);

    // Showing builds the card the first time.
    void setVisible(bool visible) override;

protected:
    KVHoverLateBindShipCompCraft() = default;

private:
    bool m_compact = false;
    KVEGameSmallCraftModel* m_craft = nullptr;  // not retained; null = none
};
