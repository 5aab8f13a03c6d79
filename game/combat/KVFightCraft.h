// One small craft as a ship fight's rules hold it: the craft's row, the
// ship effects (buffs and cripples) active on it in the order they took
// hold, its pilot, weapon and flight plan, and the round's marks (out of
// action, picked as a target, an interceptor that has acted, given orders).
// The fight keeps it; the ship combat screen draws it as a figure, and a
// fight run on its rules alone needs no figure at all.
#pragma once

#include "engine/CCObject.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameSmallCraftModel;
class KVEShipEffectModel;
class KVEShipWeaponModel;
class KVETalentModel;

class KVFightCraft : public engine::CCObject {
public:
    // Creation: no effects yet; null without a row. The row is retained.
    static KVFightCraft* create(KVEGameSmallCraftModel* row);
    ~KVFightCraft() override;
    KVFightCraft(const KVFightCraft&) = delete;
    KVFightCraft& operator=(const KVFightCraft&) = delete;

    KVEGameSmallCraftModel* getSmallCraft() { return row; }
    // The active effects (KVEShipEffectModel), never null.
    engine::CCArray* getActiveEffects() { return effects; }
    // The sum of the modifiers of the active effects; never null.
    KVEShipEffectModel* getEffectTotal() { return effectTotal; }
    // Forgets every effect and its sum.
    void resetEffects();
    // An effect takes hold: kept and summed.
    void addEffect(KVEShipEffectModel* effect);
    // Action points: gained up to 5; spending may go below 0.
    void addActionPoints(int points);
    bool spendActionPoints(int points);
    // The crew member flying it (not retained; null = none).
    KVEGameCharacterModel* getPilot() { return pilot; }
    void setPilot(KVEGameCharacterModel* member) { pilot = member; }
    // Its weapon and flight plan talent (retained; null = none).
    KVEShipWeaponModel* getWeapon() { return weapon; }
    void setWeapon(KVEShipWeaponModel* row);
    KVETalentModel* getTalent() { return talent; }
    void setTalent(KVETalentModel* row);
    // What it does in a combat round (8: an interceptor; -1 none).
    int getOrderCode() const { return orderCode; }
    void setOrderCode(int code) { orderCode = code; }
    // Out of the current round (never a target then).
    bool isOutOfAction() const { return outOfAction; }
    void setOutOfAction(bool out) { outOfAction = out; }
    // Times picked as a target this round; above 3 it is not picked again.
    int getTargetedCount() const { return targetedCount; }
    void setTargetedCount(int count) { targetedCount = count; }
    // An interceptor that has shot at a missile this round.
    bool hasActed() const { return acted; }
    void setActed(bool value) { acted = value; }
    // The player gave it orders this turn.
    bool hasOrders() const { return givenOrders; }
    void setHasOrders(bool value) { givenOrders = value; }

private:
    KVFightCraft() = default;

    KVEGameSmallCraftModel* row = nullptr;      // retained
    engine::CCArray* effects = nullptr;         // retained
    KVEShipEffectModel* effectTotal = nullptr;  // retained; the effects' sum
    KVEGameCharacterModel* pilot = nullptr;     // not retained; null = none
    KVEShipWeaponModel* weapon = nullptr;       // retained; null = none
    KVETalentModel* talent = nullptr;           // retained; null = none
    int orderCode = -1;                         // -1 = no order
    int targetedCount = 0;                      // picks as a target this round
    bool outOfAction = false;                   // out of this round
    bool acted = false;                         // an interceptor has shot this round
    bool givenOrders = false;                   // given orders this turn
};
