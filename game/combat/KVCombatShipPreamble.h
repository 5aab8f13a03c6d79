// The encounter before any shot is fired. The combat router opens it for a
// ship fight whose encounter is unresolved: it shows the arc-scanner report
// of the encountered ship and its captain's disposition, a comparison of the
// two ships and the political situation, and offers the orders the
// situation allows (fight, retreat, acknowledge, bribe, demand tribute,
// surrender and the crew's encounter talents). An order either writes the
// pending row's new state and pops back to the router, or changes the
// situation and rebuilds the orders. Meeting a xeno ship costs morale as
// the screen opens; a story block tied to the encounter plays first.
#pragma once

#include <string>

#include "game/combat/KVOutcomeReports.h"
#include "game/combat/KVPreambleOrders.h"
#include "ui/base/KVEMenuBoxDelegate.h"
#include "ui/base/KVLayerCommandList.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVCombatDelegate;
class KVECharacterRankModel;
class KVEGameCombatPendingModel;
class KVEGameConflictModel;
class KVEGenericTableItem;
class KVETalentModel;
class KVELinearLayerColumns;
class KVMapShipSprite;
class KVRegionMap;
class KVRegionMapHudEverywhere;

class KVCombatShipPreamble : public KVLayerCommandList, public KVEMenuBoxDelegate, public KVOutcomeReports {
public:
    // ---- Creation (resTypeId, the row's, is not used)
    static KVCombatShipPreamble* create(KVCombatDelegate* combatDelegate, KVRegionMap* regionMap, int resTypeId);
    virtual bool init(KVCombatDelegate* combatDelegate, KVRegionMap* regionMap);
    ~KVCombatShipPreamble() override;

    // ---- Fields
    int getLawfulTraitId() const { return lawfulTraitId; }
    int getBribeAmount() const { return bribeAmount; }
    int getTributeAmount() const { return tributeAmount; }
    int getTributesTaken() const { return tributesTaken; }
    KVCombatDelegate* getCombatDelegate() { return combatDelegate; }
    KVMapShipSprite* getEnemyShip() { return enemyShip; }
    KVECharacterRankModel* getEnemyFactionRank() { return enemyFactionRank; }
    KVECharacterRankModel* getQuadrantFactionRank() { return quadrantFactionRank; }
    // The information rows the arrival and the orders produced.
    engine::CCArray* getResultRows() { return resultRows; }

    // ---- The command list's hooks
    // Tab 1 the orders, 2 the Ship Report, 3 Rumors and Conflicts.
    void buildTabPane(int tabId) override;
    // The report, amounts, offered orders and talents; after every order
    // that keeps the preamble open.
    void buildCommands() override;
    void useTalent(int row, KVETalentModel* talent) override;
    void chooseCommand(int row) override;
    // Asks before a surrender, under the chosen order's name.
    void confirmSurrender(KVEGenericTableItem* row);

    // ---- Engine and input hooks
    void onEnterTransitionDidFinish() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onDialogResult(int dialogId, int result) override;
    void menuBoxClosed() override;
    // Plays the encounter's story block over the preamble.
    void playPreBlock();

    // ---- The orders
    void surrender();
    // order: -1 Retreat, 7 Acknowledge.
    void leaveEncounter(int order);
    void payBribe();
    void demandTribute();

    // The encountered captain's hostility as the orders see it now.
    int currentDisposition();
    // True once an order has ended the encounter.
    bool isLeaving() const { return leaving; }

protected:
    KVCombatShipPreamble() = default;

private:
    // Steps of init.
    void takeGameState(KVRegionMap* map);
    void addTabs();
    void noteLawfulCaptain();
    void loadEnemyShip();
    void addHud();
    void applyXenoArrival();
    void checkPreBlock();
    // Steps of buildCommands.
    KVPreambleSituation readSituation(int disposition);
    void addEncounterTalents(const KVPreambleSituation& situation, const KVPreambleStance& stance);
    void addTalentRows(const KVPreambleStance& stance);
    KVEGenericTableItem* talentRow(KVETalentModel* talent, int index, int count);
    void showContactPanel(const std::string& report);
    // Talents of an action type ready to use, appended to the talents array.
    void appendUsableTalents(int actionType);
    // Outcomes of the talent rows.
    void hyperwarpIntoCombat(KVETalentModel* talent);
    void scanEnemyCargo(KVETalentModel* talent);
    void slipAway(KVETalentModel* talent);
    void lowerBaseHostility(KVETalentModel* talent);
    void extortCargo(KVETalentModel* talent);
    void dumpCargo(KVETalentModel* talent);
    void raiseMorale(KVETalentModel* talent);
    // The talent's cooldown, the commit, the rebuild and input back on.
    void finishTalent(KVETalentModel* talent, bool startCooldown);
    // Stores the row and commits.
    void storePending();
    // Stores the row, commits and pops back to the router.
    void storeAndLeave();
    void addResultRow(int code, const std::string& title, const std::string& text, const std::string& icon);
    // A row a rule reports (the xeno's arrival), listed as information.
    void addReport(const std::string& title, const std::string& text, const std::string& icon) override;
    bool hasOrder(int order);
    // The information tabs.
    void buildShipReport();
    void buildPolitics();
    void addComparison(KVELinearLayerColumns* layout, float width);

    KVEGameCombatPendingModel* pending();
    KVMapShipSprite* ourShip();
    // The computed hostility one more bribe would leave; the row is as it was.
    int dispositionAfterBribe();

    KVRegionMap* regionMap = nullptr;                      // not retained; the running game
    int lawfulTraitId = -1;                                // 169 for a Lawful captain, else -1
    int bribeAmount = 500;                                 // credits a bribe costs
    int tributeAmount = 300;                               // credits a tribute brings
    int tributesTaken = 0;                                 // tributes taken in this encounter
    int bribesPaid = 0;                                    // bribes paid in this encounter
    KVCombatDelegate* combatDelegate = nullptr;            // not retained; the router's
    KVMapShipSprite* enemyShip = nullptr;                  // retained; null before loading
    KVRegionMapHudEverywhere* hudBar = nullptr;            // a child of the screen; null before init
    KVECharacterRankModel* enemyFactionRank = nullptr;     // retained; our standing with the ship's faction
    KVECharacterRankModel* quadrantFactionRank = nullptr;  // retained; with the quadrant's faction
    KVEGameConflictModel* captainConflict = nullptr;       // retained; our faction against the ship's
    KVEGameConflictModel* quadrantConflict = nullptr;      // retained; the quadrant's against ours
    engine::CCArray* resultRows = nullptr;                 // retained; KVEGenericTableItem rows
    bool leaving = false;                                  // an order has ended the encounter
};
