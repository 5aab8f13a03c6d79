// A lost crew fight's opening on the crew defeat's rules alone, over a small
// save: the cases of the crew defeat screen's seeded table
// (SeededCrewDefeats.h) played on a ship of our own fitted out with her
// hull's components, to figures of their own: what the defeat does to our
// ship's rows, the counters it raises, its rows and draws, and what it asks
// of the running game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeededCrewDefeats.h"
#include "SeededVictoryOpening.h"
#include "SmallCrewFight.h"
#include "game/outcomes/KVCrewDefeatOutcome.h"
#include "models/GameRandom.h"

namespace {

// What a case of the table leaves on the small save.
struct SmallSaveCrewDefeat {
    const char* name;
    // One number for all the counters raised: the Daruru case asks awards for scores 21 and 38 and
    // carries 59, their sum; the others carry 21.
    int scores;
    const char* save;
    // Sabotage alone moves this figure: cases that tell of it end on 10922, the rest on 18761.
    // Dread and theft leave the generator where it was.
    int nextDraw;
    const char* rows;
    const char* asked;  // what the defeat asked of the running game
};

// The order of the cases is part of the figures. The counters are not reset between them, so the
// award for score 21 is asked at 1 in the first case and at 7 in the last; a case moved or left
// out shifts those after it.
const std::vector<SmallSaveCrewDefeat>& smallSaveCrewDefeats() {
    static const std::vector<SmallSaveCrewDefeat> table = {
        {"lost on the ground", 21, "damage 860; effects 0 0; hold 255", 18761, "", "awards for score 21 at 1\n"},
        {"lost boarding the enemy", 21, "damage 860; effects 0 0; hold 255", 18761, "", "awards for score 21 at 2\n"},
        {"boarded and sabotaged", 21, "damage 944; effects 1 220; hold 255", 10922,
         "Ship Sabotaged: Enemy damaged our Standard Bridge, component damage is 52.\nCrippling Dread!: Your ship and "
         "crew are now suffering from 'Crippling Dread' effect.\n",
         "awards for score 21 at 3\n"},
        {"boarded without a struck compartment", 21, "damage 860; effects 1 220; hold 255", 18761,
         "Crippling Dread!: Your ship and crew are now suffering from 'Crippling Dread' effect.\n",
         "awards for score 21 at 4\n"},
        {"boarded and robbed", 21, "damage 944; effects 1 220; hold 0", 10922,
         "Ship Sabotaged: Enemy damaged our Standard Bridge, component damage is 52.\nCrippling Dread!: Your ship and "
         "crew are now suffering from 'Crippling Dread' effect.\nCargo Stolen!: All of our cargo has been stolen by "
         "the pirate's daring boarding assault crew.\n",
         "awards for score 21 at 5\nhold set to 0 units\n"},
        {"boarded by the Daruru", 59, "damage 944; effects 1 220; hold 255", 10922,
         "Ship Sabotaged: Enemy damaged our Standard Bridge, component damage is 52.\nCrippling Dread!: Your ship and "
         "crew are now suffering from 'Crippling Dread' effect.\n",
         "awards for score 21 at 6\nawards for score 38 at 1\n"},
        {"robbed on the ground", 21, "damage 860; effects 0 0; hold 0", 18761,
         "Cargo Stolen!: All of our cargo has been stolen by the pirate's daring boarding assault crew.\n",
         "awards for score 21 at 7\nhold set to 0 units\n"},
    };
    return table;
}

class CrewDefeatOutcomeTest : public SmallCrewFight {};

}  // namespace

TEST_F(CrewDefeatOutcomeTest, TheSeededOpeningGivesItsFiguresOnASmallSave) {
    const std::vector<SmallSaveCrewDefeat>& figures = smallSaveCrewDefeats();
    // The two tables are paired by index, so they must be of one length; the names compared in the
    // loop catch a changed order.
    ASSERT_EQ(figures.size(), seededCrewDefeats().size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const SeededCrewDefeat& c = seededCrewDefeats()[i];
        const SmallSaveCrewDefeat& own = figures[i];
        SCOPED_TRACE(c.name);
        // Remembered so that the line at the loop's end is printed for a case that failed itself,
        // not for an earlier one's failure.
        const int failures = failuresSoFar();
        ASSERT_EQ(std::string(own.name), c.name);
        keptChange(seededCrewDefeatStart(ourShipId));
        const int id = addCrewResult(c.fight);
        keptChange(rowFormat("UPDATE GameCombatPending SET resAltTypeId = %d, compartmentId = %d WHERE _id = %d;",
                             c.stolen, c.struckRoom ? firstCompartment(query(), ourShipId) : 0, id));
        SmallSaveGame running(save, ourShipId);
        KVCrewDefeatSetup setup;
        setup.context = context();
        // Read after the update above, so the row handed to the defeat carries the stolen type and
        // the struck compartment.
        setup.pending = save.readGameCombatPending(id);
        setup.game = &running;
        setup.reports = &reports;
        reports.rows.clear();
        // Counters of earlier cases are still in the save, so the rise is measured and not the
        // total.
        const int scoresBefore = crewDefeatScores(query());
        setRandomSeed(kSeededCrewDefeatSeed);
        // No router runs here. Its coins are tossed by hand, so the defeat starts at the same
        // place in the generator's stream as on the screen.
        for (int r = 0; r < kRouterCoinsBeforeTheResult; ++r) {
            randomCoin();
        }
        KVCrewDefeatOutcome(setup).applyDefeat();
        const int nextDraw = randomBelow(1000000);
        // The case is copied and its four figures replaced by the small save's, so the seeded
        // table's own comparison can be used unchanged.
        SeededCrewDefeat expected = c;
        expected.scores = own.scores;
        expected.save = own.save;
        expected.nextDraw = own.nextDraw;
        expected.rows = own.rows;
        const int scores = crewDefeatScores(query()) - scoresBefore;
        const std::string saved = seededCrewDefeatSave(query(), ourShipId);
        expectCrewDefeatFigures(expected, {scores, saved, nextDraw, reports.rows});
        EXPECT_EQ(running.asked, own.asked);
        if (failuresSoFar() > failures) {
            // Printed in the form of a table row, with the figures just measured, ready to be held
            // against the one above.
            ADD_FAILURE() << "on the small save: {\"" << c.name << "\", " << scores << ", \"" << saved << "\", "
                          << nextDraw << ", \"" << escapedLines(reports.rows) << "\", \"" << escapedLines(running.asked)
                          << "\"},";
        }
        // The next case writes a fight of its own, so this one's must be gone first.
        clearCrewFights();
    }
}
