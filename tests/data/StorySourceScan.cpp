#include "StorySourceScan.h"

#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstdint>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

using Names = std::map<std::string, std::set<int>>;

// What the names of one file stand for: its integer constants, the
// constants and numbers its variables are given, and the numbers its small
// functions return.
struct FileNames {
    Names values;
    // The story ids' shared names (`KVStoryIds::kDirectorBlock`).
    const Names* shared = nullptr;
    // The mission ids' names, for the cases of a switch.
    const Names* missionIds = nullptr;
    // The parameters a call hands numbers, while its function is read.
    Names bound;
    // The classes the file declares (its own header's among them): a
    // constant named through one (`KVMissionRaidOutcomes::kFight`) is the
    // file's.
    std::set<std::string> scopes;
    // The functions that start a crew fight, null for those a reading given
    // no sources knows.
    const std::vector<CrewFightStarter>* crewFightStarters = nullptr;
};

void collect(const std::string& text, const std::regex& pattern, Names& names) {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        names[(*it)[1].str()].insert(std::stoi((*it)[2].str()));
    }
}

// The text between the brace at `open` and its closing brace.
std::string inBraces(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return text.substr(open + 1);
}

// The parts of a list split at its top-level commas (a comma in a string
// is the string's).
std::vector<std::string> listCells(const std::string& list) {
    std::vector<std::string> cells(1);
    int depth = 0;
    bool quoted = false;
    char before = ' ';
    for (char c : list) {
        if (c == '"' && before != '\\') quoted = !quoted;
        before = before == '\\' ? ' ' : c;
        if (quoted || c == '"') {
            cells.back() += c;
            continue;
        }
        if (c == '{' || c == '(') ++depth;
        if (c == '}' || c == ')') --depth;
        if (c == ',' && depth == 0) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

// A field of a struct: its name and its type without scope.
struct Field {
    std::string name;
    std::string type;
};
using Structs = std::map<std::string, std::vector<Field>>;

// The fields of the file's structs, in order: `int storyId, kind;` is two.
Structs structFields(const std::string& text) {
    Structs structs;
    if (text.find("struct ") == std::string::npos) return structs;
    static const std::regex declared(R"(\n *struct (?:\w+::)?(\w+) \{)");
    static const std::regex type(R"(^\s*(?:const\s+)?(?:\w+::)*(\w+)\s*\*?\s*)");
    static const std::regex name(R"(\w+)");
    for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it) {
        const std::string body = inBraces(text, static_cast<std::size_t>(it->position(0) + it->length(0)) - 1);
        std::vector<Field>& fields = structs[(*it)[1].str()];
        std::stringstream declarations(body);
        for (std::string declaration; std::getline(declarations, declaration, ';');) {
            if (declaration.find('(') != std::string::npos) continue;
            std::smatch typed;
            const std::string fieldType = std::regex_search(declaration, typed, type) ? typed[1].str() : "";
            for (const std::string& cell : listCells(std::regex_replace(declaration, type, ""))) {
                std::smatch field;
                if (std::regex_search(cell, field, name)) fields.push_back({field.str(), fieldType});
            }
        }
    }
    return structs;
}

// The numbers of a braced row of struct `type` by field path, `path.pre`,
// and `path.swapBlocks.pre` for a field that is a struct of the file.
void rowFields(const std::string& row, const std::string& type, const Structs& structs, const std::string& path,
               Names& names) {
    static const std::regex number(R"(^\s*(\d+)\s*$)");
    auto fields = structs.find(type);
    if (fields == structs.end()) return;
    const std::vector<std::string> cells = listCells(row);
    for (std::size_t i = 0; i < cells.size() && i < fields->second.size(); ++i) {
        const Field& field = fields->second[i];
        std::smatch value;
        const std::size_t open = cells[i].find('{');
        if (std::regex_match(cells[i], value, number)) {
            names[path + "." + field.name].insert(std::stoi(value[1].str()));
        } else if (open != std::string::npos && structs.count(field.type) != 0) {
            rowFields(inBraces(cells[i], open), field.type, structs, path + "." + field.name, names);
        }
    }
}

// Each constant of a struct of the file (`const Embassy kPressure = {...};`,
// `KVStoryIds::StoryContact kFirst = {...}`): its type, its name and the
// text inside its braces.
template <typename Visit>
void forEachStructConstant(const std::string& text, const Structs& structs, Visit&& visit) {
    if (structs.empty() || text.find(" = {") == std::string::npos) return;
    static const std::regex declared(R"((?:const |::)(\w+) (\w+) = \{)");
    for (std::sregex_iterator it(text.begin(), text.end(), declared), end; it != end; ++it) {
        if (structs.count((*it)[1].str()) == 0) continue;
        const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0)) - 1;
        visit((*it)[1].str(), (*it)[2].str(), inBraces(text, open));
    }
}

// A constant of a struct (`const StoryContact kFirst = {9025, "Dane", 9058};`)
// names its fields, `kFirst.blockId`.
void structConstants(const std::string& text, const Structs& structs, Names& names) {
    forEachStructConstant(text, structs, [&](const std::string& type, const std::string& name, const std::string& row) {
        rowFields(row, type, structs, name, names);
    });
}

// Each table of rows of the text (`const T kName[] = {{...}, ...}` or
// `kName[][2]`): its name, the type named before it and its rows' texts
// inside their braces.
template <typename Visit>
void forEachTable(const std::string& text, Visit&& visit) {
    const auto word = [&text](std::size_t end) {
        std::size_t start = end;
        while (start > 0 &&
               (std::isalnum(static_cast<unsigned char>(text[start - 1])) != 0 || text[start - 1] == '_')) {
            --start;
        }
        return std::make_pair(start, text.substr(start, end - start));
    };
    for (std::size_t at = text.find("] = {"); at != std::string::npos; at = text.find("] = {", at + 1)) {
        // `name[] = {` or `name[][2] = {`.
        std::size_t nameEnd = at - 1;
        if (text[nameEnd] != '[') {
            const std::size_t open = text.rfind('[', at);
            if (open < 2 || text.compare(open - 2, 2, "[]") != 0) continue;
            nameEnd = open - 2;
        }
        const auto [nameStart, name] = word(nameEnd);
        if (name.empty() || nameStart == 0 || text[nameStart - 1] != ' ') continue;
        std::vector<std::string> rows;
        for (const std::string& row : listCells(inBraces(text, at + 4))) {
            const std::size_t open = row.find('{');
            if (open != std::string::npos) rows.push_back(inBraces(row, open));
        }
        visit(name, word(nameStart - 1).second, rows);
    }
}

// A table of rows of numbers (`const int kChain[][2] = {{2301, 2301}, ...}`
// or an array of a struct): each loop over it (`for (const auto& stage :
// kChain)`) names its columns, `stage[1]` or `mark.flag`.
void tableNames(const std::string& text, Names& names) {
    static const std::regex number(R"(^\s*(\d+)\s*$)");
    std::map<std::string, std::pair<std::string, std::vector<std::set<int>>>> tables;
    forEachTable(text, [&](const std::string& name, const std::string& rowType, const std::vector<std::string>& rows) {
        auto& [type, columns] = tables[name];
        type = rowType;
        for (const std::string& row : rows) {
            const std::vector<std::string> cells = listCells(row);
            if (columns.size() < cells.size()) columns.resize(cells.size());
            for (std::size_t i = 0; i < cells.size(); ++i) {
                std::smatch value;
                if (std::regex_match(cells[i], value, number)) columns[i].insert(std::stoi(value[1].str()));
            }
        }
    });
    const Structs structs = structFields(text);
    structConstants(text, structs, names);
    if (tables.empty()) return;
    const auto nameColumns = [&](const std::string& element, const std::string& type,
                                 const std::vector<std::set<int>>& columns) {
        auto fields = structs.find(type);
        for (std::size_t i = 0; i < columns.size(); ++i) {
            names[element + "[" + std::to_string(i) + "]"].insert(columns[i].begin(), columns[i].end());
            if (fields != structs.end() && i < fields->second.size()) {
                names[element + "." + fields->second[i].name].insert(columns[i].begin(), columns[i].end());
            }
        }
    };
    static const std::regex loop(R"(for \(const (\w+)& (\w+) : (\w+)\))");
    for (std::sregex_iterator it(text.begin(), text.end(), loop), end; it != end; ++it) {
        auto found = tables.find((*it)[3].str());
        if (found != tables.end()) nameColumns((*it)[2].str(), found->second.first, found->second.second);
    }
    // A row of a table's struct given a name (`const Bout& bout =
    // boutOf(type);`, a parameter `const Bout& bout`) stands for the rows of
    // the tables of its type.
    for (const auto& [table, typed] : tables) {
        const auto& [type, columns] = typed;
        if (structs.count(type) == 0) continue;
        const std::string declared = "const " + type + "& ";
        for (std::size_t at = text.find(declared); at != std::string::npos; at = text.find(declared, at + 1)) {
            const std::size_t from = at + declared.size();
            std::size_t end = from;
            while (end < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '_')) {
                ++end;
            }
            if (end > from) nameColumns(text.substr(from, end - from), type, columns);
        }
    }
}

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Each call of the text, a word right before an open bracket, in the text's
// order: where the word starts and where its bracket is.
std::vector<std::pair<std::size_t, std::size_t>> callsIn(const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t open = text.find('('); open != std::string::npos; open = text.find('(', open + 1)) {
        std::size_t start = open;
        while (start > 0 && isWordChar(text[start - 1])) --start;
        if (start < open) found.emplace_back(start, open);
    }
    return found;
}

