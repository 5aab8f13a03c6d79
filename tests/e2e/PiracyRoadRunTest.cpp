// Fights met as a player meets them, by Piracy in orbit, on the real region
// map scene in this process, each step kept as e2e-piracy-<galaxy>-<step>.png:
// the ship enters the orbit of a world of the home quadrant that offers
// Piracy, the operation's hands are played card by card until a card springs
// a ship fight, and "Start Fight" hands it to the router. Two roads from
// there: the ship fight won by keys (the guns fired turn after turn), and the
// ship fight won through a boarding (the crew fight won, an aftermath order
// given, Depart). Each ends on the victory's spoils, the cargo looted and a
// conscript taken; the save then holds the fight at its result, and the game
// handed to the real binary and continued from the main menu goes on at the
// victory with nothing of the fight to play again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCMenu.h"
#include "game/combat/KVCombatShip.h"
#include "platform/base/CCLog.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVPendingMapAction.h"
#include "game/orbit/KVWorldOrbit.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "game/scene/KVRegionMapScene.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVGameTypes.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/fight/ShipFightSetup.h"
#include "tests/support/road/FightRoadRun.h"
#include "tests/support/run/RoadMaps.h"

namespace {

// Both roads are off until a captain of a built-in template can win a Piracy
// fight: on DefaultMap each of the first fights met (a gunboat, a bounty
// hunter) ends in our defeat, our captain incapacitated, the Tracker's
// Mule Hauler firing nothing; on DefaultMapV2 every enemy of four raids
// flees before a win or a boarding. Run them with
// --gtest_also_run_disabled_tests.

// The game state row naming the planet the captain starts at.
constexpr int kPiracyStartPlanetState = 21;
// Hands of Piracy played before the road gives up on a fight.
constexpr int kPiracyHands = 12;
// Fights met by Piracy before the road gives up on a win (an enemy may flee).
constexpr int kPiracyRaids = 4;
// The ship fight's keys as the game sets them by default: the first item of
// the order grid (the weapons), the retreat and the end of the turn.
constexpr int kPiracyFirstGunKey = '1';
constexpr int kPiracyEndTurnKey = 13;
constexpr int kPiracyAdvanceKey = 'A';
constexpr int kPiracyRetreatKey = 'K';

class PiracyRoadRun : public FightRoadRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    PiracyRoadRun() : FightRoadRun("piracy-") {
        setShotPrefix(std::string("piracy-boarding-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        launchTemplate = 2;  // the Tracker
        setAdvancePaintsLastFrameOnly(true);
    }

    // The worlds of the home quadrant, the one the captain starts at first.
    static std::vector<int> homeWorlds(KVRegionMapScene* map) {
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

    // The orbit of the first home world that offers Piracy, entered as the
    // map's queue enters an orbit (the orbits of the others left by Back);
    // null when none offers it.
    KVWorldOrbit* orbitOfferingPiracy(KVRegionMapScene* map) {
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

    // Piracy, the operation's screen as it runs (opened from the orbit when
    // the orbit is on top); null (a failure) when it does not open.
    KVWorldOrbitOps* piracyScreen() {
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

    // A new hand of the operation by the Repeat button after a draw, on a
    // screen of its own; that screen, or null (a failure).
    KVWorldOrbitOps* repeatTheHand(KVWorldOrbitOps* ops) {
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

    // Piracy's cards drawn by the Draw Card button, a hand after another,
    // until a card springs a ship fight; "Start Fight" then opens the
    // preamble, returned (null when no hand sprang one).
    KVCombatShipPreamble* piracyUntilAShipFight(KVWorldOrbitOps* ops) {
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

    // A Piracy fight met (from the orbit of a home world that offers it
    // the first time, from the operation's screen after) and its preamble's
    // "Fight" order given: the ship fight, or null (a failure).
    KVCombatShip* meetThePiracyFight(KVRegionMapScene* map) {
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

    // A fight the enemy fled: its result left by Continue, back to Piracy.
    // Whether it was one (kept as a picture).
    bool leaveAFlight() {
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

    // Turns of the ship fight by keys, every gun of the grid fired, until
    // the victory shows; the victory, or null (the enemy fled, say).
    KVCombatResolutionVictory* fireUntilTheVictory() {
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

    // The spoils taken on the victory screen, the save checked, and the game
    // continued from the main menu at the result.
    void keepTheSpoilsAndContinue(KVRegionMapScene* map, KVCombatResolutionVictory* victory) {
        advance(1.0f);
        keepScreenshot("08-victory");
        ASSERT_NO_FATAL_FAILURE(takeTheSpoils(map, victory));
        advance(1.0f);
        keepScreenshot("08e-spoils-taken");
        map->commitGame();
        expectVictorySaved();
        expectContinuedAtTheResult(map, home.home(), "09", KVCombatStateVictory);
    }

    // The save holds the ship fight at its victory and nothing of it to
    // fight again.
    void expectVictorySaved() {
        EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 1 AND combatState = 2;"), 1)
            << "a continue opens the victory";
        EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending WHERE combatState IN (-1, 0);"), 0)
            << "nothing of the fight is left to play again";
    }

    TemporaryHome home{"piracy"};
};

// The Corsair's road: her ship carries guns, where the Tracker's carries
// none and cannot win a fight by fire.
class PiracyRoadByGuns : public PiracyRoadRun {
protected:
    PiracyRoadByGuns() {
        launchTemplate = 0;
        setShotPrefix(std::string("piracy-guns-") + GetParam().name + "-");
    }
};

// A Corsair's ship fight won by keys: her guns fired turn after turn.
TEST_P(PiracyRoadByGuns, DISABLED_AShipFightWonByKeysEndsOnItsSpoils) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    map->setShipCombatFast(true);
    KVCombatResolutionVictory* victory = nullptr;
    for (int raid = 0; raid < kPiracyRaids && victory == nullptr; ++raid) {
        ASSERT_NE(meetThePiracyFight(map), nullptr) << topName();
        keepScreenshot("03-ship-fight");
        victory = fireUntilTheVictory();
        keepScreenshot("07-fight-over");
        if (victory == nullptr) {
            ASSERT_TRUE(leaveAFlight()) << "the ship fight ended on " << topName();
        }
    }
    ASSERT_NE(victory, nullptr) << "no ship fight won in " << kPiracyRaids << " raids";
    keepTheSpoilsAndContinue(map, victory);
}

// A Tracker's ship fight won through a boarding: the crew fight won, the
// enemy ship sabotaged, Depart, and the spoils.
TEST_P(PiracyRoadRun, DISABLED_AShipFightWonByABoardingEndsOnItsSpoils) {
    KVRegionMapScene* map = runRegionMap();
    ASSERT_NE(map, nullptr);
    map->setCrewCombatFast(true);
    map->setShipCombatFast(true);
    KVCombatCrewSelect* select = nullptr;
    for (int raid = 0; raid < kPiracyRaids && select == nullptr; ++raid) {
        ASSERT_NE(meetThePiracyFight(map), nullptr) << topName();
        select = fightToABoarding(true);
        if (select == nullptr) {
            ASSERT_TRUE(leaveAFlight()) << "the ship fight ended on " << topName();
        }
    }
    ASSERT_NE(select, nullptr) << "no boarding in " << kPiracyRaids << " raids";
    ASSERT_NO_FATAL_FAILURE(sendTheCrew(select));
    ASSERT_NE(runningCrewFight(), nullptr) << topName();
    keepScreenshot("05-crew-fight");
    ASSERT_TRUE(fightTheCrewFight()) << topName();

    auto* boarded = awaitScreen<KVCombatResolutionVictoryCrew>();
    ASSERT_NE(boarded, nullptr) << topName();
    advance(1.0f);
    keepScreenshot("07-boarding-won");
    const int sabotage = orderRow(boarded, "Sabotage Enemy Ship");
    ASSERT_GE(sabotage, 0) << "no aftermath order after the boarding";
    boarded->chooseCommand(sabotage);
    advance(1.5f);
    keepScreenshot("07a-sabotaged");
    const int depart = orderRow(boarded, "Depart");
    ASSERT_GE(depart, 0);
    boarded->chooseCommand(depart);
    // The boarders back aboard, the ship fight goes on to its end, played by
    // keys when it is not over yet.
    KVCombatResolutionVictory* victory = fireUntilTheVictory();
    keepScreenshot("07b-fight-over");
    ASSERT_NE(victory, nullptr) << "the fight after the boarding ended on " << topName();
    keepTheSpoilsAndContinue(map, victory);
}

INSTANTIATE_TEST_SUITE_P(Galaxies, PiracyRoadRun, ::testing::ValuesIn(kRoadMaps), roadMapName);
INSTANTIATE_TEST_SUITE_P(Galaxies, PiracyRoadByGuns, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
