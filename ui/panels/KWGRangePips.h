// The five coloured pips of a ship weapon's range finder, shared by the deck
// tiles and the component card: red at the weapon's best range, orange one
// range either side, gray elsewhere. Pips sit left to right for the ranges
// 5 down to 1 and carry the tag 901 + range so a card can recolour them.
#pragma once

namespace engine {
class CCNode;
}

class KWGRangePips {
public:
    // Queries: the picture of the pip of pipRange for a weapon of bestRange.
    static const char* pipFrame(int pipRange, int bestRange);
    static int pipTag(int pipRange) { return 901 + pipRange; }

    // Changes: adds the five pips to parent, the pip of range j at
    // (left + 16 (5 - j), y), anchored at its left middle.
    static void addPips(engine::CCNode* parent, float left, float y, int bestRange);
    // Gives parent's five tagged pips the colours of bestRange.
    static void recolourPips(engine::CCNode* parent, int bestRange);
    static void showPips(engine::CCNode* parent, bool visible);
};
