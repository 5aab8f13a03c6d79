// The ship result screens on the combat tests' stage: the registry makes
// them for the combat router as the app installs them, a fight's pending
// row is written in the state and with the outcome a case asks for, and the
// router pushed over the map serves it. Header only.
#pragma once

#include <functional>
#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "game/map/KVScreens.h"
#include "game/outcomes/KVCombatResolutionDefeat.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/combat/CombatStage.h"
#include "tests/outcomes/ScreenRowTexts.h"
#include "tests/support/map/KeptSaveFixture.h"

class ShipOutcomeStage : public KeptSaveFixture<CombatStage> {
protected:
    static constexpr int kEnemyFaction = 2;

    // The game at a size with the captain's standings loaded (as the scene
    // loads them) and the result screens installed.
    void openOutcomeGame(float width, float height, const char* deviceName) {
        ASSERT_NO_FATAL_FAILURE(openCombatGame(width, height, deviceName));
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        installResultScreens();
    }
    // The layout table's opening (the table puts the device in force).
    void openAt(float width, float height) { openOutcomeGame(width, height, nullptr); }
    void installResultScreens() {
        KVScreens::install(KVScreenId::ShipDefeat, [](const KVScreenArgs& args) -> engine::CCNode* {
            return args.regionMap != nullptr ? KVCombatResolutionDefeat::create(args.id, args.regionMap, args.mode)
                                             : nullptr;
        });
        KVScreens::install(KVScreenId::ShipDraw, [](const KVScreenArgs& args) -> engine::CCNode* {
            return args.regionMap != nullptr ? KVCombatResolutionDraw::create(args.id, args.regionMap, args.mode)
                                             : nullptr;
        });
        KVScreens::install(KVScreenId::ShipVictory, [](const KVScreenArgs& args) -> engine::CCNode* {
            return args.regionMap != nullptr ? KVCombatResolutionVictory::create(args.id, args.regionMap, args.mode)
                                             : nullptr;
        });
    }
    void TearDown() override {
        KVScreens::uninstallAll();
        CombatStage::TearDown();
    }

    // Writes a ship fight of the enemy faction in a state with an outcome
    // and lets the router open its result screen; answers the row's id.
    // aiType is the beaten or victorious captain's kind; prepare may change
    // the enemy ship's row before the router serves the fight.
    int openResult(int state, int resTypeId, int factionId = kEnemyFaction, int aiType = 3,
                   const std::function<void(int enemyShipId)>& prepare = nullptr) {
        enemyShipId = addEnemyShip(factionId, true);
        const int pendingId = addPending(1, state, enemyShipId, aiType, -3);
        changeSave(rowFormat("UPDATE GameCombatPending SET resTypeId = %d, resAltTypeId = 1 WHERE _id = %d;", resTypeId,
                             pendingId));
        if (prepare) {
            prepare(enemyShipId);
        }
        pushRouter();
        return pendingId;
    }
    // Counts the fight's rows left in the save: its pending row and its
    // enemy ship.
    int leftOfCombat() {
        return committed("SELECT COUNT(*) FROM GameCombatPending;") +
               committed(rowFormat("SELECT COUNT(*) FROM GameShip WHERE _id = %d;", enemyShipId));
    }
    // The router pushed again, as the map does when the game goes on.
    void reopenRouter() {
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
        pushRouter();
    }
    template <class Screen>
    Screen* shown() {
        return dynamic_cast<Screen*>(topScreen());
    }
    // The row of a screen's orders list with a title; null without one.
    static KVEGenericTableItem* rowTitled(KVLayerCommandList* screen, const std::string& title) {
        engine::CCArray* rows = screen != nullptr ? screen->getCommands() : nullptr;
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
            if (row->getTitle() == title) {
                return row;
            }
        }
        return nullptr;
    }
    // Chooses the order of a title on the screen; false without it.
    static bool choose(KVLayerCommandList* screen, const std::string& title) {
        engine::CCArray* rows = screen != nullptr ? screen->getCommands() : nullptr;
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
            if (row->getTitle() == title && row->getDisabled() == 0) {
                screen->chooseCommand(static_cast<int>(i));
                return true;
            }
        }
        return false;
    }
    // Uses the talent row of a title as a tap would; false without it.
    static bool useTalentRow(KVCombatResolutionVictory* screen, const std::string& title) {
        engine::CCArray* rows = screen->getCommands();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
            if (row->getTitle() == title && row->getItemId() == 2) {
                screen->useTalent(static_cast<int>(i), static_cast<KVETalentModel*>(screen->getTalents()->objectAtIndex(
                                                           static_cast<unsigned int>(row->getRefId()))));
                return true;
            }
        }
        return false;
    }
    // Pops everything over the map and lets the fight's rows be gone.
    void backToMap() {
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
    int gameTurn() { return committed("SELECT turn FROM GameData;"); }
    // What the save keeps of fights' result rows for a continued game.
    int keptResultEntries() { return committed("SELECT COUNT(*) FROM CrewLog;"); }
    int ourShipId() { return map->getShipSprite()->getShip()->getId(); }
    int rUsed() { return map->getCoreDb()->readActiveGame()->getRUsed(); }

    int enemyShipId = -1;
};
