// The small craft's skeleton "sprites/ship_craft.json" with its atlas: one
// slot "Craft" that the skeleton manager re-skins with the craft row's
// "<pngPath>_spine" picture, the bone "Engine" the combat screen hangs the
// engine flame on, and a "Setup <skinName>" animation per craft that
// announces "Setup Craft Complete".
#pragma once

#include <string>

class CraftRig {
public:
    // Writes ship_craft.json, ship_craft.txt and its page into folder;
    // false with a message on failure.
    static bool write(const std::string& folder, std::string* error);
};
