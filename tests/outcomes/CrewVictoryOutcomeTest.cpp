// A crew victory's opening on its rules alone, over a small save: the cases
// of the crew victory screen's seeded table (SeededCrewVictory.h) played on
// our own ship and a beaten one, to figures of their own (the experience
// paid in all and to each fighter, the counters, the stash a reward hides
// in the save's zone, the brood's progress, the rows, the draws and what
// the victory asks of the running game); and the talents offered by where
// the fight was fought, as the screen lists them (CrewTalentOffers.h).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewTalentOffers.h"
#include "SeededCrewVictory.h"
#include "SeededVictoryOpening.h"
#include "SmallCrewFight.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVCrewVictoryOutcome.h"
#include "models/GameRandom.h"
#include "models/KVETalentModel.h"

namespace {

// What a case of the table leaves on the small save.
struct SmallSaveCrewVictory {
    const char* name;
    // The fighters' shares in the next field add up to this total: 25, 75 and 50 make the 150 of
    // the boarding case.
    int totalXp;
    const char* fighterXps;
    // How far the score counters rose, counted as a difference. In the boarding case 57 is 20 plus
    // 37, the two score numbers its awards lines name.
    int scores;
    // One line for each stash the victory hid. The first number of a line is the units the report
    // row tells, as in "9 55 0" for 9 Pruvia Blooms.
    const char* stash;
    // Runs opposite to the score told to the player: 32 here goes with a brood score of 68/100. It
    // is -1 in the cases that tell of no brood.
    int broodProgress;
    // The number drawn right after the victory. It pins how many random draws the rules take, so
    // adding, dropping or moving a draw changes it even when the other figures hold.
    int nextDraw;
    const char* rows;
    const char* asked;  // what the victory asked of the running game
};

// Entries pair with the seeded table by position, so a case added there needs one here at the same
// place. Order matters for the figures too: the counts in the awards lines run on over the cases,
// score 20 standing at 1 in the first and at 7 in the last, so a case put in the middle shifts
// those after it.
const std::vector<SmallSaveCrewVictory>& smallSaveCrewVictories() {
    static const std::vector<SmallSaveCrewVictory> table = {
        {"a ground win of three turns", 93, "31 31 31", 20, "", -1, 22266, "",
         "member 101 traits 78 1\nmember 101 gains 31\nmember 102 gains 31\nmember 102 gains 15 morale\nmember 103 "
         "gains 31\nawards for score 20 at 1\n"},
        {"a boarding won against the Daruru", 150, "25 75 50", 57, "", -1, 17461, "",
         "member 101 traits 78 1\nmember 101 gains 25\nmember 102 gains 75\nmember 102 gains 15 morale\nmember 103 "
         "gains 50\nawards for score 20 at 2\nawards for score 37 at 1\n"},
        {"a pirate stash", 66, "33 33", 63, "9 55 0\n", -1, 15637,
         "Cargo Location Stolen!: We've successfully defeated the pirates and we have the location of their Stash "
         "hidden on the surface of Prime Port which contains 9 Pruvia Blooms.\n",
         "member 101 traits 78 1\nmember 101 gains 33\nmember 102 gains 33\nmember 102 gains 15 morale\nawards for "
         "score 20 at 3\nawards for score 43 at 1\n"},
        {"a large pirate stash", 18, "9 9", 63, "12 58 0\n12 52 0\n", -1, 19664,
         "Cargo Location Stolen!: We've successfully defeated the Pirates and we have the location of their Stash "
         "hidden on the surface of Prime Port which contains 12 Iridlaentine and 12 Kaffange Royal Jelly.\n",
         "member 101 traits 78 1\nmember 101 gains 9\nmember 102 gains 9\nmember 102 gains 15 morale\nawards for score "
         "20 at 4\nawards for score 43 at 2\n"},
        {"a Daruru spore", 116, "29 87", 57, "10 51 50\n", -1, 17461,
         "Daruru Location Traced!: We've successfully defeated the Daruru and we have traced their source, a spore "
         "hidden on the surface of Prime Port which contains 10 Daruru Xeno Artifacts.\n",
         "member 101 traits 78 1\nmember 101 gains 29\nmember 102 gains 87\nmember 102 gains 15 morale\nawards for "
         "score 20 at 5\nawards for score 37 at 2\n"},
        {"a Roviru spore", 116, "29 87", 57, "10 61 51\n", -1, 17461,
         "Roviru Location Traced!: We've successfully defeated the Roviru and we have traced their source, a spore "
         "hidden on the surface of Prime Port which contains 10 Roviru Xeno Artifacts.\n",
         "member 101 traits 78 1\nmember 101 gains 29\nmember 102 gains 87\nmember 102 gains 15 morale\nawards for "
         "score 20 at 6\nawards for score 37 at 3\n"},
        {"a Roviru party in the brood's era", 84, "21 63", 57, "", 32, 17461,
         "Gutting the Roviru Brood: Our efforts to help stem the tide of roviru are paying off. The roviru brood score "
         "has been reduced by 2 to 68/100.\n",
         "member 101 traits 78 1\nmember 101 gains 21\nmember 102 gains 63\nmember 102 gains 15 morale\nawards for "
         "score 20 at 7\nawards for score 37 at 4\n"},
    };
    return table;
}

class CrewVictoryOutcomeTest : public SmallCrewFight {};

}  // namespace

