#include "StatusTable.h"

#include <cstdlib>
#include <sstream>

namespace {

const char* const kHeader = "| Part | Lives in | How reached | Tested by | Missing |";

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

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

bool isPartNumber(const std::string& text) {
    const size_t dot = text.find('.');
    if (dot == 0 || dot == std::string::npos || dot + 1 == text.size()) return false;
    for (size_t at = 0; at < text.size(); ++at) {
        if (at != dot && (text[at] < '0' || text[at] > '9')) return false;
    }
    return true;
}

std::string lineOf(const StatusRow& row, const std::string& what) {
    return "line " + std::to_string(row.line) + " (" + row.part + "): " + what + "\n";
}

}  // namespace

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
        if (cells.size() != 5) {
            error = "line " + std::to_string(number) + ": " + std::to_string(cells.size()) + " cells, not 5";
            return false;
        }
        StatusRow row;
        const size_t space = cells[0].find(' ');
        row.part = cells[0].substr(0, space);
        row.title = space == std::string::npos ? "" : trimmed(cells[0].substr(space + 1));
        if (!isPartNumber(row.part)) {
            error = "line " + std::to_string(number) + ": \"" + cells[0] + "\" does not start with a part number";
            return false;
        }
        row.livesIn = names(cells[1]);
        row.reached = names(cells[2]);
        row.tests = names(cells[3]);
        row.missing = cells[4];
        row.line = number;
        rows_.push_back(row);
    }
    if (rows_.empty()) {
        error = std::string("no table under the header \"") + kHeader + "\"";
        return false;
    }
    return true;
}

std::string statusRowsAgainstParts(const StatusTable& table, const std::map<std::string, std::string>& parts) {
    std::string faults;
    std::set<std::string> seen;
    for (const StatusRow& row : table.rows()) {
        if (!seen.insert(row.part).second) faults += lineOf(row, "a second row");
        const auto part = parts.find(row.part);
        if (part == parts.end()) {
            faults += lineOf(row, "no such part");
        } else if (part->second != row.title) {
            faults += lineOf(row, "titled \"" + row.title + "\", not \"" + part->second + "\"");
        }
    }
    for (const auto& [number, title] : parts) {
        if (seen.count(number) == 0) faults += number + " " + title + ": no row\n";
    }
    return faults;
}

std::string statusScreensAgainstRegistry(const StatusTable& table, const std::set<std::string>& installed) {
    std::string faults;
    for (const StatusRow& row : table.rows()) {
        for (const std::string& name : row.reached) {
            if (name.rfind("screen:", 0) == 0 && installed.count(name.substr(7)) == 0) {
                faults += lineOf(row, name + " is not a screen the registry installs");
            }
        }
    }
    return faults;
}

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
            const bool isFile = name.find('/') != std::string::npos;
            if (isFile ? !fileExists(name) : suites.count(name) == 0) {
                faults += lineOf(row, name + (isFile ? ": no such test file" : ": no such test suite"));
            }
        }
    }
    return faults;
}

std::set<std::string> statusListedParts(const std::string& page, const std::string& heading) {
    std::set<std::string> parts;
    std::istringstream lines(page);
    std::string line;
    bool inList = false;
    while (std::getline(lines, line)) {
        line = trimmed(line);
        if (line.rfind("## ", 0) == 0) {
            inList = line == heading;
            continue;
        }
        if (!inList || line.rfind("- ", 0) != 0) continue;
        const std::string number = line.substr(2, line.find(' ', 2) - 2);
        if (isPartNumber(number)) parts.insert(number);
    }
    return parts;
}

std::string statusUnbuiltAgainstList(const StatusTable& table, const std::set<std::string>& listed) {
    std::string faults;
    std::set<std::string> rowsSaying;
    for (const StatusRow& row : table.rows()) {
        const bool unbuilt = row.missing.rfind("Part", 0) == 0 || row.missing.rfind("Unreached", 0) == 0;
        if (!unbuilt) continue;
        rowsSaying.insert(row.part);
        if (listed.count(row.part) == 0)
            faults += lineOf(row, "says it is not built whole, but the list leaves it out");
    }
    for (const std::string& part : listed) {
        if (rowsSaying.count(part) == 0) faults += part + ": listed as not built whole, but its row does not say so\n";
    }
    return faults;
}
