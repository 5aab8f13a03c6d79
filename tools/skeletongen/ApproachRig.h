// The ship-approach skeleton "sprites/ship_approach.json" with its atlas,
// which the gate jump and the opening cinematic fly the player's ship in
// with. The slot "Hull" holds a mesh (the skeleton manager can re-skin it
// from this atlas); the skin "Universal" shows a plain hull and one skin
// per hull type, named by its skin name, shows that hull. "Setup <skin>"
// glides the hull in, moves the bones "Engine", "Engine 2" (left at the
// origin on hulls with one engine) and "bone2" (the nose) to that hull and
// ends on "Setup Complete", when the screens light the engine flames;
// "Jump" dives into the gate and fires "Fire Lines" on the way. The region
// map's ship, "sprites/ship_carrier.json", is built from the same pieces.
#pragma once

#include <string>
#include <vector>

struct ShipTypeRow;

class ApproachRig {
public:
    // Writes ship_approach.json, ship_approach.txt and its page into folder
    // for the hull types given; false with a message on failure.
    static bool write(const std::string& folder, const std::vector<ShipTypeRow>& hulls, std::string* error);
    // Writes ship_carrier.json, ship_carrier.txt and its page: the region
    // map's ship, with the same hulls, skins and bones, set up in place
    // (still ending on "Setup Complete") and idling in "Stand"; the ship
    // fight's bones ("Gun1", "Gun2", "Torp1", "Torp2", "Hit1" to "Hit4"), its
    // "Setup <size group>" and its firing animations "Fire Guns", "Fire Torp"
    // and "Fire Torp Fast" with their events.
    static bool writeCarrier(const std::string& folder, const std::vector<ShipTypeRow>& hulls, std::string* error);
};
