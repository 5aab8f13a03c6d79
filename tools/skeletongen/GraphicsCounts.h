// How many outfits, faces and accessories the game offers, as configured in
// the resource folder's "graphicsConfig.json": skeletongen draws a picture
// for every id the skeleton manager can ask for within these counts.
#pragma once

#include <string>

struct GraphicsCounts {
    int maleOutfits = 0, femaleOutfits = 0;
    int maleHeads = 0, femaleHeads = 0;
    int hats = 0, glasses = 0, armbands = 0;

    // Reads the file; false with a message when it is unreadable or a count
    // is missing or negative.
    bool read(const std::string& path, std::string* error);
};
