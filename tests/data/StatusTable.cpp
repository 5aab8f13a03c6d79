/*
 * Reads a Markdown table of features into rows and checks them against what the caller knows of
 * screens, story arcs, blocks, files and tests. parse() has to succeed first; the checks then only
 * read the rows and share no other state. Each check returns its faults as text, one per line, or
 * an empty string when it finds none. Some work in opposite pairs: one looks for names in the
 * table that do not exist, the other for existing things that no row names.
 */
#include "StatusTable.h"

#include <cstdlib>
#include <sstream>

namespace {

// Compared with a whole trimmed line, so a change of wording or spacing on one side alone means
// the table is no longer found.
const char* const kHeader = "| Feature | Lives in | How reached | Tested by | Otherwise |";
const char* const kSeeBelow = "see below";

// Carriage returns are cut at the end too, so a header line from a file with CRLF endings still
// equals kHeader.
std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Splits a trimmed row at its bars. Starting at 1 skips the leading bar, and a cell is stored only
// when its closing bar comes, so text after the last bar is dropped. An escaped bar stays in its
// cell: "| a | b \| c |" gives "a" and "b | c".
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '\\' && at + 1 < line.size() && line[at + 1] == '|') {
            cell += '|';
            ++at;
        } else if (line[at] == '|') {
            cells.push_back(trimmed(cell));
            cell.clear();
        } else {
            cell += line[at];
        }
    }
    return cells;
}

bool isStatusNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Whether `text` has `word`: a quoted text anywhere (its closing quote
// escaped or not), a name only whole.
bool statusNamesWord(const std::string& text, const std::string& word) {
    if (word[0] == '"') {
        // In a script, or a script written in a test's string (its quotes escaped).
        const std::string opened = word.substr(0, word.size() - 1);
        for (size_t at = text.find(opened); at != std::string::npos; at = text.find(opened, at + 1)) {
            const size_t end = at + opened.size();
            if (text.compare(end, 1, "\"") == 0 || text.compare(end, 2, "\\\"") == 0) return true;
        }
        return false;
    }
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        // Both neighbours must lie outside the name characters: Ship is found in "new Ship(" but
        // not in ShipType or my_Ship. A partial hit only moves the search on, so a later whole one
        // still counts.
        if ((at == 0 || !isStatusNameChar(text[at - 1])) && (end == text.size() || !isStatusNameChar(text[end])))
            return true;
    }
    return false;
}

std::string lineOf(const StatusRow& row, const std::string& what) {
    return "line " + std::to_string(row.line) + " (" + row.feature + "): " + what + "\n";
}

}  // namespace

// Takes the text between pairs of backticks. The search resumes behind the closing mark, or that
// mark would open the next name. A mark without a partner ends the search, and the names found
// before it are kept.
std::vector<std::string> StatusTable::names(const std::string& cell) {
    std::vector<std::string> found;
    size_t at = cell.find('`');
    while (at != std::string::npos) {
        const size_t end = cell.find('`', at + 1);
        if (end == std::string::npos) break;
        found.push_back(cell.substr(at + 1, end - at - 1));
        at = cell.find('`', end + 1);
    }
    return found;
}

std::vector<std::string> StatusTable::quoted(const std::string& cell) {
    std::vector<std::string> found;
    size_t at = cell.find('"');
    while (at != std::string::npos) {
        const size_t end = cell.find('"', at + 1);
        if (end == std::string::npos) break;
        found.push_back(cell.substr(at + 1, end - at - 1));
        at = cell.find('"', end + 1);
    }
    return found;
}

