// A voyage step's ship-operations check on a launched captain's ship with
// fixed ratings: for seeded draws, the turns, fuel, queued consequences and
// log entry of each travel event match what the rules' draws, taken in
// their order, give; encounters keep their gates, a hostile index of 0
// included; a drifting ship loses spirit on every step.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "models/GameRandom.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/map/LaunchedGameFixture.h"

namespace {

// Replays each voyage step's random draws by hand and compares the outcome with what the map's
// ship operations do from the same seed. SetUp pins the ratings, expectedStep seeds the generator
// and works out the turns, fuel, log entry and queued actions, and expectStep seeds it again and
// runs the real step. Both sides share one random stream, so a draw added, dropped or moved on
// either side shifts the ones after it. The gate test skips the replay and checks only whether an
// encounter was queued and how the encounter counters moved.
constexpr int kStartTurn = 500;
constexpr int kStartFuel = 50;
constexpr int kSpeed = 20;

// Params left out stay at -1, and expectStep compares all three, so an action queued by the game
// must also carry -1 in the params it does not use.
KVPendingMapAction action(KVMapActionType type, int param1 = -1, int param2 = -1, int param3 = -1) {
    KVPendingMapAction entry = KVPendingMapAction::make(type);
    entry.param1 = param1;
    entry.param2 = param2;
    entry.param3 = param3;
    return entry;
}

// Orders by type and then by the params, so a test need not know in which order the step queued
// its consequences.
void sortActions(std::vector<KVPendingMapAction>& actions) {
    std::sort(actions.begin(), actions.end(), [](const KVPendingMapAction& a, const KVPendingMapAction& b) {
        return std::tie(a.type, a.param1, a.param2, a.param3) < std::tie(b.type, b.param1, b.param2, b.param3);
    });
}

// What a step should do: turns taken, fuel left, the actions queued and the
// kind of the entry shown (0: none).
struct Expected {
    int turns = 0;
    int fuel = kStartFuel;
    std::vector<KVPendingMapAction> actions;
    // 22 stands for a test the crew won and 24 for one it lost; skill is compared only when kind
    // is not 0.
    int kind = 0;
    int skill = 0;
};

class ShipOperationsCheckTest : public LaunchedGameFixture<> {
protected:
    void SetUp() override {
        LaunchedGameFixture<>::SetUp();
        // No talent of the crew saves a test.
        changeSave("DELETE FROM GameTalent;");
        KVMapShipSprite* ship = map->getShipSprite();
        // Both levels enter the figures below: the lower one gives the 2 + 1 strong dice of event
        // 10, the top one the 5 extra spirit lost while drifting.
        map->getCurrentRegion()->setMinLevel(2);
        map->getCurrentRegion()->setMaxLevel(5);
        map->setQuadrantRumor(nullptr);
        map->getGameData()->setTurn(kStartTurn);
        map->getGameData()->setHostileIndex(1.0);
        ship->getEngine()->setShipSpeed(kSpeed);
        ship->getEngine()->setMapFuelCost(2);
        ship->getEngine()->setSafetyRating(2);
        ship->getEffectTotals()->setEngineSafety(0);
        ship->getShip()->setFuel(kStartFuel);
        // Navigation is understaffed (one more turn a step), piloting is not.
        ship->getComponentSummary()->setSkNavigation(6);
        ship->getComponentSummary()->setSkPilot(3);
        ship->getComponentSummary()->setShipEngineId(1);
        ship->getShipJobSkills()->setSkNavigation(4);
        ship->getShipJobSkills()->setSkPilot(5);
        // Command: officers 2, crew 3.
        ship->getOfficerSkills()->setSkCommand(2);
        ship->getShipJobSkills()->setSkCommand(3);
        // The head count comes from the launched ship, so the caps and dice in expectedStep scale
        // with it instead of assuming a crew size.
        crew = static_cast<int>(ship->getCrew()->count());
        quadrantFaction = map->getCurrentQuadrant()->getFactionId();
        map->checkTraitsForReal = false;
    }

