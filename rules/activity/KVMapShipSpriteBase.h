// The player's ship as the rules and the panels read it: the ship row with
// its type, engine, component summary and effects, the crew with the
// captain, the installed compartments and small craft, and a few figures
// derived from them. The region map's ship sprite implements it; readers
// never change what the accessors return.
#pragma once

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameShipModel;
class KVEShipComponentModel;
class KVEShipEffectModel;
class KVEShipEngineModel;
class KVEShipTypeModel;

class KVMapShipSpriteBase {
public:
    virtual ~KVMapShipSpriteBase() = default;

    // Rows of the ship
    // The GameShip row (the route search sets its destination tile in memory).
    virtual KVEGameShipModel* getShip() = 0;
    virtual KVEShipTypeModel* getShipType() = 0;
    // The ShipEngine row of the installed engine.
    virtual KVEShipEngineModel* getEngine() = 0;
    // Sums over the compartments with damage below 60 or holding crew; its
    // mass is the mass of every installed compartment.
    virtual KVEShipComponentModel* getComponentSummary() = 0;
    // The sum of the ship's active effects.
    virtual KVEShipEffectModel* getEffectTotals() = 0;
    // Installed KVEShipDeckCompartmentModel rows by sortPriority ascending,
    // then mass descending.
    virtual engine::CCArray* getCompartments() = 0;
    // The ship's KVEGameSmallCraftModel rows.
    virtual engine::CCArray* getSmallCraft() = 0;

    // Figures of the ship
    // min(ship type's maxCraftDefense, effects' craftDefenseBonus).
    virtual int craftDefense() = 0;
    // Ship type's baseArmor plus the summary's armorBonus.
    virtual int totalArmor() = 0;
    // Ship type's baseDeflection plus the summary's deflectionBonus.
    virtual int totalDeflection() = 0;
    // Installed launch bays (component type 7) with damage below 61.
    virtual int getWorkingSpecialCompartments() = 0;
    virtual int getPassengerCount() = 0;
    virtual int getPrisonerCount() = 0;

    // The crew
    // Character id to KVEGameCharacterModel, walked in insertion order.
    virtual engine::CCDictionary* getCrew() = 0;
    virtual KVEGameCharacterModel* getCaptain() = 0;
    // The member with that character id, or null.
    virtual KVEGameCharacterModel* findCrewMember(int characterId) = 0;
    // The member with that storyCharacterId, or null.
    virtual KVEGameCharacterModel* findCrewByStoryCharacter(int storyCharacterId) = 0;
    // A random officer-kind member whose job is not 7 (any member when none).
    virtual KVEGameCharacterModel* pickRandomWorkingCrew() = 0;
};
