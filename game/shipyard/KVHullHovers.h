// The hover titles and texts of a hull's figures, alike on the new-ship
// screen and in the dry dock's baseline of a hull.
#pragma once

class KVHullHovers {
public:
    struct Hover {
        const char* title;
        const char* text;
    };
    static const Hover kSlots, kHull, kFuel, kArmor, kShield, kMaxCraft, kCraftEvasion, kMaxOfficers, kMaxCrew;
};
