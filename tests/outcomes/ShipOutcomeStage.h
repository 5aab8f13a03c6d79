// The ship result screens on the combat tests' stage: the registry makes
// them for the combat router as the app installs them, a fight's pending
// row is written in the state and with the outcome a case asks for, and the
// router pushed over the map serves it. Header only.
#pragma once

#include <string>

#include "db/KVXCoreDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCDirector.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVScreens.h"
#include "game/outcomes/KVCombatResolutionDefeat.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVECoreGameModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/combat/CombatStage.h"

class ShipOutcomeStage : public CombatStage {
protected:
    static constexpr int kEnemyFaction = 2;

    // The game at a size with the captain's standings loaded (as the scene
    // loads them) and the result screens installed.
    void openOutcomeGame(float width, float height, const char* deviceName) {
        ASSERT_NO_FATAL_FAILURE(openCombatGame(width, height, deviceName));
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        installResultScreens();
    }
    void installResultScreens() {
        KVScreens::install(KVScreenId::ShipDefeat, [](const KVScreenArgs& args) -> engine::CCNode* {
            auto* delegate = dynamic_cast<KVCombatDelegate*>(args.caller);
            return delegate != nullptr ? KVCombatResolutionDefeat::create(delegate, args.regionMap, args.mode)
                                       : nullptr;
        });
    }
    void TearDown() override {
        KVScreens::uninstallAll();
        CombatStage::TearDown();
    }

    // Writes a ship fight of the enemy faction in a state with an outcome
    // and lets the router open its result screen; answers the row's id.
    int openResult(int state, int resTypeId, int factionId = kEnemyFaction) {
        enemyShipId = addEnemyShip(factionId, true);
        const int pendingId = addPending(1, state, enemyShipId, 3, -3);
        changeSave(rowFormat("UPDATE GameCombatPending SET resTypeId = %d, resAltTypeId = 1 WHERE _id = %d;", resTypeId,
                             pendingId));
        pushRouter();
        return pendingId;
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
    int gameTurn() { return committed("SELECT turn FROM GameData;"); }
    int ourShipId() { return map->getShipSprite()->getShip()->getId(); }
    int rUsed() { return map->getCoreDb()->readActiveGame()->getRUsed(); }

    int enemyShipId = -1;
};
