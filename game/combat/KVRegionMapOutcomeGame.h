// The running game's part in a fight's result, answered from the region map
// and the player's ship on it. The result screens hand one to their rules.
#pragma once

#include "game/combat/KVOutcomeGame.h"

class KVRegionMap;

// Keeps no copy of any game state, so two of these over one map give the same answers and either
// sees what the other changed. The effects land directly in the running game; there is no step
// that collects them or takes them back.
class KVRegionMapOutcomeGame : public KVOutcomeGame {
public:
    // The map is not retained: it outlives the result.
    explicit KVRegionMapOutcomeGame(KVRegionMap* map) : map(map) {}

    int ourShipId() override;
    KVEGameShipModel* ourShipRow() override;
    KVEGameCharacterModel* findCrewMember(int characterId) override;
    KVEGameCharacterModel* captain() override;
    engine::CCArray* ourCompartments() override;
    KVEShipDeckCompartmentModel* findCompartment(int compartmentId) override;
    // Reads 0 when the ship has no component summary, so 0 does not prove that a jump is free.
    int jumpCost() override;
    int cargoUnits() override;
    void addCargoUnits(int units) override;
    // Takes the new total, not a difference: with 12 units aboard, passing 5 asks for 5, while
    // addCargoUnits(5) asks for 5 more.
    void setCargoUnits(int units) override;
    int cargoCapacity() override;
    int crewCapacity() override;
    int crewCount() override;
    int medicalRating() override;
    void takeAboard(KVEGameCharacterModel* member) override;
    int giveXpToRandomCrew(int amount, int picks) override;
    int giveCrewXp(int characterId, int amount) override;
    // Returns what the crew's spirit total fell by, which can be less than amount times count.
    int loseCrewMorale(int amount, int count) override;
    void raiseCrewSpirit(int characterId, int amount, bool shared) override;
    int raiseLowestSpirit(int amount, int count, bool lowestFirst) override;
    void loseCrewSpirit(int characterId, int amount) override;
    void healCrew(int characterId, int amount) override;
    int healMostWounded(int count, int amount, bool mostWoundedFirst) override;
    void killCaptain(const std::string& epitaph) override;
    void checkCrewTraits(int code, int favourable) override;
    void checkMemberTraits(int characterId, int code, int favourable) override;
    KVECharacterRankModel* characterRank(int factionId) override;
    int quadrantRumorType() override;
    engine::CCDictionary* regionPlanets() override;
    int currentWorldId() override;
    int landedZoneId() override;
    // 0 stands for no current region.
    int currentRegionId() override;
    int currentEra() override;
    KVEMapZoneModel* pickZone(int factionId, int zoneType, int distance) override;
    void runEraEvent(int code, int argument) override;
    void shiftLastEncounterTurn(int delta) override;
    void runRumorLifecycle() override;
    void checkAwards(KVEGameScoreModel* score) override;
    void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) override;
    void postLogEvent(KVEShipsLogModel* entry, bool now) override;

private:
    // Set once by the constructor and dereferenced without a test by the methods, so it must not
    // be null.
    KVRegionMap* map;  // not retained
};
