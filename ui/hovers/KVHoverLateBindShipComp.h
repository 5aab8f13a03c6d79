// The hover of an installed ship component: the panel builder's component
// card and, for a weapon on a full-size screen, the crippling effects its
// hits can cause. Built on the first show; later shows only re-anchor it.
#pragma once

#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHoverLateBind.h"

class KVEShipDeckCompartmentModel;
class KVEShipEffectModel;
class KWGDataDb;

class KVHoverLateBindShipComp : public KVHoverLateBind, public KWGInterfaceBuilder {
public:
    // Creation: hidden, unbuilt, anchored at its upper left; null on failure.
    static KVHoverLateBindShipComp* create(KVEShipDeckCompartmentModel* compartment, bool compact, int groupId,
                                           KWGDataDb* dataDb);
    virtual bool init(KVEShipDeckCompartmentModel* compartment);

    // The screen's compact layout; the component (not retained); the game
    // data the weapon and its effects are read from (not retained).
    virtual bool getCompact();
    virtual void setCompact(bool compact);
    virtual KVEShipDeckCompartmentModel* getCompartment();
    virtual void setCompartment(KVEShipDeckCompartmentModel* compartment);
    virtual KWGDataDb* getDataDb();
    virtual void setDataDb(KWGDataDb* dataDb);

    // Showing builds the content the first time.
    void setVisible(bool visible) override;

protected:
    KVHoverLateBindShipComp() = default;

private:
    void buildContent();
    // The weapon's crippling effects under its card, in a framed stack.
    engine::CCNode* weaponStack(engine::CCNode* card, float width);
    engine::CCNode* effectRow(KVEShipEffectModel* effect, float width);

    bool m_compact = false;
    KVEShipDeckCompartmentModel* m_compartment = nullptr;  // not retained; null = none
    KWGDataDb* m_dataDb = nullptr;                         // not retained; null = none
};
