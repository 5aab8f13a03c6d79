// How far the fuel in the tanks carries the ship over a quadrant's map, as
// a quiet leg burns it: a step for every full 1.5 tiles, each burning the
// engine's map fuel cost and one more, and a hop shorter than a step the map
// fuel cost alone (travel events may burn more or less). Before a voyage the
// map asks it whether the ship, once there, still reaches a world that sells
// it fuel, and tells the player when it does not.
#pragma once

#include <string>
#include <vector>

// A tile of the quadrant's map.
struct FuelReachTile {
    int x = 0;
    int y = 0;
};

enum class FuelVerdict {
    Enough,    // the ship ends at a world that sells fuel, or can reach one
    RunsDry,   // the tanks run dry before the ship gets there
    Stranded,  // it gets there, with too little left to reach any such world
};

class FuelReach {
public:
    explicit FuelReach(int mapFuelCost);

    // The fuel a quiet leg from one tile to another burns.
    int legCost(FuelReachTile from, FuelReachTile to) const;
    // What a voyage with fuel aboard leaves the ship; a ship already adrift
    // (no fuel) is Enough, as the voyage changes nothing of it.
    FuelVerdict judge(int fuel, FuelReachTile from, FuelReachTile to,
                      const std::vector<FuelReachTile>& refuelWorlds) const;
    // What the player is told before such a voyage; empty when Enough.
    std::string warning(int fuel, FuelReachTile from, FuelReachTile to,
                        const std::vector<FuelReachTile>& refuelWorlds) const;

private:
    int mapFuelCost;
};
