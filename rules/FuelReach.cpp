/*
 * Prices a voyage in fuel and sorts it into a verdict the player can be warned about. legCost
 * turns the distance between two tiles into fuel; judge takes that from the tanks and prices
 * further legs to the refuelling worlds; warning puts the verdict into words. Nothing is kept
 * between calls but the map fuel cost.
 */
#include "rules/FuelReach.h"

#include <algorithm>
#include <cmath>

#include "models/RowText.h"

namespace {

constexpr float kStepTiles = 1.5f;

bool sameTile(FuelReachTile a, FuelReachTile b) {
    return a.x == b.x && a.y == b.y;
}

}  // namespace

FuelReach::FuelReach(int mapFuelCost) : mapFuelCost(mapFuelCost) {}

int FuelReach::legCost(FuelReachTile from, FuelReachTile to) const {
    const float dx = static_cast<float>(from.x - to.x);
    const float dy = static_cast<float>(from.y - to.y);
    // The cast drops any part step: (0,0) to (3,4) is 5 tiles, or 3.33 steps, so 3; at map fuel
    // cost 2 that burns 3 * 3 = 9.
    const int steps = static_cast<int>(std::sqrt(dx * dx + dy * dy) / kStepTiles);
    return steps == 0 ? mapFuelCost : steps * (mapFuelCost + 1);
}

FuelVerdict FuelReach::judge(int fuel, FuelReachTile from, FuelReachTile to,
                             const std::vector<FuelReachTile>& refuelWorlds) const {
    if (fuel <= 0) {
        return FuelVerdict::Enough;
    }
    const int left = fuel - legCost(from, to);
    if (left < 0) {
        return FuelVerdict::RunsDry;
    }
    const bool reachesFuel = std::any_of(refuelWorlds.begin(), refuelWorlds.end(), [&](FuelReachTile world) {
        // Arriving at a seller counts even with 0 left, since legCost to the same tile is still
        // mapFuelCost.
        return sameTile(world, to) || legCost(to, world) <= left;
    });
    return reachesFuel ? FuelVerdict::Enough : FuelVerdict::Stranded;
}

std::string FuelReach::warning(int fuel, FuelReachTile from, FuelReachTile to,
                               const std::vector<FuelReachTile>& refuelWorlds) const {
    const int cost = legCost(from, to);
    switch (judge(fuel, from, to, refuelWorlds)) {
    case FuelVerdict::RunsDry:
        return rowFormat(
            "This voyage burns about %d Fuel and the tanks hold %d: they run dry on the way, and a ship "
            "adrift loses crew morale. Fly anyway?",
            cost, fuel);
    case FuelVerdict::Stranded:
        return rowFormat(
            "This voyage leaves about %d Fuel, too little to reach any world here that sells you fuel. "
            "Fly anyway?",
            fuel - cost);
    case FuelVerdict::Enough:
        break;
    }
    return "";
}
