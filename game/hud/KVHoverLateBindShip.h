// The hovers of the two ship buttons of the combat grid. Our ship's
// (mode -1) explains where its dice come from in the current range band;
// the enemy's (mode 1) compares the two ships line by line. Both end with
// the buffing and crippling effects active on the ship they describe. The
// content is rebuilt at every show, so it follows the fight.
#pragma once

#include "ui/hovers/KVHover.h"

class KVEGameCombatPendingModel;
class KVELinearLayerColumns;
class KVMapShipSprite;

class KVHoverLateBindShip : public KVHover {
public:
    // Creation: hidden, anchored at its upper left, enemy scale 1; null on
    // failure. Neither ship nor the pending combat is retained.
    static KVHoverLateBindShip* create(KVMapShipSprite* ourShip, KVMapShipSprite* enemyShip,
                                       KVEGameCombatPendingModel* pendingCombat, int mode);
    virtual bool init(KVMapShipSprite* ourShip, KVMapShipSprite* enemyShip, KVEGameCombatPendingModel* pendingCombat,
                      int mode);

    virtual int getMode();
    virtual void setMode(int mode);
    virtual KVMapShipSprite* getOurShip();
    virtual void setOurShip(KVMapShipSprite* ship);
    virtual KVMapShipSprite* getEnemyShip();
    virtual void setEnemyShip(KVMapShipSprite* ship);
    virtual KVEGameCombatPendingModel* getPendingCombat();
    virtual void setPendingCombat(KVEGameCombatPendingModel* pending);
    // The factor on the enemy's ratings in the comparison (the game's
    // combat scale); 1 for our own ship's hover.
    float getEnemyScale();
    void setEnemyScale(float scale);

    // Showing rebuilds the content from the current state of the fight.
    void setVisible(bool visible) override;

private:
    KVHoverLateBindShip() = default;

    void buildContent(KVMapShipSprite* described, KVMapShipSprite* other);
    void addDiceLines(KVELinearLayerColumns* layout, KVMapShipSprite* ship, int engine, int otherEngine, bool longRange,
                      int range);
    void addComparisonRows(KVELinearLayerColumns* layout, KVMapShipSprite* ours, KVMapShipSprite* theirs,
                           bool longRange);
    void addEffects(KVELinearLayerColumns* layout, KVMapShipSprite* ship);

    int m_mode = 0;
    KVMapShipSprite* m_ourShip = nullptr;                  // not retained; null = none
    KVMapShipSprite* m_enemyShip = nullptr;                // not retained; null = none
    KVEGameCombatPendingModel* m_pendingCombat = nullptr;  // not retained; null = none
    float m_enemyScale = 1;
};
