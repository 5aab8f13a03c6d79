// A running game that answers the rules of a fight or its result with
// nothing: no ship, crew, captain or standings, every change taken and
// dropped. A rules test derives from it and answers or records only what its
// rule asks. Header only.
#pragma once

#include <string>

#include "game/combat/KVRunningGame.h"

// Answers with constants and empty bodies, so a rule can run without a map, a save or a crew. It
// holds no state, so an order never shows in a later answer: after addCargoUnits(5), cargoUnits()
// is still 0, and a test that needs the two to agree overrides both. Pointer answers are null and
// numbers are 0 apart from the hostility level, so a rule that reads the ship or captain without a
// null check needs a derived class that supplies them.
class StandInGame : public KVRunningGame {
public:
    int ourShipId() override { return 0; }
    KVEGameShipModel* ourShipRow() override { return nullptr; }
    KVEGameCharacterModel* findCrewMember(int) override { return nullptr; }
    KVEGameCharacterModel* captain() override { return nullptr; }
    engine::CCArray* ourCompartments() override { return nullptr; }
    KVEShipDeckCompartmentModel* findCompartment(int) override { return nullptr; }
    int jumpCost() override { return 0; }
    int cargoUnits() override { return 0; }
    void addCargoUnits(int) override {}
    void setCargoUnits(int) override {}
    int cargoCapacity() override { return 0; }
    int crewCapacity() override { return 0; }
    int crewCount() override { return 0; }
    int medicalRating() override { return 0; }
    // The member is neither retained nor released, and crewCount() does not rise.
    void takeAboard(KVEGameCharacterModel*) override {}
    void leaveCrew(KVEGameCharacterModel*) override {}
    void recoverGear(int) override {}

    // 0 says that nobody gained anything; SmallSaveGame answers amount times picks, so 5 picks of
    // 16 give 80.
    int giveXpToRandomCrew(int, int) override { return 0; }
    int giveCrewXp(int, int) override { return 0; }
    int loseCrewMorale(int, int) override { return 0; }
    void raiseCrewSpirit(int, int, bool) override {}
    // Counts members, not points: SmallSaveGame returns count here, but amount times count from
    // loseCrewMorale.
    int raiseLowestSpirit(int, int, bool) override { return 0; }
    void loseCrewSpirit(int, int) override {}
    void healCrew(int, int) override {}
    int healMostWounded(int, int, bool) override { return 0; }
    void checkCrewTraits(int, int) override {}
    void checkMemberTraits(int, int, int) override {}
    int deathSave(KVEGameCharacterModel*) override { return 0; }
    void memberSurvived(KVEGameCharacterModel*) override {}
    void storyCharacterFell(KVEGameCharacterModel*) override {}
    void killCaptain(const std::string&) override {}
    void captainDied() override {}

    KVEGameCombatPendingModel* fightRow() override { return nullptr; }
    int configValue(int) override { return 0; }
    int hostilityLevel() override { return 1; }
    bool blockHolds(KVEBlock2Model*, int) override { return false; }
    void playOpeningBlock(int) override {}

    KVECharacterRankModel* characterRank(int) override { return nullptr; }
    int quadrantRumorType() override { return 0; }
    engine::CCDictionary* regionPlanets() override { return nullptr; }
    int currentWorldId() override { return 0; }
    int landedZoneId() override { return 0; }
    int currentRegionId() override { return 0; }
    int currentEra() override { return 0; }
    KVEMapZoneModel* pickZone(int, int, int) override { return nullptr; }
    void runEraEvent(int, int) override {}
    void shiftLastEncounterTurn(int) override {}
    void runRumorLifecycle() override {}
    void checkAwards(KVEGameScoreModel*) override {}
    // The points are not added to the conflict's row, so an override must also call addScore if
    // the rule reads the score back.
    void addConflictScore(KVEGameConflictModel*, int, int) override {}
    void postLogEvent(KVEShipsLogModel*, bool) override {}

    void commit() override {}
    void holdSave(bool) override {}
};
