// The screen after a won ship fight. It credits the crew with experience,
// plays the fight's win block, charges or rewards reputation by the kind of
// captain beaten, counts the victory, and then offers the victor's orders
// over the disabled enemy ship: take her fuel, loot her cargo, conscript her
// crew, ransom her, destroy her and salvage the wreck, or leave. The loot
// and conscript screens open over it and answer through KVCombatResoVicDel.
#pragma once

#include <string>

#include "game/outcomes/KVCombatResoVicDel.h"
#include "game/outcomes/KVCombatResolutionBaseShip.h"
#include "game/combat/KVOutcomeReports.h"
#include "game/outcomes/KVPrizeClaimOutcome.h"
#include "game/outcomes/KVVictoryOutcome.h"
#include "game/outcomes/KVVictoryRecords.h"
#include "game/outcomes/KVVictoryTalentOutcome.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVECharacterRankModel;
class KVEGenericTableItem;
class KVRegionMap;

// The orders' codes.
enum KVVictoryOrder {
    KVVictoryLeave = 1,
    KVVictoryLoot = 2,
    KVVictoryConscript = 3,
    KVVictoryRansom = 4,
    KVVictoryDestroy = 5,
    KVVictorySalvage = 6,
    KVVictoryTakeFuel = 7,
};

class KVCombatResolutionVictory : public KVCombatResolutionBaseShip,
                                  public KVCombatResoVicDel,
                                  public KVOutcomeReports {
public:
    // ---- Creation
    static KVCombatResolutionVictory* create(int fightId, KVRegionMap* map, int resTypeId);
    virtual bool initWithCombat(int fightId, KVRegionMap* map, int resTypeId);
    ~KVCombatResolutionVictory() override;

    // ---- State
    // Result rows the orders added, shown after the orders (retained).
    engine::CCArray* getReportRows() { return reportRows; }
    bool isShipDealtWith() { return tally.shipDealtWith; }
    int getValueBonusPercent() { return tally.valueBonusPercent; }
    void setValueBonusPercent(int percent) { tally.valueBonusPercent = percent; }
    int getRewardBonusPercent() { return tally.rewardBonusPercent; }
    void setRewardBonusPercent(int percent) { tally.rewardBonusPercent = percent; }
    int getRansomPaid() { return tally.ransomPaid; }
    int getCrewXpTotal() { return tally.crewXpTotal; }
    // The reputation lost with the enemy on this screen, 0 or below.
    int getReputationBalance() { return tally.reputationBalance; }
    // The result text above the orders.
    const std::string& getResultText() { return resultText; }

    // The loot: cargo units still aboard the enemy to be credited, and
    // whether looting has cost its reputation (kept in the save with the
    // row's mark: a continued game charges no more).
    int getEnemyCargoUnits() { return tally.enemyCargoUnits; }
    void setEnemyCargoUnits(int units) { tally.enemyCargoUnits = units; }
    bool hasEnemyCargo() { return tally.enemyCargoUnits > 0; }
    bool isLootReputationCharged() { return tally.lootReputationCharged; }
    // Takes up to units off the enemy's count; the units taken.
    int takeEnemyCargo(int units);

    // ---- The sub-screens' interface
    KVVictoryOutcomeSetup victoryRules() override;
    void keepOrders() override;

    // A result row the orders' rules report, shown under the orders.
    void addReport(const std::string& title, const std::string& text, const std::string& icon) override;

    // ---- The command list's hooks
    void buildTabPane(int mode) override;
    void buildCommands() override;
    // A destroyed ship leaves only her wreck: the header shows her no more.
    bool enemyShipShown() override;
    void useTalent(int row, KVETalentModel* talent) override;
    void chooseCommand(int row) override;

    // ---- Engine and input hooks
    void onEnterTransitionDidFinish() override;
    // Leaves, but first asks while cargo or fuel could still be taken.
    void keyBackClicked() override;
    // The answer to that question: yes leaves.
    void onDialogResult(int dialogId, int result) override;

    // Leaves: two steps of the world's rumors, then the fight ends.
    void depart() override;

    // ---- The orders
    void stealFuel();
    void ransomShip();
    void destroyShip();
    void salvageShip();
    // The loot and conscript screens, over this one.
    void openCargoScreen();
    void openConscriptScreen();

    // ---- Reputation, each stored at once with its result row
    void reportReputationLoss(KVECharacterRankModel* rank, int amount, const std::string& reason);
    void reportReputationGain(KVECharacterRankModel* rank, int amount, const std::string& reason);
    // The row of a lost military rank, permit or edict level; none without.
    void reportRankLoss(KVECharacterRankModel* change);

protected:
    KVCombatResolutionVictory() = default;
    void playBlockNow() override;

private:
    void addTabs();
    void applyWinBlock();
    void applyTargetReputation();
    // Orders list parts.
    void addDisabledEnemyOrders();
    void addDebrisOrders();
    // The orders' rules over this screen's fight.
    KVVictoryOutcome outcome();
    // The win block's, counters' and order marks' rules over this fight.
    KVVictoryRecords victoryRecords();
    // The orders' state kept in the pending row, so a game continued on
    // this screen does not repeat them.
    void storeOrderState();
    // The pending row's mark of what the orders did.
    int orderMark();
    bool isXenoOpponent();
    // What the offered orders could still take from the enemy ("cargo",
    // "fuel", "cargo and fuel"); empty when nothing.
    std::string lootLeft();
    // Shows the list's last row, where an order's result stands.
    void showOrderResult();
    // The crew's talents on this screen (KVCombatResolutionVictoryTalents.cpp).
    void addTalentRows();
    void appendTalents(int actionType);
    // The talents' rules over this screen's fight.
    KVVictoryTalentOutcome talentOutcome();
    // Prize claims (KVCombatResolutionVictoryPrize.cpp), by their rules.
    void addPrizeClaims();
    void claimPrize(KVETalentModel* talent);
    KVPrizeClaimOutcome prizeOutcome();

    engine::CCArray* reportRows = nullptr;  // retained; KVEGenericTableItem result rows
    std::string resultText;                 // the text above the orders
    KVVictoryTally tally;                   // what the orders gave and cost
    KVVictoryTalentState talentState;       // what the talents have done here
};
