// The player's ship on the region map, and above all the in-memory state of
// the ship that the whole running game queries: its GameShip row with type,
// engine and component summary, the crew with the captain, the job-skill
// totals of crew and officers, compartments, small craft and applied ship
// effects, the crew-condition counters, the cargo total and the ship-combat
// dice pools. The region map owns one (KVRegionMap::getShipSprite) and fills
// it when a game loads; ship combat makes a second one for the enemy ship.
// It draws nothing itself: its node is the ship's skeleton.
#pragma once

#include <string>

#include "rules/activity/KVMapShipSpriteBase.h"
#include "ui/widgets/KVECharacterSprite.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCNode;
class CCObject;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameShipModel;
class KVEJobModel;
class KVEShipComponentModel;
class KVEShipDeckCompartmentModel;
class KVEShipEffectModel;
class KVEShipEngineModel;
class KVEShipTypeModel;

class KVMapShipSprite : public KVECharacterSprite, public KVMapShipSpriteBase {
public:
    // Creation: an empty, autoreleased sprite; null when init fails.
    static KVMapShipSprite* create();
    ~KVMapShipSprite() override;
    // The base's walking state and an empty list of applied effects.
    bool init() override;

    // Walking (the region map never lets the base walker move the ship: its
    // voyage is driven by the map).
    virtual float distanceEstimate(const engine::CCPoint& from, const engine::CCPoint& to);
    virtual int stepCost(const engine::CCPoint& from, const engine::CCPoint& to);
    virtual int actionPointsLeft();
    virtual int pathWalkEnabled();
    virtual bool spendActionPoints(int points);
    virtual void refreshStats();
    virtual void resetActionPoints();
    virtual bool mayStepOnto(const engine::CCPoint& tile, int spriteId);
    virtual void stand();
    std::string className() override;

    // The walking hooks of the base, answered by mayStepOnto and
    // pathWalkEnabled.
    int canWalk() override;
    bool tryEnterTile(const engine::CCPoint& tile, int spriteId) override;

    // Fields (object setters of retained fields retain).
    KVEGameShipModel* getShip() override;
    virtual void setShip(KVEGameShipModel* value);
    KVEShipTypeModel* getShipType() override;
    virtual void setShipType(KVEShipTypeModel* value);
    virtual KVEJobModel* getShipJobSkills();
    virtual void setShipJobSkills(KVEJobModel* value);
    virtual KVEJobModel* getOfficerSkills();
    virtual void setOfficerSkills(KVEJobModel* value);
    KVEShipComponentModel* getComponentSummary() override;
    virtual void setComponentSummary(KVEShipComponentModel* value);
    KVEGameCharacterModel* getCaptain() override;
    virtual void setCaptain(KVEGameCharacterModel* value);
    KVEShipEngineModel* getEngine() override;
    virtual void setEngine(KVEShipEngineModel* value);
    KVEShipEffectModel* getEffectTotals() override;
    virtual void setEffectTotals(KVEShipEffectModel* value);
    virtual engine::CCObject* getCombatObject();
    virtual void setCombatObject(engine::CCObject* value);
    engine::CCDictionary* getCrew() override;
    virtual void setCrew(engine::CCDictionary* value);
    virtual engine::CCArray* getWeapons();
    virtual void setWeapons(engine::CCArray* value);
    virtual engine::CCArray* getShipEffects();
    virtual void setShipEffects(engine::CCArray* value);
    engine::CCArray* getCompartments() override;
    virtual void setCompartments(engine::CCArray* value);
    virtual engine::CCNode* getCombatNode();
    virtual void setCombatNode(engine::CCNode* value);
    virtual engine::CCObject* getCombatPeer();
    virtual void setCombatPeer(engine::CCObject* value);
    virtual bool isCombatFlag();
    virtual void setCombatFlag(bool value);
    virtual int getCargoTotal();
    virtual void setCargoTotal(int value);
    // A preview of a ship on sale, whose rows in the save are already gone.
    virtual bool isForSale();
    virtual void setForSale(bool value);
    virtual int getAverageSpirit();
    virtual void setAverageSpirit(int value);
    virtual int getCrewWithUnspentPoints();
    virtual void setCrewWithUnspentPoints(int value);
    virtual int getUnpaidCrew();
    virtual void setUnpaidCrew(int value);
    virtual int getCrewWounded();
    virtual void setCrewWounded(int value);
    virtual int getCrewLowSpirit();
    virtual void setCrewLowSpirit(int value);
    virtual int getCrewUneasy();
    virtual void setCrewUneasy(int value);
    virtual int getDamagedCompartments();
    virtual void setDamagedCompartments(int value);
    virtual int getCompartmentsToRepair();
    virtual void setCompartmentsToRepair(int value);
    virtual int getCombatValueA();
    virtual void setCombatValueA(int value);
    virtual int getCombatValueB();
    virtual void setCombatValueB(int value);
    virtual bool isCombatFlagB();
    virtual void setCombatFlagB(bool value);
    virtual int getActionPoints();
    virtual void setActionPoints(int value);
    virtual bool hasActed();
    virtual void setHasActed(bool value);
    virtual int getDamageTaken();
    virtual void setDamageTaken(int value);
    virtual int getCombatValueC();
    virtual void setCombatValueC(int value);
    virtual int getCriticalHitsTaken();
    virtual void setCriticalHitsTaken(int value);
    virtual int getCombatValueD();
    virtual void setCombatValueD(int value);
    virtual int getCombatValueE();
    virtual void setCombatValueE(int value);
    virtual engine::CCObject* getCombatPointer();
    virtual void setCombatPointer(engine::CCObject* value);
    virtual int getCombatValueF();
    virtual void setCombatValueF(int value);
    virtual int getCombatValueG();
    virtual void setCombatValueG(int value);
    virtual int getCombatValueH();
    virtual void setCombatValueH(int value);
    int getWorkingSpecialCompartments() override;
    virtual void setWorkingSpecialCompartments(int value);
    virtual int getCombatValueI();
    virtual void setCombatValueI(int value);
    engine::CCArray* getSmallCraft() override;
    virtual void setSmallCraft(engine::CCArray* value);

