// The ship fight's range display "sprites/combat_range.json" with its
// atlas: a bar of five range pips, nearest on the left, and a marker that
// its animations "R1" to "R5" glide over the pip of that range.
#pragma once

#include <string>

class RangeRig {
public:
    // Writes combat_range.json, combat_range.txt and its page into folder;
    // false with a message on failure.
    static bool write(const std::string& folder, std::string* error);
};
