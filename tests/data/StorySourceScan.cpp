#include "StorySourceScan.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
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

// Whether a file can start anything the scan looks for: most of the game's
// files cannot, and the patterns below are slow to run over a whole file.
bool mayStartStory(const std::string& source, const std::string& where) {
    static const char* const kCalls[] = {
        "Combat(", "storyLaunchAll(", "Block(", "BlockId(", "queueStoryBlockEverywhere(", "altId(", "::build"};
    if (where.find("game/missions/story/") != std::string::npos) return true;
    return std::any_of(std::begin(kCalls), std::end(kCalls),
                       [&source](const char* call) { return source.find(call) != std::string::npos; });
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

void scanStorySource(const std::string& source, const std::string& where, StorySourceIds& ids,
                     const std::string& sharedNames) {
    if (!mayStartStory(source, where)) return;
    const std::string text = withoutComments(source);
    const Names& shared = sharedNamesOf(sharedNames);
    const FileNames file = namesOf(text, &shared);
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
