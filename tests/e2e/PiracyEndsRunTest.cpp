// The ends of a fight met as a player meets it, by Piracy in orbit (the deal
// as PiracyDealRun plays it), other than a win, each step kept as
// e2e-piracy-ends-<galaxy>-<end>-<step>.png: lost by a captain who never
// fires, and with death on the same loss to "In Memoriam"; lost in a crew
// fight, one weak hand sent to our own boarding and our fighters only
// moving until the last falls; fled by the retreat key; surrendered at the
// preamble; and a draw, both ships withdrawing. A fight that ends otherwise
// is left by its result and the next raid starts. Each end opens its result
// screen, and the save holds the fight there: the game handed to the real
// binary and continued from the main menu goes on at the same result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/storage/CppSQLite3DB.h"
#include "game/combat/KVCombatShipPreamble.h"
#include "game/combat/KVPreambleOrders.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/outcomes/KVCombatResolutionDefeat.h"
#include "game/outcomes/KVCombatResolutionDefeatCrew.h"
#include "game/outcomes/KVCombatResolutionDraw.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/status/KVStatusGameOver.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"
#include "tests/support/road/PiracyDealRun.h"
#include "tests/support/run/RoadMaps.h"

namespace {

// The ship fight's keys as the game sets them by default.
constexpr int kEndsAdvanceKey = 'A';
constexpr int kEndsRetreatKey = 'K';
// The surrender question's id and its Yes.
constexpr int kEndsSurrenderDialog = 1;
constexpr int kEndsYes = 1;
// Death rules of a new game: captains die in Captain Permadeath.
constexpr int kEndsCaptainPermadeath = 2;
// The status of a dead captain.
constexpr int kEndsDeadCaptain = 5;
// Fights met by Piracy before a road gives up on its end.
constexpr int kEndsRaids = 8;

class PiracyEndsRun : public PiracyDealRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    PiracyEndsRun() : PiracyDealRun("piracy-ends-") {
        launchMapId = GetParam().mapId;
        launchTemplate = 2;  // the Tracker, as the Piracy roads
        setAdvanceUnseen(true);
    }

    // The road's map, its steps kept under the end's name.
    KVRegionMapScene* startTheRoad(const std::string& end) {
        setShotPrefix(std::string("piracy-ends-") + GetParam().name + "-" + end + "-");
        KVRegionMapScene* map = runRegionMap();
        if (map != nullptr) {
            map->setShipCombatFast(true);
            map->setCrewCombatFast(true);
        }
        return map;
    }

    TemporaryHome home{"piracy-ends"};
};

TEST_P(PiracyEndsRun, LostByNeverFiringToTheDefeat) {
    KVRegionMapScene* map = startTheRoad("lost");
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(raidUntilAnEnd(map, {}, KVCombatStateDefeat, -1, kEndsRaids)) << "no fight lost in " << kEndsRaids;
    ASSERT_NE(runningScreen<KVCombatResolutionDefeat>(), nullptr) << topName();
    keepScreenshot("05-defeat");
    expectResultSaved(KVCombatStateDefeat);
    expectContinuedAtTheResult(map, home.home(), "06", KVCombatStateDefeat);
}

TEST_P(PiracyEndsRun, LostWithDeathOnToInMemoriam) {
    // The new game's Death Rules at their hardest: Captain Permadeath and
    // a Death Save of 0%.
    {
        CppSQLite3DB save;
        openLaunchedSave(save, gameId);
        save.execute(
            rowFormat("UPDATE GameConfig SET defeatMode = %d, baseDeathChance = 0;", kEndsCaptainPermadeath).c_str());
    }
    KVRegionMapScene* map = startTheRoad("memoriam");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getGameData()->getDefeatMode(), kEndsCaptainPermadeath);
    ASSERT_TRUE(raidUntilAnEnd(map, {}, KVCombatStateDefeat, -1, kEndsRaids)) << "no fight lost in " << kEndsRaids;
    auto* defeat = runningScreen<KVCombatResolutionDefeat>();
    ASSERT_NE(defeat, nullptr) << topName();
    keepScreenshot("05-defeat");
    ASSERT_TRUE(defeat->isCaptainDead()) << "the loss kills no captain";
    ASSERT_TRUE(leaveTheResult());
    auto* over = awaitShown<KVStatusGameOver>();
    ASSERT_NE(over, nullptr) << "Depart opens " << topName();
    advance(1.0f);
    keepScreenshot("06-in-memoriam");
    EXPECT_EQ(saved("SELECT status FROM Character WHERE _id = 1"), kEndsDeadCaptain)
        << "the captain is dead in the save";
    EXPECT_EQ(saved("SELECT COUNT(*) FROM GameCombatPending;"), 0) << "no fight is left to open";
}

// The Corsair's road: her guns keep her ship in the fight until a
// boarding, where the Tracker's unarmed hauler is beaten first.
class PiracyEndsByGuns : public PiracyEndsRun {
protected:
    PiracyEndsByGuns() {
        launchTemplate = 0;
        // A raid lost before the boarding leaves the hull broken and the
        // crew glum, and Piracy is not dealt again until the town has seen
        // to them.
        healBetweenRaids = true;
    }
};

