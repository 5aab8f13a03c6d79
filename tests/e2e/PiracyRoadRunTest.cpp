// Fights met as a player meets them, by Piracy in orbit (the deal as
// PiracyDealRun plays it), each step kept as e2e-piracy-<galaxy>-<step>.png.
// Two roads from there: the ship fight won by keys (the guns fired turn
// after turn), and the ship fight won through a boarding (the crew fight won,
// an aftermath order given, Depart, and boarding again). Each ends on the victory's spoils, the cargo looted and a
// conscript taken; the save then holds the fight at its result, and the game
// handed to the real binary and continued from the main menu goes on at the
// victory with nothing of the fight to play again.
#include <gtest/gtest.h>

#include <string>

#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/outcomes/KVCombatResolutionVictoryCrew.h"
#include "game/scene/KVRegionMapScene.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/road/PiracyDealRun.h"
#include "tests/support/run/RoadMaps.h"

namespace {

// The captain plays at "Basic", the easiest difficulty the new game screen
// offers: a starting captain has a weak hand against what Piracy meets.
//
// Some roads are still off (run them with --gtest_also_run_disabled_tests),
// none for a fault of the fights:
// - Piracy's hands wound the crew as they are played, the captain too (on
//   DefaultMapV2 the Tracker's captain comes to her first fight with 5 of 69
//   hit points), and nothing on the road heals her between the hands and the
//   fight or between raids. A captain under three fifths of her health
//   breaks off at once, which at range 5 is an escape: the "enemy fled" of
//   those raids is our own withdrawal.
// - Wounds of a ship fight fall on a random member of the crew, and a
//   starting crew of eight puts the captain under them often: the Corsair's
//   captain (86 hit points) is under half her health within about ten
//   turns against the bounty hunters and zealots of DefaultMap, whose hulls
//   her autocannon has barely scratched by then.
// - Smugglers, merchants and explorers always run, and every other enemy
//   withdraws while not hostile; a ship with no gun closes on them only by
//   winning the range rolls, and the Tracker's Mule Hauler (no weapon)
//   takes every hit on the way to a boarding.
// What runs on DefaultMapV2: the Corsair's first raid meets a smuggler and,
// her captain unhurt, she wears the courier down in about forty turns; the
// Traveler boards an explorer, wins the crew fight and boards again after
// Depart until the explorer's crew is beaten. On DefaultMap the Traveler's
// twelve hands of Piracy spring no fight.

// Fights met by Piracy before the road gives up on a win (an enemy may flee).
constexpr int kPiracyRaids = 4;
// "Basic" among the new game screen's difficulties.
constexpr int kBasicDifficulty = 1;

class PiracyRoadRun : public PiracyDealRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    PiracyRoadRun() : PiracyDealRun("piracy-") {
        setShotPrefix(std::string("piracy-boarding-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        // The Traveler: her ship has no gun either, but her captain (133 hit
        // points) stands the wounds of Piracy's hands and of the closing in.
        launchTemplate = 3;
        launchDifficulty = kBasicDifficulty;
        setAdvancePaintsLastFrameOnly(true);
    }

    TemporaryHome home{"piracy"};
};

// The Corsair's road: her ship carries guns, where the Traveler's carries
// none and cannot win a fight by fire.
class PiracyRoadByGuns : public PiracyRoadRun {
protected:
    PiracyRoadByGuns() {
        launchTemplate = 0;
        setShotPrefix(std::string("piracy-guns-") + GetParam().name + "-");
    }
};

// A Corsair's ship fight won by keys: her guns fired turn after turn.
TEST_P(PiracyRoadByGuns, AShipFightWonByKeysEndsOnItsSpoils) {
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
    keepTheSpoilsAndContinue(map, victory, home.home());
}

// A Traveler's ship fight won through a boarding: the crew fight won, the
// enemy ship sabotaged, Depart, boarding again until she is beaten, and the
// spoils.
TEST_P(PiracyRoadRun, AShipFightWonByABoardingEndsOnItsSpoils) {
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
    // keys when it is not over yet: a ship without guns boards again.
    KVCombatResolutionVictory* victory = boardUntilTheVictory();
    keepScreenshot("07b-fight-over");
    ASSERT_NE(victory, nullptr) << "the fight after the boarding ended on " << topName();
    keepTheSpoilsAndContinue(map, victory, home.home());
}

INSTANTIATE_TEST_SUITE_P(Galaxies, PiracyRoadRun, ::testing::Values(kRoadMaps[0]), roadMapName);
INSTANTIATE_TEST_SUITE_P(DISABLED_Galaxies, PiracyRoadRun, ::testing::Values(kRoadMaps[1]), roadMapName);
INSTANTIATE_TEST_SUITE_P(Galaxies, PiracyRoadByGuns, ::testing::Values(kRoadMaps[0]), roadMapName);
INSTANTIATE_TEST_SUITE_P(DISABLED_Galaxies, PiracyRoadByGuns, ::testing::Values(kRoadMaps[1]), roadMapName);

}  // namespace
