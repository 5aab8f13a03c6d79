/*
 * Walks C++ source in a single pass without a full tokenizer: each branch consumes a whole
 * comment, character literal, raw string or ordinary string, so a quote inside one does not open
 * another. The current line is counted along the way and stored with each literal. Judging a
 * literal is a separate step that looks only at its text, by extension or leading folder.
 */
#include "AssetLiteralScanner.h"

#include <array>
#include <cctype>

namespace {

const std::array<const char*, 12> kExtensions = {".png", ".jpg",  ".plist", ".fnt", ".tmx",   ".json",
                                                 ".caf", ".aifc", ".vsh",   ".fsh", ".atlas", ".wav"};
const std::array<const char*, 14> kFolders = {"fonts/",   "sheets/",           "peffs/",   "maps/",      "tiles/",
                                              "planets/", "dialogs/",          "ships/",   "sfx_ios/",   "shaders/",
                                              "spines/",  "charactersprites/", "sprites/", "characters/"};

bool endsWith(const std::string& s, const char* suffix) {
    std::string t(suffix);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Resolves one character after the backslash; an unlisted one stands for itself, so \" gives a
// quote, and \x41 gives x with 41 following as plain text.
char unescape(char c) {
    switch (c) {
    case 'n':
        return '\n';
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case '0':
        return '\0';
    default:
        return c;
    }
}

}  // namespace

bool AssetLiteralScanner::hasAssetExtension(const std::string& text) {
    for (const char* ext : kExtensions) {
        if (endsWith(text, ext)) return true;
    }
    return false;
}

bool AssetLiteralScanner::looksLikeAsset(const std::string& text) {
    // Suffixes joined at run time ("_normal.png", ".plist") and messages with
    // spaces are not names of their own.
    if (text.empty() || text[0] == '.' || text[0] == '_' || text.find_first_of(" \n\t") != std::string::npos)
        return false;
    if (hasAssetExtension(text)) return true;
    for (const char* folder : kFolders) {
        // rfind limited to position 0 can match only at the start, which makes this a prefix test.
        if (text.rfind(folder, 0) == 0) return true;
    }
    return false;
}

std::vector<AssetLiteralScanner::Literal> AssetLiteralScanner::literals(const std::string& src) {
    std::vector<Literal> out;
    int line = 1;
    size_t i = 0, n = src.size();
    while (i < n) {
        char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i += 2;
            while (i < n && !(src[i] == '*' && i + 1 < n && src[i + 1] == '/')) line += src[i++] == '\n';
            // Steps over the closing mark, or stops at the end of the text when the comment is
            // never closed.
            i = i < n ? i + 2 : n;
        } else if (c == '\'') {
            // Character literal; also skips digit separators harmlessly.
            ++i;
            while (i < n && src[i] != '\'' && src[i] != '\n') i += src[i] == '\\' ? 2 : 1;
            ++i;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"' &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(src[i - 1])))) {
            size_t open = src.find('(', i + 2);
            if (open == std::string::npos) break;
            // The delimiter is part of the ending: R"x(a)b)x" closes at )x" and keeps a)b as its
            // text.
            std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            size_t end = src.find(close, open + 1);
            if (end == std::string::npos) end = n;
            Literal lit{src.substr(open + 1, end - open - 1), line};
            for (char ch : lit.text) line += ch == '\n';
            out.push_back(lit);
            i = end == n ? n : end + close.size();
        } else if (c == '"') {
            Literal lit{"", line};
            ++i;
            while (i < n && src[i] != '"' && src[i] != '\n') {
                if (src[i] == '\\' && i + 1 < n) {
                    // Taking the pair together keeps an escaped quote from ending the loop.
                    lit.text += unescape(src[i + 1]);
                    i += 2;
                } else {
                    lit.text += src[i++];
                }
            }
            ++i;
            out.push_back(lit);
        } else {
            ++i;
        }
    }
    return out;
}
