// The conscript screen's pressings on their rules alone, over a small save:
// the cases of the conscript screen's seeded table (SeededConscripts.h)
// played on our own ship and a beaten one whose hands carry the table's
// names, to figures of their own (each pressed member's morale, pay and
// traits, the pressing score, the reputation, the draws, the rows, the
// captain's log and what the pressings asked of the running game); and a
// star tapped on a candidate, kept on that candidate's row.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewResultRows.h"
#include "SeededConscripts.h"
#include "SmallWonFight.h"
#include "engine/CCArray.h"
#include "game/outcomes/KVConscriptOutcome.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameTalentModel.h"
#include "tests/support/combat/RecordedReports.h"
#include "tests/support/combat/SmallResultSave.h"

namespace {

// What a case of the table leaves on the small save.
struct SmallSaveConscripts {
    // Must equal the name of the shared table's case at the same index; the test stops if it does
    // not.
    const char* name;
    // One line for each member pressed, in the order of pressing. The list after "traits" holds
    // the new traits and is empty when none were rolled.
    const char* pressed;
    int pressedScore;
    int reputation;
    // Twice the plain reputation in these rows: -4 goes with -8, and two pressings at -4 each give
    // -8 and -16.
    int weightedReputation;
    // The number drawn right after the last pressing. One draw more or less during the pressings
    // shifts it, so it guards the order and count of draws.
    int nextDraw;
    const char* rows;
    const char* log;
    const char* asked;  // what the pressings asked of the running game
};

// The rows stand in the order of the shared table and are played on one save that is not reset
// between them. The award lines show it: the score stands at 1, then 2, then 3 and 4, then 5, so
// moving or adding a case changes the figures after it. The first and last rows both end on draw
// 25683, though just the first costs reputation, while the talent's row, which rolls no traits,
// ends elsewhere.
const std::vector<SmallSaveConscripts>& smallSaveConscripts() {
    static const std::vector<SmallSaveConscripts> table = {
        {"a pirate's crewman pressed", "Blair Thompson: morale 25, pay 32, traits 108 105\n", 1, -4, -8, 25683,
         "Crew Pressed: We have pressed a level 1 Crewman into service in our Crew.\nReputation Lost: We lost 4 "
         "Reputation with Rezaz.\n",
         "Pressed Blair Thompson, a level 1 Crewman, into service from the Rezaz Pirate.\n",
         "member 106 taken aboard\nawards for score 23 at 1\n"},
        {"the press gang's charisma rolls no traits", "Petricia Yun: morale 60, pay 32, traits\n", 1, -6, -12, 31830,
         "Crew Pressed: We have pressed a level 1 Deckhand into service in our Crew.\nReputation Lost: We lost 6 "
         "Reputation with Rezaz.\n",
         "Pressed Petricia Yun, a level 1 Deckhand, into service from the Rezaz Merchant.\n",
         "member 111 taken aboard\nawards for score 23 at 2\n"},
        {"two pressed from a trader, each charged",
         "Petricia Yun: morale 25, pay 32, traits 108 105\nBlair Thompson: morale 25, pay 32, traits 108 95\n", 2, -8,
         -16, 12990,
         "Crew Pressed: We have pressed a level 1 Deckhand into service in our Crew.\nReputation Lost: We lost 4 "
         "Reputation with Rezaz.\nCrew Pressed: We have pressed a level 1 Crewman into service in our "
         "Crew.\nReputation Lost: We lost 4 Reputation with Rezaz.\n",
         "Pressed Petricia Yun, a level 1 Deckhand, into service from the Rezaz Merchant.\nPressed Blair Thompson, a "
         "level 1 Crewman, into service from the Rezaz Merchant.\n",
         "member 115 taken aboard\nawards for score 23 at 3\nmember 114 taken aboard\nawards for score 23 at 4\n"},
        {"an independent's crewman: a draw, no reputation", "Petricia Yun: morale 25, pay 32, traits 108 105\n", 1, 0,
         0, 25683, "Crew Pressed: We have pressed a level 1 Deckhand into service in our Crew.\n",
         "Pressed Petricia Yun, a level 1 Deckhand, into service from the Indie Merchant.\n",
         "member 119 taken aboard\nawards for score 23 at 5\n"},
    };
    return table;
}

class ConscriptOutcomeTest : public SmallWonFight {
protected:
    // Returns the first member of that name, so a second one with the same name would not be
    // reached, and null when nobody has it, which the caller must check.
    static KVEGameCharacterModel* named(engine::CCArray* crew, const std::string& name) {
        for (unsigned int i = 0; i < crew->count(); ++i) {
            auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(i));
            if (member->getDisplayName() == name) {
                return member;
            }
        }
        return nullptr;
    }
};

// The beaten ship's plain crew on a small save.
class ConscriptStarTest : public SmallResultSave {
protected:
    static constexpr int kBeatenShip = 2;
    static constexpr int kPlainCrew = 3;
    // The won fight against the beaten ship, as the conscript screen reads it.
    KVVictoryOutcomeSetup beatenCrew() {
        // The pending fight lives in memory alone here and carries nothing but the beaten ship's
        // id. The setup points at the fixture's own game and reports, so an outcome built from it
        // must not outlive the fixture.
        KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
        pending->setCombatShipId(kBeatenShip);
        KVVictoryOutcomeSetup setup;
        setup.context = context();
        setup.pending = pending;
        setup.game = &game;
        setup.reports = &reports;
        return setup;
    }
    RecordedReports reports;
};

}  // namespace

