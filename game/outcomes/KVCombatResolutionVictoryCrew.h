// The screen after a won crew fight: our boarding party took an enemy ship
// (which still fights the ship combat beneath), our crew beat off boarders
// on our own ship, or we won on the ground. As it opens the victory's rules
// (KVCrewVictoryOutcome) pay it: experience and morale for our fighters,
// one crew-trait check, the score counters, the reward the fight carried
// and progress against the roviru brood. Orders: Depart; after a boarding
// up to two aftermath orders (sabotage, panic, a boarding talent); after
// any victory the crew's victory talents. The screen lists the orders still
// open, sends the player's choice to the rules and keeps the orders given
// in the fight's row. Three tabs: orders, the crew combat log and the crew
// report. The router opens it for a crew fight in state 2.
#pragma once

#include <string>
#include <vector>

#include "game/outcomes/KVCombatResolutionBaseCrew.h"
#include "game/outcomes/KVCrewVictoryOutcome.h"
#include "game/combat/KVOutcomeReports.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVETalentModel;
class KVRegionMap;

// Tag of the orders pane's summary text.
constexpr int kCrewVictoryTextTag = 6640;
// Command codes of the screen's plain orders (the row's type; its item id
// is the plain order's kind, kKVPlainCommand, which the command list sends
// to chooseCommand).
enum KVCrewVictoryOrder {
    KVCrewVictoryDepart = 1,
    KVCrewVictorySabotage = 2,
    KVCrewVictoryPanic = 3,
};
// The item id of a talent order row: a kind apart from the plain orders', so
// the command list sends its tap to useTalent.
constexpr int kCrewVictoryTalentRow = 2;

class KVCombatResolutionVictoryCrew : public KVCombatResolutionBaseCrew, public KVOutcomeReports {
public:
    // ---- Creation
    static KVCombatResolutionVictoryCrew* create(int fightId, KVRegionMap* map);
    virtual bool initWithCombat(int fightId, KVRegionMap* map);
    ~KVCombatResolutionVictoryCrew() override;

    // ---- State
    virtual bool isSabotaged() { return orders.sabotaged; }
    virtual void setSabotaged(bool value) { orders.sabotaged = value; }
    virtual bool isCrewPanicked() { return orders.crewPanicked; }
    virtual void setCrewPanicked(bool value) { orders.crewPanicked = value; }
    virtual bool isSaboteurUsed() { return orders.saboteurUsed; }
    virtual void setSaboteurUsed(bool value) { orders.saboteurUsed = value; }
    // Aftermath orders charged so far; boarding orders while at most 1.
    virtual int getOrdersUsed() { return orders.ordersUsed; }
    virtual void setOrdersUsed(int value) { orders.ordersUsed = value; }
    // Result rows shown after the orders (retained).
    virtual engine::CCArray* getReportRows() { return reportRows; }
    virtual void setReportRows(engine::CCArray* rows);
    // Every fighter of the fight, read once (retained).
    virtual engine::CCArray* getFighters() { return fighters; }
    virtual void setFighters(engine::CCArray* list);
    virtual int getSurvivorCount() { return pay.survivorCount; }
    virtual void setSurvivorCount(int value) { pay.survivorCount = value; }
    virtual int getTotalXp() { return pay.totalXp; }
    virtual void setTotalXp(int value) { pay.totalXp = value; }
    virtual int getFighterXp() { return pay.fighterXp; }
    virtual void setFighterXp(int value) { pay.fighterXp = value; }
    // Each paid fighter's own amount, in the fighters' order.
    const std::vector<int>& getFighterXps() const { return pay.fighterXps; }

    // A result row the rules report, shown after the orders.
    void addReport(const std::string& title, const std::string& text, const std::string& icon) override;

    // True after a boarding of an enemy ship (not a defence, not a ground fight).
    bool isBoarding();

    // ---- The command list's hooks
    void buildTabPane(int mode) override;
    void buildCommands() override;
    void useTalent(int row, KVETalentModel* talent) override;
    void chooseCommand(int row) override;

    // ---- Orders
    void sabotageEnemyShip();
    void panicEnemyCrew();
    // A talent order, by the talent's result type (the row is not used);
    // the rules act it out.
    void resolveTalentOrder(int row, KVETalentModel* talent);

protected:
    KVCombatResolutionVictoryCrew() = default;
    int resultBlockId() override;

private:
    // Init steps.
    // The victory's rules over this screen's fight.
    KVCrewVictoryOutcome victoryRules();
    void recallFighterXps();
    // Orders steps.
    void addSummary(bool boarding);
    void storeOrderState();
    void restoreOrderState();

    KVCrewVictoryOrders orders;             // the aftermath orders given
    engine::CCArray* reportRows = nullptr;  // retained; null before the init
    engine::CCArray* fighters = nullptr;    // retained; null before the init
    KVCrewVictoryPay pay;                   // what our fighters were paid
    std::vector<int> talentCounts;          // per talent row: how many offered its type
};
