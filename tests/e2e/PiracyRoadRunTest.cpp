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

#include "game/combat/KVCombatShip.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/outcomes/KVCombatResolutionVictory.h"
#include "game/scene/KVRegionMapScene.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/road/PiracyDealRun.h"
#include "tests/support/run/RoadMaps.h"

namespace {

// The captain plays at "Basic", the easiest difficulty the new game screen
// offers: a starting captain has a weak hand against what Piracy meets.
//
// Piracy's hands wound the crew as they are played, the captain too, and
// a captain struck down loses the fight; a lost or broken-off raid leaves
// the ship damaged and the crew glum. Between hands the captain lands at
// the world's town as a player does: the starport repairs what the purse
// pays for, the spice hall's leave lifts the crew's spirit (a crew near
// mutiny refuses the next operation) and the clinic heals the wounded. A
// fight lost before the boarding is left by Depart and the next raid met.
// A victory with nothing to take (the beaten ship's hold empty, or ours
// wrecked in the fight) is left, and the next raid met.

// Fights met by Piracy before the road gives up on a win (an enemy may flee).
constexpr int kPiracyRaids = 8;
// "Basic" among the new game screen's difficulties.
constexpr int kBasicDifficulty = 1;

class PiracyRoadRun : public PiracyDealRun, public ::testing::WithParamInterface<RoadMap> {
protected:
    PiracyRoadRun() : PiracyDealRun("piracy-") {
        setShotPrefix(std::string("piracy-boarding-") + GetParam().name + "-");
        launchMapId = GetParam().mapId;
        // The Traveler: her ship has no gun either, but her captain (133 hit
        // points) stands the wounds of Piracy's hands and of the closing in.
        // Without guns she boards only ships that trade or explore.
        launchTemplate = 3;
        launchDifficulty = kBasicDifficulty;
        shunWarships = true;
        setAdvanceUnseen(true);
    }

    TemporaryHome home{"piracy"};
};

// The Corsair's road: her ship carries guns, where the Traveler's carries
// none and cannot win a fight by fire. A starting ship is no match for a
// warship either: a fight lost to one leaves her purse empty on the repairs
// and her crew too glum to raid again, so she too fights only the ships
// that trade or explore, and breaks off from the rest at once.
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
        ASSERT_NE(meetTheFightHealed(map), nullptr) << topName();
        keepScreenshot("03-ship-fight");
        victory = fireUntilTheVictory();
        keepScreenshot("07-raid-" + std::to_string(raid) + "-over");
        // A flight, a break-off, a raid lost (the captain struck down) or a
        // victory with nothing to take is left by its order and the next
        // raid met.
        if (victory != nullptr && !spoilsWithinReach(map, victory)) {
            keepScreenshot("07c-raid-" + std::to_string(raid) + "-nothing-to-take");
            ASSERT_TRUE(leaveTheResult());
            victory = nullptr;
        } else if (victory == nullptr) {
            ASSERT_TRUE(leaveTheResult()) << "the ship fight ended on " << topName();
        }
    }
    ASSERT_NE(victory, nullptr) << "no ship fight won with spoils to take in " << kPiracyRaids << " raids";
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
    KVCombatResolutionVictory* victory = nullptr;
    for (int raid = 0; raid < kPiracyRaids && victory == nullptr; ++raid) {
        KVCombatShip* fight = meetTheFightHealed(map);
        ASSERT_NE(fight, nullptr) << topName();
        // A raid lost before the boarding (the captain struck down) is
        // left by Depart like a flight, and the crew healed for the next.
        KVCombatCrewSelect* select = fightToABoarding(true, shuns(fight->getCombatPendingRow()));
        if (select == nullptr) {
            keepScreenshot("03b-raid-" + std::to_string(raid) + "-over");
            ASSERT_TRUE(leaveTheResult()) << "the ship fight ended on " << topName();
            continue;
        }
        victory = boardToTheVictory(select);
        // A boarding lost is left like a lost raid, and the next one met.
        if (victory == nullptr && leaveALostBoarding()) {
            continue;
        }
        ASSERT_NE(victory, nullptr) << "the fight after the boarding ended on " << topName();
        if (!spoilsWithinReach(map, victory)) {
            keepScreenshot("07c-raid-" + std::to_string(raid) + "-nothing-to-take");
            ASSERT_TRUE(leaveTheResult());
            victory = nullptr;
        }
    }
    ASSERT_NE(victory, nullptr) << "no victory with cargo to loot in " << kPiracyRaids << " raids";
    keepTheSpoilsAndContinue(map, victory, home.home());
}

INSTANTIATE_TEST_SUITE_P(Galaxies, PiracyRoadRun, ::testing::ValuesIn(kRoadMaps), roadMapName);
INSTANTIATE_TEST_SUITE_P(Galaxies, PiracyRoadByGuns, ::testing::ValuesIn(kRoadMaps), roadMapName);

}  // namespace
