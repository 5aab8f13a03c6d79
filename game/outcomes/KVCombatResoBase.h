// The base of every screen that ends a fight: the ship victory, defeat and
// draw screens and the two crew-fight result screens. Each is an orders
// screen that reports what the fight won or cost as disabled result rows,
// offers its orders, and leaves through depart(), which deletes the pending
// fight with what belongs to it, saves, and goes back to the combat router
// (or on to the mission run when the fight was a mission's battle step).
// It is also a zone host that hosts nothing, so story blocks can play over
// it. The combat router opens these screens for the fight's row by its id;
// each reads the row from the save and keeps it; the router stays beneath.
#pragma once

#include <memory>
#include <string>

#include "game/outcomes/KVFightEndRecords.h"
#include "game/combat/KVRegionMapGame.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "ui/base/KVLayerCommandList.h"

namespace engine {
class CCArray;
}
class KVECharacterRankModel;
class KVEGameCombatPendingModel;
class KVEGameMissionStepModel;
class KVEGenericTableItem;
class KVEShipsLogModel;
class KVRegionMap;

class KVCombatResoBase : public KVLayerCommandList, public KVZoneDelegate {
public:
    ~KVCombatResoBase() override;

    // ---- The fight served
    // The id of the fight's pending row; -1 before the init.
    int getCombatId() const { return combatId; }
    // The fight's pending row, read by that id (retained); null before the init.
    KVEGameCombatPendingModel* getPending() { return pending; }
    // The running game the screen was opened for.
    KVRegionMap* getGameMap() { return gameMap; }

    // Ends the fight: deletes the pending row and what belongs to it, saves,
    // and pops back to the router or hands over to the mission run.
    virtual void depart();
    // depart's records only: the row and what belongs to it deleted, the
    // game saved; the screen stays where it is.
    void closeCombatRecords();

    // ---- The mission step the fight belonged to (retained; null = none)
    virtual KVEGameMissionStepModel* getMissionStep();
    virtual void setMissionStep(KVEGameMissionStepModel* step);
    // Marks the step's battle as won (7 → 13, 8 → 14) or lost (7 → 15,
    // 8 → 16) and stores the step; a missing step is left alone.
    void linkMissionWon();
    void linkMissionLost();

    // ---- A zone host that hosts nothing
    void addHudEvent(KVEShipsLogModel* entry) override;
    void onSubScreenClosed() override;
    void onSubScreenOpened(engine::CCNode* screen) override;
    void refreshZoneHeader() override;
    bool startPendingCombat() override;
    std::string zoneBackgroundPath() override;

    // ---- Rows
    // An order the captain may choose (item id 1, enabled).
    static KVEGenericTableItem* orderRow(const std::string& title, const std::string& text, const std::string& icon);
    // A row that only reports (item id 1, disabled).
    static KVEGenericTableItem* resultRow(const std::string& title, const std::string& text, const std::string& icon);
    // A tab: title, subtitle, button image prefix and the pane's mode.
    static KVEGenericTableItem* tabItem(const char* title, const char* subtitle, const char* image, int mode);

    // ---- Applying the outcome once
    // A result screen applies the fight's outcome when it opens. The row is
    // marked in the same save as the outcome, so a game left on the result
    // screen and continued shows the screen again without applying it twice.
    bool isOutcomeApplied();
    // Marks the row, stores it and commits the game with the outcome.
    void markOutcomeApplied();
    // What the first showing told is kept with the fight (in the commit of
    // markOutcomeApplied), so a continued screen shows the same rows: the
    // result rows of rows from index from on, and a number the screen turns
    // into a row of its own (the crew's experience total).
    void keepResultRows(engine::CCArray* rows, unsigned int from);
    void keepResultTotal(int total);
    // A result row added to rows; one an order adds after the first showing
    // was kept is kept with the others, so a continued screen tells it too.
    void addResultRow(engine::CCArray* rows, KVEGenericTableItem* row);
    // Appends the kept rows to rows; answers the kept number (0 = none).
    int recallResultRows(engine::CCArray* rows);
    // Which of a screen's once-only orders were given and how many it
    // charged, kept with the fight in the commit of the order, so a
    // continued screen offers no order twice. The last state kept holds;
    // recalled empty when none was kept.
    void keepOrderState(const std::string& state);
    std::string recallOrderState();

protected:
    KVCombatResoBase() = default;

    // The opening steps every result screen shares after its layer init:
    // the fight's row read by its id, the analytics event, and the running
    // game taken over from the region map. False when the save has no such
    // row.
    bool openResult(int fightId, KVRegionMap* map, const char* analyticsEvent, int resTypeId);

    // A story block (win, loss or draw) that may play over the screen: when
    // it exists and its preconditions pass, the panes are hidden until it has
    // played and true is answered.
    bool holdForBlock(int blockId, KVECharacterRankModel* rank);
    // Plays such a block in a scene pushed over the screen; false (panes
    // shown again) when it no longer may play.
    bool playHeldBlock(int blockId, KVECharacterRankModel* rank);
    // The panes and tab menu back after the block's scene has popped.
    void showPanesAgain();
    // Runs on entry: the first time after a held block, the block plays
    // 0.08 s later (playBlockNow); on later entries the panes come back.
    void enterWithBlock(int blockId);
    // The screen's own block start, run by enterWithBlock's delay.
    virtual void playBlockNow();

    // What the fight's result writes as it opens and as the ship leaves,
    // and what its records work on (the won fight's records take it too).
    KVFightEndRecords fightEndRecords();
    KVFightEndSetup fightEndSetup();

    // The running game, for the results' rules (set as the result opens).
    std::unique_ptr<KVRegionMapGame> outcomeGame;

private:
    void keepRow(KVEGenericTableItem* row);
    void openMissionRun(int missionStepId);

    int combatId = -1;                               // the fight's row id; -1 before the init
    KVEGameCombatPendingModel* pending = nullptr;    // retained; null before the init
    KVEGameMissionStepModel* missionStep = nullptr;  // retained; null = not a mission fight
    KVRegionMap* gameMap = nullptr;                  // not retained; the running game
};