    virtual bool hasActionPoints(int points);
    virtual int shipTypeId();
    // The ship type's skeleton and atlas files with the number filled in
    // (1 and the ship type id); "ship_%d.png" of the ship type id.
    virtual std::string skeletonFileName();
    virtual std::string atlasFileName();
    virtual std::string shipImageName();

    virtual double getCargoChangedAt();
    virtual void setCargoChangedAt(double value);
    virtual int getDefenseStrong();
    virtual void setDefenseStrong(int value);
    virtual int getDefenseStandard();
    virtual void setDefenseStandard(int value);
    virtual int getAccuracyStrong();
    virtual void setAccuracyStrong(int value);
    virtual int getAccuracyStrongWithWeapons();
    virtual void setAccuracyStrongWithWeapons(int value);
    virtual int getAccuracyStandard();
    virtual void setAccuracyStandard(int value);
    virtual int getRangeChangeStrong();
    virtual void setRangeChangeStrong(int value);
    virtual int getRangeChangeStandard();
    virtual void setRangeChangeStandard(int value);
    virtual int getEscapeStrong();
    virtual void setEscapeStrong(int value);
    virtual int getEscapeStandard();
    virtual void setEscapeStandard(int value);
    virtual int getBoardingStrong();
    virtual void setBoardingStrong(int value);
    virtual int getBoardingStandard();
    virtual void setBoardingStandard(int value);
    virtual int getPreferredRange();
    virtual void setPreferredRange(int value);

    // Ship state
    // hullMax and fuelMax from the type and components; hull and fuel are
    // lowered to them, never raised.
    virtual void applyShipLimits();
    // Does nothing; loaders call it before applyShipLimits.
    virtual void refreshHook();
    virtual void resetShipEffects();
    virtual void addShipEffect(KVEShipEffectModel* effect);
    // n may be negative; stamps cargoChangedAt.
    virtual void addCargoUnits(int n);
    virtual int crewCapacity();
    virtual int officerCapacity();
    int totalArmor() override;
    int totalDeflection() override;
    virtual int fuelCapacity();
    int craftDefense() override;
    // The first compartment of component type 9; null when none.
    virtual KVEShipDeckCompartmentModel* findType9Compartment();
    // The compartment that damage or repair hits, picked by the engine's
    // own random draw; null when the ship has no compartments.
    virtual KVEShipDeckCompartmentModel* pickRandomCompartment();
    virtual bool hasNoShipPlayer();
    virtual void addDamageTaken(int n);
    virtual void addCriticalHitTaken(int n);
    // Passengers and prisoners aboard, as the loader counted them.
    int getPassengerCount() override;
    int getPrisonerCount() override;
    virtual void setPassengerCount(int count);
    virtual void setPrisonerCount(int count);

    // Crew queries (null when nothing matches or there is no crew)
    KVEGameCharacterModel* findCrewMember(int characterId) override;
    KVEGameCharacterModel* findCrewByStoryCharacter(int storyCharacterId) override;
    // A random member; with preferCrew a plain crewman when one turns up.
    virtual KVEGameCharacterModel* pickRandomCrew(bool preferCrew);
    // A random officer outside character type 7, else any member.
    KVEGameCharacterModel* pickRandomWorkingCrew() override;

