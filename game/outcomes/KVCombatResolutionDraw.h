// The screen after a ship encounter that ended without a winner: both ships
// withdrew, one side escaped, or two friendly ships acknowledged each other.
// As it opens the draw's rules (KVDrawOutcome) apply the parting's
// consequences once (crew talents that ended the encounter, reputation by
// the encountered captain's hostility and kind, experience, morale,
// scores); it reports them as result rows and on four tabs, and leaves
// through its one order, Continue.
#pragma once

#include <string>

#include "game/outcomes/KVCombatResolutionBaseShip.h"
#include "game/outcomes/KVDrawOutcome.h"
#include "game/combat/KVOutcomeReports.h"
#include "game/outcomes/KVOutcomeRumors.h"

class KVECharacterRankModel;
class KVEGameConflictModel;
class KVRegionMap;

class KVCombatResolutionDraw : public KVCombatResolutionBaseShip, public KVOutcomeReports, public KVOutcomeRumors {
public:
    // ---- Creation
    static KVCombatResolutionDraw* create(int fightId, KVRegionMap* map, int resTypeId);
    virtual bool initWithCombat(int fightId, KVRegionMap* map, int resTypeId);
    ~KVCombatResolutionDraw() override;

    // The title and parting sentence by end reason and combat turns.
    static const char* titleFor(int endReason);
    std::string partingSentence();

    // ---- State
    KVEGameConflictModel* getCaptainConflict() { return captainConflict; }
    KVEGameConflictModel* getQuadrantConflict() { return quadrantConflict; }
    bool isEndedByTalent() { return endedByTalent; }

    // ---- The command list's hooks
    void buildTabPane(int mode) override;
    void buildCommands() override;
    void useTalent(int row, KVETalentModel* talent) override;
    void chooseCommand(int row) override;

    // ---- Engine and input hooks
    void onEnterTransitionDidFinish() override;
    // On the orders tab the back key departs; elsewhere it shows the orders.
    void keyBackClicked() override;
    // The retreat shortcut departs from any tab; no other key acts here.
    void keyReleased(int keyCode) override;
    // Two steps of the world's rumors, then the fight ends.
    void depart() override;

    // ---- What the draw's rules ask of the screen
    void addReport(const std::string& title, const std::string& text, const std::string& icon) override;
    bool learnRumorByTalent(KVETalentModel* talent, int turn, std::string& title, std::string& kind) override;

protected:
    KVCombatResolutionDraw() = default;
    void loadEnemyShip() override;
    void playBlockNow() override;

private:
    void addTabs();
    // The draw's rules over this screen's fight.
    KVDrawOutcome drawRules();
    void showPolitics();
    void addResult(const std::string& title, const std::string& text, const std::string& icon);

    KVEGameConflictModel* captainConflict = nullptr;   // retained; _id -1 when none
    KVEGameConflictModel* quadrantConflict = nullptr;  // retained; _id -1 when none
    bool endedByTalent = false;                        // a crew talent ended the encounter
};
