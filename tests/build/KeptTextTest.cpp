// No pointer into a string outlives the string: a `char*` kept from the
// c_str() of a call's result (a row's getter returns its text by value)
// dangles from the next statement on. The scanner's own cases first, then
// the whole game tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "KeptTextScanner.h"

namespace fs = std::filesystem;

namespace {

// Counts findings only, so a case can expect none, one or several without spelling out their text.
size_t findingsIn(const std::string& source) {
    return KeptTextScanner::scan("case.cpp", source).size();
}

// The cases pair the forms that must be found with near misses that must not, so a change to the
// pattern or the depth rule shows up from both sides.
TEST(KeptText, FindsAPointerKeptFromACallsTemporaryText) {
    struct Case {
        const char* source;
        size_t findings;
    };
    // The expected count turns on what precedes c_str and how deep it sits: r->getName().c_str()
    // at the outer level gives 1, the same call inside pick(...) gives 0.
    const Case cases[] = {
        {"void f(Row* r) { const char* name = r->getName().c_str(); use(name); }", 1},
        {"void f(Row r) { const char *name = r.getName() . c_str(); }", 1},
        {"void f(Row* r) { char const* name = r->getName()->c_str(); }", 1},
        {"void f(Row* r) { auto name = r->getName().c_str(); }", 1},
        {"void f(Row* r) { const char* const name = r->getName().c_str(); }", 1},
        {"void f(Row* r, bool c) { const char* name = c ? r->getName().c_str() : \"\"; }", 1},
        {"void f(Row* r) {\n\n  const char* name =\n      r->getName().c_str();\n}", 1},
        // The string kept, or used within the statement, is fine.
        {"void f(Row* r) { const std::string name = r->getName(); const char* p = name.c_str(); }", 0},
        {"void f(Row* r) { const char* line = rowFormat(\"%s\", r->getName().c_str()).data(); }", 0},
        {"void f(Row* r) { label->setString(r->getName().c_str()); }", 0},
        {"void f(Row* r) { const char* p = pick(r->getName().c_str()); }", 0},
        {"void f(Row* r) { if (const char* p = find(r)) use(p, r->getName().c_str()); }", 0},
        {"void f(Row* r) { const char* a = \"x\", *b = name.c_str(); }", 0},
        // Comments and literals are not code.
        {"void f() { // const char* name = r->getName().c_str();\n }", 0},
        {"void f() { log(\"const char* name = r->getName().c_str();\"); }", 0},
        {"/* const char* name = r->getName().c_str(); */", 0},
    };
    for (const Case& c : cases) {
        // The source is printed on failure, as the loop gives no other sign of which case broke.
        EXPECT_EQ(findingsIn(c.source), c.findings) << c.source;
    }
}

TEST(KeptText, ReportsTheFileAndLineOfAFinding) {
    const auto found =
        KeptTextScanner::scan("a.cpp", "void f() {\n  int a = 1;\n  const char* n = row->getName().c_str();\n}");
    // Must be an ASSERT: with an empty result the found[0] lines below would read past the end.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].file, "a.cpp");
    EXPECT_EQ(found[0].line, 3);
    // The text starts at char because the pattern does not take in a leading const, and it stops
    // before the semicolon.
    EXPECT_EQ(found[0].statement, "char* n = row->getName().c_str()");
}

// Findings are gathered over the whole tree before the one check, so a single run lists every
// place to change.
TEST(KeptText, GameCodeKeepsNoPointerIntoATemporaryString) {
    const fs::path root = KELVARI_SOURCE_DIR;
    std::string listed;
    for (const char* folder : {"engine", "platform", "db", "models", "rules", "ui", "app", "game", "tools"}) {
        // Iterating over a folder that does not exist would throw, so an absent one is passed
        // over.
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            // Directories are entered by the iterator itself; here they are only kept from being
            // opened as files.
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".c")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // Each file is scanned on its own, with its path relative to the root so the listing
            // reads the same on any machine.
            for (const auto& finding : KeptTextScanner::scan(fs::relative(entry.path(), root).string(), text.str())) {
                listed += finding.file + ":" + std::to_string(finding.line) + ": " + finding.statement + "\n";
            }
        }
    }
    EXPECT_TRUE(listed.empty()) << "pointers kept into a call's temporary string (keep the string instead):\n"
                                << listed;
}

}  // namespace
