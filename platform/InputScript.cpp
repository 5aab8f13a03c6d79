/*
 * Turns script text into a list of commands, one line at a time. Each line is split into tokens,
 * the first token picks the command and its argument rules, and a burst check that carries its
 * state from line to line has the last word. The first problem stops the parse, empties the list
 * and is reported with its line number, so a caller gets either the whole script or nothing.
 * Nothing is played here.
 */
#include "platform/InputScript.h"

#include "platform/KeyCodeTable.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// Sets the message and answers false, so a check can report and return in one statement.
bool fail(std::string* problem, const std::string& what) {
    *problem = what;
    return false;
}

// Whether the text was quoted is kept because it changes the meaning: tap "5" looks for a caption,
// while a quoted 5 is refused as a number.
struct Token {
    std::string text;
    bool quoted;
};

// Splits a line into words and quoted strings; false on an unclosed quote
// or a dangling escape.
bool tokenize(const std::string& line, std::vector<Token>* out, std::string* problem) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        // A quote opens quoted text only at the start of a token; inside a bare word it is an
        // ordinary character.
        Token tok{"", line[i] == '"'};
        if (tok.quoted) {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash takes the next character as it is, so \" gives a quote and \n gives
                // the letter n. With nothing after it, the loop ends unclosed and the line is
                // refused.
                if (c == '\\') {
                    if (i >= line.size()) break;
                    c = line[i++];
                }
                tok.text += c;
            }
            if (!closed) {
                *problem = "unterminated quoted text";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') tok.text += line[i++];
        }
        out->push_back(tok);
    }
    return true;
}

// The whole token must be a number: 12.5 passes, while 12px stops at the p and is refused.
bool toNumber(const Token& tok, double* out, std::string* problem) {
    const char* s = tok.text.c_str();
    char* end = nullptr;
    // strtod reports a range error through errno but does not clear it, so an older error would
    // otherwise be blamed on this number. The finite check below is for words such as inf and nan,
    // which strtod accepts.
    errno = 0;
    double v = std::strtod(s, &end);
    if (tok.quoted || tok.text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
        *problem = "'" + tok.text + "' is not a number";
        return false;
    }
    *out = v;
    return true;
}

// Reads the numbers after the command word into the command's coordinates.
bool readPoints(const std::vector<Token>& toks, size_t count, InputScript::Command* cmd, std::string* problem) {
    // The command word counts as a token too, so tap X Y must have exactly 3 and drag 5; extra
    // words are refused, not ignored.
    if (toks.size() != count + 1) {
        *problem = toks[0].text + (count == 2 ? " needs X Y" : " needs X1 Y1 X2 Y2");
        return false;
    }
    float* slots[4] = {&cmd->x1, &cmd->y1, &cmd->x2, &cmd->y2};
    for (size_t k = 0; k < count; ++k) {
        double v = 0;
        if (!toNumber(toks[k + 1], &v, problem)) return false;
        *slots[k] = static_cast<float>(v);
    }
    return true;
}

