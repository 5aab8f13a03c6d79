// The screen after a lost ship fight or a surrender. The victor does one
// thing to us, by the fight's outcome code: loots the hold, searches the
// ship, imprisons, executes or kills the captain, disgraces him, lets the
// ship be destroyed, or reports him. The outcome is the defeat's rules
// (KVDefeatOutcome), applied as the screen opens and shown as result rows; four tabs report the ship, the crew and
// the fight. Depart ends the fight; when the captain died in a permadeath
// game it ends the career instead.
#pragma once

#include <string>

#include "game/outcomes/KVCombatResolutionBaseShip.h"
#include "game/outcomes/KVDefeatOutcome.h"
#include "game/combat/KVOutcomeReports.h"

class KVECharacterRankModel;
class KVRegionMap;

class KVCombatResolutionDefeat : public KVCombatResolutionBaseShip, public KVOutcomeReports {
public:
    // ---- Creation
    static KVCombatResolutionDefeat* create(int fightId, KVRegionMap* map, int resTypeId);
    virtual bool initWithCombat(int fightId, KVRegionMap* map, int resTypeId);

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
    // A result row the rules report, under Depart.
    void addReport(const std::string& title, const std::string& text, const std::string& icon) override;

protected:
    KVCombatResolutionDefeat() = default;
    void playBlockNow() override;

private:
    void addTabs(bool surrendered);
    void applyLossBlock();
    // The defeat's rules over this screen's fight.
    KVDefeatOutcome defeatRules();
    void addResult(const std::string& title, const std::string& text, const std::string& icon);

    bool captainDead = false;  // the captain died of the outcome
};
