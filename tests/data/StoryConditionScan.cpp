#include "StoryConditionScan.h"

#include <cctype>
#include <regex>
#include <set>
#include <vector>

#include "StorySourceScan.h"
#include "tests/support/TempFolder.h"

namespace {

// The map's test of a code, and the name of its code parameter.
const char* const kTestFunction = "codeTestPasses";
const char* const kCodeName = "code";

// The cells of a list (`joint` ",") or the parts of a condition, each
// without the spaces around it.
std::vector<std::string> topLevelParts(const std::string& text, const std::string& joint) {
    std::vector<std::string> parts = joint == "," ? storyListCells(text) : storyConditionParts(text, joint);
    for (std::string& part : parts) {
        part.erase(0, part.find_first_not_of(" \n"));
        part.erase(part.find_last_not_of(" \n") + 1);
    }
    return parts;
}

// The numbers a cell names: its literals and the `constexpr int` names of
// the texts given.
std::vector<int> numbersOf(const std::string& cell, const std::string& names) {
    std::vector<int> numbers;
    static const std::regex token(R"(\b(\d+|k\w+)\b)");
    for (std::sregex_iterator it(cell.begin(), cell.end(), token), end; it != end; ++it) {
        const std::string word = it->str();
        if (std::isdigit(static_cast<unsigned char>(word[0])) != 0) {
            numbers.push_back(std::stoi(word));
            continue;
        }
        const std::regex constant("constexpr int " + word + R"( = (\d+);)");
        std::smatch value;
        if (std::regex_search(names, value, constant)) numbers.push_back(std::stoi(value[1].str()));
    }
    return numbers;
}

// The fields of a struct of the text, in order: `int code;` of `struct
// StoryFlagsState {`.
std::vector<std::string> fieldsOf(const std::string& text, const std::string& type) {
    std::vector<std::string> fields;
    const std::size_t at = text.find("struct " + type + " {");
    if (at == std::string::npos) return fields;
    static const std::regex field(R"((\w+);)");
    const std::string body = storyTextInBraces(text, text.find('{', at));
    for (std::sregex_iterator it(body.begin(), body.end(), field), end; it != end; ++it) {
        fields.push_back((*it)[1].str());
    }
    return fields;
}

// Each row of a table of the text (`const StoryFlagsState kStoryFlagsStates[] = {`):
// its cells by field name.
std::vector<std::map<std::string, std::string>> tableRowsOf(const std::string& text, const std::string& type,
                                                            const std::string& table) {
    std::vector<std::map<std::string, std::string>> rows;
    const std::size_t at = text.find(" " + table + "[] = {");
    if (at == std::string::npos) return rows;
    const std::vector<std::string> fields = fieldsOf(text, type);
    for (const std::string& row : topLevelParts(storyTextInBraces(text, text.find('{', at)), ",")) {
        if (row.empty() || row[0] != '{') continue;
        const std::vector<std::string> cells = topLevelParts(storyTextInBraces(row, 0), ",");
        std::map<std::string, std::string>& named = rows.emplace_back();
        for (std::size_t i = 0; i < cells.size() && i < fields.size(); ++i) named[fields[i]] = cells[i];
    }
    return rows;
}

// The flags (signed) one part of a test joined by "and" needs of a row: a
// one-flag test, or a row's list of flags all set or none set.
std::vector<int> partNeeds(const std::string& part, const std::map<std::string, std::string>& row,
                           const std::string& names) {
    static const std::regex flagTest(R"(^(!?)flags\.isSet\((\w+)\)$)");
    static const std::regex listTest(R"(^std::(all_of|none_of)\(\w+\.(\w+)\.begin\(\), \w+\.\w+\.end\(\), isSet\)$)");
    std::smatch match;
    std::vector<int> needs;
    if (std::regex_match(part, match, flagTest)) {
        for (int flag : numbersOf(match[2].str(), names)) needs.push_back(match[1].str().empty() ? flag : -flag);
    } else if (std::regex_match(part, match, listTest)) {
        auto cell = row.find(match[2].str());
        if (cell == row.end()) return needs;
        for (int flag : numbersOf(cell->second, names)) needs.push_back(match[1].str() == "all_of" ? flag : -flag);
    }
    return needs;
}

// The expression on one line, its spaces and line breaks run together.
std::string conditionOneLine(const std::string& expression) {
    static const std::regex spaces(R"(\s+)");
    return std::regex_replace(expression, spaces, " ");
}

// What the function `name` of the file returns, or "".
std::string returnedBy(const std::map<std::string, std::string>& functions, const std::string& name) {
    auto function = functions.find(name);
    if (function == functions.end()) return "";
    const std::string& body = function->second;
    // Its last return: a lambda's before it is the lambda's.
    const std::size_t at = body.rfind("return ");
    return at == std::string::npos ? "" : conditionOneLine(body.substr(at + 7, body.find(';', at) - at - 7));
}

// The flags each code of the test's tables needs: each table the test
// finds the code's row in (`if (const StoryArcZone* arc =
// storyRowOf(kStoryArcZones, code)) { return ...; }`), with what it returns
// and what the file's functions it returns with the row return.
void tableNeeds(const std::string& text, const std::map<std::string, std::string>& functions, const std::string& test,
                const std::string& names, std::map<int, StoryPreCode>& codes) {
    static const std::regex found(R"(if \(const (\w+)\* \w+ = \w+\((\w+), (\w+)\)\) \{)");
    for (std::sregex_iterator it(test.begin(), test.end(), found), end; it != end; ++it) {
        if ((*it)[3].str() != kCodeName) continue;
        const std::string then = storyTextInBraces(test, static_cast<std::size_t>(it->position(0) + it->length(0)) - 1);
        const std::size_t at = then.find("return ");
        if (at == std::string::npos) continue;
        std::vector<std::string> parts =
            topLevelParts(conditionOneLine(then.substr(at + 7, then.find(';', at) - at - 7)), " && ");
        for (std::size_t i = 0, count = parts.size(); i < count; ++i) {
            static const std::regex called(R"(^(\w+)\(\*\w+, \w+\)$)");
            std::smatch call;
            if (!std::regex_match(parts[i], call, called)) continue;
            for (const std::string& part : topLevelParts(returnedBy(functions, call[1].str()), " && ")) {
                parts.push_back(part);
            }
        }
        for (const std::map<std::string, std::string>& row : tableRowsOf(text, (*it)[1].str(), (*it)[2].str())) {
            auto code = row.find(kCodeName);
            if (code == row.end()) continue;
            for (int id : numbersOf(code->second, names)) {
                std::vector<int>& needs = codes[id].needs;
                for (const std::string& part : parts) {
                    const std::vector<int> flags = partNeeds(part, row, names);
                    needs.insert(needs.end(), flags.begin(), flags.end());
                }
            }
        }
    }
}

// The flags (signed) a case of the test needs: the one-flag tests its
// last return joins by "and", and the one-flag tests of a guard that fails it
// (`if (!flags.isSet(F)) return false;` needs F), each side of an "or" one.
std::vector<int> caseNeeds(const std::string& statements, const std::string& names) {
    std::vector<int> needs;
    const std::string text = conditionOneLine(statements);
    // The case's last return: a guard's before it fails the case.
    static const std::regex returned(R"(return ([^;]*);)");
    std::string last;
    for (std::sregex_iterator it(text.begin(), text.end(), returned), end; it != end; ++it) last = (*it)[1].str();
    if (!last.empty()) {
        for (const std::string& part : topLevelParts(last, " && ")) {
            const std::vector<int> flags = partNeeds(part, {}, names);
            needs.insert(needs.end(), flags.begin(), flags.end());
        }
    }
    static const std::regex guard(R"(if \(((?:[^()]|\([^()]*\))*)\) \{? ?return false;)");
    for (std::sregex_iterator it(text.begin(), text.end(), guard), end; it != end; ++it) {
        for (const std::string& part : topLevelParts((*it)[1].str(), " || ")) {
            for (int flag : partNeeds(part, {}, names)) needs.push_back(-flag);
        }
    }
    return needs;
}

}  // namespace