// Expects at least one token, which parse() ensures by skipping blank lines. The kind is set
// before the arguments are checked, so the command is meaningful only when this answers true.
bool parseCommand(const std::vector<Token>& toks, InputScript::Command* cmd, std::string* problem) {
    const std::string& word = toks[0].text;
    size_t args = toks.size() - 1;
    // Must come before the plain tap below, which would try to read the caption as a coordinate.
    if (word == "tap" && args >= 1 && toks[1].quoted) {
        cmd->kind = InputScript::Command::kTapText;
        const auto bare = [&toks](size_t at, const char* text) {
            return at < toks.size() && !toks[at].quoted && toks[at].text == text;
        };
        const bool within = args >= 3 && bare(2, "in") && toks[3].quoted;
        const size_t rest = within ? 4 : 2;  // where "if shown" may follow
        // The tail counts only when it ends the line. For tap "OK" if shown, rest is 2 and there
        // are 4 tokens, so it matches; with in "Shop" before the tail, rest is 4 and there are 6.
        // A lone if matches neither form and fails the count check that follows.
        cmd->optional = toks.size() == rest + 2 && bare(rest, "if") && bare(rest + 1, "shown");
        if (toks.size() != rest + (cmd->optional ? 2 : 0)) {
            return fail(problem,
                        "tap by caption reads tap \"TEXT\", tap \"TEXT\" in \"TEXT\" or tap \"TEXT\" if shown");
        }
        if (toks[1].text.empty() || (within && toks[3].text.empty())) {
            return fail(problem, "tap needs a text to look for");
        }
        cmd->text = toks[1].text;
        if (within) cmd->within = toks[3].text;
        return true;
    }
    if (word == "tap") {
        cmd->kind = InputScript::Command::kTap;
        return readPoints(toks, 2, cmd, problem);
    }
    if (word == "drag") {
        cmd->kind = InputScript::Command::kDrag;
        return readPoints(toks, 4, cmd, problem);
    }
    if (word == "point") {
        cmd->kind = InputScript::Command::kPoint;
        return readPoints(toks, 2, cmd, problem);
    }
    if (word == "key") {
        cmd->kind = InputScript::Command::kKey;
        if (args != 1) return fail(problem, "key needs one key name");
        cmd->key = KeyCodeTable::keyForScriptName(toks[1].text);
        // The key table's 0 stands for no such key, so a misspelt name is caught while parsing.
        if (cmd->key == 0) return fail(problem, "unknown key '" + toks[1].text + "'");
        return true;
    }
    if (word == "text") {
        cmd->kind = InputScript::Command::kText;
        if (args != 1 || !toks[1].quoted) return fail(problem, "text needs one quoted string");
        cmd->text = toks[1].text;
        return true;
    }
    if (word == "wait") {
        cmd->kind = InputScript::Command::kWait;
        if (args != 1) return fail(problem, "wait needs a number of seconds");
        if (!toNumber(toks[1], &cmd->seconds, problem)) return false;
        if (cmd->seconds < 0) return fail(problem, "wait needs a non-negative number of seconds");
        return true;
    }
    if (word == "screenshot") {
        cmd->kind = InputScript::Command::kScreenshot;
        if (args != 1 || toks[1].text.empty()) return fail(problem, "screenshot needs one file name");
        cmd->text = toks[1].text;
        return true;
    }
    if (word == "check") {
        cmd->kind = InputScript::Command::kCheck;
        if (args != 0) return fail(problem, "check takes nothing after it");
        return true;
    }
    if (word == "burst" || word == "end") {
        cmd->kind = word == "burst" ? InputScript::Command::kBurst : InputScript::Command::kBurstEnd;
        if (args != 0) return fail(problem, word + " takes nothing after it");
        return true;
    }
    if (word == "quit") {
        cmd->kind = InputScript::Command::kQuit;
        if (args != 0) return fail(problem, "quit takes nothing after it");
        return true;
    }
    *problem = "unknown command '" + word + "'";
    return false;
}

// A burst holds input lines only, and each burst is closed before another
// opens or the script ends.
bool checkBurst(const InputScript::Command& cmd, bool* inBurst, std::string* problem) {
    using Command = InputScript::Command;
    if (cmd.kind == Command::kBurstEnd) {
        if (!*inBurst) return fail(problem, "end without a burst");
        *inBurst = false;
        return true;
    }
    // Outside a burst every remaining kind is allowed, and the flag turns on only when this
    // command opens one.
    if (!*inBurst) {
        *inBurst = cmd.kind == Command::kBurst;
        return true;
    }
    if (cmd.kind == Command::kBurst || cmd.kind == Command::kWait) {
        return fail(problem, std::string(cmd.kind == Command::kWait ? "wait" : "burst") + " inside a burst");
    }
    return true;
}

}  // namespace

// Replaces whatever was loaded before, even when the new source is refused. The error pointer may
// be null.
bool InputScript::parse(const std::string& source, std::string* error) {
    commands_.clear();
    std::istringstream in(source);
    std::string line;
    bool inBurst = false;
    int number = 1;
    for (; std::getline(in, line); ++number) {
        // Line ends of \r\n leave the \r behind, where it would become part of the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        // Comments take a whole line: a # after a command is read as one more argument. Skipped
        // lines still count, so reported numbers match the file.
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<Token> toks;
        std::string problem;
        Command cmd;
        cmd.line = number;
        if (!tokenize(line, &toks, &problem) || !parseCommand(toks, &cmd, &problem) ||
            !checkBurst(cmd, &inBurst, &problem)) {
            if (error) *error = "line " + std::to_string(number) + ": " + problem;
            commands_.clear();
            return false;
        }
        commands_.push_back(cmd);
    }
    if (inBurst) {
        if (error) *error = "line " + std::to_string(number - 1) + ": a burst not closed by end";
        commands_.clear();
        return false;
    }
    return true;
}

// An unreadable file leaves the commands already held untouched, since parse() is not reached. An
// empty one parses as a script with no commands.
bool InputScript::loadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read input script " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

}  // namespace platform