// The file's int constants, `constexpr int kName = 12;` and `const int`:
// plain finds, as a pattern over a whole file is slow.
void constants(const std::string& text, Names& names) {
    for (std::size_t at = text.find("const"); at != std::string::npos; at = text.find("const", at + 1)) {
        std::size_t from = at;
        if (text.compare(at, 14, "constexpr int ") == 0) {
            from += 14;
        } else if (text.compare(at, 10, "const int ") == 0) {
            from += 10;
        } else {
            continue;
        }
        std::size_t end = from;
        while (end < text.size() && isWordChar(text[end])) ++end;
        if (end == from || text.compare(end, 3, " = ") != 0) continue;
        std::size_t digits = end + 3;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) != 0) ++digits;
        if (digits == end + 3 || digits >= text.size() || text[digits] != ';') continue;
        names[text.substr(from, end - from)].insert(std::stoi(text.substr(end + 3, digits - end - 3)));
    }
}

FileNames namesOf(const std::string& text, const Names* shared) {
    FileNames file;
    file.shared = shared;
    tableNames(text, file.values);
    constants(text, file.values);
    // A variable given a constant: `encounter = kRaidSurprised;`.
    for (std::size_t at = text.find(" = k"); at != std::string::npos; at = text.find(" = k", at + 1)) {
        std::size_t start = at;
        while (start > 0 && isWordChar(text[start - 1])) --start;
        std::size_t end = at + 3;
        while (end < text.size() && isWordChar(text[end])) ++end;
        if (start == at || end < at + 5 || end >= text.size() || text[end] != ';') continue;
        auto constant = file.values.find(text.substr(at + 3, end - at - 3));
        if (constant != file.values.end()) {
            file.values[text.substr(start, at - start)].insert(constant->second.begin(), constant->second.end());
        }
    }
    // A loop over a list: `for (int blockId : {9035, 9036})`.
    static const std::regex loop(R"(for \(int (\w+) : \{([\d, ]+)\}\))");
    static const std::regex number(R"(\d+)");
    const bool loops = text.find("for (int ") != std::string::npos;
    for (std::sregex_iterator it(text.begin(), loops ? text.end() : text.begin(), loop), end; it != end; ++it) {
        const std::string list = (*it)[2].str();
        for (std::sregex_iterator n(list.begin(), list.end(), number); n != end; ++n) {
            file.values[(*it)[1].str()].insert(std::stoi(n->str()));
        }
    }
    // A function of the file whose body returns numbers.
    static const std::regex function(R"(\nint (\w+)\([^)]*\) \{)");
    static const std::regex returned(R"(return (\d+);)");
    const bool functions = text.find("\nint ") != std::string::npos;
    for (std::sregex_iterator it(text.begin(), functions ? text.end() : text.begin(), function), end; it != end; ++it) {
        const std::size_t from = static_cast<std::size_t>(it->position(0) + it->length(0));
        const std::size_t to = text.find("\n}", from);
        const std::string body = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
        for (std::sregex_iterator r(body.begin(), body.end(), returned); r != end; ++r) {
            file.values[(*it)[1].str()].insert(std::stoi((*r)[1].str()));
        }
    }
    return file;
}

// The argument `index` (0 first) of the call whose open bracket is at `open`.
std::string argument(const std::string& text, std::size_t open, int index) {
    int depth = 0;
    int current = 0;
    std::string arg;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(' || c == '{') ++depth;
        if ((c == ')' || c == '}') && depth-- == 0) break;
        if (c == ',' && depth == 0) {
            if (current++ == index) break;
            continue;
        }
        if (current == index) arg += c;
    }
    return current >= index ? arg : std::string();
}

// The argument with the insides of the calls it makes blanked: the number
// a call takes (`eraOccurredFlag(11)`) is not the argument's own.
std::string withoutInnerCalls(const std::string& arg) {
    std::string out = arg;
    for (std::size_t i = 1; i < out.size(); ++i) {
        if (out[i] != '(' || !(std::isalnum(static_cast<unsigned char>(out[i - 1])) != 0 || out[i - 1] == '_')) {
            continue;
        }
        int depth = 0;
        for (std::size_t j = i; j < out.size(); ++j) {
            if (out[j] == '(') ++depth;
            if (out[j] == ')' && --depth == 0) break;
            if (j > i) out[j] = ' ';
        }
    }
    return out;
}

// The numbers an argument stands for: its literals, the file's names in it
// (a table's column by its loop's element, `stage[1]`, `mark.flag`; another
// member stands for nothing) and the
// story ids' shared names; a name qualified by another scope
// (`KVMissionIds::k...`) is a test, not a row. A draw from a base
// (`8002 + randomBelow(3)`) stands for each flag it may draw.
std::set<int> valuesOf(const std::string& text, const FileNames& file) {
    std::set<int> values;
    // Of a choice, only its answers: `isSet(113) ? 129 : 136`.
    const std::size_t choice = text.find('?');
    std::string arg = choice == std::string::npos ? text : text.substr(choice + 1);
    // And of a choice inside it, only its answers too: `a ? 1 : (b ? 2 : 3)`.
    static const std::regex innerTest(R"([^?:()]*\?)");
    if (choice != std::string::npos) arg = std::regex_replace(arg, innerTest, " ");
    static const std::regex draw(R"((\d+) \+ randomBelow\((\d+)\))");
    std::smatch drawn;
    if (std::regex_search(arg, drawn, draw)) {
        for (int i = 0; i < std::stoi(drawn[2].str()); ++i) values.insert(std::stoi(drawn[1].str()) + i);
        return values;
    }
    arg = withoutInnerCalls(arg);
    const auto known = [&file](const std::string& word) -> const std::set<int>* {
        for (const Names* names : {&file.bound, &file.values}) {
            auto name = names->find(word);
            if (name != names->end()) return &name->second;
        }
        return nullptr;
    };
    static const std::regex element(R"(\b\w+(?:\[\d+\]|\.\w+))");
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> elements;
    for (std::sregex_iterator it(arg.begin(), arg.end(), element), end; it != end; ++it) {
        // A member the file does not name is no number of its own.
        if (const std::set<int>* column = known(it->str())) values.insert(column->begin(), column->end());
        elements.emplace_back(it->position(0), it->length(0));
    }
    for (const auto& [at, length] : elements) std::fill(arg.begin() + at, arg.begin() + at + length, ' ');
    static const std::regex token(R"((\w+::)?\b([A-Za-z_]\w*|\d+)\b)");
    for (std::sregex_iterator it(arg.begin(), arg.end(), token), end; it != end; ++it) {
        const std::string word = (*it)[2].str();
        if ((*it)[1].matched) {
            const std::string scope = (*it)[1].str();
            if (file.scopes.count(scope.substr(0, scope.size() - 2)) != 0) {
                if (const std::set<int>* name = known(word)) values.insert(name->begin(), name->end());
                continue;
            }
            if (scope != "KVStoryIds::" || file.shared == nullptr) continue;
            auto shared = file.shared->find(word);
            if (shared != file.shared->end()) values.insert(shared->second.begin(), shared->second.end());
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(word[0])) != 0) {
            values.insert(std::stoi(word));
            continue;
        }
        if (const std::set<int>* name = known(word)) values.insert(name->begin(), name->end());
    }
    return values;
}

