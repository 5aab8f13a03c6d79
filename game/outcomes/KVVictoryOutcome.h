// The rules of a won ship fight, apart from the victory screen: the crew's
// experience and the reputation the beaten captain's kind costs as the
// screen opens, and the victor's orders over the beaten ship: taking her fuel, ransoming her, destroying her (with the reputation it costs and earns,
// the crew's conscience and the Roviru brood pushed back) and salvaging
// the wreck (the Vulture and Junker traits, the xeno hunter's talents, the
// salvage bay). Each order makes its own draws from the game's generator
// and its own writes to the save, and reports what it did as result rows
// through KVOutcomeReports; what it asks of the running game goes through
// KVRunningGame. It includes no engine node and no UI header, so it runs on
// a launched game without a stage. The screen keeps the order's state in
// the fight's row and rebuilds its list after each order.
#pragma once

#include <string>

#include "db/KVGameContext.h"

class KVECharacterRankModel;
class KVEGameCombatPendingModel;
class KVEGameShipModel;
class KVOutcomeReports;
class KVRunningGame;

// The fate of the beaten ship (the pending row's resTypeId on this screen).
enum KVVictoryShipFate {
    KVVictoryDebris = 1,
    KVVictoryDisabled = 2,
    KVVictoryRansomed = 4,
    KVVictoryParted = 5,
    KVVictoryPrize = 6,
};

// What the victory's orders have given and cost so far; the screen keeps it
// and tells it.
struct KVVictoryTally {
    bool shipDealtWith = false;          // ransomed or salvaged
    int valueBonusPercent = 0;           // added to ransom and salvage credits
    int rewardBonusPercent = 0;          // added to destruction and salvage rewards
    int ransomPaid = 0;                  // credits of the ransom; 0 before one
    int crewXpTotal = 0;                 // experience given after the fight
    int reputationBalance = 0;           // reputation lost with the enemy, 0 or below
    int enemyCargoUnits = 0;             // cargo units still aboard her to be credited as loot
    bool lootReputationCharged = false;  // looting has cost its reputation once
};

// The crew members of a trait that adds to an order's value: 10 % each up
// to a cap, their count, and the name of the last one (for one alone).
struct KVTraitHolders {
    int bonus = 0;
    int count = 0;
    std::string name;
};

// What the orders work on; none of it is owned.
struct KVVictoryOutcomeSetup {
    KVGameContext context;
    KVEGameCombatPendingModel* pending = nullptr;   // the won fight's row
    KVEGameShipModel* enemyShip = nullptr;          // the beaten ship's row
    KVECharacterRankModel* enemyRank = nullptr;     // our standing with her faction
    KVECharacterRankModel* quadrantRank = nullptr;  // with the quadrant's faction
    KVRunningGame* game = nullptr;
    KVOutcomeReports* reports = nullptr;
    KVVictoryTally* tally = nullptr;
};

class KVVictoryOutcome {
public:
    explicit KVVictoryOutcome(const KVVictoryOutcomeSetup& setup) : setup(setup) {}

    // ---- As the victory opens
    // The crew's experience of the won fight.
    void giveVictoryExperience();
    // What beating the captain's kind costs with his faction (more when it
    // rules the quadrant) and, for a smuggler or a pirate of another
    // faction, earns with the quadrant's. The quadrant's faction is -1
    // without a quadrant.
    void chargeCaptainsKind(int quadrantFactionId);

    // ---- The orders
    // Tops our tanks off from the beaten ship's.
    void stealFuel();
    // Her faction buys her back; the sum is kept in the tally and the row.
    void ransomShip();
    void destroyShip();
    // Only after she was destroyed.
    void salvageShip();

    // ---- Shared by the orders
    // The beaten ship's faction (0 without a row).
    int enemyFactionId() const;
    // A share of the value of the beaten ship's components still whole.
    int enemyComponentValue(double share);
    // The crew traits of conscience on a ransom or a destruction: the
    // Peacemakers' and the Merciless' morale moves; the sentence telling it.
    std::string crewConscienceNote(int peacemakerSpirit, int mercilessSpirit, bool ransom);
    // Reputation, each stored at once with its result row (none for an
    // indie or a xeno faction).
    void reportReputationLoss(KVECharacterRankModel* rank, int amount, const std::string& reason);
    void reportReputationGain(KVECharacterRankModel* rank, int amount, const std::string& reason);
    // The row of a lost military rank, permit or edict level; none without.
    void reportRankLoss(KVECharacterRankModel* change);
    // Reputation lost with the beaten ship's faction, stored at once with
    // its row; none for an indie or a xeno faction.
    void loseEnemyReputation(int amount);
    // Takes up to units off the cargo counted aboard her; the units taken.
    int takeEnemyCargo(int units);
    void report(const std::string& title, const std::string& text, const std::string& icon);

private:
    KVTraitHolders traitHolders(int actionType, int traitId, int cap);
    int negotiateRansom(int ransom, int& loss);
    // Destroying a Roviru ship in the brood's era pushes the brood back.
    void gutRoviruBrood();
    void rewardConflictOpponents(int faction);
    void chargeAllies(int faction);
    void salvageXeno(int vulture, int vultureCount, const std::string& vultureName);
    void salvageOther(int vulture, int vultureCount, const std::string& vultureName);
    // The xeno hunter's talent: the reward's multiplier (1 without).
    double huntXeno();
    void spreadDreadLegacy(double mult);
    void applySalvageBay(int& earned);
    void applyJunkerTrait();

    KVVictoryOutcomeSetup setup;
};
