#include "tests/support/road/PiracyDealRun.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "game/combat/KVCombatShip.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/map/KVPendingMapAction.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/outcomes/KVCombatResolutionDefeat.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "platform/base/CCLog.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/fight/CrewFightByKeys.h"
#include "tests/support/fight/CrewFightSetup.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "ui/base/KVLayerCommandList.h"
#include "ui/lists/KVEGenericTableItem.h"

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
// The Yes of the ship fight's "Take No Action?" question, on the stage.
const engine::CCPoint kPiracyNoActionYes(445, 106);
// The crew fight's Move talent, the first of a fighter's, and our side.
constexpr int kPiracyMoveKey = '1';
constexpr int kPiracyOurSide = -1;
// The crew member kind of a plain hand.
constexpr int kPiracyHandType = 3;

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
    KVCombatShipPreamble* preamble = meetThePiracyPreamble(map);
    if (preamble == nullptr) {
        return nullptr;
    }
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

KVCombatShipPreamble* PiracyDealRun::meetThePiracyPreamble(KVRegionMapScene* map) {
    if (runningScreen<KVWorldOrbitOps>() == nullptr && runningScreen<KVWorldOrbit>() == nullptr &&
        orbitOfferingPiracy(map) == nullptr) {
        ADD_FAILURE() << "no world of the home quadrant offers Piracy";
        return nullptr;
    }
    KVWorldOrbitOps* ops = piracyScreen();
    keepScreenshot("01-piracy");
    KVCombatShipPreamble* preamble = ops != nullptr ? piracyUntilAShipFight(ops) : nullptr;
    if (preamble != nullptr) {
        advance(1.0f);
        keepScreenshot("02a-preamble");
    }
    return preamble;
}

int PiracyDealRun::playTurnsByKeys(const std::vector<int>& keys, int turns) {
    for (int turn = 0; turn < turns; ++turn) {
        KVCombatShip* fight = nullptr;
        for (int wait = 0; wait < 300 && fight == nullptr; ++wait) {
            if (runningScreen<KVCombatCrewSelect>() != nullptr) {
                return KVCombatStateFighting;
            }
            fight = runningShipFight();
            if (fight != nullptr && fight->hasEnded()) {
                const int state = fight->getCombatPendingRow()->getCombatState();
                for (int shown = 0; shown < 60 && runningShipFight() != nullptr; ++shown) {
                    advance(0.5f);
                }
                advance(1.0f);
                return state;
            }
            if (fight != nullptr && (fight->isBusy() || !fight->getQueues().isEmpty())) {
                fight = nullptr;
            }
            if (fight == nullptr) {
                advance(0.1f);
            }
        }
        if (fight == nullptr) {
            ADD_FAILURE() << "the ship fight gave way to " << topName() << " at turn " << turn;
            return KVCombatStateFighting;
        }
        if (turn == 0) {
            keepScreenshot("03-ship-fight");
        }
        for (int key : keys) {
            pressKey(key);
        }
        pressKey(kPiracyEndTurnKey);
        advance(0.5f);
        if (fight->getDialogNode() != nullptr) {
            tap(kPiracyNoActionYes);
            advance(0.5f);
        }
        advance(0.5f);
    }
    return KVCombatStateFighting;
}

int PiracyDealRun::savedEndReason() {
    return saved("SELECT resAltTypeId FROM GameCombatPending WHERE combatType = 1 ORDER BY _id DESC LIMIT 1;");
}

bool PiracyDealRun::leaveTheResult() {
    KVLayerCommandList* result = runningScreen<KVCombatResolutionDraw>();
    if (result == nullptr) {
        result = runningScreen<KVCombatResolutionDefeat>();
    }
    if (result == nullptr) {
        result = runningScreen<KVCombatResolutionVictory>();
    }
    if (result == nullptr) {
        return false;
    }
    int leave = -1;
    for (const char* order : {"Continue", "Depart", "Leave"}) {
        leave = leave < 0 ? orderRow(result, order) : leave;
    }
    EXPECT_GE(leave, 0) << "the result offers no way on";
    result->chooseCommand(std::max(leave, 0));
    advance(3.0f);
    return true;
}

