#include "tests/support/road/PiracyDealRun.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/map/KVPendingMapAction.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "platform/base/CCLog.h"

namespace {

// The game state row naming the planet the captain starts at.
constexpr int kPiracyStartPlanetState = 21;
// Hands of Piracy played before the road gives up on a fight.
constexpr int kPiracyHands = 12;
// The ship fight's keys as the game sets them by default: the first item of
// the order grid (the weapons), the retreat and the end of the turn.
constexpr int kPiracyFirstGunKey = '1';
constexpr int kPiracyEndTurnKey = 13;
constexpr int kPiracyAdvanceKey = 'A';
constexpr int kPiracyRetreatKey = 'K';

}  // namespace

std::vector<int> PiracyDealRun::homeWorlds(KVRegionMapScene* map) {
    KWGGameDb* gameDb = map->getGameDb();
    std::vector<int> worlds = {
        gameDb->readMapPlanetById(gameDb->readGameState(kPiracyStartPlanetState)->getStateStatus())->getWorldId()};
    engine::CCArray* planets = gameDb->readMapPlanetsByRegion(map->getCurrentQuadrant()->getRegionId());
    for (unsigned int i = 0; planets != nullptr && i < planets->count(); ++i) {
        const int world = static_cast<KVEMapPlanetModel*>(planets->objectAtIndex(i))->getWorldId();
        if (std::find(worlds.begin(), worlds.end(), world) == worlds.end()) {
            worlds.push_back(world);
        }
    }
    return worlds;
}

KVWorldOrbit* PiracyDealRun::orbitOfferingPiracy(KVRegionMapScene* map) {
    for (int world : homeWorlds(map)) {
        KVPendingMapAction enter = KVPendingMapAction::make(KVMapActionType::EnterOrbit);
        enter.param1 = world;
        map->queueMapAction(enter);
        KVWorldOrbit* orbit = awaitShown<KVWorldOrbit>();
        if (orbit == nullptr) {
            ADD_FAILURE() << "the orbit of world " << world << " did not open: " << topName();
            return nullptr;
        }
        advance(1.0f);
        if (orbit->isPiracyOffered()) {
            return orbit;
        }
        backKey();
        advance(2.0f);
    }
    return nullptr;
}

KVWorldOrbitOps* PiracyDealRun::piracyScreen() {
    // Back from a fight its card sprang, the operation is left for the
    // orbit and started again for a new hand.
    if (auto* drawn = runningScreen<KVWorldOrbitOps>()) {
        if (drawn->isCardDrawn()) {
            backKey();
            advance(2.5f);
        }
    }
    if (auto* orbit = dynamic_cast<KVWorldOrbit*>(topScreen())) {
        orbit->startPiracy(nullptr);
    }
    auto* ops = awaitShown<KVWorldOrbitOps>();
    if (ops == nullptr) {
        ADD_FAILURE() << "Piracy did not open: " << topName();
        return nullptr;
    }
    advance(1.0f);
    return ops;
}

KVWorldOrbitOps* PiracyDealRun::repeatTheHand(KVWorldOrbitOps* ops) {
    engine::CCArray* repeat = ops->getRepeatButton()->getChildren();
    if (repeat == nullptr || repeat->count() == 0) {
        ADD_FAILURE() << "no Repeat button after the draw";
        return nullptr;
    }
    tapNode(static_cast<engine::CCNode*>(repeat->objectAtIndex(0)), 2.0f);
    ops = awaitShown<KVWorldOrbitOps>();
    if (ops == nullptr || ops->isCardDrawn()) {
        ADD_FAILURE() << "Repeat dealt no new hand of Piracy: " << topName();
        return nullptr;
    }
    advance(1.0f);
    return ops;
}

KVCombatShipPreamble* PiracyDealRun::piracyUntilAShipFight(KVWorldOrbitOps* ops) {
    for (int hand = 0; ops != nullptr && hand < kPiracyHands; ++hand) {
        if (ops->isCardDrawn()) {
            ops = repeatTheHand(ops);
            continue;
        }
        engine::CCArray* draw = ops->getDrawButton()->getChildren();
        if (draw == nullptr || draw->count() == 0) {
            ADD_FAILURE() << "no Draw Card button";
            return nullptr;
        }
        tapNode(static_cast<engine::CCNode*>(draw->objectAtIndex(0)), 0.5f);
        if (!ops->isCardDrawn()) {
            ADD_FAILURE() << "the tap on Draw Card did not reach it (" << topName() << ")";
            ops->drawCard(nullptr);
        }
        for (int wait = 0; wait < 20 && !touchesDispatched(); ++wait) {
            advance(0.5f);
        }
        advance(1.0f);
        if (ops->getPendingCombatId() != -1) {
            keepScreenshot("02-card-drawn");
            engine::CCArray* fight = ops->getFightButton()->getChildren();
            tapNode(static_cast<engine::CCNode*>(fight->objectAtIndex(0)), 1.0f);
            auto* preamble = awaitShown<KVCombatShipPreamble>();
            if (preamble == nullptr) {
                ADD_FAILURE() << "Start Fight opened " << topName() << ", no preamble";
            }
            return preamble;
        }
    }
    ADD_FAILURE() << "no ship fight in " << kPiracyHands << " hands of Piracy";
    return nullptr;
}

