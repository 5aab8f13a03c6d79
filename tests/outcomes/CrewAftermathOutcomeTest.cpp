// A won boarding's aftermath orders on the crew victory's rules alone, over
// a small save: the cases of the crew victory screen's seeded table
// (SeededCrewAftermath.h) played on our own ship and a beaten one fitted
// out with her hull's components, to figures of their own: the orders
// charged, the save's figures over both ships, the draws, the rows and what
// the order asked of the running game.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededCrewAftermath.h"
#include "SeededCrewVictory.h"
#include "SeededVictoryOpening.h"
#include "SmallCrewFight.h"
#include "game/outcomes/KVCrewVictoryOutcome.h"
#include "models/GameRandom.h"

namespace {

// What a case of the table leaves on the small save.
struct SmallSaveAftermath {
    const char* name;
    // 1 for an order that was spent, 0 when it found nothing to strike (no working weapon), and -1
    // for the talent that grants another order instead of using one up.
    int ordersUsed;
    // The state after the order as one line of text, so a single comparison covers damage, crew,
    // effects, craft, records, hold, stash, our own ship and scores, and a change the order should
    // not have made shows up as well.
    const char* save;
    // Drawn right after the order. An order that starts to take one draw more or less lands on
    // another number even if its visible result stays the same.
    int nextDraw;
    // A line of title and text for each report, in the order given; empty when the order reports
    // nothing, as in the sabotage without a struck component.
    const char* rows;
    const char* asked;  // what the order asked of the running game
};

// The cases share one save, so a row's figures depend on the rows before it. Scores climb by 20
// from case to case, even for the order that finds no weapon, and by more where captured goods
// count: the harvest goes from 380 to 469. Its hold of 255 then stays in the rows that follow. The
// wounds can be checked by hand: 4 wounds of 43 take the crew's 300 health to 128, and the single
// 43 dealt to the captain leaves 257.
const std::vector<SmallSaveAftermath>& smallSaveAftermaths() {
    static const std::vector<SmallSaveAftermath> table = {
        {"sabotage of the struck component", 1,
         "damage 55; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 20",
         28653,
         "Ship Sabotaged!: The boarding team strikes! The Standard Bridge was 0% Damaged and our sabotage leaves it "
         "55% Damaged. \n",
         ""},
        {"sabotage without a struck component", 1,
         "damage 0; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 40",
         24, "", ""},
        {"panic", 1,
         "damage 0; crew 3 300 120; effects 2 274; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 60",
         28653,
         "Crippling Dread!: Enemy ship and crew are now suffering from Crippling Dread and a bonus debuff: Sensor "
         "Blackout.\n",
         ""},
        {"a debuffing talent", 1,
         "damage 0; crew 3 300 120; effects 1 54; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 80",
         24, "Test Strike: The enemy is debuffed with -2 Initiative, -15% Accuracy.\n", ""},
        {"a chain reaction", 1,
         "damage 64; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 100",
         25512,
         "Test Strike: The destructive chain reaction debuffs enemy ship and causes 8% damage to a Standard Pilot "
         "Assist which is left at 8% Damage.\n",
         ""},
        {"deft sabotage", 1,
         "damage 336; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 120",
         25512,
         "Test Strike: Deft sabotage triggers a disaster in a nearby component. The Standard Pilot Assist was at 0% "
         "Damage and is left at 48% Damage.\n",
         ""},
        {"the extra order", -1,
         "damage 0; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 140",
         24,
         "Test Strike: Rampaging Saboteur creates opportunities for more mayhem and destruction before the boarding "
         "crew departs. A third boarding Talent may now be activated!\n",
         ""},
        {"morale crushed", 1,
         "damage 0; crew 0 0 0; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 160",
         28653,
         "Crew Morale Crushed: Crushed the Morale of 4 Crew for 31 Morale lost. 3 enemy Crew completely surrendered.\n",
         ""},
        {"morale crushed by the crusher", 1,
         "damage 0; crew 0 0 0; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 180",
         28653,
         "Crew Morale Crushed: Crushed the Morale of 5 Crew for 41 Morale lost. 3 enemy Crew completely surrendered.\n",
         ""},
        {"crew wounded", 1,
         "damage 0; crew 3 128 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 200",
         31342, "Enemy Crew Injured: Wounded 4 enemy crew each for 43 damage but without any fatalities.\n", ""},
        {"weapons sabotaged", 1,
         "damage 966; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 220",
         20012,
         "Sabotaged Ship Weapons: Decimated the enemy ship's offensive capabilities, sabotaging 2 ship weapons (46% to "
         "Standard Autocannon left at 46% Damage, 46% to Standard Autocannon left at 46% Damage).\n",
         ""},
        {"the best weapon sabotaged", 1,
         "damage 720; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 240",
         24,
         "Sabotaged Best Ship Weapon: Decimated the enemy ship's offensive capabilities, sabotaging the most powerful "
         "ship weapons (80% to Standard Autocannon left at 80% Damage).\n",
         ""},
        {"no weapon to sabotage", 0,
         "damage 9000; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores "
         "260",
         28653, "No Weapons to Target: The enemy ship has no functional weapons to target for sabotage.\n", ""},
        {"intel stolen", 1,
         "damage 0; crew 3 300 120; effects 0 0; craft 0 0; records 1 6 2 0; hold 0; stash 0; ours 0 170; scores 280",
         28653, "Intel Records Stolen: Wren Calder's Test Strike Talent has stolen 6 Intel Records from the enemy.\n",
         ""},
        {"a raider sniped", 1,
         "damage 0; crew 2 200 70; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 300",
         28653, "Sniped!: In a final parting shot, a Deckhand was killed outright.\n", ""},
        {"an officer assassinated", 1,
         "damage 0; crew 2 200 100; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 320",
         28653, "Officer Down!: Ambushed from the shadows, a Crewman officer was killed outright.\n", ""},
        {"the captain struck from the shadows", 1,
         "damage 0; crew 3 257 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 340",
         13005,
         "Blooded the Captain!: Ambushed from the shadows and with no protective office core, the Captain suffered 43 "
         "damage!\n",
         ""},
        {"worn components finished", 1,
         "damage 4968; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores "
         "360",
         20012,
         "3 Components Disabled: Drilling devastating Test Strike into an already damaged ship guarantees component "
         "shutdown (21% to Standard Bridge left at 73% Damage, 26% to Standard Void Engine M1000 left at 79% Damage, "
         "26% to Standard Hyperwarp Drive H1000 left at 80% Damage).\n",
         ""},
        {"docked craft struck", 1,
         "damage 0; crew 3 300 120; effects 0 0; craft 3 62; records 0 0 0 0; hold 0; stash 0; ours 0 170; scores 380",
         28653,
         "Test Strike: Wren Calder' Test Strike wreaks devastation on the enemy craft. 16 Damage to Valkyrie "
         "Interdictor, 16 Damage to Valkyrie Interdictor. \n",
         ""},
        {"Daruru artifacts harvested", 1,
         "damage 0; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 255; stash 0; ours 0 170; scores 469",
         28653,
         "Macabre Harvest: The work is grisly and grueling, but we have extracted 5 Xeno Artifacts from the corpses of "
         "our enemies, which we have dragged back to our cargo hold.\n",
         "hold gains 5 units\nawards for score 32 at 1\n"},
        {"scientific intel", 1,
         "damage 0; crew 3 300 120; effects 0 0; craft 0 0; records 1 3 50 0; hold 255; stash 0; ours 0 170; scores "
         "526",
         28653,
         "Scientific Intel Gained: Wren Calder's Test Strike Talent has captured 3 Scientific Intel from the enemy "
         "xeno's dissected corpses.\n",
         ""},
        {"a radiation attack", 1,
         "damage 70; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 255; stash 0; ours 0 170; scores "
         "546",
         28653,
         "Void Engine Containment Field Breach: A containment field breach shreds an Engine's ability to power a "
         "ship's systems effectively. Radiation bomb dealt 10% to Standard Void Engine M1000.\n",
         ""},
        {"the crew debriefed", 1,
         "damage 0; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 255; stash 0; ours 0 170; scores 566",
         28653,
         "Test Strike: Fully debriefed, 5 crew members recovered 8 Morale each.\nTest Strike: Fully debriefed, 5 crew "
         "members gained a total of 125 Experience.\n",
         "5 crew gain 25\n5 lowest gain 8 morale\n"},
        {"sabotage with a Vandal among the fighters", 1,
         "damage 260; crew 3 300 120; effects 0 0; craft 0 0; records 0 0 0 0; hold 255; stash 0; ours 0 170; scores "
         "586",
         28653,
         "Ship Sabotaged!: The boarding team strikes! The Standard Bridge was 0% Damaged and our sabotage leaves it "
         "65% Damaged. Wren Calder's Vandal Trait added +10% Damage.\n",
         ""},
    };
    return table;
}

// Adds nothing to the small fight's fixture but a suite name of its own.
class CrewAftermathOutcomeTest : public SmallCrewFight {};

}  // namespace

