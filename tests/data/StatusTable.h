// The status page's table of the game's features, as a test reads it: one row
// a feature (a screen or a system), in the fixed column order "Feature | Lives
// in | How reached | Tested by | Otherwise". The names a cell gives between
// backticks are what the checks look up: "screen:Id" a screen of the
// registry, "arc:name" a story arc of the story graph, "block:N" a story
// block; in "Tested by" a test file path or a test suite name. Texts in
// double quotes in "How reached" are what a player reads on the way in.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

struct StatusRow {
    std::string feature;  // "Gate jump"
    std::vector<std::string> livesIn;
    std::vector<std::string> reached;
    std::vector<std::string> texts;  // the double-quoted texts of "How reached"
    std::vector<std::string> tests;
    std::string otherwise;
    int line = 0;
};

class StatusTable {
public:
    // Reads the table out of the page's text; false (with `error`) when the
    // header row is not the fixed one or a row has the wrong number of cells.
    bool parse(const std::string& text, std::string& error);
    const std::vector<StatusRow>& rows() const { return rows_; }

    // The names between backticks of a cell.
    static std::vector<std::string> names(const std::string& cell);
    // The texts between double quotes of a cell.
    static std::vector<std::string> quoted(const std::string& cell);

private:
    std::vector<StatusRow> rows_;
};

// The checks; each returns one line per fault, empty when all is well.

// Every row names a feature no other row names, a home and a test.
std::string statusFeaturesNamedOnce(const StatusTable& table);
// Every "screen:Id" names an id the registry installs a maker for.
std::string statusScreensAgainstRegistry(const StatusTable& table, const std::set<std::string>& installed);
// Every screen the registry installs is named by a row.
std::string statusScreensPlaced(const StatusTable& table, const std::set<std::string>& installed);
// Every "arc:name" names an arc that passes the story graph check, every
// "block:N" a block a new game reaches; other prefixes are faults.
std::string statusStoryAgainstGraph(const StatusTable& table, const std::set<std::string>& passingArcs,
                                    const std::function<bool(int)>& blockReached);
// Every arc of `passingArcs` is named by a row: the table leaves no arc the
// story graph check passes unplaced.
std::string statusArcsNamed(const StatusTable& table, const std::set<std::string>& passingArcs);
// Every file or folder a row says it lives in exists.
std::string statusHomesAgainstTree(const StatusTable& table, const std::function<bool(const std::string&)>& exists);
// Every test a row names is a test file (a path with a '/') that exists or a
// suite of `suites`.
std::string statusTestsAgainstTree(const StatusTable& table, const std::set<std::string>& suites,
                                   const std::function<bool(const std::string&)>& fileExists);
// The words a row's tests must name one of: the class of each file it lives
// in (a file's stem), each screen it is reached by, and each text a player
// reads on the way in, in its double quotes.
std::vector<std::string> statusFeatureWords(const StatusRow& row);
// Every test a row names has, in `testText` of it (a test file's text, or the
// texts of the files a suite is written in), one of the row's words: a test
// that names nothing of its feature does not play it.
std::string statusTestsNameTheirFeature(const StatusTable& table,
                                        const std::function<std::string(const std::string&)>& testText);
// The headings ("### Feature") of the page's section `heading` ("## ..."),
// up to the next "## " heading.
std::set<std::string> statusSectionHeadings(const std::string& page, const std::string& heading);
// Every row whose "Otherwise" cell says "see below" has a heading of
// `headings`, and every heading of `headings` is such a row's feature.
std::string statusOtherwiseAgainstSections(const StatusTable& table, const std::set<std::string>& headings);
