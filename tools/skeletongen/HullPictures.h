// The pictures of every hull type and small craft of the game data, drawn
// from the same looks as their skeletons so a hull is one ship on every
// screen: "ships/<skinName>.png", the hull from the side, nose towards the
// right (the screens mirror an enemy's), on the 256 x 320 canvas the hull
// lists, the encounter and the fight's end draw; "ships/<skinName>_top.png",
// the hull from above, nose towards the right, on 320 x 256 for the
// starport; and "ships/<pngPath>.png", a small craft from the side on
// 240 x 120 for the craft cards.
#pragma once

#include <string>

class ShipTypeRows;

class HullPictures {
public:
    // Chooses each hull type's build (ApproachArt::applyBuild): hull by hull
    // in id order, the build whose picture, shrunk to a list's size, differs
    // most from those of the hulls of its size group chosen before. The
    // skeletons and the pictures then draw the same hulls.
    static void chooseBuilds(ShipTypeRows& rows);
    // Writes the pictures into <folder>/ships/; false with a message on failure.
    static bool write(const std::string& folder, const ShipTypeRows& rows, std::string* error);
};