// Collects the rows of every table under kHeader: a line that is no table row ends the current
// table, and a later header starts another. Lines count from 1 over the whole text, so faults
// point into the page. The error text is set only on failure; after a malformed row, the rows read
// before it remain.
bool StatusTable::parse(const std::string& text, std::string& error) {
    rows_.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool inTable = false;
    while (std::getline(lines, line)) {
        ++number;
        line = trimmed(line);
        if (line == kHeader) {
            inTable = true;
            continue;
        }
        if (!inTable) continue;
        if (line.empty() || line[0] != '|') {
            inTable = false;
            continue;
        }
        if (line.rfind("|---", 0) == 0 || line.rfind("| ---", 0) == 0) continue;
        const std::vector<std::string> cells = cellsOf(line);
        // A bar meant as text has to be escaped, since a bare one splits its cell and makes 6 of
        // the 5.
        if (cells.size() != 5) {
            error = "line " + std::to_string(number) + ": " + std::to_string(cells.size()) + " cells, not 5";
            return false;
        }
        StatusRow row;
        row.feature = cells[0];
        row.livesIn = names(cells[1]);
        row.reached = names(cells[2]);
        row.texts = quoted(cells[2]);
        row.tests = names(cells[3]);
        row.otherwise = cells[4];
        row.line = number;
        rows_.push_back(row);
    }
    if (rows_.empty()) {
        error = std::string("no table under the header \"") + kHeader + "\"";
        return false;
    }
    return true;
}

std::string statusFeaturesNamedOnce(const StatusTable& table) {
    std::string faults;
    std::set<std::string> seen;
    for (const StatusRow& row : table.rows()) {
        if (row.feature.empty()) faults += lineOf(row, "no feature named");
        // The set refuses a feature it already holds, so the fault is reported at the repeat and
        // not at the first row.
        if (!seen.insert(row.feature).second) faults += lineOf(row, "a second row");
        if (row.livesIn.empty()) faults += lineOf(row, "lives nowhere");
        if (row.tests.empty()) faults += lineOf(row, "no test named");
    }
    return faults;
}

std::string statusScreensAgainstRegistry(const StatusTable& table, const std::set<std::string>& installed) {
    std::string faults;
    for (const StatusRow& row : table.rows()) {
        for (const std::string& name : row.reached) {
            // rfind at position 0 is a prefix test, and 7 is the length of "screen:", so
            // screen:map looks up map.
            if (name.rfind("screen:", 0) == 0 && installed.count(name.substr(7)) == 0) {
                faults += lineOf(row, name + " is not a screen the registry installs");
            }
        }
    }
    return faults;
}

// The converse of statusScreensAgainstRegistry: collects the screens the rows name, then reports
// installed ones missing among them. These faults carry no line number, as there is no row to
// point at.
std::string statusScreensPlaced(const StatusTable& table, const std::set<std::string>& installed) {
    std::set<std::string> named;
    for (const StatusRow& row : table.rows()) {
        for (const std::string& name : row.reached) {
            if (name.rfind("screen:", 0) == 0) named.insert(name.substr(7));
        }
    }
    std::string faults;
    for (const std::string& id : installed) {
        if (named.count(id) == 0) faults += "screen:" + id + ": no row names it\n";
    }
    return faults;
}

// Checks arcs and blocks and rejects names with any other prefix. Screen names pass unjudged,
// because statusScreensAgainstRegistry looks them up.
std::string statusStoryAgainstGraph(const StatusTable& table, const std::set<std::string>& passingArcs,
                                    const std::function<bool(int)>& blockReached) {
    std::string faults;
    for (const StatusRow& row : table.rows()) {
        for (const std::string& name : row.reached) {
            if (name.rfind("arc:", 0) == 0) {
                if (passingArcs.count(name.substr(4)) == 0) {
                    faults += lineOf(row, name + " is not an arc that passes the story graph check");
                }
            } else if (name.rfind("block:", 0) == 0) {
                const int id = std::atoi(name.c_str() + 6);
                // atoi gives 0 when no number follows the prefix, so block:x is a fault without
                // blockReached being asked.
                if (id <= 0 || !blockReached(id)) faults += lineOf(row, name + " is not reached from a new game");
            } else if (name.rfind("screen:", 0) != 0) {
                faults += lineOf(row, name + ": not a screen, arc or block");
            }
        }
    }
    return faults;
}

std::string statusArcsNamed(const StatusTable& table, const std::set<std::string>& passingArcs) {
    std::set<std::string> named;
    for (const StatusRow& row : table.rows()) {
        for (const std::string& name : row.reached) {
            if (name.rfind("arc:", 0) == 0) named.insert(name.substr(4));
        }
    }
    std::string faults;
    for (const std::string& arc : passingArcs) {
        if (named.count(arc) == 0) faults += "arc:" + arc + ": no row names it\n";
    }
    return faults;
}