    void onlyEvent(int event) {
        // With a single weighted event the pick is certain, whatever the roller draws.
        KVEWeightedRoller* roller = KVEWeightedRoller::create();
        roller->setWeight(event, 10);
        map->shipOperations.setTravelEventRoller(roller);
    }

    // The step as the rules draw it, for the fixed ratings of SetUp (danger
    // 0.22: a level-2 region, an engine exactly as safe).
    Expected expectedStep(int event, int seed, bool drifting) {
        setRandomSeed(seed);
        Expected want;
        // A draw above the speed of 20 costs a turn: 21 adds one, 20 adds none.
        const int r = randomFrom1(46);
        int turns = r > kSpeed ? 1 : 0;
        int spiritExtra = 0;
        bool spiritLoss = drifting;
        if (drifting) {
            spiritExtra = 5;  // hostile index 1 x the region's top level 5
            // The value has no bearing on the figures checked here, but the draw must be taken or
            // the coin after it would get the wrong number.
            randomFrom1(2);
            if (randomCoin()) {
                turns = 1 + (r > kSpeed ? 1 : 0);
            }
        }
        // The pick among the roller's total weight of 10. Its result is known, so only its place
        // in the stream matters.
        randomBelow(10);
        int extraFuel = 0;
        int extraTurns = 0;
        bool experience = false;
        bool stop = false;
        int spiritCount = 5;
        int spiritAmount = 8;
        bool wounds = false;
        int woundCount = 0;
        int woundAmount = 0;
        switch (event) {
        case 7: {
            // Navigation: components 6, crew 4 (understaffed), danger 0.22.
            const int d = randomFrom1(6);
            // A draw of 2 leaves 6 - 2 + 4 = 8 standard dice against the crew; a higher draw makes
            // the test easier.
            const int theirStandard = 6 - d + 4;
            const int theirStrong = 1;
            want.skill = 12;
            if (opposedDiceTest(4, 0, theirStrong, theirStandard)) {
                want.kind = 22;
                experience = true;
                // Winning also cancels the turn lost to a slow speed draw, so the step takes just
                // the 1 turn added at the end.
                turns = 0;
                break;
            }
            want.kind = 24;
            // The two draws stand in statements of their own because C++ leaves the order of
            // evaluation within a sum open, and the standard die has to come first.
            const int rT = randomFrom1(theirStandard);
            const int rS = randomFrom1(theirStrong);
            want.actions.push_back(action(KVMapActionType::DamageCompartment, rS + rT));
            extraFuel = 2;
            extraTurns = 1;
            // Coin, count and amount are all drawn before the coin is looked at, so both outcomes
            // use up the same three draws.
            const bool coin = randomCoin();
            const int count = randomFrom1(crew);
            const int amount = randomFrom1(theirStrong);
            if (coin) {
                wounds = true;
                woundCount = count;
                woundAmount = amount;
            } else {
                spiritLoss = true;
                spiritCount = count;
                spiritAmount = amount;
            }
            break;
        }
        case 10: {
            // Command of officers and crew against a level-2 region at
            // hostility level 1.
            want.skill = 14;
            const int theirStrong = 3;  // the region level + 1, plus half the hostility (0)
            // Truncated towards zero: a crew of 12 gives 0.22 x 12 = 2.64, so 2 standard dice.
            const int theirStandard = static_cast<int>(0.22 * crew);
            if (opposedDiceTest(5, 3, theirStrong, theirStandard)) {
                want.kind = 22;
                experience = true;
                break;
            }
            want.kind = 24;
            const int rT = randomFrom1(theirStandard);
            const int rS = randomFrom1(theirStrong);
            want.actions.push_back(action(KVMapActionType::DamageCompartment, rS + rT));
            const bool coin = randomCoin();
            const int count = randomFrom1(crew);
            const int amount = randomFrom1(theirStrong);
            if (coin) {
                wounds = true;
                woundCount = count;
                woundAmount = amount;
            } else {
                spiritLoss = true;
                spiritCount = count;
                spiritAmount = amount;
            }
            extraFuel = 1;
            break;
        }
        case 16: {
            // Four equal bands of 20 pick the encounter type: 45 / 20 = 2 gives type 6.
            const int pick = randomBelow(80);
            const int types[] = {2, 5, 6, 7};
            want.actions.push_back(action(KVMapActionType::SpaceEncounter, types[pick / 20], quadrantFaction, 1));
            stop = true;
            break;
        }
        case 27:
            // The pirate queen's encounter has fixed params and takes no draw of its own.
            want.actions.push_back(action(KVMapActionType::SpaceEncounter, 3, 0, -5));
            stop = true;
            break;
        case 23:
        case 24: {
            KVPendingMapAction rumors = action(KVMapActionType::RumorLifecycle, 0, 0);
            want.actions.push_back(rumors);
            experience = event == 24;
            break;
        }
        default:
            break;
        }
        // A lost navigation test with a draw above 20 takes 1 + 1 + 1 = 3 turns.
        want.turns = turns + extraTurns + 1;
        // A step under power burns 3, so a lost navigation test leaves 50 - 5 = 45. A drifting
        // ship has nothing to burn and stays at 0.
        want.fuel = drifting ? 0 : kStartFuel - (3 + extraFuel);
        // At most a fifth of the crew is hit, rounded down: a crew of 12 gives a cap of 2.
        const int countCap = static_cast<int>(0.2f * static_cast<float>(crew));
        if (experience) {
            want.actions.push_back(action(KVMapActionType::CrewExperience));
        }
        if (spiritLoss) {
            // The extra loss comes after the cap of 25. Drifting without a lost test costs min(8,
            // 25) + 5 = 13 spirit.
            want.actions.push_back(action(KVMapActionType::CrewSpiritLoss, std::min(spiritCount, countCap),
                                          std::min(spiritAmount, 25) + spiritExtra));
        }
        if (wounds) {
            want.actions.push_back(
                action(KVMapActionType::WoundCrew, std::min(woundCount, countCap), std::min(woundAmount, 35)));
        }
        // An encounter ends the step early, so neither the HUD refresh nor the HUD event is queued
        // behind it.
        if (!stop) {
            want.actions.push_back(action(KVMapActionType::RefreshHud));
            want.actions.push_back(action(KVMapActionType::ShowHudEvent));
        }
        sortActions(want.actions);
        return want;
    }

