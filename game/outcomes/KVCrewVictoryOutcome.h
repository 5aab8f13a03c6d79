// The rules of a won crew fight, apart from its victory screen. As the
// screen opens: our fighters' experience for the fight's length (up to
// three times as much against the xeno, one draw each) and the morale
// floor, one crew trait check, the score counters, the reward the fight
// carried (where a pirate stash or a xeno spore lies, with its draws) and
// the Roviru brood pushed back in the brood's era. After a boarding, the
// aftermath orders: sabotage of the struck component, panic among her crew,
// and each victory talent by its result type on the beaten ship (her
// compartments, crew and docked craft) or on our own crew, charging or
// giving back its order, debuffing her and starting the talent's cooldown.
// Each step makes its own draws, writes the save and reports its rows
// through KVOutcomeReports; what it asks of the running game goes through
// KVRunningGame. It includes no engine node and no UI header, so it runs on
// a launched game without a stage.
#pragma once

#include <string>
#include <vector>

#include "db/KVGameContext.h"

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

class KVEGameCharacterModel;
class KVEGameCombatPendingModel;
class KVEShipDeckCompartmentModel;
class KVETalentModel;
class KVOutcomeReports;
class KVRunningGame;

// What the fighters were paid; the screen keeps it and tells it.
struct KVCrewVictoryPay {
    int survivorCount = 0;        // our fighters paid
    int totalXp = 0;              // experience they gained in total
    int fighterXp = 0;            // the last paid fighter's amount
    std::vector<int> fighterXps;  // each paid fighter's amount, in order
};

// The aftermath orders given so far; the screen keeps them in the fight's
// row and offers the orders still open.
struct KVCrewVictoryOrders {
    int ordersUsed = 0;         // aftermath orders charged; boarding orders while at most 1
    bool sabotaged = false;     // Sabotage Enemy Ship given
    bool crewPanicked = false;  // Panic Enemy Crew given
    bool saboteurUsed = false;  // the extra-order talent granted its order
};

// What the rules work on; none of it is owned.
struct KVCrewVictorySetup {
    KVGameContext context;
    KVEGameCombatPendingModel* pending = nullptr;  // the won fight's row
    engine::CCArray* fighters = nullptr;           // every fighter of the fight (KVEGameCharacterModel)
    KVRunningGame* game = nullptr;
    KVOutcomeReports* reports = nullptr;
    KVCrewVictoryPay* pay = nullptr;
    KVCrewVictoryOrders* orders = nullptr;
};

class KVCrewVictoryOutcome {
public:
    explicit KVCrewVictoryOutcome(const KVCrewVictorySetup& setup) : setup(setup) {}

    // Everything the victory pays as it opens, in the order it always came.
    void payVictory();
    // A score counter raised by one, with the awards it earns.
    void countScore(int scoreType);

    // ---- The aftermath orders, each charged on the orders
    // The struck component takes 30-80 % more damage (10 more for each
    // Vandal among the fighters, up to four).
    void sabotageEnemyShip();
    // Crippling Dread on the beaten ship, and on a coin a second debuff.
    void panicEnemyCrew();
    // A talent order; false when the talent found nothing to act on and
    // gave its order back.
    bool useTalent(KVETalentModel* talent);
    // The talents the victory offers appended to talents, one of each type
    // in the order the screen lists them; per talent, how many offered its
    // type (KVCrewVictoryOutcomeTalentList.cpp).
    std::vector<int> offeredTalents(bool boarding, bool xeno, engine::CCArray* talents);

private:
    void collectTalents(bool boarding, bool xeno, engine::CCArray* talents);
    void dropUnflownCraftTalents(engine::CCArray* talents);
    std::vector<int> keepOneTalentPerType(engine::CCArray* talents);
    void payFighters();
    void grantReward(int code);
    void addStashBatch(int zoneId, int count, int faction, int type);
    bool broodMayBeGutted();
    void advanceBroodProgress();
    void report(const std::string& title, const std::string& text, const std::string& icon);

    // Talent cases (KVCrewVictoryOutcomeTalents.cpp); true = taken.
    bool runTalentCase(KVETalentModel* talent);
    KVEGameCharacterModel* talentOwner(KVETalentModel* talent);
    int ownerSkill(KVETalentModel* talent);
    void refuse(const std::string& title, const std::string& text, KVETalentModel* talent);
    void debuffEnemy(KVETalentModel* talent);
    engine::CCArray* enemyCompartments();
    KVEShipDeckCompartmentModel* pickCompartmentToDamage(engine::CCArray* compartments);
    void storeDamage(KVEShipDeckCompartmentModel* compartment);
    bool chainReaction(KVETalentModel* talent, int extra, bool deft);
    bool extraOrder(KVETalentModel* talent);
    bool crushMorale(KVETalentModel* talent);
    bool woundCrew(KVETalentModel* talent);
    bool sabotageWeapons(KVETalentModel* talent);
    bool sabotageBestWeapon(KVETalentModel* talent, engine::CCArray* rooms);
    bool stealIntel(KVETalentModel* talent);
    bool strikeFromShadows(KVETalentModel* talent);
    bool strikeEnemyCaptain(KVETalentModel* talent, KVEGameCharacterModel* captain, int hit);
    bool finishDamaged(KVETalentModel* talent);
    bool strikeDockedCraft(KVETalentModel* talent);
    bool harvestArtifacts(KVETalentModel* talent);
    bool scientificIntel(KVETalentModel* talent);
    bool radiationAttack(KVETalentModel* talent);
    bool debriefCrew(KVETalentModel* talent);
    // A random living enemy crew member; an empty crew gives nobody.
    KVEGameCharacterModel* pickEnemy(engine::CCDictionary* crew);

    KVCrewVictorySetup setup;
};
