/*
 * Turns galaxy seed strings into their four numbers and back. Parsing splits the text at dashes,
 * checks the tokens from left to right and reports the first problem found; format writes the
 * canonical text, and drawSeedNumber makes a number for a new galaxy.
 */
#include "game/galaxy/KVGalaxySeed.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "models/GameRandom.h"

namespace {

// The longest canonical prefix, kv-v02-70-14-, takes 13 characters and leaves 11 for the number.
const size_t kMaxSeedLength = 24;

// Tokens between "-" runs; leading, trailing and doubled separators give no
// empty token.
std::vector<std::string> seedTokens(const std::string& text) {
    std::vector<std::string> tokens;
    std::string current;
    for (char c : text) {
        if (c == '-') {
            if (!current.empty()) {
                tokens.push_back(current);
            }
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        tokens.push_back(current);
    }
    return tokens;
}

// Leading blanks and a "+" are accepted, reading stops at the first
// non-digit, and a longer number keeps its low 32 bits.
int readDecimal(const std::string& token) {
    size_t i = 0;
    while (i < token.size() && std::isspace(static_cast<unsigned char>(token[i]))) {
        ++i;
    }
    if (i < token.size() && token[i] == '+') {
        ++i;
    }
    // Unsigned arithmetic makes overflow wrap in a defined way, so 4294967297 reads as 1. A token
    // without digits gives 0.
    uint32_t value = 0;
    for (; i < token.size() && std::isdigit(static_cast<unsigned char>(token[i])); ++i) {
        value = value * 10u + static_cast<uint32_t>(token[i] - '0');
    }
    return static_cast<int32_t>(value);
}

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

KVGalaxySeed::Problem KVGalaxySeed::parse(const std::string& text, KVGalaxySeed& seed) {
    if (text.size() > kMaxSeedLength) {
        return Size;
    }
    const std::vector<std::string> tokens = seedTokens(text);
    // Format and version are judged before the token count, so kv-v03 is a Version problem, while
    // kv alone or an empty text is a MissingToken.
    if (!tokens.empty() && tokens[0] != "kv") {
        return Format;
    }
    if (tokens.size() > 1 && tokens[1] != "v01" && tokens[1] != "v02") {
        return Version;
    }
    if (tokens.size() < 5) {
        return MissingToken;
    }
    // Quadrant and density tokens without digits read as 0 and fail the ranges below.
    const int version = tokens[1] == "v01" ? 1 : 2;
    const int quadCount = readDecimal(tokens[2]);
    const int density = readDecimal(tokens[3]);
    if (!within(quadCount, 12, version == 1 ? 40 : 70)) {
        return QuadCount;
    }
    if (!within(density, 2, 14)) {
        return Density;
    }
    // Written only after the checks pass, so a rejected text leaves the caller's seed unchanged.
    // Tokens after the fifth are ignored.
    seed.version = version;
    seed.quadCount = quadCount;
    seed.density = density;
    seed.number = readDecimal(tokens[4]);
    return None;
}

std::string KVGalaxySeed::format(int version, int quadCount, int density, int number) {
    char text[64];
    std::snprintf(text, sizeof text, "kv-v0%d-%d-%d-%d", version, quadCount, density, number);
    return text;
}

const char* KVGalaxySeed::message(Problem problem) {
    switch (problem) {
    case Size:
        return "Invalid Seed Size.";
    case Format:
        return "Invalid Seed Format.";
    case Version:
        return "Invalid Seed Version.";
    case MissingToken:
        return "Invalid seed string.";
    case QuadCount:
        return "Invalid Quad Count.";
    case Density:
        return "Invalid Density.";
    case None:
        break;
    }
    return "";
}

int KVGalaxySeed::drawSeedNumber() {
    // Drawn digit by digit and read back as text, so leading zeros vanish.
    std::string digits = std::to_string(randomBelow(2));
    // With the first digit 0 or 1 the result is at most 199999999, which fits an int; the digits
    // 000000042 give 42.
    for (int i = 0; i < 8; ++i) {
        digits += std::to_string(randomBelow(10));
    }
    return readDecimal(digits);
}