KVCombatShip* PiracyDealRun::meetThePiracyFight(KVRegionMapScene* map) {
    if (runningScreen<KVWorldOrbitOps>() == nullptr && runningScreen<KVWorldOrbit>() == nullptr &&
        orbitOfferingPiracy(map) == nullptr) {
        ADD_FAILURE() << "no world of the home quadrant offers Piracy";
        return nullptr;
    }
    KVWorldOrbitOps* ops = piracyScreen();
    keepScreenshot("01-piracy");
    KVCombatShipPreamble* preamble = ops != nullptr ? piracyUntilAShipFight(ops) : nullptr;
    if (preamble == nullptr) {
        return nullptr;
    }
    advance(1.0f);
    keepScreenshot("02a-preamble");
    const int fightRow = orderRow(preamble, "Fight");
    if (fightRow < 0) {
        ADD_FAILURE() << "the preamble offers no Fight";
        return nullptr;
    }
    preamble->chooseCommand(fightRow);
    advance(2.5f);
    return runningShipFight();
}

bool PiracyDealRun::leaveAFlight() {
    auto* draw = runningScreen<KVCombatResolutionDraw>();
    if (draw == nullptr) {
        return false;
    }
    advance(1.0f);
    keepScreenshot("03b-enemy-fled");
    const int leave = orderRow(draw, "Continue");
    EXPECT_GE(leave, 0) << "the withdrawal offers no Continue";
    draw->chooseCommand(std::max(leave, 0));
    advance(3.0f);
    return true;
}

KVCombatResolutionVictory* PiracyDealRun::fireUntilTheVictory() {
    for (int turn = 0; turn < 60; ++turn) {
        for (int wait = 0; wait < 300; ++wait) {
            if (auto* victory = runningScreen<KVCombatResolutionVictory>()) {
                return victory;
            }
            KVCombatShip* fight = runningShipFight();
            if (fight != nullptr && !fight->isBusy() && fight->getQueues().isEmpty() && !fight->hasEnded()) {
                break;
            }
            advance(0.1f);
        }
        KVCombatShip* fight = runningShipFight();
        if (fight == nullptr || fight->hasEnded()) {
            engine::CCLog("piracy road: the fight gave way at turn %d (%s, ended %d)", turn, topName().c_str(),
                          fight != nullptr && fight->hasEnded() ? 1 : 0);
            for (int wait = 0; wait < 60 && runningScreen<KVCombatResolutionDraw>() == nullptr; ++wait) {
                if (auto* victory = runningScreen<KVCombatResolutionVictory>()) {
                    return victory;
                }
                advance(0.5f);
            }
            return nullptr;
        }
        // A captain losing the exchange breaks off (the enemy then counts
        // as fled, and the road raids again).
        if (losingTheExchange(fight)) {
            pressKey(kPiracyRetreatKey);
            pressKey(kPiracyEndTurnKey);
            advance(0.5f);
            continue;
        }
        // Closer while out of the guns' range; never a boarding order.
        if (fight->getCombatPendingRow()->getCombatRange() >= 3) {
            pressKey(kPiracyAdvanceKey);
        }
        for (int gun = 0; gun < 6; ++gun) {
            pressKey(kPiracyFirstGunKey + gun);
        }
        pressKey(kPiracyEndTurnKey);
        if (fight->getDialogNode() != nullptr) {
            fight->onDialogResult(1, 1);  // no gun could fire: the turn goes on
        }
        advance(0.5f);
    }
    return nullptr;
}

void PiracyDealRun::keepTheSpoilsAndContinue(KVRegionMapScene* map, KVCombatResolutionVictory* victory,
                                             const std::string& home) {
    advance(1.0f);
    keepScreenshot("08-victory");
    ASSERT_NO_FATAL_FAILURE(takeTheSpoils(map, victory));
    advance(1.0f);
    keepScreenshot("08e-spoils-taken");
    map->commitGame();
    expectVictorySaved();
    expectContinuedAtTheResult(map, home, "09", KVCombatStateVictory);
}

void PiracyDealRun::expectVictorySaved() {
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 1 AND combatState = 2;"), 1)
        << "a continue opens the victory";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatState IN (-1, 0);"), 0)
        << "nothing of the fight is left to play again";
}

KVCombatResolutionVictory* PiracyDealRun::boardUntilTheVictory() {
    for (int turn = 0; turn < 60; ++turn) {
        for (int wait = 0; wait < 300; ++wait) {
            if (auto* victory = runningScreen<KVCombatResolutionVictory>()) {
                return victory;
            }
            if (auto* select = runningScreen<KVCombatCrewSelect>()) {
                sendTheCrew(select);
                auto* boarded = fightTheCrewFight() ? awaitScreen<KVCombatResolutionVictoryCrew>() : nullptr;
                if (boarded == nullptr) {
                    return nullptr;
                }
                advance(1.0f);
                boarded->chooseCommand(std::max(orderRow(boarded, "Depart"), 0));
                wait = 0;
                continue;
            }
            KVCombatShip* fight = runningShipFight();
            if (fight != nullptr && !fight->isBusy() && fight->getQueues().isEmpty() && !fight->hasEnded()) {
                break;
            }
            advance(0.1f);
        }
        KVCombatShip* fight = runningShipFight();
        if (fight == nullptr || fight->hasEnded()) {
            advance(3.0f);
            return runningScreen<KVCombatResolutionVictory>();
        }
        // Advance, which at range 1 is the boarding order.
        pressKey(kPiracyAdvanceKey);
        pressKey(kPiracyEndTurnKey);
        if (fight->getDialogNode() != nullptr) {
            fight->onDialogResult(1, 1);
        }
        advance(0.5f);
    }
    return nullptr;
}
