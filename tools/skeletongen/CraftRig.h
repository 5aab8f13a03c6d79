// The small craft's skeleton "sprites/ship_craft.json" with its atlas: one
// slot "Craft" that the skeleton manager re-skins with the craft row's
// "<pngPath>_spine" picture, the bone "Engine" the combat screen hangs the
// engine flame on, and a "Setup <skinName>" animation per craft that
// announces "Setup Craft Complete".
#pragma once

#include <string>

#include "AtlasBuilder.h"

class CraftRig {
public:
    // Craft id of kind craftTypeId (1 interdictor, 2 bomber, 3 shuttle) seen
    // from the side, nose towards +x, as the skeleton shows it, and the frame
    // the drawing fills; the craft pictures are drawn from it.
    static void drawPicture(cairo_t* cr, int craftTypeId, int id);
    static Frame pictureFrame();

    // Writes ship_craft.json, ship_craft.txt and its page into folder;
    // false with a message on failure.
    static bool write(const std::string& folder, std::string* error);
};