    void expectStep(int event, int seed, bool drifting) {
        SCOPED_TRACE("event " + std::to_string(event) + ", seed " + std::to_string(seed));
        const Expected want = expectedStep(event, seed, drifting);
        KVMapShipSprite* ship = map->getShipSprite();
        // Earlier steps in the same test moved all of these. The last encounter at turn 0 lies far
        // enough back for event 16 to pass its gate.
        map->getGameData()->setTurn(kStartTurn);
        ship->getShip()->setFuel(drifting ? 0 : kStartFuel);
        map->setLastEncounterTurn(0);
        map->shipOperations.setEncounterHold(0);
        const std::size_t shown = map->hudEntries.size();
        onlyEvent(event);
        // expectedStep has used up the stream, so it is restarted here, with no draw allowed
        // between this line and the run.
        setRandomSeed(seed);
        map->shipOperations.runShipOperations();
        EXPECT_EQ(map->getGameData()->getTurn(), kStartTurn + want.turns);
        EXPECT_EQ(ship->getShip()->getFuel(), want.fuel);
        const std::vector<KVPendingMapAction> queued = map->takeQueuedActions();
        // The loop indexes both lists, so a difference in length has to stop the check here. The
        // queue is not sorted in this test: it must arrive in the order of sortActions.
        ASSERT_EQ(queued.size(), want.actions.size());
        for (std::size_t i = 0; i < queued.size(); ++i) {
            EXPECT_EQ(queued[i].type, want.actions[i].type) << i;
            EXPECT_EQ(queued[i].param1, want.actions[i].param1) << i;
            EXPECT_EQ(queued[i].param2, want.actions[i].param2) << i;
            EXPECT_EQ(queued[i].param3, want.actions[i].param3) << i;
        }
        if (want.kind == 0) {
            EXPECT_EQ(map->hudEntries.size(), shown);
        } else {
            ASSERT_EQ(map->hudEntries.size(), shown + 1);
            EXPECT_EQ(map->hudEntries.back()->getEntryTypeId(), want.kind);
            EXPECT_EQ(map->hudEntries.back()->getSkillId(), want.skill);
        }
    }

