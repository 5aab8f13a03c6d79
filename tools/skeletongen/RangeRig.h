// The ship fight's rangefinder "sprites/combat_rangefinder.json" with its
// atlas: in its skin "Range", a bar of five range pips, nearest on the left,
// and a marker that its animations "R1" to "R5" glide over the pip of that
// range.
#pragma once

#include <string>

class RangeRig {
public:
    // Writes combat_rangefinder.json, combat_rangefinder.txt and its page into folder;
    // false with a message on failure.
    static bool write(const std::string& folder, std::string* error);
};