int lineOf(const std::string& text, std::size_t at) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

void note(std::map<int, std::string>& ids, const std::set<int>& values, const std::string& where) {
    for (int id : values) {
        if (id > 0) ids.emplace(id, where);
    }
}

// Every call of one of `names` (a whole word before its open bracket), in
// the text's order: the ids its argument `index` stands for. Plain finds:
// the files are long and a pattern with word bounds is slow over them.
[[maybe_unused]] void calls(const std::string& text, const std::string& where, const FileNames& file,
                            std::initializer_list<const char*> names, int index, std::map<int, std::string>& ids) {
    std::vector<std::size_t> opens;
    for (const char* name : names) {
        const std::string call = std::string(name) + "(";
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            const char before = at == 0 ? ' ' : text[at - 1];
            if (std::isalnum(static_cast<unsigned char>(before)) == 0 && before != '_') {
                opens.push_back(at + call.size() - 1);
            }
        }
    }
    std::sort(opens.begin(), opens.end());
    for (std::size_t open : opens) {
        const std::string arg = argument(text, open, index);
        note(ids, valuesOf(arg, file), where + ":" + std::to_string(lineOf(text, open)));
    }
}

// The text with its comments blanked (lines kept): a start commented out
// is no start.
std::string withoutComments(const std::string& text) {
    std::string code = text;
    bool inString = false;
    for (std::size_t i = 0; i + 1 < code.size(); ++i) {
        if (code[i] == '"' && (i == 0 || code[i - 1] != '\\')) inString = !inString;
        if (inString || code[i] != '/') continue;
        if (code[i + 1] == '/') {
            for (; i < code.size() && code[i] != '\n'; ++i) code[i] = ' ';
        } else if (code[i + 1] == '*') {
            const std::size_t close = code.find("*/", i + 2);
            const std::size_t last = close == std::string::npos ? code.size() : close + 2;
            for (; i < last; ++i) {
                if (code[i] != '\n') code[i] = ' ';
            }
        }
    }
    return code;
}

// Where the bracket that closes the one at `open` stands, or the text's end.
std::size_t closingOf(const std::string& text, std::size_t open) {
    const char opening = text[open];
    const char closing = opening == '(' ? ')' : '}';
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) ++depth;
        if (text[i] == closing && --depth == 0) return i;
    }
    return text.size();
}

// Where the loop whose header closes at `close` ends: its braces' close, or
// the end of its one statement.
std::size_t loopEnd(const std::string& text, std::size_t close) {
    std::size_t body = close + 1;
    while (body < text.size() && std::isspace(static_cast<unsigned char>(text[body])) != 0) ++body;
    if (body < text.size() && text[body] == '{') return closingOf(text, body);
    int depth = 0;
    for (std::size_t i = body; i < text.size(); ++i) {
        if (text[i] == '(' || text[i] == '{') ++depth;
        if (text[i] == ')' || text[i] == '}') --depth;
        if (text[i] == ';' && depth <= 0) return i;
    }
    return text.size();
}

// `piece` with each use of the variable `name` as `renamed` (a member or a
// scope's name of the same spelling is another name).
std::string renamedIn(const std::string& piece, const std::string& name, const std::string& renamed) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = piece.find(name); at != std::string::npos; at = piece.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        const char before = at == 0 ? ' ' : piece[at - 1];
        if (isWordChar(before) || before == '.' || before == '>' || before == ':') continue;
        if (end < piece.size() && isWordChar(piece[end])) continue;
        out.append(piece, from, at - from).append(renamed);
        from = end;
    }
    return out.append(piece, from, std::string::npos);
}

// The text with the variable of each range loop named apart inside its own
// loop (`for (int code : {1, 2})` names `code__1` to its end): two loops
// of a file whose variables share a name each give theirs their own numbers.
// The loops are taken from the last, so an inner loop's name is its own
// before the loop around it is renamed.
std::string withLoopsApart(const std::string& text) {
    std::vector<std::size_t> loops;
    for (std::size_t at = text.find("for ("); at != std::string::npos; at = text.find("for (", at + 1)) {
        if (at == 0 || !isWordChar(text[at - 1])) loops.push_back(at);
    }
    std::string out = text;
    int count = 0;
    for (auto loop = loops.rbegin(); loop != loops.rend(); ++loop) {
        const std::size_t open = *loop + 4;
        const std::size_t close = closingOf(out, open);
        const std::size_t colon = out.find(" : ", open);
        if (close >= out.size() || colon == std::string::npos || colon > close) continue;
        if (out.find(';', open) < colon) continue;  // a counted loop's test
        std::size_t start = colon;
        while (start > open && isWordChar(out[start - 1])) --start;
        if (start == colon || std::isdigit(static_cast<unsigned char>(out[start])) != 0) continue;
        const std::string name = out.substr(start, colon - start);
        const std::size_t end = std::min(loopEnd(out, close) + 1, out.size());
        const std::string renamed = name + "__" + std::to_string(++count);
        out.replace(open, end - open, renamedIn(out.substr(open, end - open), name, renamed));
    }
    return out;
}

// The text of the block whose opening brace is at `open`, braces and all.
std::string braced(const std::string& text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.substr(open, i - open + 1);
    }
    return text.substr(open);
}

// The names of the parameters of the definition whose open bracket is at
// `open`: "" for one that has no name.
std::vector<std::string> paramsOf(const std::string& text, std::size_t open) {
    std::vector<std::string> names;
    int depth = 0;
    std::size_t close = open;
    for (; close < text.size(); ++close) {
        if (text[close] == '(') ++depth;
        if (text[close] == ')' && --depth == 0) break;
    }
    static const std::regex named(R"([\w\s:<>,*&]*[\s*&](\w+)\s*(?:=.*)?$)");
    for (const std::string& param : listCells(text.substr(open + 1, close - open - 1))) {
        std::smatch match;
        const bool hasName =
            std::regex_match(param, match, named) && match[1].str() != "int" && match[1].str() != "bool";
        names.push_back(hasName ? match[1].str() : "");
    }
    if (names.size() == 1 && text.substr(open + 1, close - open - 1).find_first_not_of(' ') == std::string::npos) {
        names.clear();
    }
    return names;
}

// The functions a file defines at its top level: name -> body, the text
// from the definition's opening line to its closing brace at the line's
// start. A definition starts at a line's first column with a call bracket
// and reaches its opening brace before any semicolon.
std::map<std::string, std::string> functionsOf(const std::string& text,
                                               std::map<std::string, std::vector<std::string>>* params = nullptr) {
    std::map<std::string, std::string> bodies;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::size_t bracket = text.find('(', at);
        const std::size_t brace = text.find('{', at);
        const std::size_t semicolon = text.find(';', at);
        const bool definition = std::isalpha(static_cast<unsigned char>(text[at])) != 0 && bracket < end &&
                                brace != std::string::npos && brace < semicolon &&
                                text.compare(at, 10, "namespace ") != 0 && text.find(" = ", at) > bracket;
        if (!definition) {
            at = end + 1;
            continue;
        }
        std::size_t nameStart = bracket;
        while (nameStart > at &&
               (std::isalnum(static_cast<unsigned char>(text[nameStart - 1])) != 0 || text[nameStart - 1] == '_')) {
            --nameStart;
        }
        std::size_t close = std::min(text.find("\n}", brace), text.size());
        // A body that closes on its own line: `: m_seed(seed) {}`.
        int depth = 0;
        for (std::size_t i = brace; i < end; ++i) {
            if (text[i] == '{') ++depth;
            if (text[i] == '}' && --depth == 0) {
                close = i;
                break;
            }
        }
        const std::string name = text.substr(nameStart, bracket - nameStart);
        bodies[name] += text.substr(brace, close - brace);
        if (params != nullptr && params->count(name) == 0) (*params)[name] = paramsOf(text, bracket);
        at = close + 1;
    }
    return bodies;
}

