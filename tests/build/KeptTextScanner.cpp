/*
 * Finds char pointers and auto variables initialized from the c_str() of a call's result, by text
 * matching rather than parsing. Comments and literals are blanked first, then each c_str in the
 * remaining code leads back to the declarations earlier in its statement. For each such
 * declaration the initializer is cut out and tested for a c_str() at its outer level. Positions
 * found in the blanked copy serve for line numbers too, because blanking changes neither length
 * nor line breaks.
 */
#include "KeptTextScanner.h"

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>

// Overwrites in place instead of erasing, so every offset and newline stays where it was in the
// text. An unclosed comment blanks the rest.
std::string KeptTextScanner::codeOnly(const std::string& text) {
    std::string code = text;
    size_t i = 0;
    auto blankTo = [&code](size_t from, size_t to) {
        for (size_t k = from; k < to && k < code.size(); ++k) {
            if (code[k] != '\n') code[k] = ' ';
        }
    };
    while (i < code.size()) {
        if (code.compare(i, 2, "//") == 0) {
            const size_t end = code.find('\n', i);
            blankTo(i, end == std::string::npos ? code.size() : end);
            i = end == std::string::npos ? code.size() : end;
        } else if (code.compare(i, 2, "/*") == 0) {
            const size_t end = code.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? code.size() : end + 2;
            blankTo(i, stop);
            i = stop;
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            // A backslash steps over the character after it, so an escaped quote does not end the
            // literal; a line end does.
            size_t k = i + 1;
            while (k < code.size() && code[k] != quote && code[k] != '\n') k += code[k] == '\\' ? 2 : 1;
            // The quotes stay, so a literal still reads as a value.
            blankTo(i + 1, k);
            i = k + 1;
        } else {
            ++i;
        }
    }
    return code;
}

// Commas inside brackets belong to the initializer: from "g(a, b).c_str(), *q" it stops at the
// second comma.
size_t KeptTextScanner::initializerEnd(const std::string& code, size_t from) {
    int depth = 0;
    size_t stop = from;
    while (stop < code.size() && !(depth == 0 && (code[stop] == ';' || code[stop] == ','))) {
        if (code[stop] == '(' || code[stop] == '[' || code[stop] == '{') ++depth;
        if (code[stop] == ')' || code[stop] == ']' || code[stop] == '}') {
            if (--depth < 0) break;  // the end of a condition or argument list
        }
        ++stop;
    }
    return stop;
}

// Depth 0 separates a kept pointer from one used up in a call: in pick(r->getName().c_str()) the
// c_str sits at depth 1 and is passed over.
bool KeptTextScanner::keepsTemporaryText(const std::string& initializer) {
    int depth = 0;
    for (size_t i = 0; i < initializer.size(); ++i) {
        const char c = initializer[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (depth != 0 || initializer.compare(i, 5, "c_str") != 0) continue;
        auto skipSpace = [&initializer](size_t k) {
            while (k > 0 && std::isspace(static_cast<unsigned char>(initializer[k - 1]))) --k;
            return k;
        };
        size_t k = skipSpace(i);
        // Walks back over the dot or arrow to what the member is called on. A ')' there means a
        // call's result, as in getName().c_str(); in name.c_str() it is a letter, and the string
        // has a name of its own.
        const size_t member = k;
        while (k > 0 && (initializer[k - 1] == '.' || initializer[k - 1] == '>' || initializer[k - 1] == '-')) --k;
        k = skipSpace(k);
        if (k < member && k > 0 && initializer[k - 1] == ')') return true;
    }
    return false;
}

std::vector<KeptTextScanner::Finding> KeptTextScanner::scan(const std::string& file, const std::string& text) {
    static const std::regex declaration(R"((?:\bchar\s*(?:const\s*)?\*|\bauto\s*\*?)\s*(?:const\s+)?(\w+)\s*=)");
    if (text.find("c_str") == std::string::npos) return {};
    const std::string code = codeOnly(text);
    std::vector<Finding> found;
    std::set<size_t> seen;
    // Only the statements that call c_str() are looked at: from the end of
    // the statement or block before each call up to the call.
    for (size_t at = code.find("c_str"); at != std::string::npos; at = code.find("c_str", at + 5)) {
        const size_t before = code.find_last_of(";{}", at);
        const size_t start = before == std::string::npos ? 0 : before + 1;
        for (std::sregex_iterator
                 it(code.begin() + static_cast<long>(start), code.begin() + static_cast<long>(at), declaration),
             end;
             it != end; ++it) {
            const size_t position = start + static_cast<size_t>(it->position(0));
            // Two c_str() calls in one statement, as in both arms of a conditional, lead to the
            // same declaration; it is reported once.
            if (!seen.insert(position).second) continue;
            const size_t from = position + static_cast<size_t>(it->length(0));
            // The initializer is cut from the whole code, not from the searched range, since that
            // range ends before the call.
            const size_t stop = initializerEnd(code, from);
            if (!keepsTemporaryText(code.substr(from, stop - from))) continue;
            Finding finding;
            finding.file = file;
            // Counted from the name, not from the type, as the two may stand on different lines.
            const size_t name = start + static_cast<size_t>(it->position(1));
            finding.line = 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(name), '\n'));
            for (char c : code.substr(position, stop - position)) {
                if (!std::isspace(static_cast<unsigned char>(c))) {
                    finding.statement += c;
                } else if (!finding.statement.empty() && finding.statement.back() != ' ') {
                    finding.statement += ' ';
                }
            }
            found.push_back(finding);
        }
    }
    return found;
}
