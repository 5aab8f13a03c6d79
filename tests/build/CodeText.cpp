/*
 * Paints spaces over a copy of the source, so the result keeps the length and offsets of the
 * input. One forward scan reads the untouched input to find where each stretch of non-code text
 * ends. An unclosed block comment or raw string is blanked to the end of the text.
 */
#include "CodeText.h"

#include <algorithm>
#include <cctype>

bool isIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

std::string codeOnly(const std::string& src) {
    std::string out = src;
    const size_t n = src.size();
    auto blank = [&out](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); ++k) {
            if (out[k] != '\n') out[k] = ' ';
        }
    };
    bool lineStart = true;
    size_t i = 0;
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        // A newline right after a backslash does not end the directive, so a multi-line macro is
        // blanked whole.
        if (lineStart && c == '#') {
            size_t j = i;
            while (j < n && !(src[j] == '\n' && src[j - 1] != '\\')) ++j;
            blank(i, j);
            i = j;
            continue;
        }
        if (c != ' ' && c != '\t') lineStart = false;
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            size_t j = src.find('\n', i);
            j = j == std::string::npos ? n : j;
            blank(i, j);
            i = j;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            size_t j = src.find("*/", i + 2);
            j = j == std::string::npos ? n : j + 2;
            blank(i, j);
            i = j;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"' && (i == 0 || !isIdentifierChar(src[i - 1]))) {
            // The delimiter before the parenthesis is part of the terminator: R"x(a)b)x" ends at
            // )x", not at the first parenthesis.
            const size_t open = src.find('(', i + 2);
            const std::string close = open == std::string::npos ? ")\"" : ")" + src.substr(i + 2, open - i - 2) + "\"";
            size_t j = open == std::string::npos ? n : src.find(close, open);
            j = j == std::string::npos ? n : j + close.size();
            blank(i, j);
            i = j;
        } else if (c == '"' || (c == '\'' && (i == 0 || !isIdentifierChar(src[i - 1])))) {
            // An apostrophe after a name character never gets here, which keeps 1'000 intact. An
            // escape is stepped over as two characters, so \" does not end the string.
            size_t j = i + 1;
            while (j < n && src[j] != c && src[j] != '\n') j += src[j] == '\\' ? 2 : 1;
            j = std::min(j + 1, n);
            blank(i, j);
            i = j;
        } else {
            ++i;
        }
    }
    return out;
}