    int crew = 0;
    int quadrantFaction = 0;
};

}  // namespace

TEST_F(ShipOperationsCheckTest, EachEventFollowsTheDrawsOfTheRules) {
    for (int seed : {1, 2, 3, 11, 42, 977}) {
        // 14 is the event without consequences of its own, so it shows the bare step; 24 differs
        // from 23 by the experience the crew gains.
        for (int event : {7, 10, 14, 16, 23, 24, 27}) {
            expectStep(event, seed, false);
        }
    }
}

TEST_F(ShipOperationsCheckTest, ADriftingShipLosesSpiritOnEveryStep) {
    for (int seed : {5, 6, 7}) {
        // Event 14 leaves the drift as the sole cause of the loss, while 23 shows it next to
        // another queued consequence.
        expectStep(14, seed, true);
        expectStep(23, seed, true);
    }
}

// Encounters wait for the galaxy to grow hostile, for six turns after the
// last one and for a step without one; the pirate queen waits for nothing.
TEST_F(ShipOperationsCheckTest, EncountersKeepTheirGates) {
    struct Case {
        int event;
        double hostileIndex;
        int lastEncounter;
        int hold;
        bool encounter;
    };
    // The step starts at turn 500: an encounter at 494 is 6 turns old and still blocks, one at 493
    // is 7 turns old and does not. Event 27 passes with a last encounter at 499 and a hold of 1,
    // and event 22 is no encounter even with the gates open.
    const Case cases[] = {{16, 1.0, 0, 0, true},  {16, 0.0, 0, 0, false},   {27, 0.0, 0, 0, true},
                          {16, 0.1, 0, 0, false}, {16, 1.0, 494, 0, false}, {16, 1.0, 493, 0, true},
                          {16, 1.0, 0, 1, false}, {27, 1.0, 499, 1, true},  {22, 1.0, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("event " + std::to_string(c.event) + ", hostile " + std::to_string(c.hostileIndex));
        map->getGameData()->setTurn(kStartTurn);
        map->getGameData()->setHostileIndex(c.hostileIndex);
        map->setLastEncounterTurn(c.lastEncounter);
        map->shipOperations.setEncounterHold(c.hold);
        onlyEvent(c.event);
        setRandomSeed(3);
        map->shipOperations.runShipOperations();
        bool encountered = false;
        for (const KVPendingMapAction& queued : map->takeQueuedActions()) {
            encountered = encountered || queued.type == static_cast<int>(KVMapActionType::SpaceEncounter);
        }
        EXPECT_EQ(encountered, c.encounter);
        // An encounter raises the hold by one and stamps turn 501. A step without one clears the
        // hold, which is how a held encounter gets its chance later, and leaves the stamp alone.
        EXPECT_EQ(map->shipOperations.getEncounterHold(), c.encounter ? c.hold + 1 : 0);
        EXPECT_EQ(map->getLastEncounterTurn(), c.encounter ? kStartTurn + 1 : c.lastEncounter);
    }
}
