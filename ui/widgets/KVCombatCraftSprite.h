// One small craft as a ship battle sees it: the craft's row and the ship
// effects (buffs and cripples) active on it, in the order they took hold.
// The battle screen keeps them current; the craft's hover reads them each
// time it shows.
#pragma once

#include "engine/CCNode.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameSmallCraftModel;
class KVEShipEffectModel;
class KVEShipWeaponModel;
class KVETalentModel;

class KVCombatCraftSprite : public engine::CCNode {
public:
    // Creation: no effects yet; null on failure. The craft row is retained.
    static KVCombatCraftSprite* create(KVEGameSmallCraftModel* craft);
    ~KVCombatCraftSprite() override;

    KVEGameSmallCraftModel* getSmallCraft() { return m_craft; }
    // The active effects (KVEShipEffectModel), never null; the battle adds
    // and removes them.
    engine::CCArray* getActiveEffects() { return m_effects; }

    // ---- The craft in a ship fight
    // The sum of the modifiers of the active effects; never null.
    KVEShipEffectModel* getEffectTotal() { return m_effectTotal; }
    // Forgets every effect and its sum.
    void resetEffects();
    // An effect takes hold: kept and summed.
    void addEffect(KVEShipEffectModel* effect);
    // Action points: gained up to 5; spending may go below 0.
    void addActionPoints(int points);
    bool spendActionPoints(int points);
    // The crew member flying it (not retained; null = none).
    KVEGameCharacterModel* getPilot() { return m_pilot; }
    void setPilot(KVEGameCharacterModel* pilot) { m_pilot = pilot; }
    // Its weapon and combat talent (retained; null = none).
    KVEShipWeaponModel* getWeapon() { return m_weapon; }
    void setWeapon(KVEShipWeaponModel* weapon);
    KVETalentModel* getTalent() { return m_talent; }
    void setTalent(KVETalentModel* talent);
    // What it does in a combat round (8: an interceptor; -1 none).
    int getOrderCode() const { return m_orderCode; }
    void setOrderCode(int code) { m_orderCode = code; }
    // Out of the current round (never a target then).
    bool isOutOfAction() const { return m_outOfAction; }
    void setOutOfAction(bool out) { m_outOfAction = out; }
    // Times picked as a target this round; above 3 it is not picked again.
    int getTargetedCount() const { return m_targetedCount; }
    void setTargetedCount(int count) { m_targetedCount = count; }
    // An interceptor that has shot at a missile this round.
    bool hasActed() const { return m_acted; }
    void setActed(bool acted) { m_acted = acted; }
    // The player gave it orders this turn.
    bool hasOrders() const { return m_hasOrders; }
    void setHasOrders(bool orders) { m_hasOrders = orders; }

protected:
    KVCombatCraftSprite() = default;
    bool initWithCraft(KVEGameSmallCraftModel* craft);

private:
    KVEGameSmallCraftModel* m_craft = nullptr;    // retained
    engine::CCArray* m_effects = nullptr;         // retained
    KVEShipEffectModel* m_effectTotal = nullptr;  // retained; the effects' sum
    KVEGameCharacterModel* m_pilot = nullptr;     // not retained; null = none
    KVEShipWeaponModel* m_weapon = nullptr;       // retained; null = none
    KVETalentModel* m_talent = nullptr;           // retained; null = none
    int m_orderCode = -1;                         // -1 = no order
    int m_targetedCount = 0;                      // picks as a target this round
    bool m_outOfAction = false;                   // out of this round
    bool m_acted = false;                         // an interceptor has shot this round
    bool m_hasOrders = false;                     // given orders this turn
};
