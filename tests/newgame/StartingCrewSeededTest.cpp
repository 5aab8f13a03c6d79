// The starting crew a seeded launch draws, pinned: each person's kind, job,
// pay, skills and attributes, and each trait with whether it is known, for
// the first templates on the first packaged galaxy. A change in the order of
// the draws, a level's step or a trait's knowing changes a row.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/launch/LaunchedCaptain.h"

namespace {

// The rows of a query on the launched save, its columns joined by spaces.
std::vector<std::string> savedRows(int gameId, const char* sql) {
    // The save is opened afresh for each query through its own connection, which closes when db
    // leaves scope. Nothing is kept open between the crew query and the trait query.
    CppSQLite3DB db;
    openLaunchedSave(db, gameId);
    std::vector<std::string> rows;
    CppSQLite3Query query = db.query(sql);
    for (; !query.atEnd(); query.next()) {
        std::string row;
        // The separator is empty before column 0 and one space before the others. Names are not
        // quoted, so "Perry de Quis 2 34" cannot be split back into columns; rows are meant to be
        // compared whole.
        for (int i = 0; i < query.columnCount(); ++i) row += (i > 0 ? " " : "") + std::string(query.getStringAt(i, ""));
        rows.push_back(row);
    }
    return rows;
}

// The column order here is the layout of every crew row below, so a column added or moved shifts
// the numbers in all of them. Ordering by _id puts the captain first and keeps the crew in the
// order of their keys. The first row reads kind 1, job 103, pay 0, then Tactics 5, Command 9 and
// Intimidate 9 among the skills, and ends with the attributes 8 8 20 14 14 12.
const char* const kCrewSql =
    "SELECT displayName, crewTypeId, jobType, payRate, skLightFirearms, skHeavyFirearms, skMelee, skEvasion, "
    "skTactics, skStealth, skGunnery, skPilot, skShipOps, skRepair, skElectronics, skNavigation, skDoctor, "
    "skCommand, skNegotiate, skIntimidate, skExplorer, attQuickness, attStrength, attFortitude, attWisdom, "
    "attCharisma, attResilience FROM GameCharacter ORDER BY _id;";
// Sorted by the trait row's own key, not by the character, so the result also pins the order in
// which the rows were numbered. The join replaces the character's id with a readable name.
const char* const kTraitSql =
    "SELECT c.displayName, t.traitId, t.characterKnows FROM GameCharacterTrait t JOIN GameCharacter c ON c._id = "
    "t.gameCharacterId ORDER BY t._id;";

// One launch and what it must leave in the save. Both lists are compared as whole vectors, so a
// missing, extra or swapped row fails just as a wrong number does.
struct SeededCrew {
    // Picks the template to launch and also names the test case, so no two entries may share it.
    int templateIndex;
    std::vector<std::string> crew;
    // Two rows for the captain, then three for each of the seven others: two known (1) and one not
    // (0), 23 in all.
    std::vector<std::string> traits;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SeededCrew. Without it a failing case would print its parameter as raw bytes.
void PrintTo(const SeededCrew& seeded, std::ostream* out) {
    *out << "template " << seeded.templateIndex;
}

// name, kind, job, pay, the seventeen skills, the six attributes.
const SeededCrew kSeededCrews[] = {
    {0,
     {"Wren Calder 1 103 0 0 0 0 0 5 0 0 0 0 0 0 0 0 9 0 9 0 8 8 20 14 14 12",
      "Grace Marquette 2 12 40 0 0 0 2 0 0 0 0 0 0 0 0 4 0 0 0 0 22 18 22 17 22 20",
      "Perry de Quis 2 34 40 0 0 0 0 0 0 0 0 0 0 0 0 0 4 0 2 0 24 25 22 21 22 21",
      "Petricia Yun 3 2 20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 6 0 20 20 18 19 21 22",
      "Blair Thompson 3 1 20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 6 0 0 18 20 23 15 16 24",
      "Ursoc Hyukka 3 5 30 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 25 16 20 21 21 20",
      "Osmedirez Torbog 3 1 20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 19 17 23 25 25 15",
      "Veronica von Crotte 3 5 30 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 19 21 18 16 15 25"},
     {"Wren Calder 77 1",         "Wren Calder 173 1",        "Grace Marquette 5 1",    "Grace Marquette 104 1",
      "Grace Marquette 72 0",     "Perry de Quis 5 1",        "Perry de Quis 87 1",     "Perry de Quis 81 0",
      "Petricia Yun 8 1",         "Petricia Yun 102 1",       "Petricia Yun 87 0",      "Blair Thompson 49 1",
      "Blair Thompson 99 1",      "Blair Thompson 87 0",      "Ursoc Hyukka 104 1",     "Ursoc Hyukka 70 1",
      "Ursoc Hyukka 194 0",       "Osmedirez Torbog 15 1",    "Osmedirez Torbog 70 1",  "Osmedirez Torbog 74 0",
      "Veronica von Crotte 49 1", "Veronica von Crotte 70 1", "Veronica von Crotte 5 0"}},
    // Another profession: another captain, and every trait rolled for its home.
    {1,
     {"Wren Calder 1 106 0 0 0 0 0 8 0 0 0 0 0 0 0 0 5 0 0 10 12 12 16 14 11 11",
      "Grace Marquette 2 12 40 0 0 0 2 0 0 0 0 0 0 0 0 4 0 0 0 0 22 18 22 17 22 20",
      "Perry de Quis 2 34 40 0 0 0 0 0 0 0 0 0 0 0 0 0 4 0 2 0 24 25 22 21 22 21",
      "Petricia Yun 3 2 20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 6 0 20 20 18 19 21 22",
      "Blair Thompson 3 1 20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 6 0 0 18 20 23 15 16 24",
      "Ursoc Hyukka 3 5 30 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 25 16 20 21 21 20",
      "Osmedirez Torbog 3 1 20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 19 17 23 25 25 15",
      "Veronica von Crotte 3 5 30 0 0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 19 21 18 16 15 25"},
     {"Wren Calder 143 1",        "Wren Calder 205 1",        "Grace Marquette 5 1",     "Grace Marquette 1 1",
      "Grace Marquette 200 0",    "Perry de Quis 5 1",        "Perry de Quis 3 1",       "Perry de Quis 37 0",
      "Petricia Yun 8 1",         "Petricia Yun 20 1",        "Petricia Yun 26 0",       "Blair Thompson 49 1",
      "Blair Thompson 23 1",      "Blair Thompson 1 0",       "Ursoc Hyukka 104 1",      "Ursoc Hyukka 1 1",
      "Ursoc Hyukka 185 0",       "Osmedirez Torbog 15 1",    "Osmedirez Torbog 185 1",  "Osmedirez Torbog 23 0",
      "Veronica von Crotte 49 1", "Veronica von Crotte 26 1", "Veronica von Crotte 62 0"}},
};

// Adds nothing to the parameterised base; it only gives the suite its name and its parameter type.
class StartingCrewSeeded : public ::testing::TestWithParam<SeededCrew> {};

TEST_P(StartingCrewSeeded, TheLaunchDrawsThePinnedCrewAndTraits) {
    // Must stand before the launch and live to the end of the test, because the save is written
    // and then read back under this home.
    TemporaryHome home("starting-crew");
    const int gameId = launchFreshCaptain("Wren Calder", 1, GetParam().templateIndex);
    // A launch that gives no positive id leaves no save to query, so the test stops here.
    ASSERT_GT(gameId, 0);
    EXPECT_EQ(savedRows(gameId, kCrewSql), GetParam().crew);
    EXPECT_EQ(savedRows(gameId, kTraitSql), GetParam().traits);
}

// GoogleTest accepts only letters, digits and underscores in these names and wants them unique;
// the entries become Template0 and Template1.
INSTANTIATE_TEST_SUITE_P(Templates, StartingCrewSeeded, ::testing::ValuesIn(kSeededCrews),
                         [](const auto& info) { return "Template" + std::to_string(info.param.templateIndex); });

}  // namespace
