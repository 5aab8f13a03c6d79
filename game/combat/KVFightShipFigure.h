// The map's ship figure as a fight's ship: the rules read and write the
// figure's own rows and marks, so the screen that draws the figure and the
// rest of the game see what the fight did. The ship combat screen makes one
// for each of its two ships.
#pragma once

#include "game/combat/KVFightShip.h"

class KVMapShipSprite;

class KVFightShipFigure : public KVFightShip {
public:
    // The figure is not retained: it outlives the fight.
    explicit KVFightShipFigure(KVMapShipSprite* figure) : figure(figure) {}
    KVMapShipSprite* getFigure() const { return figure; }

    KVEGameShipModel* getShip() override;
    KVEShipTypeModel* getShipType() override;
    KVEShipEngineModel* getEngine() override;
    KVEShipComponentModel* getComponentSummary() override;
    void setComponentSummary(KVEShipComponentModel* summary) override;
    KVEShipEffectModel* getEffectTotals() override;
    engine::CCArray* getShipEffects() override;
    void addShipEffect(KVEShipEffectModel* effect) override;
    void resetShipEffects() override;
    engine::CCArray* getCompartments() override;
    engine::CCArray* getWeapons() override;
    engine::CCArray* getSmallCraft() override;
    engine::CCDictionary* getCrew() override;
    KVEGameCharacterModel* getCaptain() override;
    KVEGameCharacterModel* findCrewMember(int characterId) override;
    int getAverageSpirit() override;
    void readAverageSpirit(KWGGameDb* gameDb) override;
    KVEJobModel* getShipJobSkills() override;
    KVEJobModel* getOfficerSkills() override;
    void readJobSkills(KWGGameDb* gameDb) override;
    bool hasActionPoints(int points) override;
    bool spendActionPoints(int points) override;
    void resetActionPoints() override;
    int getDamageTaken() override;
    void addDamageTaken(int points) override;
    int getCriticalHitsTaken() override;
    void setCriticalHitsTaken(int count) override;
    bool hasHitThisTurn() override;
    void setHitThisTurn(bool hit) override;
    void clearTurnMarks() override;

private:
    KVMapShipSprite* figure;  // not retained
};