std::string statusHomesAgainstTree(const StatusTable& table, const std::function<bool(const std::string&)>& exists) {
    std::string faults;
    for (const StatusRow& row : table.rows()) {
        for (const std::string& name : row.livesIn) {
            if (!exists(name)) faults += lineOf(row, name + ": no such file");
        }
    }
    return faults;
}

std::string statusTestsAgainstTree(const StatusTable& table, const std::set<std::string>& suites,
                                   const std::function<bool(const std::string&)>& fileExists) {
    std::string faults;
    for (const StatusRow& row : table.rows()) {
        for (const std::string& name : row.tests) {
            // A slash marks a path, which is looked up as a file; a name without one has to be a
            // known suite.
            const bool isFile = name.find('/') != std::string::npos;
            if (isFile ? !fileExists(name) : suites.count(name) == 0) {
                faults += lineOf(row, name + (isFile ? ": no such test file" : ": no such test suite"));
            }
        }
    }
    return faults;
}

// Gathers the words by which a test can show that it deals with the feature: file names without
// folder and extension, screen ids, and quoted texts. The texts get their quotes back because
// statusNamesWord tells them from names by the first character.
std::vector<std::string> statusFeatureWords(const StatusRow& row) {
    std::vector<std::string> words;
    for (const std::string& home : row.livesIn) {
        const size_t slash = home.rfind('/');
        const size_t dot = home.rfind('.');
        // The dot has to come after the last slash to start an extension: ui/Dock.cpp gives Dock,
        // while a folder such as v1.2/ui gives no word.
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
            const size_t from = slash == std::string::npos ? 0 : slash + 1;
            words.push_back(home.substr(from, dot - from));
        }
    }
    for (const std::string& name : row.reached) {
        if (name.rfind("screen:", 0) == 0) words.push_back(name.substr(7));
    }
    for (const std::string& text : row.texts) {
        if (!text.empty()) words.push_back('"' + text + '"');
    }
    return words;
}

std::string statusTestsNameTheirFeature(const StatusTable& table,
                                        const std::function<std::string(const std::string&)>& testText) {
    std::string faults;
    for (const StatusRow& row : table.rows()) {
        const std::vector<std::string> words = statusFeatureWords(row);
        for (const std::string& test : row.tests) {
            const std::string text = testText(test);
            bool names = false;
            // One matching word is enough for a test. A row that yields no words therefore fails
            // for each test it names.
            for (const std::string& word : words) names = names || statusNamesWord(text, word);
            if (!names) faults += lineOf(row, test + " names no class, screen or text of the feature");
        }
    }
    return faults;
}

// Collects the "### " headings below one "## " heading, which is passed with its "## " and has to
// equal the trimmed line. The next "## " line ends the section; a "### " line does not, as its
// third character is no blank.
std::set<std::string> statusSectionHeadings(const std::string& page, const std::string& heading) {
    std::set<std::string> headings;
    std::istringstream lines(page);
    std::string line;
    bool inSection = false;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.rfind("## ", 0) == 0) {
            inSection = line == heading;
            continue;
        }
        if (inSection && line.rfind("### ", 0) == 0) headings.insert(trimmed(line.substr(4)));
    }
    return headings;
}

std::string statusOtherwiseAgainstSections(const StatusTable& table, const std::set<std::string>& headings) {
    std::string faults;
    std::set<std::string> saying;
    for (const StatusRow& row : table.rows()) {
        // Only the start of the cell counts, so "see below, in part" refers to a section too. The
        // section heading must then equal the feature's name exactly.
        if (row.otherwise.rfind(kSeeBelow, 0) != 0) continue;
        saying.insert(row.feature);
        if (headings.count(row.feature) == 0) faults += lineOf(row, "says \"see below\", but no section is headed so");
    }
    // The other direction: a section left behind after its row changed or went is reported as
    // well.
    for (const std::string& heading : headings) {
        if (saying.count(heading) == 0) faults += heading + ": a section, but no row says \"see below\" of it\n";
    }
    return faults;
}