TEST_P(PiracyEndsByGuns, LostTheCrewFightOfOurBoardingToItsResult) {
    KVRegionMapScene* map = startTheRoad("crew-lost");
    ASSERT_NE(map, nullptr);
    // Closing in by the Advance key, the guns fired, until a boarding.
    ASSERT_TRUE(
        raidUntilAnEnd(map, {kEndsAdvanceKey, '1', '2', '3', '4', '5', '6'}, KVCombatStateFighting, -1, kEndsRaids))
        << "no boarding in " << kEndsRaids << " raids";
    auto* select = runningScreen<KVCombatCrewSelect>();
    ASSERT_NE(select, nullptr) << "the fight went on without a boarding: " << topName();
    ASSERT_NO_FATAL_FAILURE(sendTheWeakestHand(select));
    ASSERT_TRUE(onlyMoveInTheCrewFight()) << topName();
    auto* lost = awaitShown<KVCombatResolutionDefeatCrew>();
    ASSERT_NE(lost, nullptr) << "the crew fight ended on " << topName();
    advance(1.0f);
    keepScreenshot("07-crew-defeat");
    EXPECT_EQ(saved(rowFormat("SELECT COUNT(*) FROM GameCombatPending WHERE combatType = 2 AND combatState = %d;",
                              KVCombatStateDefeat)),
              1)
        << "a continue opens the crew defeat";
    expectContinuedAtTheResult(map, home.home(), "08", KVCombatStateDefeat);
}

TEST_P(PiracyEndsRun, FledByTheRetreatKeyToTheWithdrawal) {
    KVRegionMapScene* map = startTheRoad("fled");
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(raidUntilAnEnd(map, {kEndsRetreatKey}, KVCombatStateDraw, KVShipCombatEndWeEscaped, kEndsRaids))
        << "no escape in " << kEndsRaids << " raids";
    ASSERT_NE(runningScreen<KVCombatResolutionDraw>(), nullptr) << topName();
    keepScreenshot("05-withdrawn");
    expectResultSaved(KVCombatStateDraw);
    expectContinuedAtTheResult(map, home.home(), "06", KVCombatStateDraw);
}

TEST_P(PiracyEndsRun, ADrawWhenBothShipsWithdraw) {
    KVRegionMapScene* map = startTheRoad("draw");
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(raidUntilAnEnd(map, {kEndsRetreatKey}, KVCombatStateDraw, KVShipCombatEndBothWithdrew, kEndsRaids))
        << "no draw in " << kEndsRaids << " raids";
    ASSERT_NE(runningScreen<KVCombatResolutionDraw>(), nullptr) << topName();
    keepScreenshot("05-draw");
    expectResultSaved(KVCombatStateDraw);
    expectContinuedAtTheResult(map, home.home(), "06", KVCombatStateDraw);
}

TEST_P(PiracyEndsRun, SurrenderedAtThePreambleToTheDefeat) {
    KVRegionMapScene* map = startTheRoad("surrender");
    ASSERT_NE(map, nullptr);
    KVCombatShipPreamble* preamble = nullptr;
    for (int raid = 0; raid < kEndsRaids; ++raid) {
        preamble = meetThePiracyPreamble(map);
        ASSERT_NE(preamble, nullptr) << topName();
        const int surrender = orderRowOfKind(preamble, KVPreambleSurrender);
        if (surrender >= 0) {
            preamble->chooseCommand(surrender);
            break;
        }
        // A ship that takes no surrender: fought, broken off, and left.
        const int fight = orderRowOfKind(preamble, KVPreambleFight);
        ASSERT_GE(fight, 0) << "the preamble offers no Fight";
        preamble->chooseCommand(fight);
        advance(2.5f);
        playTurnsByKeys({kEndsRetreatKey});
        ASSERT_TRUE(leaveTheResult()) << topName();
        preamble = nullptr;
    }
    ASSERT_NE(preamble, nullptr) << "no ship took a surrender in " << kEndsRaids << " raids";
    advance(0.5f);
    keepScreenshot("03-surrender-asked");
    preamble->onDialogResult(kEndsSurrenderDialog, kEndsYes);
    auto* defeat = awaitShown<KVCombatResolutionDefeat>();
    ASSERT_NE(defeat, nullptr) << "the surrender opens " << topName();
    advance(1.0f);
    keepScreenshot("04-surrendered");
    expectResultSaved(KVCombatStateSurrender);
    expectContinuedAtTheResult(map, home.home(), "05", KVCombatStateSurrender);
}

INSTANTIATE_TEST_SUITE_P(Galaxies, PiracyEndsRun, ::testing::ValuesIn(kRoadMaps), roadMapName);
INSTANTIATE_TEST_SUITE_P(Galaxies, PiracyEndsByGuns, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