TEST_F(ConscriptOutcomeTest, TheSeededPressingsGiveTheirFiguresOnASmallSave) {
    const std::vector<SmallSaveConscripts>& figures = smallSaveConscripts();
    // Equal sizes make the index good for both tables; the name check inside the loop catches rows
    // that have the right number but the wrong order.
    ASSERT_EQ(figures.size(), seededConscripts().size());
    for (size_t i = 0; i < figures.size(); ++i) {
        const SeededConscripts& c = seededConscripts()[i];
        const SmallSaveConscripts& own = figures[i];
        SCOPED_TRACE(c.name);
        // Remembered so that the end of the loop can tell whether this case, rather than an
        // earlier one, failed.
        const int failures = failuresSoFar();
        ASSERT_EQ(std::string(own.name), c.name);
        // A talent given to an earlier case is still in the save and would change the morale and
        // traits of this one.
        keptChange("DELETE FROM GameTalent WHERE talentType = 740;");
        if (c.pressTalent) {
            KVEGameTalentModel* talent = KVEGameTalentModel::create();
            talent->setGameCharacterId(crew.front());
            talent->setTalentType(kPressGangTalentType);
            talent->setTalentLevel(1);
            save.insertGameTalent(talent);
        }
        KVConscriptOutcome conscripts(wonFight(c.faction, c.aiType, false));
        // The limit is a total, not a number of free places: with 5 aboard and 2 berths wanted it
        // becomes 7. It is counted anew for each case because members pressed earlier stay aboard.
        running.berths = save.countGameCharacterCrewByShip(ourShipId) + c.berths;
        // Emptied after the fight is set up, so both records hold just what the pressings cause.
        reports.rows.clear();
        running.asked.clear();
        // The save keeps what earlier cases left, so scores and reputation are compared as
        // differences from here, and the log is read from the row after logBefore.
        const int scoreBefore = pressedScore(query());
        const int repBefore = reputation();
        const int weightedBefore = weightedReputation();
        const int logBefore = lastLogRow(query());
        std::string pressed;
        // Seeded after the whole setup, so changes to how the fight is written do not move the
        // pressings' draws.
        setRandomSeed(kSeededConscriptSeed);
        engine::CCArray* candidates = conscripts.candidates();
        for (const std::string& name : c.members) {
            KVEGameCharacterModel* member = named(candidates, name);
            ASSERT_NE(member, nullptr) << name;
            // Taken anew for each member, so the traits of the one pressed before are not listed
            // again.
            const int traitsBefore = lastTraitRow(query());
            ASSERT_TRUE(conscripts.press(member));
            pressed += pressedFigures(query(), name, member->getGameCharacterId(), traitsBefore);
        }
        // Drawn before the figures are gathered, so nothing can take a draw in between.
        const int nextDraw = randomBelow(1000000);
        // The copy keeps the case's inputs and swaps in the small save's figures, which lets one
        // comparison serve both this test and the one on the screen.
        SeededConscripts expected = c;
        expected.pressed = own.pressed;
        expected.pressedScore = own.pressedScore;
        expected.reputation = own.reputation;
        expected.weightedReputation = own.weightedReputation;
        expected.nextDraw = own.nextDraw;
        expected.rows = own.rows;
        expected.log = own.log;
        expectConscriptFigures(expected, {pressed, pressedScore(query()) - scoreBefore, reputation() - repBefore,
                                          weightedReputation() - weightedBefore, nextDraw, reports.rows,
                                          pressedLog(&save, gameRow->getTurn(), logBefore)});
        // Compared on its own, because the shared figures have no place for what was asked of the
        // running game.
        EXPECT_EQ(running.asked, own.asked);
        // Prints the case's actual figures in the form of a table row, with line breaks escaped,
        // so a wanted change of the rules can be copied into the table above.
        if (failuresSoFar() > failures) {
            ADD_FAILURE() << "on the small save: {\"" << c.name << "\", \"" << escapedLines(pressed) << "\", "
                          << pressedScore(query()) - scoreBefore << ", " << reputation() - repBefore << ", "
                          << weightedReputation() - weightedBefore << ", " << nextDraw << ", \""
                          << escapedLines(reports.rows) << "\", \""
                          << escapedLines(pressedLog(&save, gameRow->getTurn(), logBefore)) << "\", \""
                          << escapedLines(running.asked) << "\"},";
        }
    }
}

TEST_F(ConscriptStarTest, ATappedStarStaysOnItsCandidateThroughItsColours) {
    addCrewMember(kBeatenShip, "First Hand", kPlainCrew);
    // The second hand is the one starred; the first is there to show a star landing on the wrong
    // row.
    addCrewMember(kBeatenShip, "Second Hand", kPlainCrew);
    KVConscriptOutcome conscripts(beatenCrew());
    engine::CCArray* crew = conscripts.candidates();
    ASSERT_EQ(crew->count(), 2u);
    // The member's crew row and its character row have different ids here.
    auto* member = static_cast<KVEGameCharacterModel*>(crew->objectAtIndex(1));
    // Were the two ids equal, a star written under the wrong one would pass unnoticed.
    ASSERT_NE(member->getId(), member->getGameCharacterId());
    const std::string starredElsewhere =
        rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE isStarred != 0 AND _id != %d;", member->getId());
    // The star steps through four colours, then off, then back to the first: 0, 1, 2, 3, 4, 0, 1.
    // The call's result, the saved row and the member in memory must agree after each tap.
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        EXPECT_EQ(conscripts.star(member), expected);
        EXPECT_EQ(savedValue(rowFormat("SELECT isStarred FROM GameCharacter WHERE _id = %d;", member->getId())),
                  expected);
        EXPECT_EQ(member->getIsStarred(), expected);
        EXPECT_EQ(savedValue(starredElsewhere), 0) << "no other member's star moved";
    }
}