bool PiracyDealRun::raidUntilAnEnd(KVRegionMapScene* map, const std::vector<int>& keys, int state, int reason,
                                   int raids) {
    for (int raid = 0; raid < raids; ++raid) {
        if (meetThePiracyFight(map) == nullptr) {
            ADD_FAILURE() << "no Piracy fight met: " << topName();
            return false;
        }
        const int ended = playTurnsByKeys(keys);
        const int why = savedEndReason();
        engine::CCLog("piracy road: raid %d ended in state %d for reason %d on %s", raid, ended, why,
                      topName().c_str());
        keepScreenshot("04-raid-" + std::to_string(raid) + "-ended");
        if (ended == state && (reason < 0 || why == reason)) {
            return true;
        }
        if (!leaveTheResult()) {
            ADD_FAILURE() << "the fight ended on " << topName() << ", no result to leave";
            return false;
        }
    }
    return false;
}

void PiracyDealRun::sendTheWeakestHand(KVCombatCrewSelect* select) {
    advance(1.0f);
    engine::CCArray* candidates = select->getCandidates();
    int weakest = -1;
    for (unsigned int i = 0; candidates != nullptr && i < candidates->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(candidates->objectAtIndex(i));
        auto* best = weakest < 0 ? nullptr : static_cast<KVEGameCharacterModel*>(candidates->objectAtIndex(weakest));
        if (member->getCrewTypeId() == kPiracyHandType &&
            (best == nullptr || member->getHealth() < best->getHealth())) {
            weakest = static_cast<int>(i);
        }
    }
    ASSERT_GE(weakest, 0) << "no hand to send";
    // Whoever the selection placed from the last fight stands down first.
    for (int slot = 0; slot < 4; ++slot) {
        if (select->memberInSlot(slot) != nullptr) {
            select->clearSlot(slot);
        }
    }
    select->toggleRowMember(weakest);
    advance(0.5f);
    keepScreenshot("05-one-hand-chosen");
    ASSERT_NO_FATAL_FAILURE(sendTheCrew(select));
}

bool PiracyDealRun::onlyMoveInTheCrewFight() {
    CrewFightByKeys player([this](int key) { pressKey(key); },
                           [this](const engine::CCPoint& at) { tap(at.x * kShotScale, at.y * kShotScale); });
    bool firstShot = false;
    bool endShot = false;
    for (float t = 0; t < 900; t += 0.25f) {
        KVCombatCrew* screen = runningCrewFight();
        if (screen == nullptr) {
            return t > 0;
        }
        if (!firstShot) {
            keepScreenshot("06-crew-fight");
            firstShot = true;
        }
        if (screen->hasEnded() && !endShot) {
            advance(0.5f);
            keepScreenshot("06a-crew-fight-end");
            endShot = true;
        }
        if (CrewFightByKeys::ourTurnWaits(screen)) {
            pressKey(kPiracyMoveKey);
            int lit = -1;
            for (int slot = 0; slot < 4 && lit < 0; ++slot) {
                lit = screen->isCellLit(kPiracyOurSide, slot) ? slot : -1;
            }
            if (lit >= 0) {
                const engine::CCPoint at = worldCentre(screen->targetCell(kPiracyOurSide, lit));
                tap(at.x * kShotScale, at.y * kShotScale);
            } else {
                pressKey(kPiracyMoveKey);  // let it go again
                if (!player.playOurTurn(screen)) {
                    ADD_FAILURE() << "our fighter could neither move nor use a talent";
                    return false;
                }
            }
        }
        advance(0.25f);
    }
    return false;
}

int PiracyDealRun::orderRowOfKind(KVLayerCommandList* screen, int kind) {
    engine::CCArray* rows = screen->getCommands();
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = dynamic_cast<KVEGenericTableItem*>(rows->objectAtIndex(i));
        if (row != nullptr && row->getType() == kind) {
            return static_cast<int>(i);
        }
    }
    return -1;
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
