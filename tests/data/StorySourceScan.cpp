#include "StorySourceScan.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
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
};

void collect(const std::string& text, const std::regex& pattern, Names& names) {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        names[(*it)[1].str()].insert(std::stoi((*it)[2].str()));
    }
}

FileNames namesOf(const std::string& text, const Names* shared) {
    FileNames file;
    file.shared = shared;
    static const std::regex constant(R"((?:constexpr|const) int (\w+) = (\d+);)");
    collect(text, constant, file.values);
    // A variable given a constant: `encounter = kRaidSurprised;`.
    static const std::regex assigned(R"(\b(\w+) = (k\w+);)");
    for (std::sregex_iterator it(text.begin(), text.end(), assigned), end; it != end; ++it) {
        auto constant = file.values.find((*it)[2].str());
        if (constant != file.values.end()) {
            file.values[(*it)[1].str()].insert(constant->second.begin(), constant->second.end());
        }
    }
    // A loop over a list: `for (int blockId : {9035, 9036})`.
    static const std::regex loop(R"(for \(int (\w+) : \{([\d, ]+)\}\))");
    static const std::regex number(R"(\d+)");
    for (std::sregex_iterator it(text.begin(), text.end(), loop), end; it != end; ++it) {
        const std::string list = (*it)[2].str();
        for (std::sregex_iterator n(list.begin(), list.end(), number); n != end; ++n) {
            file.values[(*it)[1].str()].insert(std::stoi(n->str()));
        }
    }
    // A function of the file whose body returns numbers.
    static const std::regex function(R"(\nint (\w+)\([^)]*\) \{)");
    static const std::regex returned(R"(return (\d+);)");
    for (std::sregex_iterator it(text.begin(), text.end(), function), end; it != end; ++it) {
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

// The numbers an argument stands for: its literals, the file's names in it
// and the story ids' shared names; a name qualified by another scope
// (`KVMissionIds::k...`) is a test, not a row.
std::set<int> valuesOf(const std::string& text, const FileNames& file) {
    std::set<int> values;
    // Of a choice, only its answers: `isSet(113) ? 129 : 136`.
    const std::size_t choice = text.find('?');
    const std::string arg = choice == std::string::npos ? text : text.substr(choice + 1);
    static const std::regex token(R"((\w+::)?\b([A-Za-z_]\w*|\d+)\b)");
    for (std::sregex_iterator it(arg.begin(), arg.end(), token), end; it != end; ++it) {
        const std::string word = (*it)[2].str();
        if ((*it)[1].matched) {
            if ((*it)[1].str() != "KVStoryIds::" || file.shared == nullptr) continue;
            auto shared = file.shared->find(word);
            if (shared != file.shared->end()) values.insert(shared->second.begin(), shared->second.end());
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(word[0])) != 0) {
            values.insert(std::stoi(word));
            continue;
        }
        auto name = file.values.find(word);
        if (name != file.values.end()) values.insert(name->second.begin(), name->second.end());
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

// Every call of `pattern` (which ends at the call's open bracket): the ids
// its argument `index` stands for.
void calls(const std::string& text, const std::string& where, const FileNames& file, const std::regex& pattern,
           int index, std::map<int, std::string>& ids) {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) {
        const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0)) - 1;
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

// The functions a file defines at its top level: name -> body, the text
// from the definition's opening line to its closing brace at the line's
// start. A definition starts at a line's first column with a call bracket
// and reaches its opening brace before any semicolon.
std::map<std::string, std::string> functionsOf(const std::string& text) {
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
        const std::size_t close = std::min(text.find("\n}", brace), text.size());
        bodies[text.substr(nameStart, bracket - nameStart)] += text.substr(brace, close - brace);
        at = close + 1;
    }
    return bodies;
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

// The flags a start at `at` of a function's body needs, signed: the
// function's guards before it (`if (!flags.isSet(F)) return;` needs F) and
// the ifs around it whose condition is one flag test.
std::vector<int> needsAt(const std::string& body, std::size_t at, const FileNames& file) {
    static const std::regex returns(R"(^[^;]*\)\s*\{?\s*return$)");
    std::vector<int> needs;
    linesBefore(body, at, [&](const LineBefore& line) {
        const int flag = flagTested(conditionOf(line.text), file);
        if (flag == 0) return false;
        if (line.encloses) {
            needs.push_back(flag);
        } else if (line.sameBlock &&
                   std::regex_match(body.substr(line.start, body.find(';', line.start) - line.start), returns)) {
            needs.push_back(-flag);
        }
        return false;
    });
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
    {"crewCombat(", 0, StoryNodeKind::CrewFight, StoryPlace::BlockPlayer, false},
    {"launchShipCombat(", 0, StoryNodeKind::ShipFight, StoryPlace::BlockPlayer, false},
    {"setMissionGoalId(", 0, StoryNodeKind::Goal, StoryPlace::BlockPlayer, false},
    {"runEraEvent(", 0, StoryNodeKind::Code, StoryPlace::BlockPlayer, false},
    {"insertGameBlock(", 0, StoryNodeKind::Block, StoryPlace::Region, false},
    {"queueStoryBlockEverywhere(", 1, StoryNodeKind::Block, StoryPlace::Zone, false},
    {"setBlockId(", 0, StoryNodeKind::Block, StoryPlace::Region, false},
    {"insertGameState(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, false},
    {"replaceState(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, false},
    {"deleteGameState(", 0, StoryNodeKind::Flag, StoryPlace::BlockPlayer, true},
    {"recruitAtZone(", 0, StoryNodeKind::Crew, StoryPlace::BlockPlayer, false},
    {"forceOrbitalMission(", 2, StoryNodeKind::Mission, StoryPlace::BlockPlayer, false},
    {"KVMissionFactory::create(", 3, StoryNodeKind::Mission, StoryPlace::BlockPlayer, false},
};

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

// What a piece of code starts: the calls of the story's effects and the
// save's writers, each with the flags its place in the code needs.
void collectStarts(const std::string& body, const FileNames& file, std::set<CodeStart>& starts) {
    for (const StartCall& call : kStartCalls) {
        for (const auto& [at, arg] : argumentsOf(body, call.call, call.index)) {
            // A flag counts as cleared only where the code always clears it.
            if (call.removes && conditional(body, at)) continue;
            const std::vector<int> needs = needsAt(body, at, file);
            StoryPlace place = call.place;
            if (std::string(call.call) == "setBlockId(") place = rowPlaceBefore(body, at);
            const int eventArg = call.kind == StoryNodeKind::Code ? eventArgument(body, at) : 0;
            for (int id : valuesOf(arg, file)) {
                if (id > 0) starts.insert({StoryNode{call.kind, id, eventArg}, place, call.removes, needs});
            }
        }
    }
}

// What a handler's body and the file's functions it calls start.
std::set<CodeStart> startsOf(const std::string& handler, const std::map<std::string, std::string>& bodies,
                             const FileNames& file) {
    std::set<CodeStart> starts;
    std::set<std::string> seen;
    std::vector<std::string> todo{handler};
    static const std::regex called(R"(\b(\w+)\()");
    while (!todo.empty()) {
        const std::string name = todo.back();
        todo.pop_back();
        auto body = bodies.find(name);
        if (body == bodies.end() || !seen.insert(name).second) continue;
        collectStarts(body->second, file, starts);
        const std::string& text = body->second;
        for (std::sregex_iterator it(text.begin(), text.end(), called), end; it != end; ++it) {
            if (bodies.count((*it)[1].str()) != 0) todo.push_back((*it)[1].str());
        }
    }
    return starts;
}

// The file's handlers: each registered code gets what its handler starts.
void scanHandlers(const std::string& text, const FileNames& file, StorySourceIds& ids) {
    if (text.find("setHandler(") == std::string::npos) return;
    const std::map<std::string, std::string> bodies = functionsOf(text);
    for (std::size_t at = text.find("setHandler("); at != std::string::npos; at = text.find("setHandler(", at + 1)) {
        // An orbital card's handler (its number the card's own) starts what
        // it starts when the captain plays the card; the others are the era
        // events'.
        const bool card = at >= 2 && text.compare(at - 2, 2, "::") == 0;
        if (card && text.rfind("KVOrbitalCardHandlers::", at) != at - 23) continue;
        const std::size_t open = at + std::string("setHandler").size();
        std::string handler = argument(text, open, 1);
        handler = handler.substr(0, handler.find('<'));
        const std::size_t scope = handler.rfind("::");
        if (scope != std::string::npos) handler = handler.substr(scope + 2);
        handler.erase(
            std::remove_if(handler.begin(), handler.end(),
                           [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '_'; }),
            handler.end());
        const std::set<CodeStart> starts = startsOf(handler, bodies, file);
        if (card) {
            ids.actionStarts[storyAct(kStoryActOrbitCard)].insert(starts.begin(), starts.end());
            continue;
        }
        for (int code : valuesOf(argument(text, open, 0), file))
            ids.handlerStarts[code].insert(starts.begin(), starts.end());
    }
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

// What the captain's actions start, by the value the code switches on: a
// story mission accepted (its type) and a story character's death or
// leaving (its story id).
struct ActionSubject {
    const char* subject;
    StoryNodeKind kind;
};
const ActionSubject kActionSubjects[] = {{"getMissionType()", StoryNodeKind::Mission},
                                         {"getStoryCharacterId()", StoryNodeKind::Crew}};

// The cases of one switch: each label's values get what its statements
// (shared by labels that follow each other) start.
void scanCases(const std::string& body, StoryNodeKind kind, const FileNames& file, StorySourceIds& ids) {
    std::set<int> labels;
    std::size_t from = std::string::npos;
    auto flush = [&](std::size_t to) {
        if (from == std::string::npos || labels.empty()) return;
        const std::string statements = body.substr(from, to - from);
        if (statements.find_first_not_of(" \n") == std::string::npos) return;
        std::set<CodeStart> starts;
        collectStarts(statements, file, starts);
        for (int label : labels) ids.actionStarts[StoryNode{kind, label, 0}].insert(starts.begin(), starts.end());
        labels.clear();
    };
    int depth = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '{') ++depth;
        if (body[i] == '}') --depth;
        const bool label = depth == 1 && (body.compare(i, 5, "case ") == 0 || body.compare(i, 8, "default:") == 0) &&
                           (i == 0 || body[i - 1] == ' ');
        if (!label) continue;
        flush(i);
        const std::size_t colon = body.find(':', i);
        if (body.compare(i, 5, "case ") == 0) {
            for (int value : valuesOf(body.substr(i + 5, colon - i - 5), file)) labels.insert(value);
        }
        from = colon + 1;
        i = colon;
    }
    flush(body.size());
}

// The rows of the table of what accepting mission types starts, one row a
// type or a few: `{{2023, 2024}, [](MissionAcceptedStory& s) { ... }}`.
void scanMissionAcceptedRows(const std::string& text, const FileNames& file, StorySourceIds& ids) {
    const std::string lambda = "[](MissionAcceptedStory& s) {";
    for (std::size_t at = text.find(lambda); at != std::string::npos; at = text.find(lambda, at + 1)) {
        const std::size_t row = text.rfind("{{", at);
        if (row == std::string::npos) continue;
        std::set<CodeStart> starts;
        collectStarts(braced(text, at + lambda.size() - 1), file, starts);
        for (int type : valuesOf(text.substr(row + 2, text.find('}', row) - row - 2), file)) {
            ids.actionStarts[StoryNode{StoryNodeKind::Mission, type, 0}].insert(starts.begin(), starts.end());
        }
    }
}

void scanActions(const std::string& text, const FileNames& file, StorySourceIds& ids) {
    scanMissionAcceptedRows(text, file, ids);
    for (const ActionSubject& subject : kActionSubjects) {
        const std::string onSubject = std::string(subject.subject) + ") {";
        for (std::size_t at = text.find(onSubject); at != std::string::npos; at = text.find(onSubject, at + 1)) {
            const std::size_t line = text.rfind('\n', at) + 1;
            if (text.find("switch (", line) < at) {
                scanCases(braced(text, at + onSubject.size() - 1), subject.kind, file, ids);
            }
        }
        // A test of one value: `if (member->getStoryCharacterId() == kStory) {`.
        const std::string equals = std::string(subject.subject) + " == ";
        for (std::size_t at = text.find(equals); at != std::string::npos; at = text.find(equals, at + 1)) {
            const std::size_t close = text.find(") {", at);
            if (close == std::string::npos || text.find('\n', at) < close) continue;
            std::set<CodeStart> starts;
            collectStarts(braced(text, close + 2), file, starts);
            for (int value : valuesOf(text.substr(at + equals.size(), close - at - equals.size()), file)) {
                ids.actionStarts[StoryNode{subject.kind, value, 0}].insert(starts.begin(), starts.end());
            }
        }
    }
}

// Whether a file can start anything the scan looks for: most of the game's
// files cannot, and the patterns below are slow to run over a whole file.
bool mayStartStory(const std::string& source, const std::string& where) {
    static const char* const kCalls[] = {
        "Combat(", "storyLaunchAll(", "Block(", "BlockId(", "queueStoryBlockEverywhere(", "altId(", "::build"};
    if (where.find("game/missions/story/") != std::string::npos) return true;
    return std::any_of(std::begin(kCalls), std::end(kCalls),
                       [&source](const char* call) { return source.find(call) != std::string::npos; });
}

// Whether a file holds code the reading of starts looks at: event handlers,
// the captain's acts, an exploration's results or a draw among flags.
bool mayActOnStory(const std::string& source, const std::string& where) {
    static const char* const kMarks[] = {"setHandler(", "getMissionType()", "getStoryCharacterId()", "randomCoin() ?",
                                         "chooseBranchFlag("};
    if (where.find("game/exploration/") != std::string::npos) return true;
    return std::any_of(std::begin(kMarks), std::end(kMarks),
                       [&source](const char* mark) { return source.find(mark) != std::string::npos; });
}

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
    return std::tie(node, place, removesFlag, needs) <
           std::tie(other.node, other.place, other.removesFlag, other.needs);
}

void scanStorySource(const std::string& source, const std::string& where, StorySourceIds& ids,
                     const std::string& sharedNames) {
    const bool startsIds = mayStartStory(source, where);
    if (!startsIds && !mayActOnStory(source, where)) return;
    const std::string text = withoutComments(source);
    const Names& shared = sharedNamesOf(sharedNames);
    const FileNames file = namesOf(text, &shared);
    scanHandlers(text, file, ids);
    scanActions(text, file, ids);
    // A draw among flags: `flags.add(8002 + randomBelow(3))`,
    // `chooseBranchFlag(8005, 3)`, `insertGameState(randomCoin() ? 5007 : 5008, 1)`.
    static const std::regex drawn(
        R"((?:flags\.add|flags\.set|insertGameState)\((\d+) \+ randomBelow\((\d+)\)|chooseBranchFlag\((\d+), (\d+)\))");
    const bool draws =
        text.find("randomBelow(") != std::string::npos || text.find("chooseBranchFlag(") != std::string::npos;
    for (std::sregex_iterator it(text.begin(), draws ? text.end() : text.begin(), drawn), end; it != end; ++it) {
        const int first = std::stoi((*it)[(*it)[1].matched ? 1 : 3].str());
        const int count = std::stoi((*it)[(*it)[1].matched ? 2 : 4].str());
        std::vector<int> group;
        for (int i = 0; i < count; ++i) group.push_back(first + i);
        ids.exclusiveFlags.insert(group);
    }
    static const std::regex coin(R"(insertGameState\(randomCoin\(\) \? (\d+) : (\d+))");
    const bool coins = text.find("randomCoin() ?") != std::string::npos;
    for (std::sregex_iterator it(text.begin(), coins ? text.end() : text.begin(), coin), end; it != end; ++it) {
        ids.exclusiveFlags.insert({std::stoi((*it)[1].str()), std::stoi((*it)[2].str())});
    }
    // What an exploration's results start, the captain exploring a zone.
    if (where.find("game/exploration/") != std::string::npos) {
        collectStarts(text, file, ids.actionStarts[storyAct(kStoryActExploration)]);
    }
    if (!startsIds) return;
    static const std::regex crewLaunch(R"(\blaunchCrewCombat\()");
    static const std::regex crewCall(R"(\bcrewCombat\()");
    static const std::regex shipLaunch(R"(\blaunchShipCombat\()");
    static const std::regex resultBlock(
        R"(\b(?:winBlock|lossBlock|preBlock|setWinBlockId|setLossBlockId|setPreBlockId)\()");
    static const std::regex placeBlock(R"(\b(?:contactBlock|zoneBlock)\()");
    static const std::regex plantedBlock(R"(\b(?:insertGameBlock|addGameBlock|setBlockId)\()");
    static const std::regex queuedBlock(
        R"(\b(?:addZoneBlock|addPlanetBlock|addContactBlock|queueStoryBlockEverywhere)\()");
    calls(text, where, file, crewLaunch, 0, ids.crewFights);
    calls(text, where, file, crewCall, 0, ids.crewFights);
    calls(text, where, file, shipLaunch, 0, ids.shipFights);
    // The launch helper's table: {row, close the screen, link the step}.
    static const std::regex launchRow(R"(\{(\d+), (?:true|false), (?:true|false)\})");
    for (std::sregex_iterator it(text.begin(), text.end(), launchRow), end; it != end; ++it) {
        note(ids.crewFights, {std::stoi((*it)[1].str())},
             where + ":" + std::to_string(lineOf(text, static_cast<std::size_t>(it->position(0)))));
    }
    calls(text, where, file, resultBlock, 0, ids.blocks);
    calls(text, where, file, placeBlock, 1, ids.blocks);
    // The blocks code plants in the save: a region's, a zone's, a planet's
    // or a contact's pending row.
    calls(text, where, file, plantedBlock, 0, ids.blocks);
    calls(text, where, file, queuedBlock, 1, ids.blocks);
    // A story mission's battle step names its fight by the step's altId.
    static const std::regex battleStep(R"(step\(([78]),[^;]*;\s*b\.editStep\(\)\.altId\()");
    for (std::sregex_iterator it(text.begin(), text.end(), battleStep), end; it != end; ++it) {
        const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0)) - 1;
        note((*it)[1].str() == "8" ? ids.crewFights : ids.shipFights, valuesOf(argument(text, open, 0), file),
             where + ":" + std::to_string(lineOf(text, open)));
    }
    // A story mission's builder gives its steps their blocks from tables of
    // numbers: every number of its file is one it may give.
    if (where.find("game/missions/story/") != std::string::npos) {
        static const std::regex literal(R"(\b\d+\b)");
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            ids.missionBuilderNumbers.insert(std::stoi(it->str()));
        }
    }
    // A row the table only reserves is no mission.
    static const std::regex tableRow(R"(\{(\d+), &KV\w+::build(?!Reserved\})\w*\})");
    for (std::sregex_iterator it(text.begin(), text.end(), tableRow), end; it != end; ++it) {
        ids.storyMissions.insert(std::stoi((*it)[1].str()));
    }
}

StorySourceIds scanStorySources(const std::filesystem::path& root) {
    StorySourceIds ids;
    const std::string shared = readWholeFile((root / "models" / "KVStoryIds.h").string());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / "game")) {
        if (entry.is_regular_file() && entry.path().extension() == ".cpp") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        scanStorySource(readWholeFile(path.string()), std::filesystem::relative(path, root).generic_string(), ids,
                        shared);
    }
    return ids;
}
