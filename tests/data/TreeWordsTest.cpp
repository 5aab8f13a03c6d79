// The source tree speaks of the game in its own words: no file of it names
// the design papers the game was written from, their pieces or their
// numbered sections. The words are found by a scan whose words are built
// here, so that this file does not name them either.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

bool isTreeWordChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool isTreeDigit(char c) {
    return c >= '0' && c <= '9';
}

// The word of `text` that ends just before `at` (after one space), or "".
std::string wordBefore(const std::string& text, size_t at) {
    if (at < 2 || text[at - 1] != ' ') return "";
    size_t start = at - 1;
    while (start > 0 && isTreeWordChar(text[start - 1])) --start;
    return text.substr(start, at - 1 - start);
}

// A numbered section ("<name> 12.3"), its possessive or a section named with
// an article ("the <name>", "each <name>s") at `at`, where the name starts.
std::string sectionAt(const std::string& text, size_t at, const std::string& name) {
    if (at > 0 && isTreeWordChar(text[at - 1])) return "";
    size_t end = at + name.size();
    if (end < text.size() && text[end] == 's') ++end;
    if (end < text.size() && isTreeWordChar(text[end])) return "";
    size_t digits = end + 1;
    while (end < text.size() && text[end] == ' ' && digits < text.size() && isTreeDigit(text[digits])) ++digits;
    if (digits > end + 1 && digits + 1 < text.size() && text[digits] == '.' && isTreeDigit(text[digits + 1])) {
        return text.substr(at, digits + 2 - at);
    }
    if (text.compare(at + name.size(), 2, "'s") == 0) return text.substr(at, name.size() + 2);
    static const char* const kArticles[] = {"the", "a", "each", "every", "its", "this", "that", "which", "whose"};
    const std::string before = wordBefore(text, at);
    for (const char* article : kArticles) {
        if (before == article) return before + " " + text.substr(at, end - at);
    }
    return "";
}

// The first word of `text` the tree must not hold, or "": the design papers
// by their name (in any case) or their short name, their pieces by number,
// their sections.
std::string outsideWordIn(const std::string& text) {
    const std::string papers = std::string("speci") + "fication";
    const std::string shortName = std::string("sp") + "ec";
    const std::string piece = std::string("pie") + "ce";
    const std::string section = std::string("Pa") + "rt";
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (const size_t at = lower.find(papers); at != std::string::npos) return text.substr(at, papers.size());
    for (size_t at = text.find(shortName); at != std::string::npos; at = text.find(shortName, at + 1)) {
        size_t end = at + shortName.size();
        if (end < text.size() && text[end] == 's') ++end;
        if ((at == 0 || !isTreeWordChar(text[at - 1])) && (end == text.size() || !isTreeWordChar(text[end]))) {
            return text.substr(at, end - at);
        }
    }
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        size_t next = at + piece.size();
        if (next < text.size() && text[next] == '-') ++next;
        if (next + 1 < text.size() && isTreeDigit(text[next]) && isTreeDigit(text[next + 1])) {
            return text.substr(at, next + 2 - at);
        }
    }
    for (size_t at = text.find(section); at != std::string::npos; at = text.find(section, at + 1)) {
        const std::string found = sectionAt(text, at, section);
        if (!found.empty()) return found;
    }
    return "";
}

// Whether a folder under the source folder is the tree's: build folders and
// version control are not.
bool isTreeFolder(const fs::path& name) {
    const std::string text = name.string();
    return text.rfind("build", 0) != 0 && text != ".git" && text != ".cache";
}

std::string treeFileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(TreeWordsTest, NoFileNamesTheDesignPapersOrTheirSections) {
    const fs::path source = KELVARI_SOURCE_DIR;
    std::string faults;
    for (auto entry = fs::recursive_directory_iterator(source); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory()) {
            if (entry.depth() == 0 && !isTreeFolder(entry->path().filename())) entry.disable_recursion_pending();
            continue;
        }
        if (!entry->is_regular_file()) continue;
        const std::string text = treeFileText(entry->path());
        if (text.find('\0') != std::string::npos) continue;  // a picture, a database, a sound
        const std::string relative = fs::relative(entry->path(), source).generic_string();
        const std::string found = outsideWordIn(relative + "\n" + text);
        if (!found.empty()) faults += relative + ": \"" + found + "\"\n";
    }
    EXPECT_EQ(faults, "");
}

// The scan finds each way of naming them, and leaves the game's own words
// alone ("Specs" is a button, a frame drawn in parts is the engine's).
TEST(TreeWordsTest, TheScanFindsTheNamesAndLeavesTheGamesWords) {
    const std::string part = std::string("Pa") + "rt";
    const std::string papers = std::string("sp") + "ec";
    struct Case {
        std::string text;
        bool found;
    };
    const Case cases[] = {
        {"// as " + part + " 12.3 says", true},
        {"see " + part + "s 20.141 and 20.143", true},
        {"where the " + part + " pays", true},
        {"the " + part + "'s title", true},
        {"the " + papers + "ification", true},
        {"The " + std::string("Spec") + "ification", true},
        {"what the " + papers + " asks", true},
        {"the " + papers + "s say", true},
        {"docs/" + std::string("piece") + "-07.md", true},
        {"tap \"Specs\"", false},
        {"a frame drawn in parts", false},
        {"the part behind the head", false},
        {"Parts of the screen", false},
        {"spectrum and inspect", false},
    };
    for (const Case& test : cases) EXPECT_EQ(!outsideWordIn(test.text).empty(), test.found) << test.text;
}

}  // namespace
