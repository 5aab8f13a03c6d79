// The story's cast: no two characters share a first name or have full names
// two edits or fewer apart, and wherever the story's data and code name a
// character they name them as the cast does: a cast member's first name is
// followed by their own family name or by none, and every captain of a
// story ship fight is one of the cast.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PackagedGameData.h"
#include "models/KVStoryNames.h"

namespace fs = std::filesystem;

namespace storycast {

// The words a story puts before a name.
const char* const kTitles[] = {
    "Fleet Commander", "Mother Healer", "Pirate Queen", "Commander", "Captain", "Lord",      "Lady",
    "Prince",          "Princess",      "Regent",       "Arbiter",   "Doctor",  "Councilor", "Agent",
    "Envoy",           "Magistrate",    "Judge",        "Officer"};

std::string withoutTitle(std::string name) {
    for (const char* title : kTitles) {
        const std::string prefix = std::string(title) + " ";
        if (name.rfind(prefix, 0) == 0) return name.substr(prefix.size());
    }
    return name;
}

std::string firstName(const std::string& name) {
    return name.substr(0, name.find(' '));
}

std::string familyName(const std::string& name) {
    const std::size_t space = name.find(' ');
    return space == std::string::npos ? std::string() : name.substr(space + 1);
}

std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Every pair of names that shares a first name or lies within two edits.
std::vector<std::string> clashes(const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            if (firstName(names[i]) == firstName(names[j]) || editDistance(names[i], names[j]) <= 2) {
                found.push_back(names[i] + " / " + names[j]);
            }
        }
    }
    return found;
}

std::vector<std::string> castNames() {
    return std::vector<std::string>(std::begin(KVStoryNames::kCast), std::end(KVStoryNames::kCast));
}

std::string castFileText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The files that name the story's characters: the story's data and the
// game's code.
std::vector<fs::path> castFiles() {
    const fs::path root(KELVARI_SOURCE_DIR);
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(root / "data" / "data")) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("4", 0) == 0 && name != "40_world.sql") files.push_back(entry.path());
    }
    for (const char* folder : {"game", "models", "rules"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext == ".cpp" || ext == ".h") files.push_back(entry.path());
        }
    }
    return files;
}

// A word of a text (letters, hyphens and apostrophes within it; a
// possessive "'s" or "''s" left off) and whether one space alone parts it
// from the word before.
struct Word {
    std::string text;
    bool afterOneSpace;
};

std::vector<Word> castWords(const std::string& text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t gapStart = i;
        while (i < text.size() && !std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
        const bool oneSpace = i - gapStart == 1 && text[gapStart] == ' ';
        const std::size_t begin = i;
        while (i < text.size() && (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '-' ||
                                   (text[i] == '\'' && i + 1 < text.size() &&
                                    std::isalpha(static_cast<unsigned char>(text[i + 1])) && text[i + 1] != 's'))) {
            ++i;
        }
        if (i > begin) words.push_back({text.substr(begin, i - begin), oneSpace});
        // A possessive's "'s" or "''s" belongs to no word.
        while (i < text.size() && text[i] == '\'') ++i;
        if (i < text.size() && text[i] == 's' && i > 0 && text[i - 1] == '\'') ++i;
    }
    return words;
}

}  // namespace storycast

using namespace storycast;

// The check itself: the kinds of clash it must catch, and names it leaves.
TEST(StoryCast, TheClashCheckCatchesSharedFirstNamesAndNearNames) {
    const struct {
        std::vector<std::string> names;
        bool clash;
    } cases[] = {
        {{"Orrin Vash", "Orrin Vashel"}, true},  {{"Mirela Vance", "Mirela Quorne"}, true},
        {{"Aurel Vael", "Aurek Vael"}, true},    {{"Tarsin Valtos", "Tarsan Valtos"}, true},
        {{"Brannoc Vell", "Edric Hale"}, false}, {{"Ilsa Marrow", "Iska Morrow"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!clashes(c.names).empty(), c.clash) << c.names[0] << " / " << c.names[1];
    }
}

TEST(StoryCast, NoTwoCharactersShareAFirstNameOrReadNearlyAlike) {
    const std::vector<std::string> found = clashes(castNames());
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

// A character is called by one name everywhere: where the data or the code
// writes a cast member's first name before another family name, a second
// character has the first name, or the member goes by two names.
TEST(StoryCast, TheDataAndTheCodeCallEachCharacterByTheCastsName) {
    std::map<std::string, std::string> familyOf;
    for (const std::string& name : castNames()) familyOf[firstName(name)] = familyName(name);
    std::vector<std::pair<std::string, std::vector<Word>>> texts;
    // A word the texts also write in lower case is a word, not a name: a
    // block title's "Lady Cassia Before the Court" names nobody else.
    std::set<std::string> words;
    for (const fs::path& file : castFiles()) {
        texts.emplace_back(file.filename().string(), castWords(castFileText(file)));
        for (const Word& word : texts.back().second) {
            if (std::islower(static_cast<unsigned char>(word.text[0]))) words.insert(word.text);
        }
    }
    std::set<std::string> found;
    for (const auto& [fileName, text] : texts) {
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            const auto cast = familyOf.find(text[i].text);
            if (cast == familyOf.end() || !text[i + 1].afterOneSpace) continue;
            std::string called = text[i + 1].text;
            if (called == "De" && i + 2 < text.size()) called += " " + text[i + 2].text;
            std::string lower = called;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            if (!std::isupper(static_cast<unsigned char>(called[0])) || called == cast->second || words.count(lower))
                continue;
            found.insert(fileName + ": " + cast->first + " " + called + " (the cast has " + cast->first + " " +
                         cast->second + ")");
        }
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

TEST(StoryCast, EveryStoryShipCaptainIsOneOfTheCast) {
    PackagedGameData data("story_cast");
    ASSERT_TRUE(data.isOpen()) << data.error();
    const std::vector<std::string> cast = castNames();
    const std::regex fullName("[A-Z][a-z']+ (?:De )?[A-Z][A-Za-z'-]+");
    for (const std::string& captain : data.texts("SELECT captainName FROM BlockShipCombat;")) {
        const std::string name = withoutTitle(captain);
        if (!std::regex_match(name, fullName)) continue;  // a by-name ("Hask the Quiet") or none
        EXPECT_NE(std::find(cast.begin(), cast.end(), name), cast.end()) << captain << " is not in the cast";
    }
}