// Plays each case on the rules with the same seed and the same coins as the screen would have
// spent, then puts the small save's figures into a copy of the seeded case, so that both tests go
// through one check.
TEST_F(CrewVictoryOutcomeTest, TheSeededOpeningGivesItsFiguresOnASmallSave) {
    const std::vector<SmallSaveCrewVictory>& figures = smallSaveCrewVictories();
    // Both tables are read with one index below, so unequal lengths must stop the test before the
    // loop.
    ASSERT_EQ(figures.size(), seededCrewVictories().size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const SeededCrewVictory& c = seededCrewVictories()[i];
        const SmallSaveCrewVictory& own = figures[i];
        SCOPED_TRACE(c.name);
        // Kept so that the end of the loop can tell a failure of this case from one of an earlier
        // case.
        const int failures = failuresSoFar();
        // Compared as text, not as pointers. A case out of order ends the whole test here instead
        // of being measured against another case's figures.
        ASSERT_EQ(std::string(own.name), c.name);
        if (*c.saveChange != '\0') {
            keptChange(c.saveChange);
        }
        // The fight is written without its reward, which the update below adds by the row's id,
        // before the setup is made from that id.
        const int id = addCrewResult(c.fight);
        keptChange(rowFormat("UPDATE GameCombatPending SET resAltTypeId = %d WHERE _id = %d;", c.reward, id));
        // A new game for each case, so what it was asked starts empty, while the save beneath it
        // is shared and carries its counters on.
        SmallSaveGame running(save, ourShipId);
        running.era = c.era;
        running.zoneId = kZoneId;
        // The outcome reports through these two and not by a return value, so they are declared
        // here to outlive it and be read after it has paid.
        KVCrewVictoryPay pay;
        KVCrewVictoryOrders orders;
        const KVCrewVictorySetup setup = crewVictory(id, pay, orders, running);
        reports.rows.clear();
        // The save keeps the scores and stashes of earlier cases, so both are marked here and only
        // what comes after counts.
        const int scoresBefore = crewVictoryScores(query());
        const int stashBefore = lastStashRow(query());
        // Seeded after the setup is built, so that nothing drawn while preparing the case can
        // shift the victory's own draws.
        setRandomSeed(kSeededCrewVictorySeed);
        // On the screen the router tosses these coins between the seed and the result. With no
        // router here they are spent by hand, or every later draw would differ from the screen's.
        for (int r = 0; r < kRouterCoinsBeforeTheResult; ++r) {
            randomCoin();
        }
        KVCrewVictoryOutcome(setup).payVictory();
        // Drawn before anything else runs, so the value depends on the seed, the coins and the
        // victory alone.
        const int nextDraw = randomBelow(1000000);
        SeededCrewVictory expected = c;
        expected.totalXp = own.totalXp;
        expected.fighterXps = own.fighterXps;
        expected.scores = own.scores;
        expected.stash = own.stash;
        expected.broodProgress = own.broodProgress;
        expected.nextDraw = own.nextDraw;
        expected.rows = own.rows;
        expectCrewVictoryFigures(expected,
                                 {pay.totalXp, xpFigures(pay.fighterXps), crewVictoryScores(query()) - scoresBefore,
                                  stashSince(query(), stashBefore), broodProgress(query()), nextDraw, reports.rows});
        // The seeded table has no such field, so the shared check cannot cover it.
        EXPECT_EQ(running.asked, own.asked);
        // Prints the figures found as a ready entry for the table above, in the order of the
        // struct's fields. A field added to the struct must be added here at the same place.
        if (failuresSoFar() > failures) {
            ADD_FAILURE() << "on the small save: {\"" << c.name << "\", " << pay.totalXp << ", \""
                          << xpFigures(pay.fighterXps) << "\", " << crewVictoryScores(query()) - scoresBefore << ", \""
                          << escapedLines(stashSince(query(), stashBefore)) << "\", " << broodProgress(query()) << ", "
                          << nextDraw << ", \"" << escapedLines(reports.rows) << "\", \"" << escapedLines(running.asked)
                          << "\"},";
        }
        clearCrewFights();
        // Removes state that would otherwise reach the next case, as the screen's test does
        // between its cases.
        keptChange("DELETE FROM GameState WHERE stateType = 9012;");
    }
}

// Asks only for the offers and pays no victory, so no seed is set. Between cases the fight differs
// just in where it was fought and at what range.
TEST_F(CrewVictoryOutcomeTest, TheTalentsOfferedByWhereTheFightWasFoughtAreTheScreens) {
    addOfferedTalentData();
    keptChange(offeredTalentsSql(shipCrewIds(query(), ourShipId)));
    for (const CrewTalentOffer& c : crewTalentOffers()) {
        SCOPED_TRACE(c.name);
        const int id = addCrewResult({2, c.where, 3, 2, 2, 2});
        keptChange(rowFormat("UPDATE GameCombatPending SET combatRange = %d WHERE _id = %d;", c.range, id));
        SmallSaveGame running(save, ourShipId);
        KVCrewVictoryPay pay;
        KVCrewVictoryOrders orders;
        engine::CCArray* talents = engine::CCArray::create();
        // Passed as a flag beside the row, so it has to agree with the place written into the
        // fight.
        const bool boarding = c.where == CrewResult::BoardedEnemy;
        const std::vector<int> counts =
            KVCrewVictoryOutcome(crewVictory(id, pay, orders, running)).offeredTalents(boarding, false, talents);
        // The counts answer the talents by position, and the loop below reads both with one index.
        ASSERT_EQ(counts.size(), talents->count());
        std::string offers;
        for (unsigned int t = 0; t < talents->count(); ++t) {
            // One line for a talent, such as a name followed by "x2". The lines are compared as
            // one text, so the order of the offers is checked as well.
            offers +=
                rowFormat("%s x%d\n", static_cast<KVETalentModel*>(talents->objectAtIndex(t))->getTalentName().c_str(),
                          counts[t]);
        }
        EXPECT_EQ(offers, c.offers);
        clearCrewFights();
    }
}
