// A ship as a fight's rules read and write it: its rows (hull, type, engine,
// the working compartments' summary, the effects it carries, the crew with
// the captain and their skills, its compartments, weapons and small craft)
// and the marks a turn leaves on it (the damage its compartments will take,
// the criticals among it, a hit landed). The fight's model knows ships only
// through it, so it runs on the map's ship figures in the game and on plain
// states (KVPlainFightShip) without them. Side: the row's ship player id,
// -1 for the enemy.
#pragma once

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameShipModel;
class KVEJobModel;
class KVEShipComponentModel;
class KVEShipEffectModel;
class KVEShipEngineModel;
class KVEShipTypeModel;
class KWGGameDb;

class KVFightShip {
public:
    virtual ~KVFightShip() = default;

    // ---- The ship's rows (the fight writes hull, fuel and damage into them)
    virtual KVEGameShipModel* getShip() = 0;
    virtual KVEShipTypeModel* getShipType() = 0;
    virtual KVEShipEngineModel* getEngine() = 0;
    virtual KVEShipComponentModel* getComponentSummary() = 0;
    // The summary read again after damage.
    virtual void setComponentSummary(KVEShipComponentModel* summary) = 0;
    // The sum of the effects it carries, and those effects.
    virtual KVEShipEffectModel* getEffectTotals() = 0;
    virtual engine::CCArray* getShipEffects() = 0;
    virtual void addShipEffect(KVEShipEffectModel* effect) = 0;
    // No effects carried, their sum zero.
    virtual void resetShipEffects() = 0;
    // KVEShipDeckCompartmentModel rows; the weapon compartments among them.
    virtual engine::CCArray* getCompartments() = 0;
    virtual engine::CCArray* getWeapons() = 0;
    // KVEGameSmallCraftModel rows.
    virtual engine::CCArray* getSmallCraft() = 0;

    // ---- The crew
    // Character id to KVEGameCharacterModel.
    virtual engine::CCDictionary* getCrew() = 0;
    virtual KVEGameCharacterModel* getCaptain() = 0;
    virtual KVEGameCharacterModel* findCrewMember(int characterId) = 0;
    virtual int getAverageSpirit() = 0;
    // The crew's average morale read again from the save (a plain ship
    // keeps the one it was given).
    virtual void readAverageSpirit(KWGGameDb* /*gameDb*/) {}
    // The crew's job bonuses with the officers' ship skills, and the
    // officers' own skills.
    virtual KVEJobModel* getShipJobSkills() = 0;
    virtual KVEJobModel* getOfficerSkills() = 0;
    // Members died: the stations' skills are read again from the save (a
    // plain ship keeps those it was given).
    virtual void readJobSkills(KWGGameDb* /*gameDb*/) {}
    // Whether the turn's points still pay for an order, and paying for one
    // (false, and nothing paid, when they do not).
    virtual bool hasActionPoints(int points) = 0;
    virtual bool spendActionPoints(int points) = 0;
    // A turn's points: the engine's and the effects' reactor bonus.
    virtual void resetActionPoints() = 0;

    // ---- The turn's marks
    virtual int getDamageTaken() = 0;
    virtual void addDamageTaken(int points) = 0;
    virtual int getCriticalHitsTaken() = 0;
    virtual void setCriticalHitsTaken(int count) = 0;
    virtual bool hasHitThisTurn() = 0;
    virtual void setHitThisTurn(bool hit) = 0;
    // A new turn starts with no marks.
    virtual void clearTurnMarks() = 0;
};