    // Ship-combat dice pools; theirs is the other ship's engine value of the
    // same kind (speed at long range, agility otherwise).
    virtual void computeCombatPools(bool longRange);
    virtual int accuracyScore(bool longRange, int theirs);
    virtual int defenseScore(bool longRange, int theirs);
    virtual int boardingScore(bool longRange, int theirs);
    virtual int rangeChangeScore(bool longRange, int theirs);
    virtual int escapeScore(bool longRange, int theirs);

protected:
    KVMapShipSprite() = default;

private:
    // The engine value of a range: speed at long range, agility otherwise.
    int engineValue(bool longRange);

    KVEGameShipModel* ship = nullptr;      // retained; the active GameShip row
    KVEShipTypeModel* shipType = nullptr;  // retained; its ShipType row
    KVEJobModel* shipJobSkills =
        nullptr;  // retained; crew job bonuses plus officers' ship skills; memberCount = plain crew
    KVEJobModel* officerSkills = nullptr;  // retained; captain's and officers' own skills; memberCount = their number
    KVEShipComponentModel* componentSummary = nullptr;  // retained; sums over the working compartments
    KVEGameCharacterModel* captain = nullptr;           // retained; the member with character id 1
    KVEShipEngineModel* engine = nullptr;               // retained; the ShipEngine row of the summary's engine
    KVEShipEffectModel* effectTotals = nullptr;         // retained; running total of the applied ship effects
    engine::CCObject* combatObject = nullptr;           // retained; ship combat's
    engine::CCDictionary* crew =
        nullptr;  // retained; KVEGameCharacterModel by character id, in rank then experience order
    engine::CCArray* weapons = nullptr;         // retained; weapon compartments, set by ship combat
    engine::CCArray* shipEffects = nullptr;     // retained; the KVEShipEffectModel rows applied
    engine::CCArray* compartments = nullptr;    // retained; KVEShipDeckCompartmentModel rows
    engine::CCNode* combatNode = nullptr;       // not retained; the ship's node in ship combat; not retained
    engine::CCObject* combatPeer = nullptr;     // not retained; ship combat's; not retained
    bool combatFlag = false;                    // ship combat's
    int cargoTotal = 0;                         // cargo units aboard
    bool forSale = false;                       // a preview of a ship on sale
    int averageSpirit = 0;                      // average crew spirit
    int crewWithUnspentPoints = 0;              // members with job levels or talents to spend
    int unpaidCrew = 0;                         // members paid more than 40 turns ago
    int crewWounded = 0;                        // members with health 50 or less
    int crewLowSpirit = 0;                      // members with spirit 50 or less
    int crewUneasy = 0;                         // members with spirit 70 or less
    int damagedCompartments = 0;                // compartments damaged above 60
    int compartmentsToRepair = 0;               // counted like damagedCompartments
    int combatValueA = 0;                       // ship combat's
    int combatValueB = 0;                       // ship combat's
    bool combatFlagB = false;                   // ship combat's
    int actionPoints = 0;                       // ship-combat action points left this turn
    bool acted = false;                         // cleared by resetActionPoints
    int damageTaken = 0;                        // damage taken in ship combat
    int combatValueC = 0;                       // ship combat's
    int criticalHitsTaken = 0;                  // critical hits taken in ship combat
    int combatValueD = 0;                       // ship combat's
    int combatValueE = 0;                       // ship combat's
    engine::CCObject* combatPointer = nullptr;  // not retained; ship combat's; not retained
    int combatValueF = 0;                       // ship combat's
    int combatValueG = 0;                       // ship combat's
    int combatValueH = 0;                       // ship combat's
    int workingSpecialCompartments = 0;         // intact compartments of type 7, counted at load
    int combatValueI = 0;                       // ship combat's
    engine::CCArray* smallCraft = nullptr;      // retained; KVEGameSmallCraftModel rows
    double cargoChangedAt = 0;                  // whole minutes since the epoch of the last addCargoUnits
    int defenseStrong = 0;                      // dice pool
    int defenseStandard = 0;                    // dice pool
    int accuracyStrong = 0;                     // dice pool
    int accuracyStrongWithWeapons = 0;          // dice pool
    int accuracyStandard = 0;                   // dice pool
    int rangeChangeStrong = 0;                  // dice pool
    int rangeChangeStandard = 0;                // dice pool
    int escapeStrong = 0;                       // dice pool
    int escapeStandard = 0;                     // dice pool
    int boardingStrong = 0;                     // dice pool
    int boardingStandard = 0;                   // dice pool
    int preferredRange = 0;                     // most common weapon range class; 5 without weapons
    bool armed = false;                         // a weapon of its own counted in the pools
    int passengerCount = 0;                     // passengers aboard
    int prisonerCount = 0;                      // prisoners aboard
};