TEST_F(CrewAftermathOutcomeTest, TheSeededOrdersGiveTheirFiguresOnASmallSave) {
    const std::vector<SmallSaveAftermath>& figures = smallSaveAftermaths();
    // The tables are read side by side by index, so they need the same length, and the name check
    // below makes sure the same case stands at that index.
    ASSERT_EQ(figures.size(), seededCrewAftermaths().size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const SeededCrewAftermath& c = seededCrewAftermaths()[i];
        const SmallSaveAftermath& own = figures[i];
        SCOPED_TRACE(c.name);
        const int failures = failuresSoFar();
        ASSERT_EQ(std::string(own.name), c.name);
        // The id returned here is what ties the victory built below to this case's fight.
        const int id = addCrewResult(seededAftermathFight(c.faction));
        // Cases that need no preparation carry an empty text, not a null pointer, as the first
        // character is read unchecked. The change goes in before the victory is set up, so the
        // rules start from the altered save.
        if (*c.saveChange != '\0') {
            keptChange(c.saveChange);
        }
        // A fresh running game for each case, so its record of requests and its settings do not
        // carry over, although the save under it does.
        SmallSaveGame running(save, ourShipId);
        running.zoneId = kZoneId;
        // Enough room for the harvest case to bring its 5 artifacts aboard.
        running.holdCapacity = 40;
        // The victory works on these two objects: the number of orders used is read back from here
        // at the end, so they must live as long as the rules do.
        KVCrewVictoryPay pay;
        KVCrewVictoryOrders orders;
        const KVCrewVictorySetup setup = crewVictory(id, pay, orders, running);
        setRandomSeed(kSeededCrewVictorySeed);
        // These draws are thrown away. They move the generator on to the place where the payout is
        // meant to begin, so the payout uses the same numbers as when a result is reached in the
        // ordinary way.
        for (int r = 0; r < kRouterCoinsBeforeTheResult; ++r) {
            randomCoin();
        }
        KVCrewVictoryOutcome rules(setup);
        // The victory is paid before an order is given, so the order works on the save as the
        // payout leaves it.
        rules.payVictory();
        // The payout may report rows and make requests of its own; clearing both leaves just the
        // order's.
        reports.rows.clear();
        running.asked.clear();
        // Seeded a second time, so the order's draws do not depend on how many the payout took.
        setRandomSeed(kSeededCrewAftermathSeed);
        // The C library's generator is a separate one as far as callers can tell, so it is seeded
        // too and any std::rand draw repeats as well.
        std::srand(kSeededCrewAftermathSeed);
        // Sabotage and panic have calls of their own; any other value of the order is played as a
        // talent, built from the case's talent and held by the first of our crew.
        if (c.order == SeededSabotage) {
            rules.sabotageEnemyShip();
        } else if (c.order == SeededPanic) {
            rules.panicEnemyCrew();
        } else {
            rules.useTalent(seededCrewTalent(c.talent, crew.front()));
        }
        // Drawn before the save is read back, so the figure reflects the order and nothing after
        // it.
        const int nextDraw = randomBelow(1000000);
        // Starts as a copy of the shared case, so the inputs stay, and takes the small save's
        // expected figures in place of the screen's.
        SeededCrewAftermath expected = c;
        expected.ordersUsed = own.ordersUsed;
        expected.save = own.save;
        expected.nextDraw = own.nextDraw;
        expected.rows = own.rows;
        const std::string saved = seededCrewAftermathSave(query(), enemyShipId, ourShipId);
        expectCrewAftermathFigures(expected, {orders.ordersUsed, saved, nextDraw, reports.rows});
        // Requests to the running game are not part of the shared figures. They show effects the
        // save text does not: the debriefing reports 125 Experience in all, and here that is 5
        // crew at 25 each.
        EXPECT_EQ(running.asked, own.asked);
        // When this case has failed, its actual figures are printed as a finished table row with
        // escaped line breaks, ready to compare with the one above or to replace it after a wanted
        // change.
        if (failuresSoFar() > failures) {
            ADD_FAILURE() << "on the small save: {\"" << c.name << "\", " << orders.ordersUsed << ", \"" << saved
                          << "\", " << nextDraw << ", \"" << escapedLines(reports.rows) << "\", \""
                          << escapedLines(running.asked) << "\"},";
        }
        // Runs at the end of each case, also after failed EXPECT checks, which do not leave the
        // loop. Scores and the harvested hold remain through it, as the table's growing figures
        // show, so a figure that seems to come from nowhere may belong to an earlier case.
        keptChange(kAftermathCleanup);
    }
}
