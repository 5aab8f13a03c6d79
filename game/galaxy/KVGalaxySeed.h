// A galaxy seed string, "kv-v0<version>-<quadrants>-<density>-<number>": the
// whole recipe of one generated galaxy. The new-galaxy screen checks pasted
// seeds with it and the generators write the canonical form of every galaxy
// they make into its core Map row, so a seed always regenerates its galaxy.
#pragma once

#include <string>

class KVGalaxySeed {
public:
    // Why a seed was turned down; None for an accepted one.
    enum Problem { None, Size, Format, Version, MissingToken, QuadCount, Density };

    // Creation: parse checks the text in the game's order and fills the
    // fields it could read; the number token itself is never checked.
    static Problem parse(const std::string& text, KVGalaxySeed& seed);
    // The canonical text of a galaxy (plain signed decimals).
    static std::string format(int version, int quadCount, int density, int number);
    // The player's toast for a problem; empty for None.
    static const char* message(Problem problem);
    // A fresh number for a galaxy made without a seed: nine digits from the
    // shared generator, the first 0 or 1.
    static int drawSeedNumber();

    // Queries.
    std::string canonical() const { return format(version, quadCount, density, number); }

    int version = 0;    // 1 or 2; 0 until read
    int quadCount = 0;  // quadrants to activate
    int density = 0;    // 2 (densest) to 14 (sparsest)
    int number = 0;     // the random seed
};
