// What a fight's result asks of the running game around it: our ship and
// its crew (experience, morale, traits), the captain's standings, the
// quadrant and region on screen, the story's era and its events. The result
// screens answer from the region map (KVRegionMapOutcomeGame); a test of the
// rules alone may answer from a launched game the same way.
#pragma once

#include <string>

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

class KVECharacterRankModel;
class KVEGameCharacterModel;
class KVEGameConflictModel;
class KVEGameScoreModel;
class KVEMapZoneModel;
class KVEShipsLogModel;
class KVEGameShipModel;
class KVEShipDeckCompartmentModel;

class KVOutcomeGame {
public:
    virtual ~KVOutcomeGame() = default;

    // ---- Our ship
    virtual int ourShipId() = 0;
    virtual KVEGameShipModel* ourShipRow() = 0;
    // A member of our crew by crew member id; null when not aboard.
    virtual KVEGameCharacterModel* findCrewMember(int characterId) = 0;
    // Our captain; null without one.
    virtual KVEGameCharacterModel* captain() = 0;
    // Our ship's compartments (KVEShipDeckCompartmentModel); may be null.
    virtual engine::CCArray* ourCompartments() = 0;
    virtual KVEShipDeckCompartmentModel* findCompartment(int compartmentId) = 0;
    // The fuel a jump of our ship costs.
    virtual int jumpCost() = 0;
    // The cargo units our ship is shown to carry, moved by units or set.
    virtual int cargoUnits() = 0;
    virtual void addCargoUnits(int units) = 0;
    virtual void setCargoUnits(int units) = 0;
    // The units our hold takes.
    virtual int cargoCapacity() = 0;
    // The crew berths of our ship, and the members aboard.
    virtual int crewCapacity() = 0;
    virtual int crewCount() = 0;
    // The medical rating of our ship's components.
    virtual int medicalRating() = 0;
    // A member newly written aboard joins our crew and its jobs.
    virtual void takeAboard(KVEGameCharacterModel* member) = 0;

    // ---- The crew
    // A few members picked at random gain experience; the experience given.
    virtual int giveXpToRandomCrew(int amount, int picks) = 0;
    // A member gains experience; the experience given.
    virtual int giveCrewXp(int characterId, int amount) = 0;
    // count random picks each lose amount morale; the morale really lost.
    virtual int loseCrewMorale(int amount, int count) = 0;
    virtual void raiseCrewSpirit(int characterId, int amount, bool shared) = 0;
    // Up to count members, the lowest first, raised by amount; how many.
    virtual int raiseLowestSpirit(int amount, int count, bool lowestFirst) = 0;
    virtual void loseCrewSpirit(int characterId, int amount) = 0;
    // A member healed by amount.
    virtual void healCrew(int characterId, int amount) = 0;
    // Up to count wounded members, the most wounded first, healed by
    // amount; how many.
    virtual int healMostWounded(int count, int amount, bool mostWoundedFirst) = 0;
    // The captain dies for good, with the epitaph of the career.
    virtual void killCaptain(const std::string& epitaph) = 0;
    // The crew's traits that answer to an event.
    virtual void checkCrewTraits(int code, int favourable) = 0;
    // One member's traits that answer to an event.
    virtual void checkMemberTraits(int characterId, int code, int favourable) = 0;

    // ---- The world
    // The captain's standing with a faction (the running game's row).
    virtual KVECharacterRankModel* characterRank(int factionId) = 0;
    // The rumor that holds the current quadrant (0 none).
    virtual int quadrantRumorType() = 0;
    // The planets of the region on screen (KVEMapPlanetModel by id).
    virtual engine::CCDictionary* regionPlanets() = 0;
    // The world our ship is at, and the zone it has landed in (0 none).
    virtual int currentWorldId() = 0;
    virtual int landedZoneId() = 0;
    // The Region row's id on screen (0 none).
    virtual int currentRegionId() = 0;
    virtual int currentEra() = 0;
    // A zone of a faction and type within so many jumps of the quadrant on
    // screen, picked at random; null without one.
    virtual KVEMapZoneModel* pickZone(int factionId, int zoneType, int distance) = 0;
    virtual void runEraEvent(int code, int argument) = 0;
    // The turn of the last encounter moved by delta.
    virtual void shiftLastEncounterTurn(int delta) = 0;
    // One step of the world's rumors.
    virtual void runRumorLifecycle() = 0;
    // The awards a raised score earns.
    virtual void checkAwards(KVEGameScoreModel* score) = 0;
    // Points to a faction's side of a conflict, counted in the conflict's
    // score (the row is stored by the caller).
    virtual void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) = 0;
    // An entry for the ship's log and the HUD's event list (now: at once).
    virtual void postLogEvent(KVEShipsLogModel* entry, bool now) = 0;
};