// The functions a class or struct of the file defines inside its braces
// (`    void attack() {` in `class HandOffCase {`): a member definition
// starts at the class's own indent of four with a call bracket and reaches
// its opening brace before any semicolon; its body closes on its line or
// at its indent. The template parameters written on the line before one
// (`template <int Code, int Row>`) are kept, by the function's name.
void memberFunctionsOf(const std::string& text, std::map<std::string, std::string>& bodies,
                       std::map<std::string, std::vector<std::string>>& params,
                       std::map<std::string, std::vector<std::string>>& templates) {
    for (const char* kind : {"\nclass ", "\nstruct "}) {
        for (std::size_t at = text.find(kind); at != std::string::npos; at = text.find(kind, at + 1)) {
            const std::size_t open = text.find('{', at);
            if (open == std::string::npos || text.find(';', at) < open) continue;
            const std::string inside = braced(text, open);
            for (std::size_t line = inside.find("\n    "); line != std::string::npos;
                 line = inside.find("\n    ", line + 1)) {
                const std::size_t from = line + 5;
                const std::size_t end = std::min(inside.find('\n', from), inside.size());
                const std::size_t bracket = inside.find('(', from);
                const std::size_t brace = inside.find('{', from);
                if (!std::isalpha(static_cast<unsigned char>(inside[from])) || bracket >= end ||
                    brace == std::string::npos || brace >= inside.find(';', from) ||
                    inside.find(" = ", from) < bracket) {
                    continue;
                }
                std::size_t nameStart = bracket;
                while (nameStart > from && isWordChar(inside[nameStart - 1])) --nameStart;
                const std::string name = inside.substr(nameStart, bracket - nameStart);
                std::size_t close = std::min(inside.find("\n    }", brace), inside.size());
                if (inside.compare(brace, 2, "{}") == 0 || inside.find('}', brace) < end) {
                    close = inside.find('}', brace);
                }
                bodies[name] += inside.substr(brace, close - brace);
                if (params.count(name) == 0) params[name] = paramsOf(inside, bracket);
                const std::size_t previous = line == 0 ? std::string::npos : inside.rfind("\n    ", line - 1);
                const std::string before =
                    previous == std::string::npos ? "" : inside.substr(previous + 5, line - previous - 5);
                if (before.rfind("template <", 0) == 0) {
                    templates[name] = paramsOf("(" + before.substr(10, before.rfind('>') - 10) + ")", 0);
                }
                line = close;
            }
        }
    }
}

// Every call of `call` (which ends at its open bracket, or at " = " for an
// assignment) in `body`: where it is and its argument `index`.
std::vector<std::pair<std::size_t, std::string>> argumentsOf(const std::string& body, const std::string& call,
                                                             int index) {
    std::vector<std::pair<std::size_t, std::string>> args;
    for (std::size_t at = body.find(call); at != std::string::npos; at = body.find(call, at + 1)) {
        const char before = at == 0 ? ' ' : body[at - 1];
        if (std::isalnum(static_cast<unsigned char>(before)) != 0 || before == '_') continue;
        const std::size_t open = at + call.size() - 1;
        if (body[open] == '(') {
            args.emplace_back(at, argument(body, open, index));
        } else {
            args.emplace_back(at, body.substr(open, body.find(';', open) - open));
        }
    }
    return args;
}

// The crew fight starters a reading given no sources knows: the mission
// run's and the eras'.
const std::vector<CrewFightStarter>& knownCrewFightStarters() {
    static const std::vector<CrewFightStarter> starters = {{"launchCrewCombat", 0, ""}, {"crewCombat", 0, ""}};
    return starters;
}

const std::vector<CrewFightStarter>& crewFightStartersOf(const FileNames& file) {
    return file.crewFightStarters == nullptr || file.crewFightStarters->empty() ? knownCrewFightStarters()
                                                                                : *file.crewFightStarters;
}

// The calls of a crew fight starter in `body`, each where it stands with its
// argument: a call qualified by another class (`KVBlockShipCombat::request(`)
// is not one.
std::vector<std::pair<std::size_t, std::string>> starterCalls(const std::string& body,
                                                              const CrewFightStarter& starter) {
    std::vector<std::pair<std::size_t, std::string>> found = argumentsOf(body, starter.name + "(", starter.index);
    if (starter.owner.empty()) return found;
    const auto otherClass = [&body, &starter](const std::pair<std::size_t, std::string>& call) {
        const std::size_t at = call.first;
        if (at < 2 || body.compare(at - 2, 2, "::") != 0) return false;
        std::size_t from = at - 2;
        while (from > 0 && isWordChar(body[from - 1])) --from;
        return body.substr(from, at - 2 - from) != starter.owner;
    };
    found.erase(std::remove_if(found.begin(), found.end(), otherClass), found.end());
    return found;
}

// The flag a condition tests when it is one flag test (`flags.isSet(F)`,
// signed: -F when it tests that F is absent); 0 for any other condition.
int flagTested(const std::string& condition, const FileNames& file) {
    static const std::regex test(R"(^\s*(!?)[\w.]*isSet\((\w+)\)\s*$)");
    std::smatch match;
    if (!std::regex_match(condition, match, test)) return 0;
    const std::set<int> values = valuesOf(match[2].str(), file);
    if (values.size() != 1) return 0;
    return match[1].str().empty() ? *values.begin() : -*values.begin();
}

// The parts of a condition joined at its top level by `joint` (" && " or
// " || "), or the whole condition when it has none.
std::vector<std::string> partsOf(const std::string& condition, const std::string& joint) {
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < condition.size(); ++i) {
        if (condition[i] == '(') ++depth;
        if (condition[i] == ')') --depth;
        if (depth == 0 && condition.compare(i, joint.size(), joint) == 0) {
            parts.push_back(condition.substr(from, i - from));
            from = i + joint.size();
        }
    }
    parts.push_back(condition.substr(from));
    return parts;
}

// The condition of the `if` a line holds before `to`, or "" for none.
std::string conditionOf(const std::string& line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos || line.compare(start, 4, "if (") != 0) return "";
    int depth = 0;
    for (std::size_t i = start + 3; i < line.size(); ++i) {
        if (line[i] == '(') ++depth;
        if (line[i] == ')' && --depth == 0) return line.substr(start + 4, i - start - 4);
    }
    return "";
}

// A line before a place in a function's body: its text, where it starts,
// whether it opens a block around the place (or holds the place itself) and
// whether it lies in the place's own block.
struct LineBefore {
    std::string text;
    std::size_t start;
    bool encloses;
    bool sameBlock;
};

// Visits the lines from the one holding `at` back to the body's start,
// until `visit` returns true.
template <typename Visit>
void linesBefore(const std::string& body, std::size_t at, Visit&& visit) {
    int depth = 0;
    std::size_t lineEnd = body.find('\n', at);
    for (std::size_t i = at; i-- > 0;) {
        if (body[i] == '}') ++depth;
        if (body[i] == '{' && depth-- > 0) continue;
        if (body[i] != '\n') continue;
        const LineBefore line{body.substr(i + 1, lineEnd - i - 1), i + 1, depth < 0 || lineEnd > at, depth == 0};
        lineEnd = i;
        if (depth < 0) depth = 0;
        if (visit(line)) return;
    }
}

// The condition without spaces and brackets around the whole of it.
std::string withoutOuterBrackets(const std::string& condition) {
    const std::size_t first = condition.find_first_not_of(' ');
    const std::size_t last = condition.find_last_not_of(' ');
    if (first == std::string::npos) return "";
    std::string inner = condition.substr(first, last - first + 1);
    if (inner.size() < 2 || inner.front() != '(' || inner.back() != ')') return inner;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < inner.size(); ++i) {
        if (inner[i] == '(') ++depth;
        if (inner[i] == ')' && --depth == 0) return inner;
    }
    return withoutOuterBrackets(inner.substr(1, inner.size() - 2));
}

using Ways = std::vector<std::vector<int>>;

// The ways a condition's flags can hold, signed: for each side it joins by
// "or", the one-flag tests the side joins by "and"; a side that tests no
// flag needs nothing, and then neither does the condition.
Ways waysHeld(const std::string& condition, const FileNames& file) {
    Ways ways;
    for (const std::string& side : partsOf(condition, " || ")) {
        std::vector<int> flags;
        for (const std::string& part : partsOf(withoutOuterBrackets(side), " && ")) {
            const int flag = flagTested(part, file);
            if (flag != 0) flags.push_back(flag);
        }
        if (flags.empty()) return {{}};
        ways.push_back(flags);
    }
    return ways;
}

