// The status page's table of the game's parts, as a test reads it: one row a
// part, in the fixed column order "Part | Lives in | How reached | Tested by |
// Missing". The names a cell gives between backticks are what the checks
// look up: "screen:Id" a screen of the registry, "arc:name" a story arc of
// the story graph, "block:N" a story block; in "Tested by" a test file path
// or a test suite name.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct StatusRow {
    std::string part;   // "7.3"
    std::string title;  // "Gate jump"
    std::vector<std::string> livesIn;
    std::vector<std::string> reached;
    std::vector<std::string> tests;
    std::string missing;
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

private:
    std::vector<StatusRow> rows_;
};

// The checks; each returns one line per fault, empty when all is well.

// Every part of `parts` (number to title) is one row with its title, and
// every row is a part.
std::string statusRowsAgainstParts(const StatusTable& table, const std::map<std::string, std::string>& parts);
// Every "screen:Id" names an id the registry installs a maker for.
std::string statusScreensAgainstRegistry(const StatusTable& table, const std::set<std::string>& installed);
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
// The part numbers of the page's list under the heading `heading` ("## ..."),
// one "- N.N Title: why" a line, up to the next heading.
std::set<std::string> statusListedParts(const std::string& page, const std::string& heading);
// Every row whose "Missing" cell opens with "Part" or "Unreached" is one of
// `listed`, and every part of `listed` is such a row.
std::string statusUnbuiltAgainstList(const StatusTable& table, const std::set<std::string>& listed);
