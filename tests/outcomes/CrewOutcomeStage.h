// The crew result screens on the combat tests' stage: the registry makes
// them for the combat router as the app installs them; a crew fight's
// pending row is written in the state a case asks for, with our first
// members and a party of raiders as its fighters, and the router pushed over
// the map serves it. Header only.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "game/outcomes/KVCombatResolutionDefeatCrew.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"
#include "tests/support/combat/CombatStage.h"
#include "tests/outcomes/CrewResultRows.h"
#include "tests/outcomes/ScreenRowTexts.h"
#include "tests/support/map/CrewFightRows.h"
#include "tests/support/map/KeptSaveFixture.h"

class CrewOutcomeStage : public KeptSaveFixture<CombatStage> {
public:
    using Where = CrewResult::Where;
    static constexpr Where Ground = CrewResult::Ground;
    static constexpr Where BoardedEnemy = CrewResult::BoardedEnemy;
    static constexpr Where BoardedOurs = CrewResult::BoardedOurs;

protected:
    void openCrewOutcomeGame(float width, float height, const char* deviceName) {
        ASSERT_NO_FATAL_FAILURE(openCombatGame(width, height, deviceName));
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        KVScreens::install(KVScreenId::CrewDefeat, [](const KVScreenArgs& args) -> engine::CCNode* {
            return args.regionMap != nullptr ? KVCombatResolutionDefeatCrew::create(args.id, args.regionMap) : nullptr;
        });
        KVScreens::install(KVScreenId::CrewVictory, [](const KVScreenArgs& args) -> engine::CCNode* {
            return args.regionMap != nullptr ? KVCombatResolutionVictoryCrew::create(args.id, args.regionMap) : nullptr;
        });
    }
    void TearDown() override {
        KVScreens::uninstallAll();
        CombatStage::TearDown();
    }

    int ourShipId() { return map->getShipSprite()->getShip()->getId(); }

    // Leaves the game on the screen on top and continues it: the scenes go,
    // the controller closes and a new one opens the save. savedAtExit, the
    // program's end saved the game; otherwise it was killed and the save
    // holds what the last commit put there.
    void quitAndContinue(bool savedAtExit) {
        engine::CCDirector::sharedDirector()->popToRootScene();
        settle("the game to be left");
        if (savedAtExit) map->commitGame();
        map.reset();
        ASSERT_NO_FATAL_FAILURE(openController());
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
    }

    // A crew fight in a state (1 lost, 2 won) of `turns` turns against a
    // faction, with `ours` of our members and `raiders` raiders standing
    // (CrewResultRows.h). Answers the row's id; the router is not pushed yet.
    int addCrewResult(int state, Where where, int turns, int faction, int ours, int raiders) {
        return addCrewResultRows(
            map.get(), [this](const std::string& sql) { changeSave(sql); },
            {state, where, turns, faction, ours, raiders}, enemyShipId);
    }
    void setPendingColumn(int id, const char* column, int value) {
        changeSave(rowFormat("UPDATE GameCombatPending SET %s = %d WHERE _id = %d;", column, value, id));
    }
    int raidersLeft() { return committed("SELECT COUNT(*) FROM GameCharacter WHERE displayName LIKE 'Raider %';"); }
    // The texts of the screen's rows, orders first.
    static std::string rowTexts(KVLayerCommandList* screen);
    // The titles of the orders the screen offers (its enabled rows).
    static std::vector<std::string> offeredOrders(KVLayerCommandList* screen) {
        std::vector<std::string> offered;
        engine::CCArray* rows = screen->getCommands();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
            if (row->getDisabled() == 0) offered.push_back(row->getTitle());
        }
        return offered;
    }
    // A finger on the row of this title, scrolled into view at the bottom
    // of the table when it lies below: the command table hands the tap to
    // the screen as a player's does.
    static void tapRow(KVLayerCommandList* screen, const std::string& title) {
        engine::extension::CCTableView* table = screen->getTableView();
        engine::CCArray* rows = screen->getCommands();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            if (static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i))->getTitle() != title) continue;
            if (table->cellAtIndex(i) == nullptr) {
                const float bottom = -table->offsetFromIndex(i).y;
                table->setContentOffset(engine::CCPoint(0, std::max(table->minContainerOffset().y, bottom)), false);
            }
            engine::extension::CCTableViewCell* cell = table->cellAtIndex(i);
            ASSERT_NE(cell, nullptr) << title << " is not on the screen";
            table->getDelegate()->tableCellTouched(table, cell);
            return;
        }
        FAIL() << "no row " << title;
    }

    template <class Screen>
    Screen* shown() {
        return dynamic_cast<Screen*>(topScreen());
    }

    int enemyShipId = -1;
};

inline std::string CrewOutcomeStage::rowTexts(KVLayerCommandList* screen) {
    return screenRowTexts(screen);
}
