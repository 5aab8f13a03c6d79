// A ship as the fight rules read it, built from a few numbers without a
// stage, a save or a map figure: its row, type, component summary, engine, effects, crew
// and captain. The rules tests of the ship fight make their ships with it.
#pragma once

#include <memory>
#include <string>

#include "game/combat/KVPlainFightShip.h"

// A sound ship: hull, captain, skills, engine, ten of ten crew, morale 80.
struct PlainShipState {
    int hull = 100;
    bool captain = true;
    int captainHealth = 50;
    int pilot = 20;
    int shipOps = 20;
    int crew = 10;
    int capacity = 10;
    int morale = 80;
    int engine = 3;
    int agility = 0;  // the engine row's agility (speed beyond range 3)
    int speed = 0;
    int shipPlayerId = -1;  // -1 an enemy ship; the player's otherwise
    std::string name = "Ship";
};

// A ship of that state.
std::unique_ptr<KVPlainFightShip> plainShip(const PlainShipState& state);
