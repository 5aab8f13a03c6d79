// A ship's fight state held on its own, with no figure on a map: the rows
// it is given and the turn's marks. A fight runs on two of them without a
// stage; the rules tests build theirs from a few numbers.
#pragma once

#include "game/combat/KVFightShip.h"

class KVPlainFightShip : public KVFightShip {
public:
    // Empty effects, crew, compartments, weapons and craft; no rows.
    KVPlainFightShip();
    ~KVPlainFightShip() override;
    KVPlainFightShip(const KVPlainFightShip&) = delete;
    KVPlainFightShip& operator=(const KVPlainFightShip&) = delete;

    // ---- The rows (setters retain)
    KVEGameShipModel* getShip() override { return ship; }
    void setShip(KVEGameShipModel* row);
    KVEShipTypeModel* getShipType() override { return shipType; }
    void setShipType(KVEShipTypeModel* row);
    KVEShipEngineModel* getEngine() override { return engineRow; }
    void setEngine(KVEShipEngineModel* row);
    KVEShipComponentModel* getComponentSummary() override { return summary; }
    void setComponentSummary(KVEShipComponentModel* row) override;
    KVEShipEffectModel* getEffectTotals() override { return effectTotals; }
    engine::CCArray* getShipEffects() override { return shipEffects; }
    void addShipEffect(KVEShipEffectModel* effect) override;
    void resetShipEffects() override;
    engine::CCArray* getCompartments() override { return compartments; }
    engine::CCArray* getWeapons() override { return weapons; }
    void setWeapons(engine::CCArray* rows);
    engine::CCArray* getSmallCraft() override { return smallCraft; }

    // ---- The crew
    engine::CCDictionary* getCrew() override { return crew; }
    KVEGameCharacterModel* getCaptain() override { return captain; }
    void setCaptain(KVEGameCharacterModel* member);
    KVEGameCharacterModel* findCrewMember(int characterId) override;
    int getAverageSpirit() override { return averageSpirit; }
    void setAverageSpirit(int spirit) { averageSpirit = spirit; }
    KVEJobModel* getShipJobSkills() override { return jobSkills; }
    void setShipJobSkills(KVEJobModel* row);
    KVEJobModel* getOfficerSkills() override { return officerSkills; }
    void setOfficerSkills(KVEJobModel* row);
    bool hasActionPoints(int points) override { return actionPoints >= points; }
    bool spendActionPoints(int points) override;
    void resetActionPoints() override;
    int getActionPoints() const { return actionPoints; }
    void setActionPoints(int points) { actionPoints = points; }

    // ---- The turn's marks
    int getDamageTaken() override { return damageTaken; }
    void addDamageTaken(int points) override { damageTaken += points; }
    int getCriticalHitsTaken() override { return criticalHitsTaken; }
    void setCriticalHitsTaken(int count) override { criticalHitsTaken = count; }
    bool hasHitThisTurn() override { return hitThisTurn; }
    void setHitThisTurn(bool hit) override { hitThisTurn = hit; }
    void clearTurnMarks() override;

private:
    KVEGameShipModel* ship = nullptr;            // retained; null until set
    KVEShipTypeModel* shipType = nullptr;        // retained; null until set
    KVEShipEngineModel* engineRow = nullptr;     // retained; null until set
    KVEShipComponentModel* summary = nullptr;    // retained; null until set
    KVEShipEffectModel* effectTotals = nullptr;  // retained; the sum of shipEffects
    engine::CCArray* shipEffects = nullptr;      // retained; KVEShipEffectModel rows carried
    engine::CCArray* compartments = nullptr;     // retained; KVEShipDeckCompartmentModel rows
    engine::CCArray* weapons = nullptr;          // retained; weapon compartments
    engine::CCArray* smallCraft = nullptr;       // retained; KVEGameSmallCraftModel rows
    engine::CCDictionary* crew = nullptr;        // retained; members by character id
    KVEGameCharacterModel* captain = nullptr;    // retained; null = none aboard
    KVEJobModel* jobSkills = nullptr;            // retained; null = none
    KVEJobModel* officerSkills = nullptr;        // retained; null = none
    int averageSpirit = 0;
    int actionPoints = 0;
    int damageTaken = 0;
    int criticalHitsTaken = 0;
    bool hitThisTurn = false;
};
