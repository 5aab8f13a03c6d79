// The rules of a lost ship fight or a surrender, apart from the defeat
// screen: what the victor does to us by the fight's outcome code (loots the
// hold, searches the ship, imprisons, executes or kills the captain,
// disgraces or reports him, lets the ship be destroyed), the crew's traits
// and the defeat counters. Each step makes its draws from the game's
// generator and writes the save in the order it always did, and reports its
// rows through KVOutcomeReports; what it asks of the running game goes
// through KVRunningGame. It includes no engine node and no UI header, so it
// runs on a launched game without a stage.
#pragma once

#include <string>

#include "game/combat/KVShipOutcomeSetup.h"

class KVEBlock2Model;
class KVECharacterRankModel;
class KVEGameCombatPendingModel;
class KVOutcomeReports;
class KVRunningGame;
class KVXCoreDb;
class KVXGameDataModel;
class KWGGameDb;

// What the victor does after a lost fight (the pending row's resTypeId).
enum KVDefeatOutcomeCode {
    KVDefeatLooted = 1,
    KVDefeatSearched = 2,
    KVDefeatPrison = 3,
    KVDefeatExecuted = 4,
    KVDefeatCaptainKilled = 5,
    KVDefeatDisgraced = 6,
    KVDefeatShipDestroyed = 7,
    KVDefeatReported = 8,
};

// What the defeat works on; none of it is owned.
// The other ship is the victor's.
struct KVDefeatSetup : KVShipOutcomeSetup {
    KVXCoreDb* coreDb = nullptr;
};

class KVDefeatOutcome {
public:
    explicit KVDefeatOutcome(const KVDefeatSetup& setup) : setup(setup) {}

    // Everything the defeat does as it opens: the crew's traits, the
    // outcome by the row's resTypeId, the counters. True when the captain
    // died of it in a permadeath game.
    bool applyDefeat();
    // A loss block that plays as the defeat opens may set the outcome
    // (post code 555, its argument the code); a prison sentence then starts
    // with a breached hull patched to half, written to the save.
    void takeLossBlock(const KVEBlock2Model* block);

private:
    void applyOutcome(int code);
    void countScore(int scoreType);
    void lootHold();
    void searchShip();
    // Mission items the searchers may find; true when one was taken.
    bool searchMissionItems();
    // Cargo lines the searchers may seize; true when one was taken.
    // seizedBalance: one up per seized line, one down per line left aboard.
    bool searchCargo(int& seizedBalance);
    void imprison();
    void fatalOutcome(int code);
    void disgraceOrReport(int code);
    // The trade ally that protects us from the enemy's faction; its permit
    // (capped at 3) raises permit. 0 = none.
    int protectingAlly(int& permit);
    // n crew gain experience and m lose morale; the totals fill the message.
    void crewExperienceAndMorale(int n, int m, const char* title, const char* message);
    // A loss of reputation with a faction, stored; with text a result row
    // says what was lost. Nothing for independents and the xeno.
    void loseReputation(KVECharacterRankModel* rank, int amount, bool withText);
    void addResult(const std::string& title, const std::string& text, const std::string& icon);
    bool isLethal();

    KVDefeatSetup setup;
    bool captainDead = false;
};
