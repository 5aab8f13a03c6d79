// The screen after a lost ship fight or a surrender. The victor does one
// thing to us, by the fight's outcome code: loots the hold, searches the
// ship, imprisons, executes or kills the captain, disgraces him, lets the
// ship be destroyed, or reports him. The outcome is applied as the screen
// opens and shown as result rows; four tabs report the ship, the crew and
// the fight. Depart ends the fight; when the captain died in a permadeath
// game it ends the career instead.
#pragma once

#include <string>

#include "game/outcomes/KVCombatResolutionBaseShip.h"

class KVCombatDelegate;
class KVECharacterRankModel;
class KVRegionMap;

// What the victor does after a lost fight (the pending row's resTypeId).
enum KVDefeatOutcome {
    KVDefeatLooted = 1,
    KVDefeatSearched = 2,
    KVDefeatPrison = 3,
    KVDefeatExecuted = 4,
    KVDefeatCaptainKilled = 5,
    KVDefeatDisgraced = 6,
    KVDefeatShipDestroyed = 7,
    KVDefeatReported = 8,
};

class KVCombatResolutionDefeat : public KVCombatResolutionBaseShip {
public:
    // ---- Creation
    static KVCombatResolutionDefeat* create(KVCombatDelegate* delegate, KVRegionMap* map, int resTypeId);
    virtual bool initWithCombat(KVCombatDelegate* delegate, KVRegionMap* map, int resTypeId);

    // ---- State
    // Set when the outcome killed the captain in a permadeath game.
    virtual bool isCaptainDead() { return captainDead; }
    virtual void setCaptainDead(bool dead) { captainDead = dead; }
    // The result text above the rows.
    std::string resultText();

    // ---- The command list's hooks
    void buildTabPane(int mode) override;
    void buildCommands() override;
    void useTalent(int row, KVETalentModel* talent) override;
    // Depart (the only order); the result rows only report.
    void chooseCommand(int row) override;

    // ---- Engine and input hooks
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    // The retreat shortcut departs too.
    void keyReleased(int keyCode) override;

    // Leaves: depart, or with a dead captain the records closed and the
    // region map's game over.
    void leaveDefeat();
    // A loss of reputation with a faction, stored; with text a result row
    // says what was lost. Nothing for independents and the xeno.
    void loseReputation(KVECharacterRankModel* rank, int amount, bool withText);

protected:
    KVCombatResolutionDefeat() = default;
    void playBlockNow() override;

private:
    void addTabs(bool surrendered);
    void applyLossBlock();
    void applyOutcome(int code);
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
    void addResult(const std::string& title, const std::string& text, const std::string& icon);
    bool isLethal();

    bool captainDead = false;  // the captain died of the outcome
};