// The ways a condition can fail, signed: every side it joins by "or" fails,
// a side of one-flag tests joined by "and" by one of its tests failing; a
// side with another test may fail by that test and needs nothing.
Ways waysFailed(const std::string& condition, const FileNames& file) {
    Ways ways{{}};
    for (const std::string& side : partsOf(condition, " || ")) {
        std::vector<int> flags;
        bool other = false;
        for (const std::string& part : partsOf(withoutOuterBrackets(side), " && ")) {
            const int flag = flagTested(part, file);
            if (flag != 0) {
                flags.push_back(-flag);
            } else {
                other = true;
            }
        }
        if (other || flags.empty()) continue;
        Ways next;
        for (const std::vector<int>& way : ways) {
            for (int flag : flags) {
                next.push_back(way);
                next.back().push_back(flag);
            }
        }
        ways = next;
    }
    return ways;
}

// Each way of `first` with each of `second`.
Ways joinWays(const Ways& first, const Ways& second) {
    Ways joined;
    for (const std::vector<int>& one : first) {
        for (const std::vector<int>& other : second) {
            joined.push_back(one);
            joined.back().insert(joined.back().end(), other.begin(), other.end());
        }
    }
    return joined;
}

// The ways the flags at `at` of a function's body can hold, signed: the
// function's guards before it (`if (!flags.isSet(F)) return;` needs F; a
// guard of flags joined by "or" needs each to fail, one of flags joined by
// "and" one of them) and the ifs around it whose condition tests flags,
// each side of an "or" a way of its own.
Ways waysAt(const std::string& body, std::size_t at, const FileNames& file) {
    static const std::regex returns(R"(^[^;]*\)\s*\{?\s*return(?: \w+)?$)");
    Ways ways{{}};
    linesBefore(body, at, [&](const LineBefore& line) {
        const std::string condition = conditionOf(line.text);
        if (condition.empty()) return false;
        if (line.encloses) {
            ways = joinWays(ways, waysHeld(condition, file));
        } else if (line.sameBlock &&
                   std::regex_match(body.substr(line.start, body.find(';', line.start) - line.start), returns)) {
            ways = joinWays(ways, waysFailed(condition, file));
        }
        return false;
    });
    return ways;
}

// The flags a start at `at` of a function's body needs on every way to it.
std::vector<int> needsAt(const std::string& body, std::size_t at, const FileNames& file) {
    const Ways ways = waysAt(body, at, file);
    std::vector<int> needs;
    for (int flag : ways.front()) {
        const bool everyWay = std::all_of(ways.begin(), ways.end(), [flag](const std::vector<int>& way) {
            return std::find(way.begin(), way.end(), flag) != way.end();
        });
        if (everyWay) needs.push_back(flag);
    }
    return needs;
}

struct StartCall {
    const char* call;
    int index;
    StoryNodeKind kind;
    StoryPlace place;
    bool removes;
};