std::map<int, StoryPreCode> scanConditionSource(const std::string& text, const std::string& sharedNames,
                                                const std::string& flagNames) {
    std::map<int, StoryPreCode> codes;
    // Without its line comments: a row's note is no cell of the next row.
    static const std::regex comment(R"(//[^\n]*)");
    const std::string source = std::regex_replace(text, comment, "");
    const std::map<std::string, std::string> functions = storyFunctionsOf(source);
    auto test = functions.find(kTestFunction);
    if (test == functions.end()) return codes;
    const std::string names = source + flagNames + sharedNames;
    tableNeeds(source, functions, test->second, names, codes);
    StorySourceContext context;
    context.flagNames = flagNames;
    for (const auto& [code, read] : readSwitchCases(source, kTestFunction, kCodeName, sharedNames, &context)) {
        StoryPreCode& preCode = codes[code];
        const std::vector<int> needs = caseNeeds(read.statements, names);
        preCode.needs.insert(preCode.needs.end(), needs.begin(), needs.end());
        for (const CodeStart& start : read.starts) {
            if (start.node.kind == StoryNodeKind::Flag && !start.removesFlag) {
                preCode.writes.push_back({start.node.id, start.needs});
            }
        }
    }
    return codes;
}

std::map<int, StoryPreCode> scanStoryConditions(const std::filesystem::path& root) {
    const std::filesystem::path source = root / "game" / "world" / "KVMapStoryCallbacks.cpp";
    std::filesystem::path header = source;
    header.replace_extension(".h");
    return scanConditionSource(readWholeFile(source.string()) + "\n" + readWholeFile(header.string()),
                               readWholeFile((root / "models" / "KVStoryIds.h").string()),
                               readWholeFile((root / "game" / "world" / "KVStoryFlags.h").string()));
}
