// The screen after a ship encounter that ended without a winner: both ships
// withdrew, one side escaped, or two friendly ships acknowledged each other.
// As it opens it applies the parting's consequences once (crew talents that
// ended the encounter, reputation by the encountered captain's hostility
// and kind, experience, morale, scores); it reports them as result rows and
// on four tabs, and leaves through its one order, Continue.
#pragma once

#include <string>

#include "game/outcomes/KVCombatResolutionBaseShip.h"

class KVCombatDelegate;
class KVECharacterRankModel;
class KVEGameConflictModel;
class KVRegionMap;

// How a draw counts against us, by the encountered captain's hostility.
enum class KVDrawOutcome { None, Hostile, Wary, Neutral, Friendly };

class KVCombatResolutionDraw : public KVCombatResolutionBaseShip {
public:
    // ---- Creation
    static KVCombatResolutionDraw* create(KVCombatDelegate* delegate, KVRegionMap* map, int resTypeId);
    virtual bool initWithCombat(KVCombatDelegate* delegate, KVRegionMap* map, int resTypeId);
    ~KVCombatResolutionDraw() override;

    // The outcome of a hostility and captain kind; ownFactionShip tells an
    // encountered ship of our ship's faction whose rep with us is -9 or more.
    static KVDrawOutcome outcomeFor(int hostility, int aiType, bool ownFactionShip);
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

    // ---- Consequences (run once as the screen opens)
    void applyHostileOutcome();
    void applyWaryOutcome();
    void applyNeutralOutcome();
    void applyFriendlyOutcome();
    void loseFactionReputation(KVECharacterRankModel* rank, int amount, bool report);
    void gainFactionReputation(KVECharacterRankModel* rank, int amount);

protected:
    KVCombatResolutionDraw() = default;
    void loadEnemyShip() override;
    void playBlockNow() override;

private:
    void addTabs();
    void applyConsequences();
    void endBySmugglersNod();
    void endByVoidSkip();
    // Steps 1 to 5 of the hostile and wary outcomes; true when anything ran.
    bool applyIdentityLoss(bool alliesToo, bool cooldownAlways);
    void applyScores();
    void applyMoraleOrXenoExperience();
    void showPolitics();
    void addResult(const std::string& title, const std::string& text, const std::string& icon);

    KVEGameConflictModel* captainConflict = nullptr;   // retained; _id -1 when none
    KVEGameConflictModel* quadrantConflict = nullptr;  // retained; _id -1 when none
    bool endedByTalent = false;                        // a crew talent ended the encounter
};