// The calls by which a handler starts something, and what they start.
const StartCall kStartCalls[] = {
    {"addZoneBlock(", 1, StoryNodeKind::Block, StoryPlace::Zone, false},
    {"addGameBlock(", 0, StoryNodeKind::Block, StoryPlace::Region, false},
    {"addPlanetBlock(", 1, StoryNodeKind::Block, StoryPlace::Planet, false},
    {"addContactBlock(", 1, StoryNodeKind::Block, StoryPlace::Contact, false},
    {"contactBlock = ", 0, StoryNodeKind::Block, StoryPlace::Contact, false},
    {"storyMission(", 0, StoryNodeKind::Mission, StoryPlace::BlockPlayer, false},
    {"flags.set(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, false},
    {"flags.add(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, false},
    {"addFlagOnce(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, false},
    {"flags.remove(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, true},
    {"launchShipCombat(", 0, StoryNodeKind::ShipFight, StoryPlace::BlockPlayer, false},
    // An era's ship fight against a faction: the blocks of its win, draw
    // and loss.
    {"shipCombat(", 1, StoryNodeKind::Block, StoryPlace::FightResult, false},
    {"shipCombat(", 2, StoryNodeKind::Block, StoryPlace::FightResult, false},
    {"shipCombat(", 3, StoryNodeKind::Block, StoryPlace::FightResult, false},
    {"setScoreFlag(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, false},
    {"setMissionGoalId(", 0, StoryNodeKind::Goal, StoryPlace::BlockPlayer, false},
    {"runEraEvent(", 0, StoryNodeKind::Code, StoryPlace::BlockPlayer, false},
    {"blockSelected(", 0, StoryNodeKind::Block, StoryPlace::BlockPlayer, false},
    {"insertGameBlock(", 0, StoryNodeKind::Block, StoryPlace::Region, false},
    {"queueStoryBlockEverywhere(", 1, StoryNodeKind::Block, StoryPlace::Zone, false},
    {"setBlockId(", 0, StoryNodeKind::Block, StoryPlace::Region, false},
    {"insertGameState(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, false},
    {"replaceState(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, false},
    {"deleteGameState(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, true},
    // A hand-off case's outcome marks the story state it reached.
    {"state(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, false},
    {"recruitAtZone(", 0, StoryNodeKind::Crew, StoryPlace::BlockPlayer, false},
    {"KVMissionFactory::create(", 3, StoryNodeKind::Mission, StoryPlace::BlockPlayer, false},
    // A story mission's builder: its steps' blocks and the rows it plants.
    {"preBlock(", 0, StoryNodeKind::Block, StoryPlace::MissionPre, false},
    {"winBlock(", 0, StoryNodeKind::Block, StoryPlace::MissionWin, false},
    {"lossBlock(", 0, StoryNodeKind::Block, StoryPlace::MissionLoss, false},
    {"zoneBlock(", 1, StoryNodeKind::Block, StoryPlace::Zone, false},
    {"planetBlock(", 1, StoryNodeKind::Block, StoryPlace::Planet, false},
    {"contactBlock(", 1, StoryNodeKind::Block, StoryPlace::Contact, false},
    {"step(", 0, StoryNodeKind::Step, StoryPlace::BlockPlayer, false},
    // The mission run's outcome of a step's option.
    {"setWinBlockId(", 0, StoryNodeKind::Block, StoryPlace::MissionWin, false},
    {"storyLaunchAll(", 1, StoryNodeKind::CrewFight, StoryPlace::BlockPlayer, false},
    // An exploration's result plays its follow-up.
    {"setFollowUpBlockId(", 0, StoryNodeKind::Block, StoryPlace::BlockPlayer, false},
    // The rumor a quadrant is left with: the story kit's replacing call
    // (region, type, ...), or a quadrant rumor's row given its type.
    {"replaceQuadrantRumor(", 1, StoryNodeKind::Rumor, StoryPlace::BlockPlayer, false},
    {"setRumorType(", 0, StoryNodeKind::Rumor, StoryPlace::BlockPlayer, false},
};

// Whether the rumor row whose type `at` sets is a quadrant's: the kind of
// rumor row the text made last before it.
bool quadrantRumorBefore(const std::string& body, std::size_t at) {
    const std::size_t made = body.rfind("KVERumor", at);
    return made != std::string::npos && body.compare(made, 21, "KVERumorQuadrantModel") == 0;
}

// The place of the pending row whose block `at` sets: the kind of row the
// text made last before it.
StoryPlace rowPlaceBefore(const std::string& body, std::size_t at) {
    const std::size_t made = body.rfind("KVEGameBlock", at);
    if (made == std::string::npos) return StoryPlace::Region;
    if (body.compare(made, 16, "KVEGameBlockZone") == 0) return StoryPlace::Zone;
    if (body.compare(made, 18, "KVEGameBlockPlanet") == 0) return StoryPlace::Planet;
    if (body.compare(made, 19, "KVEGameBlockContact") == 0) return StoryPlace::Contact;
    return StoryPlace::Region;
}

// The argument of an era event's run: the literal it names, else any.
int eventArgument(const std::string& body, std::size_t at) {
    const std::string arg = argument(body, body.find('(', at), 1);
    const std::size_t first = arg.find_first_not_of(' ');
    if (first == std::string::npos) return kStoryAnyArg;
    const std::string literal = arg.substr(first);
    const bool number = !literal.empty() && std::all_of(literal.begin(), literal.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    return number ? std::stoi(literal) : kStoryAnyArg;
}

// Whether the code at `at` runs only on a condition: an `if`, an `else`, a
// loop or a `case` around it, or an `if` on its own line.
bool conditional(const std::string& body, std::size_t at) {
    bool found = false;
    linesBefore(body, at, [&found](const LineBefore& line) {
        if (!line.encloses) return false;
        for (const char* word : {"if (", "else", "for (", "while (", "case ", "? "}) {
            found = found || line.text.find(word) != std::string::npos;
        }
        return found;
    });
    return found;
}

// Where a piece of code runs, as the reading of a handler follows it: the
// flags the way to it needs, the handler's argument where a case names it,
// and whether a condition on the way decides whether it runs.
struct Reach {
    std::vector<int> needs;
    int arg = kStoryAnyArg;
    bool conditional = false;
};

// The flags a branch draw may set: `chooseBranchFlag(8005, 3)` sets one of
// 8005 to 8007 (which of them is the exclusive draw's to say).
void collectBranchFlags(const std::string& body, const FileNames& file, const Reach& reach,
                        std::set<CodeStart>& starts) {
    for (const auto& [at, first] : argumentsOf(body, "chooseBranchFlag(", 0)) {
        const std::set<int> firsts = valuesOf(first, file);
        const std::set<int> counts = valuesOf(argument(body, body.find('(', at), 1), file);
        if (firsts.size() != 1 || counts.size() != 1) continue;
        std::vector<int> needs = needsAt(body, at, file);
        needs.insert(needs.end(), reach.needs.begin(), reach.needs.end());
        for (int flag = *firsts.begin(); flag < *firsts.begin() + *counts.begin(); ++flag) {
            starts.insert({storyFlag(flag), StoryPlace::BlockPlayer, false, needs, reach.arg});
        }
    }
}

// Whether the state a deletion at `at` takes away (`arg`) is inserted again
// after it: `deleteGameState(type); insertGameState(type, status);`.
bool writtenAgain(const std::string& body, std::size_t at, const std::string& arg) {
    for (const auto& [insert, written] : argumentsOf(body, "insertGameState(", 0)) {
        if (insert > at && written == arg) return true;
    }
    return false;
}

// What a piece of code starts: the calls of the story's effects and the
// save's writers, each with the flags its place in the code needs.
void collectStarts(const std::string& body, const FileNames& file, std::set<CodeStart>& starts,
                   const Reach& reach = Reach{}) {
    for (const StartCall& call : kStartCalls) {
        for (const auto& [at, arg] : argumentsOf(body, call.call, call.index)) {
            // A flag counts as cleared only where the code always clears it,
            // and not where it writes it again (a row replaced).
            if (call.removes && (reach.conditional || conditional(body, at) || writtenAgain(body, at, arg))) continue;
            // A flag numbered from another's status (`flags.set(flags.status(code) + 6052, 1)`)
            // is the save's to say: its numbers are no flags of their own.
            if (call.kind == StoryNodeKind::Flag && arg.find("status(") != std::string::npos) continue;
            if (std::string(call.call) == "setRumorType(" && !quadrantRumorBefore(body, at)) continue;
            StoryPlace place = call.place;
            if (std::string(call.call) == "setBlockId(") place = rowPlaceBefore(body, at);
            const int eventArg = call.kind == StoryNodeKind::Code ? eventArgument(body, at) : 0;
            for (std::vector<int> needs : waysAt(body, at, file)) {
                needs.insert(needs.end(), reach.needs.begin(), reach.needs.end());
                for (int id : valuesOf(arg, file)) {
                    if (id > 0) {
                        starts.insert({StoryNode{call.kind, id, eventArg}, place, call.removes, needs, reach.arg});
                    }
                }
            }
        }
    }
    for (const CrewFightStarter& starter : crewFightStartersOf(file)) {
        for (const auto& [at, arg] : starterCalls(body, starter)) {
            for (std::vector<int> needs : waysAt(body, at, file)) {
                needs.insert(needs.end(), reach.needs.begin(), reach.needs.end());
                for (int id : valuesOf(arg, file)) {
                    if (id > 0) {
                        starts.insert({storyCrewFight(id), StoryPlace::BlockPlayer, false, needs, reach.arg});
                    }
                }
            }
        }
    }
    collectBranchFlags(body, file, reach, starts);
}

// One file's text, its names, and its functions with their parameters.
struct SourceFile {
    std::string text;
    FileNames names;
    std::map<std::string, std::string> bodies;
    std::map<std::string, std::vector<std::string>> params;
    // The template parameters of a function a class defines inside it.
    std::map<std::string, std::vector<std::string>> templates;
};

// The classes a text declares (`class KVMissionRaidOutcomes {`), not those
// it only names ahead (`class KVZoneMissionRun;`).
std::set<std::string> declaredClasses(const std::string& text) {
    std::set<std::string> classes;
    for (const char* kind : {"\nclass ", "\nstruct "}) {
        for (std::size_t at = text.find(kind); at != std::string::npos; at = text.find(kind, at + 1)) {
            const std::size_t from = at + std::char_traits<char>::length(kind);
            std::size_t end = from;
            while (end < text.size() && isWordChar(text[end])) ++end;
            const std::size_t open = text.find('{', end);
            if (end > from && open != std::string::npos && open < text.find(';', end)) {
                classes.insert(text.substr(from, end - from));
            }
        }
    }
    return classes;
}

// A source file as read: `ownHeader`, the header of its own name, gives it
// its constants and its classes.
SourceFile sourceFileOf(const std::string& source, const Names* shared, const std::string& flagNames,
                        const std::string& ownHeader = "") {
    SourceFile file;
    file.text = withLoopsApart(withoutComments(source));
    const std::string header = withoutComments(ownHeader);
    file.names = namesOf(file.text + flagNames + "\n" + header, shared);
    file.names.scopes = declaredClasses(file.text + "\n" + header);
    file.bodies = functionsOf(file.text, &file.params);
    memberFunctionsOf(file.text, file.bodies, file.params, file.templates);
    return file;
}

// The colon that ends the case label starting at `from`: a scope's `::` is
// the label's own (`case KVMissionIds::kStoryBribe:`).
std::size_t labelEnd(const std::string& text, std::size_t from) {
    for (std::size_t at = text.find(':', from); at != std::string::npos; at = text.find(':', at + 2)) {
        if (at + 1 >= text.size() || text[at + 1] != ':') return at;
    }
    return std::string::npos;
}

// The cases of a switch's braced text: each label's values (none for the
// default) and the statements they share.
struct SwitchCase {
    std::set<int> labels;
    bool isDefault = false;
    std::string statements;
};

std::vector<SwitchCase> casesOf(const std::string& braces, const FileNames& file) {
    std::vector<SwitchCase> cases;
    int depth = 0;
    for (std::size_t i = 0; i < braces.size(); ++i) {
        if (braces[i] == '{') ++depth;
        if (braces[i] == '}') --depth;
        const bool isCase = braces.compare(i, 5, "case ") == 0;
        const bool label =
            depth == 1 && (isCase || braces.compare(i, 8, "default:") == 0) && (i == 0 || braces[i - 1] == ' ');
        if (!label) {
            if (!cases.empty()) cases.back().statements += braces[i];
            continue;
        }
        const std::size_t colon = labelEnd(braces, i);
        if (cases.empty() || cases.back().statements.find_first_not_of(" \n") != std::string::npos) {
            cases.emplace_back();
        }
        if (isCase) {
            const std::string label = braces.substr(i + 5, colon - i - 5);
            for (int value : valuesOf(label, file)) cases.back().labels.insert(value);
            const std::string scope = "KVMissionIds::";
            if (file.missionIds != nullptr && label.compare(0, scope.size(), scope) == 0) {
                auto named = file.missionIds->find(label.substr(scope.size()));
                if (named != file.missionIds->end())
                    cases.back().labels.insert(named->second.begin(), named->second.end());
            }
        } else {
            cases.back().isDefault = true;
        }
        i = colon;
    }
    return cases;
}

// The value a reading follows through the functions it calls: the
// handler's argument (its name in the function read).
struct Followed {
    std::string name;
    bool argument = false;
};

// A function to read, and how it is reached.
struct Visit {
    const SourceFile* file = nullptr;
    std::string function;
    Reach reach;
    Followed followed;
    Names bound;
};

// Reads what a function starts, following the calls it makes to its own
// file's functions, with the numbers each call hands on. A switch on the
// handler's argument starts each case for its own argument.
class StartReader {
public:
    StartReader(const Names* shared, const StorySourceContext* context) : shared_(shared), context_(context) {}

    std::set<CodeStart> read(const SourceFile& file, const std::string& function, bool handler,
                             const Names& bound = {}) {
        starts_.clear();
        seen_.clear();
        Visit visit{&file, function, {}, {}, bound};
        auto params = file.params.find(function);
        if (handler && params != file.params.end() && params->second.size() > 1 && !params->second[1].empty()) {
            visit.followed.name = params->second[1];
            visit.followed.argument = true;
        }
        read(visit);
        return starts_;
    }

    // The file of a class, read once.
    const SourceFile* classFile(const std::string& name) {
        if (context_ == nullptr) return nullptr;
        auto cached = classes_.find(name);
        if (cached != classes_.end()) return &cached->second;
        auto source = context_->classes.find(name);
        if (source == context_->classes.end()) return nullptr;
        std::filesystem::path header = source->second;
        header.replace_extension(".h");
        std::string text = readWholeFile(source->second);
        if (std::filesystem::exists(header)) text += "\n" + readWholeFile(header.string());
        SourceFile& file = classes_.emplace(name, sourceFileOf(text, shared_, context_->flagNames)).first->second;
        file.names.missionIds = &context_->missionIds;
        return &file;
    }

    // What a function starts for one value of a name its functions share
    // (`optionId`): a switch on the name runs only that value's case, and the
    // calls of other classes' functions (`KVMissionStoryOutcomes::resolve(`)
    // are followed too.
    std::set<CodeStart> readFor(const SourceFile& file, const std::string& function, const std::string& name,
                                int value) {
        starts_.clear();
        seen_.clear();
        decided_ = name;
        Visit visit{&file, function, {}, {}, {}};
        visit.bound[name] = {value};
        read(visit);
        decided_.clear();
        return starts_;
    }

private:
    void read(Visit visit) {
        // A function reached again is read again only with fewer needs (or
        // with none of the conditions) than before: what it starts then
        // holds on every way read so far.
        std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(visit.file)) + "/" + visit.function + "/" +
                          std::to_string(visit.reach.arg) + "/" + visit.followed.name;
        for (const auto& [name, values] : visit.bound) {
            key += " " + name + "=";
            for (int value : values) key += std::to_string(value) + ",";
        }
        std::set<int> needs(visit.reach.needs.begin(), visit.reach.needs.end());
        auto [known, first] = seen_.emplace(key, std::make_pair(needs, visit.reach.conditional));
        if (!first) {
            std::set<int> both;
            std::set_intersection(known->second.first.begin(), known->second.first.end(), needs.begin(), needs.end(),
                                  std::inserter(both, both.end()));
            const bool conditional = known->second.second && visit.reach.conditional;
            if (both == known->second.first && conditional == known->second.second) return;
            known->second = {both, conditional};
            visit.reach.needs.assign(both.begin(), both.end());
            visit.reach.conditional = conditional;
        }
        auto body = visit.file->bodies.find(visit.function);
        if (body != visit.file->bodies.end()) readText(body->second, visit);
    }

    FileNames visitNames(const Visit& visit) const {
        FileNames names = visit.file->names;
        names.bound = visit.bound;
        return names;
    }

    void readText(const std::string& text, const Visit& visit) {
        const FileNames names = visitNames(visit);
        std::string rest = text;
        const std::string& name = visit.followed.name.empty() ? decided_ : visit.followed.name;
        const std::size_t at = name.empty() ? std::string::npos : text.find("switch (" + name + ") {");
        if (at != std::string::npos) {
            const std::size_t open = text.find('{', at);
            const std::string braces = braced(text, open);
            for (std::size_t i = open; i < open + braces.size(); ++i) {
                if (rest[i] != '\n') rest[i] = ' ';
            }
            readCases(casesOf(braces, names), visit, name);
        }
        collectStarts(rest, names, starts_, visit.reach);
        follow(rest, visit, names);
    }

    void readCases(const std::vector<SwitchCase>& cases, const Visit& visit, const std::string& name) {
        auto bound = visit.bound.find(name);
        if (bound != visit.bound.end() && bound->second.size() == 1) {
            const int value = *bound->second.begin();
            const SwitchCase* chosen = nullptr;
            for (const SwitchCase& one : cases) {
                if (one.labels.count(value) != 0 || (chosen == nullptr && one.isDefault)) chosen = &one;
            }
            if (chosen == nullptr) return;
            readText(chosen->statements, visit);
            return;
        }
        for (const SwitchCase& one : cases) {
            Visit inCase = visit;
            inCase.followed = {};
            inCase.reach.conditional = true;
            if (one.isDefault || !visit.followed.argument) readText(one.statements, inCase);
            if (!visit.followed.argument) continue;
            for (int label : one.labels) {
                Visit labelled = inCase;
                labelled.reach.arg = label;
                labelled.bound[visit.followed.name] = {label};
                readText(one.statements, labelled);
            }
        }
    }

    // Every call of the text to a function of its file.
    void follow(const std::string& text, const Visit& visit, const FileNames& names) {
        for (const auto& [at, open] : callsIn(text)) {
            const std::string callee = text.substr(at, open - at);
            if (visit.file->bodies.count(callee) == 0) continue;
            call(text, at, open, visit, names, visit.file, callee);
        }
        if (decided_.empty()) return;
        static const std::regex classCall(R"(\b(KV\w+)::(\w+)\()");
        for (std::sregex_iterator it(text.begin(), text.end(), classCall), end; it != end; ++it) {
            const SourceFile* file = classFile((*it)[1].str());
            if (file == nullptr || file->bodies.count((*it)[2].str()) == 0) continue;
            const std::size_t at = static_cast<std::size_t>(it->position(0));
            call(text, at, at + it->length(0) - 1, visit, names, file, (*it)[2].str());
        }
    }

    void call(const std::string& text, std::size_t at, std::size_t open, const Visit& visit, const FileNames& names,
              const SourceFile* file, const std::string& callee) {
        Visit next{file, callee, visit.reach, {}, {}};
        std::vector<int> needs = needsAt(text, at, names);
        next.reach.needs.insert(next.reach.needs.begin(), needs.begin(), needs.end());
        next.reach.conditional = visit.reach.conditional || conditional(text, at);
        auto params = file->params.find(callee);
        const std::size_t count = params == file->params.end() ? 0 : params->second.size();
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& param = params->second[i];
            std::string arg = argument(text, open, static_cast<int>(i));
            arg.erase(0, arg.find_first_not_of(' '));
            arg.erase(arg.find_last_not_of(' ') + 1);
            if (param.empty() || arg.empty()) continue;
            if (visit.followed.argument && arg == visit.followed.name && visit.bound.count(arg) == 0) {
                next.followed = {param, true};
            } else {
                const std::set<int> values = valuesOf(arg, names);
                if (!values.empty()) next.bound[param] = values;
                bindFields(arg, param, names, next.bound);
            }
        }
        read(next);
    }

    // A struct handed on by name: its fields under the parameter's name.
    static void bindFields(const std::string& arg, const std::string& param, const FileNames& names, Names& bound) {
        for (const Names* known : {&names.bound, &names.values}) {
            for (auto it = known->lower_bound(arg + "."); it != known->end() && it->first.rfind(arg + ".", 0) == 0;
                 ++it) {
                bound[param + it->first.substr(arg.size())] = it->second;
            }
        }
    }

    const Names* shared_;
    const StorySourceContext* context_;
    std::map<std::string, SourceFile> classes_;
    std::map<std::string, std::pair<std::set<int>, bool>> seen_;
    std::set<CodeStart> starts_;
    // The name whose one value decides a switch on it, while readFor reads.
    std::string decided_;
};

// The story ids' shared names, read once for the same header text.
const Names& sharedNamesOf(const std::string& sharedNames) {
    static std::string read;
    static Names names;
    static bool done = false;
    if (!done || read != sharedNames) {
        names.clear();
        static const std::regex named(R"(constexpr int (\w+) = (\d+);)");
        collect(sharedNames, named, names);
        read = sharedNames;
        done = true;
    }
    return names;
}

}  // namespace

bool CodeStart::operator<(const CodeStart& other) const {
    return std::tie(node, place, removesFlag, needs, arg, pick) <
           std::tie(other.node, other.place, other.removesFlag, other.needs, other.arg, other.pick);
}

namespace {

// Each class's source by its name.
StorySourceContext contextOf(const std::filesystem::path& root, const std::vector<std::filesystem::path>& files) {
    StorySourceContext context;
    context.flagNames = readWholeFile((root / "game" / "world" / "KVStoryFlags.h").string());
    const std::string missionIds = readWholeFile((root / "models" / "KVMissionIds.h").string());
    static const std::regex named(R"(constexpr int (\w+) = (\d+);)");
    collect(missionIds, named, context.missionIds);
    for (const auto& path : files) context.classes[path.stem().string()] = path.string();
    return context;
}

// Each source file's name under the root and its text.
using Sources = std::vector<std::pair<std::string, std::string>>;

}  // namespace

// The calls by which the game's code tests a story flag: the story flags'
// test, a scene's and the contacts' hooks' test, the save's read of a state
// row and the reads of a flag's status.
const char* const kFlagTests[] = {"isSet(", "hasState(", "readGameState(", "flagStatusOrZero(", "stateStatus("};

bool testsFlags(const std::string& source) {
    return std::any_of(std::begin(kFlagTests), std::end(kFlagTests),
                       [&source](const char* call) { return source.find(call) != std::string::npos; });
}

// The numbers a tested name stands for that is a parameter of a function of
// the file (`shortageAt(kit, kSecondZoneFlag)` to `shortageAt(KVEraStoryKit&
// kit, int flag)`, which tests `isSet(flag)`): what the file's calls of that
// function hand it.
std::set<int> parameterValues(const SourceFile& file, const std::string& test, const std::string& name) {
    std::set<int> values;
    for (const auto& [function, params] : file.params) {
        auto at = std::find(params.begin(), params.end(), name);
        auto body = file.bodies.find(function);
        if (at == params.end() || body == file.bodies.end() || body->second.find(test) == std::string::npos) continue;
        const int index = static_cast<int>(at - params.begin());
        for (const auto& [unused, arg] : argumentsOf(file.text, function + "(", index)) {
            const std::set<int> handed = valuesOf(arg, file.names);
            values.insert(handed.begin(), handed.end());
        }
    }
    return values;
}

// The flags one file tests: each test call whose argument is one name or
// number (`isSet(2306)`, `hasState(kReportState)`, `isSet(stage[0])`, a
// parameter its file's calls hand numbers); a test of a computed type is not
// read.
void flagTestsOf(const SourceFile& file, const std::string& where, std::map<int, std::string>& tested) {
    static const std::regex oneName(R"(^\s*((?:KVStoryIds::)?\w+(?:\[\d+\]|\.\w+)?)\s*$)");
    for (const char* call : kFlagTests) {
        for (const auto& [at, arg] : argumentsOf(file.text, call, 0)) {
            std::smatch named;
            if (!std::regex_match(arg, named, oneName)) continue;
            std::set<int> flags = valuesOf(named[1].str(), file.names);
            if (flags.empty()) flags = parameterValues(file, call + named[1].str() + ")", named[1].str());
            for (int flag : flags) {
                if (flag > 0) tested.emplace(flag, where + ":" + std::to_string(lineOf(file.text, at)));
            }
        }
    }
}

// The folders whose code tests its flags through a port the story check
// drives and records or a table it reads: the story missions' definitions,
// by their build's port (StoryMissionRecorder.h); the status panes, by
// their flags' table (game/status/KVStatusStoryFlags.h); the crew screens,
// by the captain's acts' port (StoryActRecorder.h; their settings are the
// records' table's); the zone screens, which read only their records, by
// the records' table's names (models/KVRecordStates.h); the region map, by
// its flags' table (game/scene/KVMapStoryFlags.h) and the records'; the
// world's handlers and rules, by the story's ports (StoryEventRecorder.h,
// StoryConditionRecorder.h), and what the world reads outside them by its
// flags' table (game/world/KVWorldStoryFlags.h); the block player's fixed
// missions, by their rows (game/story/KVBlockMissionEvents.h), and its
// rules, which test a block's own row; the models, which test no flag; the
// services, the missions and the fights (the contacts' screens, the mission
// factory, the mission run, the orbit's operations, the opponents, a won
// fight's outcomes, the market, the starport, the recruits, the advice, the
// crew fight's selection, the exploration, the map's acts), by their flags'
// table (models/KVServiceStoryFlags.h), the records' and the ports their
// recorders drive (the contacts' entry, the story steps' rows, the goals,
// the exploration's story, the captain's acts); the cinematics, by their
// flags' table (game/world/KVCinemaStoryFlags.h), the records' and their
// story rules' recording (StoryEventRecorder.h), and the court scenes'
// base, which seats the members by the courts' table (models/KVCourts.h).
bool recordedAsks(const std::string& where) {
    static const char* const kFolders[] = {"game/missions/",
                                           "game/status/",
                                           "game/crew/",
                                           "game/zone/",
                                           "game/scene/",
                                           "game/world/",
                                           "game/story/KVBlockMissionRequest.",
                                           "game/story/KVBlockRules.",
                                           "models/",
                                           "game/contacts/",
                                           "game/missionrun/",
                                           "game/orbitops/",
                                           "game/opponents/",
                                           "game/outcomes/",
                                           "game/market/",
                                           "game/starport/",
                                           "game/zoneservices/",
                                           "game/advice/",
                                           "game/crewcombat/",
                                           "game/exploration/",
                                           "game/map/",
                                           "game/cinema/",
                                           "game/story/KVCinemaCourtBase."};
    return std::any_of(std::begin(kFolders), std::end(kFolders),
                       [&where](const char* folder) { return where.rfind(folder, 0) == 0; });
}

// The flags the game's code tests, over every source of game/ and models/
// (a class's header read with its source), save the folders whose asks are
// recorded.
void scanFlagTests(StartReader& reader, const std::filesystem::path& root, const Names& shared,
                   const std::string& flagNames, StorySourceIds& ids) {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"game", "models"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const std::filesystem::path& path = entry.path();
            std::filesystem::path source = path;
            source.replace_extension(".cpp");
            const bool alone = path.extension() == ".h" && !std::filesystem::exists(source);
            if (entry.is_regular_file() && (path.extension() == ".cpp" || alone)) files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        std::string text = readWholeFile(path.string());
        std::filesystem::path header = path;
        header.replace_extension(".h");
        if (path.extension() == ".cpp" && std::filesystem::exists(header))
            text += "\n" + readWholeFile(header.string());
        const std::string where = std::filesystem::relative(path, root).generic_string();
        if (!testsFlags(text) || recordedAsks(where)) continue;
        const SourceFile* known = where.rfind("game/", 0) == 0 ? reader.classFile(path.stem().string()) : nullptr;
        SourceFile own;
        if (known == nullptr) {
            own = sourceFileOf(text, &shared, flagNames);
            known = &own;
        }
        flagTestsOf(*known, where, ids.testedFlags);
    }
}

const StorySourceIds& gameStorySources() {
    static const StorySourceIds ids = scanStorySources(KELVARI_SOURCE_DIR);
    return ids;
}

StorySourceIds scanStorySources(const std::filesystem::path& root) {
    StorySourceIds ids;
    const std::string shared = readWholeFile((root / "models" / "KVStoryIds.h").string());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "game")) {
        if (entry.is_regular_file() && entry.path().extension() == ".cpp") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    StorySourceContext context = contextOf(root, files);
    Sources sources;
    for (const auto& path : files) {
        sources.emplace_back(std::filesystem::relative(path, root).generic_string(), readWholeFile(path.string()));
    }
    const Names& sharedNames = sharedNamesOf(shared);
    StartReader reader(&sharedNames, &context);
    scanFlagTests(reader, root, sharedNames, context.flagNames, ids);
    return ids;
}
