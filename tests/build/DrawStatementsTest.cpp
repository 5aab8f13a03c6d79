// Every random draw of the game stands in its own statement: two draws in one
// expression or one call's arguments run in an order each compiler picks,
// and a seeded game would then differ between g++ and clang. The scanner's
// own cases first, then the whole game tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DrawStatementScanner.h"

namespace fs = std::filesystem;

namespace {

int drawStatementCount(const std::string& source) {
    DrawStatementScanner scanner;
    scanner.addSource("case.cpp", source);
    return static_cast<int>(scanner.findings().size());
}

TEST(DrawStatements, FindsTwoDrawsInOneStatement) {
    struct Case {
        const char* source;
        int findings;
    };
    const Case cases[] = {
        {"int f() { return randomBelow(3) + randomBelow(4); }", 1},
        {"int f() { const int a = randomBelow(3); return a + randomBelow(4); }", 0},
        {"int f(int s, int b) { return std::max(randomBelow(randomFrom1(s)), halfPlusRandomHalf(b)); }", 1},
        {"int f() { return randomBelow(randomFrom1(6)); }", 1},
        {"int f(bool c) { return c ? randomBelow(3) : randomFrom1(4); }", 0},
        {"int f() { return randomCoin() ? randomBelow(3) : 1; }", 1},
        {"int f(bool c) { return g(c ? randomBelow(3) : 1, randomCoin()); }", 1},
        {"void f() { for (int i = randomBelow(3); i < 5; ++i) { x += randomBelow(2); } }", 0},
        {"void f() { link(a, b, [] { return randomBelow(100); }); }", 0},
        {"void f() { s = {randomBelow(1), randomBelow(2)}; }", 1},
        // Comments, literals and preprocessor lines are not code.
        {"void f() { // randomBelow(1) + randomBelow(2)\n log(\"randomBelow(1) + randomBelow(2)\"); }", 0},
        {"#define TWO randomBelow(1) + randomBelow(2)\nvoid f() { /* randomBelow(1) + randomBelow(2) */ }", 0},
        // Wrappers draw too, defined anywhere in the sources.
        {"int roll() { return randomFrom1(6); } int f() { return std::max(roll(), roll()); }", 1},
        {"int Dice::roll() { return randomFrom1(6); } int f(Dice* d) { return d->roll() + d->roll(); }", 1},
        {"int Dice::roll() { return randomFrom1(6); } int f(Dice* d) { return d->roll() + 1; }", 0},
        {"struct Dice { int roll() { return randomFrom1(6); } int two() { return roll() + roll(); } };", 1},
        {"int f() { auto roll = [] { return randomFrom1(6); }; return roll() * roll(); }", 1},
        // A name some class also uses for a function that never draws is not
        // taken for a draw when called through an object.
        {"int A::size() { return 3; } int B::size() { return randomBelow(3); } "
         "int f(A* a) { return a->size() + randomBelow(2); }",
         0},
        // A forwarder to a drawing function of the same name draws.
        {"void Crew::hurt(int n) { health -= randomFrom1(n); } void Scene::hurt(int n) { m_crew->hurt(n); } "
         "void f(Scene* s) { s->hurt(randomBelow(3)); }",
         1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawStatementCount(c.source), c.findings) << c.source;
    }
}

TEST(DrawStatements, ReportsTheFileLineAndCallsOfAFinding) {
    DrawStatementScanner scanner;
    scanner.addSource("a.cpp", "int f() {\n  int a = 1;\n  return randomCoin() + percentChance(5);\n}\n");
    const auto found = scanner.findings();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "a.cpp");
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].calls, "randomCoin percentChance");
}

std::string drawSourceText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DrawStatements, GameCodeTakesEachDrawInItsOwnStatement) {
    const fs::path root = KELVARI_SOURCE_DIR;
    DrawStatementScanner scanner;
    for (const char* folder : {"engine", "platform", "db", "models", "rules", "ui", "app", "game"}) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".c")) continue;
            scanner.addSource(fs::relative(entry.path(), root).string(), drawSourceText(entry.path()));
        }
    }
    std::string listed;
    for (const auto& finding : scanner.findings()) {
        listed += finding.file + ":" + std::to_string(finding.line) + ": " + finding.calls + "\n";
    }
    EXPECT_TRUE(listed.empty()) << "statements with two random draws (take each in its own statement, in the "
                                   "order the rules give):\n"
                                << listed;
    // The scanner knows the game's wrappers, not only the random API.
    EXPECT_TRUE(scanner.draws("halfPlusRandomHalf"));
    EXPECT_TRUE(scanner.draws("KVCrewCondition::giveXpToRandomCrew"));
    EXPECT_TRUE(scanner.draws("KVRegionMapScene::giveXpToRandomCrew"));
}

}  // namespace
