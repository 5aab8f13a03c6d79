// The screen after a won crew fight: our boarding party took an enemy ship
// (which still fights the ship combat beneath), our crew beat off boarders
// on our own ship, or we won on the ground. As it opens it pays the
// victory: experience and morale for our fighters, one crew-trait check,
// the score counters, the reward the fight carried (a pirate stash, a xeno
// spore) and progress against the roviru brood. Orders: Depart; after a
// boarding up to two aftermath orders (sabotage, panic, a boarding talent);
// after any victory the crew's victory talents. Three tabs: orders, the
// crew combat log and the crew report. The router opens it for a crew
// fight in state 2.
#pragma once

#include <string>
#include <vector>

#include "game/outcomes/KVCombatResolutionBaseCrew.h"
#include "game/outcomes/KVCrewVictoryOutcome.h"
#include "game/outcomes/KVOutcomeReports.h"
#include "game/outcomes/KVRegionMapOutcomeGame.h"

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine

class KVCombatDelegate;
class KVEGameCharacterModel;
class KVEShipDeckCompartmentModel;
class KVETalentModel;
class KVRegionMap;

// Tag of the orders pane's summary text.
constexpr int kCrewVictoryTextTag = 6640;
// Command codes of the screen's plain orders.
enum KVCrewVictoryOrder {
    KVCrewVictoryDepart = 1,
    KVCrewVictorySabotage = 2,
    KVCrewVictoryPanic = 3,
};
// The item id of a talent order row.
constexpr int kCrewVictoryTalentRow = 2;

class KVCombatResolutionVictoryCrew : public KVCombatResolutionBaseCrew, public KVOutcomeReports {
public:
    // ---- Creation
    static KVCombatResolutionVictoryCrew* create(KVCombatDelegate* delegate, KVRegionMap* map);
    virtual bool initWithCombat(KVCombatDelegate* delegate, KVRegionMap* map);
    ~KVCombatResolutionVictoryCrew() override;

    // ---- State
    virtual bool isSabotaged() { return sabotaged; }
    virtual void setSabotaged(bool value) { sabotaged = value; }
    virtual bool isCrewPanicked() { return crewPanicked; }
    virtual void setCrewPanicked(bool value) { crewPanicked = value; }
    virtual bool isSaboteurUsed() { return saboteurUsed; }
    virtual void setSaboteurUsed(bool value) { saboteurUsed = value; }
    // Aftermath orders charged so far; boarding orders while at most 1.
    virtual int getOrdersUsed() { return ordersUsed; }
    virtual void setOrdersUsed(int value) { ordersUsed = value; }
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
    // A talent order, by the talent's result type (the row is not used).
    void resolveTalentOrder(int row, KVETalentModel* talent);

protected:
    KVCombatResolutionVictoryCrew() = default;
    int resultBlockId() override;

private:
    // Init steps.
    // The victory's rules over this screen's fight.
    KVCrewVictoryOutcome victoryRules();
    void recallFighterXps();
    void countScore(int scoreType);
    // Orders steps.
    void collectTalents(bool boarding, bool xeno);
    void dropUnflownCraftTalents();
    std::vector<int> keepOneTalentPerType();
    void addSummary(bool boarding);
    void storeOrderState();
    void restoreOrderState();
    // Talent cases (KVCombatResolutionVictoryCrewTalents.cpp); true = taken.
    bool runTalentCase(KVETalentModel* talent);
    int ownerSkill(KVETalentModel* talent);
    KVEGameCharacterModel* talentOwner(KVETalentModel* talent);
    void refuse(const std::string& title, const std::string& text, KVETalentModel* talent);
    KVEShipDeckCompartmentModel* pickCompartmentToDamage(engine::CCArray* compartments);
    void storeDamage(KVEShipDeckCompartmentModel* compartment);
    bool chainReaction(KVETalentModel* talent, int extra, bool deft);
    bool extraOrder(KVETalentModel* talent);
    bool crushMorale(KVETalentModel* talent);
    bool woundCrew(KVETalentModel* talent);
    bool sabotageWeapons(KVETalentModel* talent);
    bool stealIntel(KVETalentModel* talent);
    bool strikeFromShadows(KVETalentModel* talent);
    bool finishDamaged(KVETalentModel* talent);
    bool strikeDockedCraft(KVETalentModel* talent);
    bool harvestArtifacts(KVETalentModel* talent);
    bool scientificIntel(KVETalentModel* talent);
    bool radiationAttack(KVETalentModel* talent);
    bool debriefCrew(KVETalentModel* talent);
    // A random living enemy crew member, taken out of crew when it falls.
    KVEGameCharacterModel* pickEnemy(engine::CCDictionary* crew);

    bool sabotaged = false;                       // Sabotage Enemy Ship given
    bool crewPanicked = false;                    // Panic Enemy Crew given
    bool saboteurUsed = false;                    // the extra-order talent granted its order
    int ordersUsed = 0;                           // aftermath orders charged
    engine::CCArray* reportRows = nullptr;        // retained; null before the init
    engine::CCArray* fighters = nullptr;          // retained; null before the init
    KVCrewVictoryPay pay;                         // what our fighters were paid
    KVRegionMapOutcomeGame outcomeGame{nullptr};  // the running game, for the victory's rules
    std::vector<int> talentCounts;                // per talent row: how many offered its type
};
