// What the rules of a fight and of its result ask of the running game around
// them, beyond the rows they are handed (KVGameContext): our ship, its crew
// (experience, morale, health, traits, a fallen member's fate), the captain's
// standings, the quadrant and region on screen, the story's era, blocks and
// events, the awards a score reaches, and writing the save. The ship fight,
// the crew fight and the result rules all take this one port; the screens
// answer it from the region map (KVRegionMapGame), a rules test from a
// stand-in.
#pragma once

#include <string>

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

class KVEBlock2Model;
class KVECharacterRankModel;
class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVEGameConflictModel;
class KVEGameScoreModel;
class KVEGameShipModel;
class KVEMapZoneModel;
class KVEShipDeckCompartmentModel;
class KVEShipsLogModel;

class KVRunningGame {
public:
    virtual ~KVRunningGame() = default;

    // ---- Our ship
    virtual int ourShipId() = 0;
    virtual KVEGameShipModel* ourShipRow() = 0;
    // A member of our crew by character id; null when not aboard.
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
    // A dead member other than the captain leaves the ship's crew.
    virtual void leaveCrew(KVEGameCharacterModel* member) = 0;
    // A dead member's gear goes to the ship's store.
    virtual void recoverGear(int characterId) = 0;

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
    // The crew's traits that answer to an event.
    virtual void checkCrewTraits(int code, int favourable) = 0;
    // One member's traits that answer to an event.
    virtual void checkMemberTraits(int characterId, int code, int favourable) = 0;
    // Our member's death save in percent, met now (it may use up luck).
    virtual int deathSave(KVEGameCharacterModel* member) = 0;
    // A member survived a fatal wound: the traits surviving earns.
    virtual void memberSurvived(KVEGameCharacterModel* member) = 0;
    // A story character fell: the story rows its departure writes.
    virtual void storyCharacterFell(KVEGameCharacterModel* member) = 0;
    // The captain dies for good, with the epitaph of the career.
    virtual void killCaptain(const std::string& epitaph) = 0;
    // Our captain died in a crew fight: the game ends with the save written,
    // and the fight's screens go.
    virtual void captainDied() = 0;

    // ---- The fight and the story
    // The crew fight's GameCombatPending row; null once its screens went.
    virtual KVEGameCombatPendingModel* fightRow() = 0;
    // A configured value of the game (GameConfig by id).
    virtual int configValue(int configId) = 0;
    // How hostile the galaxy has grown (1 and up).
    virtual int hostilityLevel() = 0;
    // Whether a story block's requirements hold against a faction.
    virtual bool blockHolds(KVEBlock2Model* block, int factionId) = 0;
    // The story block a crew fight opens with, when its conditions hold: an
    // "Event" block takes effect at once, any other plays over the fight.
    virtual void playOpeningBlock(int blockId) = 0;

    // ---- The world
    // The captain's standing with a faction (the running game's row); null
    // when none is kept.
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

    // ---- The save
    // Writes the save.
    virtual void commit() = 0;
    // A fight commits at every turn: while it goes on, the save keeps its
    // files locked from one commit to the next. The fight lets them go when
    // it is decided or its ship is boarded, before its last commits, as the
    // screens after it may open the save again.
    virtual void holdSave(bool held) = 0;
};
