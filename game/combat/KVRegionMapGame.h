// The running game around a fight and its result, answered from the region
// map and the player's ship on it. The ship combat, crew combat and result
// screens each own one and hand it to their rules; a fight played without a
// screen (the fight tests, the benchmark) uses one over a region map
// controller of its own. Whoever shows a crew fight adds what its screens do:
// leaving when our captain dies, and playing a story block over the fight.
#pragma once

#include <functional>

#include "game/combat/KVRunningGame.h"

class KVRegionMap;

class KVRegionMapGame : public KVRunningGame {
public:
    // The map is not retained: it outlives the game.
    explicit KVRegionMapGame(KVRegionMap* map) : map(map) {}
    // Lets the save's files go if a fight still holds them.
    ~KVRegionMapGame() override;
    KVRegionMapGame(const KVRegionMapGame&) = delete;
    KVRegionMapGame& operator=(const KVRegionMapGame&) = delete;

    // The crew fight's row; retained.
    void setFightRow(KVEGameCombatPendingModel* row);
    // What the screens do after the game ended with our captain's death.
    void setCaptainDiedHook(std::function<void()> hook) { afterCaptainDied = std::move(hook); }
    // Plays a story block (not an "Event") over the fight; unset: it does not play.
    void setBlockPlayer(std::function<void(int blockId, KVECharacterRankModel* rank)> player) {
        playBlock = std::move(player);
    }

    int ourShipId() override;
    KVEGameShipModel* ourShipRow() override;
    KVEGameCharacterModel* findCrewMember(int characterId) override;
    KVEGameCharacterModel* captain() override;
    engine::CCArray* ourCompartments() override;
    KVEShipDeckCompartmentModel* findCompartment(int compartmentId) override;
    int jumpCost() override;
    int cargoUnits() override;
    void addCargoUnits(int units) override;
    void setCargoUnits(int units) override;
    int cargoCapacity() override;
    int crewCapacity() override;
    int crewCount() override;
    int medicalRating() override;
    void takeAboard(KVEGameCharacterModel* member) override;
    void leaveCrew(KVEGameCharacterModel* member) override;
    void recoverGear(int characterId) override;

    int giveXpToRandomCrew(int amount, int picks) override;
    int giveCrewXp(int characterId, int amount) override;
    int loseCrewMorale(int amount, int count) override;
    void raiseCrewSpirit(int characterId, int amount, bool shared) override;
    int raiseLowestSpirit(int amount, int count, bool lowestFirst) override;
    void loseCrewSpirit(int characterId, int amount) override;
    void healCrew(int characterId, int amount) override;
    int healMostWounded(int count, int amount, bool mostWoundedFirst) override;
    void checkCrewTraits(int code, int favourable) override;
    void checkMemberTraits(int characterId, int code, int favourable) override;
    int deathSave(KVEGameCharacterModel* member) override;
    void memberSurvived(KVEGameCharacterModel* member) override;
    void storyCharacterFell(KVEGameCharacterModel* member) override;
    void killCaptain(const std::string& epitaph) override;
    void captainDied() override;

    KVEGameCombatPendingModel* fightRow() override { return row; }
    int configValue(int configId) override;
    int hostilityLevel() override;
    bool blockHolds(KVEBlock2Model* block, int factionId) override;
    void playOpeningBlock(int blockId) override;

    KVECharacterRankModel* characterRank(int factionId) override;
    int quadrantRumorType() override;
    engine::CCDictionary* regionPlanets() override;
    int currentWorldId() override;
    int landedZoneId() override;
    int currentRegionId() override;
    int currentEra() override;
    KVEMapZoneModel* pickZone(int factionId, int zoneType, int distance) override;
    void runEraEvent(int code, int argument) override;
    void shiftLastEncounterTurn(int delta) override;
    void runRumorLifecycle() override;
    void checkAwards(KVEGameScoreModel* score) override;
    void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) override;
    void postLogEvent(KVEShipsLogModel* entry, bool now) override;

    void commit() override;
    // Let go, at the latest, when the game goes.
    void holdSave(bool held) override;

private:
    KVRegionMap* map;                          // not retained
    KVEGameCombatPendingModel* row = nullptr;  // retained; null before set
    bool saveHeld = false;                     // the save's files kept locked between commits
    std::function<void()> afterCaptainDied;
    std::function<void(int, KVECharacterRankModel*)> playBlock;
};
