// The base of the three result screens of a ship fight (victory, defeat or
// surrender, draw). It holds the beaten or parted enemy ship as a sprite
// that is never drawn, the captain's standing with its faction and with the
// faction of the current quadrant, and builds what the three screens share:
// the header of the orders pane (the two factions' banners, the enemy ship
// and the result text) and the report tabs (ship damage, crew, combat log).
#pragma once

#include <string>

#include "game/outcomes/KVCombatResoBase.h"
#include "game/combat/KVShipOutcomeSetup.h"

class KVECharacterRankModel;
class KVELinearLayer;
class KVMapShipSprite;
class KVRegionMapHudEverywhere;

// The result text in the orders pane of a ship result screen, under the
// pane's header (KVEncounterPaneHeader).
constexpr int kKVResoResultTextTag = 6640;

class KVCombatResolutionBaseShip : public KVCombatResoBase {
public:
    ~KVCombatResolutionBaseShip() override;

    // ---- The enemy (each retained; a setter releases the old one)
    virtual KVMapShipSprite* getEnemyShip();
    virtual void setEnemyShip(KVMapShipSprite* ship);
    virtual KVECharacterRankModel* getEnemyRank();
    virtual void setEnemyRank(KVECharacterRankModel* rank);
    // The captain's standing with the current quadrant's faction.
    virtual KVECharacterRankModel* getQuadrantRank();
    virtual void setQuadrantRank(KVECharacterRankModel* rank);

    // The player's ship.
    KVMapShipSprite* ourShip();
    // The enemy ship's faction (0 without a row).
    int enemyFactionId();
    // What the ending's rules share, read from this screen: its save, data,
    // row and the enemy's faction and standing, with the running game and
    // where its rows are reported.
    void fillOutcomeSetup(KVShipOutcomeSetup& setup, KVRunningGame* game, KVOutcomeReports* reports);

protected:
    KVCombatResolutionBaseShip() = default;

    // Reads the enemy ship of the pending row, its faction's rank and the
    // quadrant's rank.
    virtual void loadEnemyShip();
    // Whether the header shows the enemy ship's picture: not once she is
    // gone.
    virtual bool enemyShipShown() { return true; }
    // The status bar and credit tray above the panel.
    void addHud();

    // ---- The orders pane
    // The credit tray, the result text, the rows (the command array as it
    // stands) and the header with both factions and the enemy ship.
    void buildShipPane(const std::string& resultText);

    // ---- Report tabs
    // "Components Destroyed" and "Components Damaged" of our ship; with
    // withOurShip first our hull, captain, cargo and crew.
    void showDamageReport(bool withOurShip);
    // The captain's log of this turn and the crew's injuries; crewXp, when
    // 0 or more, the experience earned; withLevels names each member's
    // level and job.
    void showCrewReport(int crewXp, bool withLevels);
    // The lines of the ship fight's log.
    void showCombatLog();
    // Shows the orders pane and the hovers (the first tab).
    void showOrdersPane();

    // `count` random crew picks each lose `amount` morale; answers the
    // morale the crew really lost (a member at 0 or with a steady morale
    // loses less), which the result text tells.
    int loseCrewMorale(int amount, int count);

private:
    void addPaneHeader();

    KVMapShipSprite* enemyShip = nullptr;           // retained; null before loading
    KVECharacterRankModel* enemyRank = nullptr;     // retained; null before loading
    KVECharacterRankModel* quadrantRank = nullptr;  // retained; null before loading
    KVRegionMapHudEverywhere* hudBar = nullptr;     // a child of the screen; null without one
};
