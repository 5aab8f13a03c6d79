// The layout check (engine/layoutcheck/LayoutCheck.h) over the ship result
// screens at the desktop, phone and tablet design sizes: the defeat screen
// after a search and on its report tabs, the victory screen with its orders,
// and the draw screen on its orders and rumors tabs. No two labels overlap,
// none leaves the window, none escapes its panel, button or row; each state
// leaves a screenshot in the build's screenshots folder. A new ship result
// screen adds its rows to kShipOutcomeScreens.
#include <gtest/gtest.h>

#include "ShipOutcomeStage.h"
#include "engine/CCMenu.h"
#include "models/GameRandom.h"
#include "tests/support/LayoutTable.h"

namespace {

class ShipOutcomeLayout : public layoutcheck::ScreenTableTest<ShipOutcomeStage, ShipOutcomeLayout> {
public:
    template <class Screen>
    engine::CCNode* onTab(Screen* screen, int tab) {
        if (screen != nullptr && tab != 1) {
            screen->onTabTapped(screen->getTabMenu()->getChildByTag(tab));
            frames(3);
        }
        return screen;
    }
    engine::CCNode* defeat(int tab) {
        setRandomSeed(3);
        changeSave(
            rowFormat("INSERT INTO ShipCargo (gameShipId, cargoTypeId, cargoFactionId, cargoCount, cargoCost) "
                      "VALUES (%d, 17, 1, 12, 2400);",
                      ourShipId()));
        openResult(1, KVDefeatSearched);
        return onTab(shown<KVCombatResolutionDefeat>(), tab);
    }
    engine::CCNode* victory(int tab) {
        setRandomSeed(3);
        openResult(2, 2, kEnemyFaction, 5);
        return onTab(shown<KVCombatResolutionVictory>(), tab);
    }
    engine::CCNode* draw(int tab) {
        setRandomSeed(3);
        openResult(3, 0, kEnemyFaction, 4, [this](int enemyShip) {
            changeSave(
                rowFormat("UPDATE GameCombatPending SET hostilityIndex = -4, resAltTypeId = 9, combatTurn = 4 "
                          "WHERE combatShipId = %d;",
                          enemyShip));
        });
        return onTab(shown<KVCombatResolutionDraw>(), tab);
    }
};

using ShipOutcomeRow = layoutcheck::TableScreen<ShipOutcomeLayout>;

const ShipOutcomeRow kShipOutcomeScreens[] = {
    {"DefeatOrders", [](ShipOutcomeLayout& s) { return s.defeat(1); }},
    {"DefeatShipReport", [](ShipOutcomeLayout& s) { return s.defeat(2); }},
    {"DefeatCrewReport", [](ShipOutcomeLayout& s) { return s.defeat(3); }},
    {"VictoryOrders", [](ShipOutcomeLayout& s) { return s.victory(1); }},
    {"VictoryCrewReport", [](ShipOutcomeLayout& s) { return s.victory(3); }},
    {"DrawOrders", [](ShipOutcomeLayout& s) { return s.draw(1); }},
    {"DrawRumorsAndConflicts", [](ShipOutcomeLayout& s) { return s.draw(3); }},
};

TEST_P(ShipOutcomeLayout, LabelsStayInsideTheirBoxesWithoutOverlapping) {
    checkScreenLayout(KELVARI_SCREENSHOT_DIR "/outcomes");
}

INSTANTIATE_TEST_SUITE_P(ShipOutcomeScreens, ShipOutcomeLayout, layoutcheck::screenTable(kShipOutcomeScreens),
                         layoutcheck::TableScreenName());

}  // namespace
