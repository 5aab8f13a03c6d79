// What a ship fight asks of the small craft out in space, which the ship
// combat screen still holds as figures: how many of a side are out or
// launching, how many stand at a position, and whether a ship has any out.
// The enemy's plan weighs its guns and talents by them. Sides and
// positions are ship player ids: 1 or -1.
#pragma once

class KVFightShip;

class KVShipFightCraft {
public:
    virtual ~KVShipFightCraft() = default;

    // Craft of the side (-1 ours, else the enemy's) launched or launching.
    virtual int countLaunchedCraft(int side) = 0;
    // Craft of the side (1 ours, else the enemy's) at the position.
    virtual int countCraftAtPosition(int side, int position) = 0;
    // Whether the ship has a craft of its own out.
    virtual bool hasCraftOut(KVFightShip* ship) = 0;
};
